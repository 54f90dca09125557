"""More pose builders: crouches, air poses, the board stance."""
from poses import *


def over(pose, **parts):
    """A copy of `pose` with some channels replaced (keyword names use _ for .)."""
    out = dict(pose)
    for k, v in parts.items():
        out[k.replace('_', '.')] = v
    return out


def crouch(drop=0.15, lean=15, arms_back=35, feet=((-0.22, 0.04), (0.22, -0.04)), spread=0.0):
    """Both feet planted, hips lowered by `drop`."""
    pose = {'Body.pos': (0.0, 0.0, 0.0), 'Hips.pos': (0.0, HIPS_REST[1] - drop, 0.0), 'Hips': (lean * 0.5, 0, 0),
            'Chest': (lean * 0.6, 0, 0), 'Head': (-lean * 0.8, 0, 0),
            'ArmL': (arms_back, 0, -14 - spread), 'ArmR': (arms_back, 0, 14 + spread),
            'ForearmL': (-30, 0, 0), 'ForearmR': (-30, 0, 0), 'HandL': (0, 0, 0), 'HandR': (0, 0, 0)}
    legs(pose, (feet[0][0], ANKLE_H, feet[0][1]), (feet[1][0], ANKLE_H, feet[1][1]), foot_yaw=0)
    return pose


def air(thigh_l, shin_l, thigh_r, shin_r, arm_l, arm_r, fore_l=(-40, 0, 0), fore_r=(-40, 0, 0), chest=(6, 0, 0),
        head=(-6, 0, 0), hips=(0, 0, 0), hips_y=HIPS_REST[1], foot_l=None, foot_r=None):
    """An airborne pose written joint by joint; feet stay level with the body unless given."""
    pose = {'Body.pos': (0.0, 0.0, 0.0), 'Hips.pos': (0.0, hips_y, 0.0), 'Hips': hips, 'Chest': chest,
            'Head': head, 'ArmL': arm_l, 'ArmR': arm_r, 'ForearmL': fore_l, 'ForearmR': fore_r,
            'HandL': (0, 0, 0), 'HandR': (0, 0, 0),
            'LegL': (thigh_l, 0, -4), 'ShinL': (shin_l, 0, 0), 'LegR': (thigh_r, 0, 4), 'ShinR': (shin_r, 0, 0)}
    pose['FootL'] = foot_l or (-(thigh_l + shin_l + hips[0]) + 10, 0, 4)
    pose['FootR'] = foot_r or (-(thigh_r + shin_r + hips[0]) + 10, 0, -4)
    return pose


# --- the board --------------------------------------------------------------------------------------------------
RIDE_HEIGHT = 0.42      # the deck's top above the ground
RIDE_YAW = 38           # the stance: hips turned toward the right, left foot forward
FRONT_FOOT = (-0.04, ANKLE_H, 0.36)
BACK_FOOT = (0.06, ANKLE_H, -0.34)


def ride_pose(hover=0.0, flex=0.0, lean=0.0, sway=0.0, arms=0.0, yaw=RIDE_YAW, hips_y=0.96, chest_x=12,
              front=FRONT_FOOT, back=BACK_FOOT, board_pitch=0.0, lift=0.0, head_x=-8):
    """Standing on the board: `hover` moves the board and rider, `flex` bends the knees, `lean` tilts the
    whole figure to the left (negative: right), `arms` sways the balancing arms."""
    pose = {'Body.pos': (0.0, RIDE_HEIGHT + hover, 0.0), 'Body': (0, 0, lean),
            'Hips.pos': (0.0, hips_y - flex, 0.0), 'Hips': (4, yaw, 0),
            'Chest': (chest_x, -12, -lean * 0.3), 'Head': (head_x, -yaw + 10, -lean * 0.4),
            'ArmL': (-38 + 6 * arms, 0, -50 - 8 * arms), 'ForearmL': (-30, 0, 0), 'HandL': (0, 0, 10),
            'ArmR': (26 - 6 * arms, 0, 48 + 8 * arms), 'ForearmR': (-28, 0, 0), 'HandR': (0, 0, -10),
            'Board.pos': (0.0, 0.0, 0.0), 'Board': (board_pitch, 0, sway)}
    # the soles stand on the deck, which the board's pitch and sway tilt about its middle
    deck = (board_pitch, 0, sway)
    f = euler_apply((front[0], front[1] + lift, front[2]), deck)
    b = euler_apply((back[0], back[1] + lift, back[2]), deck)
    legs(pose, f, b)
    return pose


def ride_loop_pose(t, length=1.2):
    """The ride loop at time t: what every board move starts from and comes back to."""
    a = TAU * t / length
    return ride_pose(hover=0.05 * math.sin(a), flex=0.035 * math.sin(2 * a + 0.6), sway=2.5 * math.sin(a + 1.0),
                     arms=math.sin(a + 0.4))


RIDE_LOOP_START = dict(hover=0.0, flex=0.035 * math.sin(0.6), sway=2.5 * math.sin(1.0), arms=math.sin(0.4))


def sampled(param_keys, fn, length, step=0.03):
    """Keys of fn(**params) every `step` seconds, each parameter eased smoothly through its (time, value) keys,
    so that poses solved by the legs' reach stay solved between keys."""
    names = set()
    for _, ps in param_keys:
        names.update(ps)
    tracks = {}
    for n in names:
        pts, last = [], None
        for t, ps in param_keys:
            if n in ps:
                pts.append((t, ps[n]))
        tracks[n] = pts
    out = []
    count = max(1, int(round(length / step)))
    for i in range(count + 1):
        t = length * i / count
        params = {}
        for n, pts in tracks.items():
            params[n] = smooth_through(pts, t)
        out.append((t, fn(**params)))
    return out


def smooth_through(points, t):
    """Smooth value (number or tuple) through (time, value) points, held outside them; extremes don't overshoot."""
    if isinstance(points[0][1], tuple):
        return tuple(smooth_through([(pt, v[c]) for pt, v in points], t) for c in range(len(points[0][1])))
    if t <= points[0][0]:
        return points[0][1]
    if t >= points[-1][0]:
        return points[-1][1]
    for i in range(len(points) - 1):
        (t0, v0), (t1, v1) = points[i], points[i + 1]
        if t0 <= t <= t1:
            def slope(k):
                if k == 0 or k == len(points) - 1:
                    return 0.0
                (ta, va), (tb, vb), (tc, vc) = points[k - 1], points[k], points[k + 1]
                before, after = (vb - va) / (tb - ta), (vc - vb) / (tc - tb)
                return 0.0 if before * after <= 0 else (before + after) / 2
            span = t1 - t0
            u = (t - t0) / span
            m0, m1 = slope(i) * span, slope(i + 1) * span
            u2, u3 = u * u, u * u * u
            return (2 * u3 - 3 * u2 + 1) * v0 + (u3 - 2 * u2 + u) * m0 + (-2 * u3 + 3 * u2) * v1 + (u3 - u2) * m1
    return points[-1][1]
