"""Helpers for authoring the cast's clips: bone paths, leg IK, pose blending and JSON output.

The clips in assets/clips/hero and assets/clips/chaser are written by these scripts and kept as data:
    python3 tools/clips/clips.py [NAME...]     # the hero's clips (all, or the named functions: run lane_left)
    python3 tools/clips/bike.py  [NAME...]     # the hover-bike and boat clips
    python3 tools/clips/broom.py [NAME...]     # the broom and the bag hand-over
    python3 tools/clips/chaser.py [NAME...]    # the guard's own clips
Change a pose here, rerun its clip, and look at it with tools/sheets/make_sheets.sh (hero_clips, ride_clips).
"""
import json, math, os

# Skeleton (must match assets/models/cast/rig.json and parts/*.json)
HIPS_REST = (0.0, 1.10, 0.0)
HIP_JOINT = {'L': (-0.18, -0.05, 0.0), 'R': (0.18, -0.05, 0.0)}
THIGH = 0.42
SHIN = 0.42
ANKLE_H = 0.21   # ankle above the sole

P = {
    'Body': 'Body',
    'Board': 'Body/BoneBoard',
    'Hips': 'Body/Hips',
    'Chest': 'Body/Hips/Chest',
    'Head': 'Body/Hips/Chest/Head',
    'Eyes': 'Body/Hips/Chest/Head/Eyes',
    'EyesShut': 'Body/Hips/Chest/Head/EyesShut',
    'Mouth': 'Body/Hips/Chest/Head/Mouth',
    'MouthOpen': 'Body/Hips/Chest/Head/MouthOpen',
    'Stunned': 'Body/Hips/Chest/Head/Stunned',
}
for s in 'LR':
    P['Arm' + s] = 'Body/Hips/Chest/Arm' + s
    P['Forearm' + s] = P['Arm' + s] + '/Forearm' + s
    P['Hand' + s] = P['Forearm' + s] + '/Hand' + s
    P['Leg' + s] = 'Body/Hips/Leg' + s
    P['Shin' + s] = P['Leg' + s] + '/Shin' + s
    P['Foot' + s] = P['Shin' + s] + '/Foot' + s

# Every clip drives these, so that no state leaves a joint where another put it.
ROT_BONES = ['Body', 'Hips', 'Chest', 'Head', 'ArmL', 'ForearmL', 'HandL', 'ArmR', 'ForearmR', 'HandR',
             'LegL', 'ShinL', 'FootL', 'LegR', 'ShinR', 'FootR']
POS_BONES = ['Body', 'Hips']

NEUTRAL = {}
for b in ROT_BONES:
    NEUTRAL[b] = (0.0, 0.0, 0.0)
NEUTRAL['Body.pos'] = (0.0, 0.0, 0.0)
NEUTRAL['Hips.pos'] = HIPS_REST


def rad(d):
    return d * math.pi / 180


def deg(r):
    return r * 180 / math.pi


def rot_y(v, a):
    c, s = math.cos(rad(a)), math.sin(rad(a))
    x, y, z = v
    return (x * c + z * s, y, -x * s + z * c)


def rot_x(v, a):
    c, s = math.cos(rad(a)), math.sin(rad(a))
    x, y, z = v
    return (x, y * c - z * s, y * s + z * c)


def rot_z(v, a):
    c, s = math.cos(rad(a)), math.sin(rad(a))
    x, y, z = v
    return (x * c - y * s, x * s + y * c, z)


def euler_apply(v, e):
    """The rig's Euler order: about z, then x, then y (fixed axes)."""
    return rot_y(rot_x(rot_z(v, e[2]), e[0]), e[1])


def euler_inverse(v, e):
    return rot_z(rot_x(rot_y(v, -e[1]), -e[0]), -e[2])


def leg_ik(side, ankle, hips_pos=HIPS_REST, hips_rot=(0, 0, 0), body_pos=(0, 0, 0), foot_pitch=0.0,
           foot_yaw=None, knee_out=0.0):
    """Angles (thigh, shin, foot) that put the ankle of one leg at `ankle` (in Body space).

    The foot ends level with the ground turned by `foot_pitch` (positive: toe down). Body rotation is not
    undone: use this for poses where Body stands upright.
    """
    hip_world = tuple(body_pos[i] + hips_pos[i] for i in range(3))
    joint = euler_apply(HIP_JOINT[side], hips_rot)
    joint = tuple(hip_world[i] + joint[i] for i in range(3))
    target = tuple(ankle[i] + body_pos[i] - joint[i] for i in range(3))
    v = euler_inverse(target, hips_rot)  # in the hips frame
    d = math.sqrt(sum(c * c for c in v))
    reach = THIGH + SHIN - 1e-4
    if d > reach:
        v = tuple(c * reach / d for c in v)
        d = reach
    ux = max(-1.0, min(1.0, v[0] / d))
    a = math.asin(ux)                      # z: out to the side
    b = math.atan2(-v[2], -v[1])           # x: forward is negative
    cos_hip = (THIGH * THIGH + d * d - SHIN * SHIN) / (2 * THIGH * d)
    alpha = math.acos(max(-1.0, min(1.0, cos_hip)))
    cos_knee = (THIGH * THIGH + SHIN * SHIN - d * d) / (2 * THIGH * SHIN)
    knee = math.pi - math.acos(max(-1.0, min(1.0, cos_knee)))
    thigh = (deg(b - alpha), 0.0, deg(a) + knee_out)
    shin = (deg(knee), 0.0, 0.0)
    # The foot undoes the leg's pitch and the hips' pitch, so the sole lies flat.
    pitch = thigh[0] + shin[0] + hips_rot[0]
    yaw = 0.0 if foot_yaw is None else foot_yaw - hips_rot[1]
    foot = (-pitch + foot_pitch, yaw, -thigh[2] - hips_rot[2])
    return thigh, shin, foot


def legs(pose, left, right, **kw):
    """Sets both legs of `pose` by IK; `left`/`right` are ankle positions in Body space, or
    (ankle, foot_pitch) pairs."""
    hips_pos = pose.get('Hips.pos', HIPS_REST)
    hips_rot = pose.get('Hips', (0, 0, 0))
    body_pos = (0, 0, 0)
    for side, ankle in (('L', left), ('R', right)):
        pitch = 0.0
        if isinstance(ankle[0], tuple):
            ankle, pitch = ankle
        t, s, f = leg_ik(side, ankle, hips_pos, hips_rot, body_pos, foot_pitch=pitch, **kw)
        pose['Leg' + side], pose['Shin' + side], pose['Foot' + side] = t, s, f
    return pose


def lerp(a, b, t):
    if isinstance(a, tuple):
        return tuple(lerp(x, y, t) for x, y in zip(a, b))
    if isinstance(a, bool) or isinstance(b, bool):
        return a if t < 0.5 else b
    return a + (b - a) * t


def blend(p, q, t):
    out = dict(p)
    for k, v in q.items():
        out[k] = lerp(p[k], v, t) if k in p else v
    return out


def mirror(pose):
    """Left and right swapped, as a mirrored state shows it."""
    out = {}
    for k, v in pose.items():
        nk = k
        for a, b in (('L', 'R'), ('R', 'L')):
            for stem in ('Arm', 'Forearm', 'Hand', 'Leg', 'Shin', 'Foot'):
                if k == stem + a:
                    nk = stem + b
        if k.endswith('.pos'):
            v = (-v[0], v[1], v[2])
        elif isinstance(v, tuple) and len(v) == 3 and not k.endswith('.scale'):
            v = (v[0], -v[1], -v[2])
        out[nk] = v
    return out


# --- output -------------------------------------------------------------------------------------------------------

def fmt(v, digits):
    if isinstance(v, bool):
        return 'true' if v else 'false'
    if isinstance(v, tuple) or isinstance(v, list):
        return '[' + ', '.join(fmt(x, digits) for x in v) + ']'
    r = round(v, digits)
    if r == 0:
        r = 0.0
    s = ('%.' + str(digits) + 'f') % r
    s = s.rstrip('0').rstrip('.') if '.' in s else s
    return s if s not in ('-0', '') else '0'


def channel_kind(key):
    if key.endswith('.pos'):
        return key[:-4], 'position', 3
    if key.endswith('.scale'):
        return key[:-6], 'scale', 3
    if key.endswith('.active'):
        return key[:-7], 'active', 0
    return key, 'rotation', 1


def wrap_slope(times, values, i, length):
    """Smooth slope at a loop's seam, as if the keys went on around the loop."""
    prev_t, prev_v = times[-2] - length, values[-2]
    next_t, next_v = times[1], values[1]
    out = []
    for c in range(len(values[0])):
        before = (values[0][c] - prev_v[c]) / (times[0] - prev_t)
        after = (next_v[c] - values[0][c]) / (next_t - times[0])
        out.append(0.0 if before * after <= 0 else (before + after) / 2)
    return tuple(out)


def write_clip(path, comment, length, keys, loop=False, events=None, interpolation='smooth'):
    """keys: list of (time, pose dict). A pose names only what changes; the rest is held from the key before,
    and bones no key names stay neutral."""
    keys = sorted(keys, key=lambda k: k[0])
    channels = []
    for b in POS_BONES:
        channels.append(b + '.pos')
    channels += ROT_BONES
    extra = []
    for _, pose in keys:
        for k in pose:
            if k not in channels and k not in extra:
                extra.append(k)
    channels += extra
    # Fill every key with held values.
    filled = []
    cur = dict(NEUTRAL)
    for k in extra:
        cur[k] = None
    for t, pose in keys:
        cur = dict(cur)
        cur.update(pose)
        filled.append((t, cur))
    lines = []
    for ch in channels:
        bone, prop, digits = channel_kind(ch)
        seq = [(t, p[ch]) for t, p in filled if p.get(ch) is not None]
        if not seq:
            continue
        # drop repeats in runs of equal values (keep ends of runs for smooth holds)
        vals = [v for _, v in seq]
        if all(v == vals[0] for v in vals):
            seq = [seq[0]]
        d = 3 if prop in ('position', 'scale') else 1
        if prop == 'active':
            ks = []
            last = None
            for t, v in seq:
                if v != last:
                    ks.append('[%s, %s]' % (fmt(t, 3), fmt(bool(v), 0)))
                    last = v
            lines.append('    {"path": "%s", "property": "active", "keys": [%s]}' % (P[bone], ', '.join(ks)))
            continue
        key_txt = []
        times = [t for t, _ in seq]
        values = [tuple(float(x) for x in v) for _, v in seq]
        for i, (t, v) in enumerate(zip(times, values)):
            if loop and len(seq) > 2 and (i == 0 or i == len(seq) - 1) and abs(times[-1] - length) < 1e-6 \
                    and times[0] == 0 and fmt(values[0], d) == fmt(values[-1], d):
                s = wrap_slope(times, values, 0, length)
                side = 'out' if i == 0 else 'in'
                key_txt.append('{"time": %s, "value": %s, "%s": %s}' % (fmt(t, 3), fmt(v, d), side, fmt(s, 1)))
            else:
                key_txt.append('[%s, %s]' % (fmt(t, 3), fmt(v, d)))
        interp = '' if len(seq) == 1 else ', "interpolation": "%s"' % interpolation
        head = '    {"path": "%s", "property": "%s"%s, "keys": [' % (P[bone], prop, interp)
        body = ', '.join(key_txt)
        if len(head) + len(body) < 118:
            lines.append(head + body + ']}')
        else:
            # wrap keys, several per line
            rows, row = [], ''
            for kt in key_txt:
                if row and len(row) + len(kt) > 104:
                    rows.append(row)
                    row = ''
                row += (', ' if row else '') + kt
            rows.append(row)
            lines.append(head + '\n     ' + ',\n     '.join(rows) + ']}')
    out = []
    for c in comment.strip().split('\n'):
        out.append('// ' + c if c else '//')
    out.append('{')
    out.append('  "length": %s,' % fmt(length, 3))
    if loop:
        out.append('  "loop": true,')
    out.append('  "tracks": [')
    out.append(',\n'.join(lines))
    if events:
        out.append('  ],')
        ev = ', '.join('{"time": %s, "handler": "%s"}' % (fmt(t, 3), h) for t, h in events)
        out.append('  "events": [%s]' % ev)
    else:
        out.append('  ]')
    out.append('}')
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, 'w') as f:
        f.write('\n'.join(out) + '\n')
    # sanity: valid JSON once comments are stripped
    json.loads('\n'.join(l for l in out if not l.startswith('//')))


# --- forward kinematics of the rig (Body space), for placing whole-body moves -----------------------------------
def _compose(parent, local_pos, local_rot):
    """parent: (position, list of Euler rotations applied innermost last)."""
    pos, rots = parent
    p = local_pos
    for e in reversed(rots):
        p = euler_apply(p, e)
    return (tuple(pos[i] + p[i] for i in range(3)), rots + [local_rot])


def _point(frame, local):
    pos, rots = frame
    p = local
    for e in reversed(rots):
        p = euler_apply(p, e)
    return tuple(pos[i] + p[i] for i in range(3))


def fk_points(pose):
    """Key points of the figure for a pose (without Body's own transform): with a radius each."""
    g = lambda k, d=(0, 0, 0): pose.get(k, d)
    hips = ((0, 0, 0), [])
    hips = _compose(hips, g('Hips.pos', HIPS_REST), g('Hips'))
    chest = _compose(hips, (0, 0.12, 0), g('Chest'))
    head = _compose(chest, (0, 0.74, 0), g('Head'))
    pts = [(_point(hips, (0, 0, 0)), 0.34), (_point(chest, (0, 0.4, 0)), 0.42), (_point(chest, (0, 0.4, -0.4)), 0.3),
           (_point(head, (0, 0.5, 0)), 0.56), (_point(head, (0, 1.0, 0.1)), 0.25)]
    for s, sx in (('L', -1), ('R', 1)):
        arm = _compose(chest, (0.47 * sx, 0.56, 0), g('Arm' + s))
        fore = _compose(arm, (0, -0.34, 0), g('Forearm' + s))
        hand = _compose(fore, (0, -0.3, 0), g('Hand' + s))
        leg = _compose(hips, (0.18 * sx, -0.05, 0), g('Leg' + s))
        shin = _compose(leg, (0, -0.42, 0), g('Shin' + s))
        foot = _compose(shin, (0, -0.42, 0), g('Foot' + s))
        pts += [(_point(fore, (0, 0, 0)), 0.13), (_point(hand, (0, -0.11, 0)), 0.17), (_point(shin, (0, 0, 0)), 0.15),
                (_point(foot, (0, -0.1, 0.1)), 0.2), (_point(foot, (0, -0.1, 0.38)), 0.14)]
    return pts


def ball(pose):
    """Centre and radius of the smallest ball about the points' box centre that holds the figure."""
    pts = fk_points(pose)
    lo = [min(p[i] - r for p, r in pts) for i in range(3)]
    hi = [max(p[i] + r for p, r in pts) for i in range(3)]
    c = tuple((lo[i] + hi[i]) / 2 for i in range(3))
    c = (0.0, c[1], c[2])
    rad = max(math.sqrt(sum((p[i] - c[i]) ** 2 for i in range(3))) + r for p, r in pts)
    return c, rad
