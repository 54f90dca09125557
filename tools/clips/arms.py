"""Arm reach for the cast's rig: angles that put a hand (the mitten's middle) on a point, e.g. a handlebar."""
from poses2 import *
from rig import _compose, _point

UPPER_ARM = 0.34
FOREARM_TO_MITT = 0.41   # elbow to wrist 0.30, wrist to the mitten's middle 0.11
SHOULDER = {'L': (-0.47, 0.56, 0.0), 'R': (0.47, 0.56, 0.0)}


def to_local(frame, world):
    pos, rots = frame
    v = tuple(world[i] - pos[i] for i in range(3))
    for e in rots:
        v = euler_inverse(v, e)
    return v


def chest_frame(pose):
    g = lambda k, d=(0, 0, 0): pose.get(k, d)
    hips = _compose(((0, 0, 0), []), g('Hips.pos', HIPS_REST), g('Hips'))
    return _compose(hips, (0, 0.12, 0), g('Chest'))


def arm_ik(pose, side, target, elbow_out=1.0):
    """Sets Arm/Forearm/Hand of `side` so the mitten reaches `target` (Body space, without Body's own turn)."""
    chest = chest_frame(pose)
    t = to_local(chest, target)
    s = SHOULDER[side]
    t = tuple(t[i] - s[i] for i in range(3))
    d = math.sqrt(sum(c * c for c in t))
    reach = UPPER_ARM + FOREARM_TO_MITT - 1e-4
    if d > reach:
        t = tuple(c * reach / d for c in t)
        d = reach
    cos_e = (UPPER_ARM ** 2 + FOREARM_TO_MITT ** 2 - d * d) / (2 * UPPER_ARM * FOREARM_TO_MITT)
    bend = -(180 - deg(math.acos(max(-1.0, min(1.0, cos_e)))))
    w = tuple(a + b for a, b in zip((0, -UPPER_ARM, 0), euler_apply((0, -FOREARM_TO_MITT, 0), (bend, 0, 0))))
    sx = -1 if side == 'L' else 1
    # the upper arm's turn that carries the bent arm onto the target; its twist (y) swings the elbow outward
    best = fallback = None
    for twist in range(-80, 81, 10):
        params = [-60.0, 0.0]
        def err(p):
            q = euler_apply(w, (p[0], twist, p[1]))
            return sum((q[i] - t[i]) ** 2 for i in range(3))
        step = 30.0
        e = err(params)
        while step > 0.005:
            moved = False
            for k in range(2):
                for sgn in (1, -1):
                    trial = list(params)
                    trial[k] += sgn * step
                    te = err(trial)
                    if te < e:
                        params, e, moved = trial, te, True
            if not moved:
                step *= 0.5
        if e > 1e-4:
            if fallback is None or e < fallback[0]:
                fallback = (e, params, twist)
            continue
        elbow = euler_apply((0, -UPPER_ARM, 0), (params[0], twist, params[1]))
        score = elbow[0] * sx * elbow_out - 0.3 * elbow[1]   # out to the side and not raised
        if best is None or score > best[0]:
            best = (score, params, twist, e)
    if best is None:
        best = (0, fallback[1], fallback[2], fallback[0])
    _, params, twist, e = best
    pose['Arm' + side] = (params[0], twist, params[1])
    pose['Forearm' + side] = (bend, 0, 0)
    pose['Hand' + side] = (0, 0, 0)
    return math.sqrt(e)
