"""Pose builders for the cast's clips."""
import math
from rig import *

TAU = 2 * math.pi


def catmull(points, t):
    """Closed Catmull-Rom through [(phase, value tuple)], phase in [0,1)."""
    n = len(points)
    for i in range(n):
        p0, v0 = points[i]
        p1, v1 = points[(i + 1) % n]
        if p1 <= p0:
            p1 += 1
        tt = t if t >= p0 else t + 1
        if p0 <= tt <= p1:
            pm, vm = points[(i - 1) % n]
            pn, vn = points[(i + 2) % n]
            u = (tt - p0) / (p1 - p0)
            out = []
            for c in range(len(v0)):
                m0 = (v1[c] - vm[c]) / 2
                m1 = (vn[c] - v0[c]) / 2
                u2, u3 = u * u, u * u * u
                out.append((2 * u3 - 3 * u2 + 1) * v0[c] + (u3 - 2 * u2 + u) * m0 + (-2 * u3 + 3 * u2) * v1[c] +
                           (u3 - u2) * m1)
            return tuple(out)
    return points[0][1]


STANCE = 0.36
STRIDE_FRONT, STRIDE_BACK = 0.30, -0.32


def run_foot(phi, stride=1.0, lift=1.0):
    """Ankle (y, z) and toe pitch of one running leg at its phase (0: heel strike)."""
    phi %= 1.0
    if phi < STANCE:
        s = phi / STANCE
        z = (STRIDE_FRONT + (STRIDE_BACK - STRIDE_FRONT) * s) * stride
        y = ANKLE_H + 0.06 * max(0.0, (s - 0.75) / 0.25) ** 2
        pitch = -8 + 8 * min(1, s / 0.3) + 30 * max(0.0, (s - 0.7) / 0.3)
        return y, z, pitch
    swing = [(STANCE, (ANKLE_H + 0.06, STRIDE_BACK * stride, 30)),
             (0.52, (ANKLE_H + 0.42 * lift, (STRIDE_BACK - 0.06) * stride, 55)),
             (0.72, (ANKLE_H + 0.40 * lift, 0.10 * stride, 5)),
             (0.88, (ANKLE_H + 0.16 * lift, (STRIDE_FRONT + 0.05) * stride, -15)),
             (1.0, (ANKLE_H, STRIDE_FRONT * stride, -8))]
    for i in range(len(swing) - 1):
        p0, v0 = swing[i]
        p1, v1 = swing[i + 1]
        if p0 <= phi <= p1:
            pm, vm = swing[max(0, i - 1)]
            pn, vn = swing[min(len(swing) - 1, i + 2)]
            u = (phi - p0) / (p1 - p0)
            out = []
            for c in range(3):
                m0 = (v1[c] - vm[c]) / 2
                m1 = (vn[c] - v0[c]) / 2
                u2, u3 = u * u, u * u * u
                out.append((2 * u3 - 3 * u2 + 1) * v0[c] + (u3 - 2 * u2 + u) * m0 + (-2 * u3 + 3 * u2) * v1[c] +
                           (u3 - u2) * m1)
            return tuple(out)
    return swing[-1][1]


def run_pose(u, arm_amp=55, lean=11, stride=1.12, lift=1.1, bounce=0.05, hips_drop=0.12):
    """The run at cycle phase u (0: left heel strikes, 0.5: right heel strikes)."""
    c = math.cos(TAU * u)
    bob = -hips_drop - bounce * math.cos(TAU * (2 * u - STANCE))
    pose = {}
    pose['Hips.pos'] = (0.0, HIPS_REST[1] + bob, 0.0)
    pose['Hips'] = (lean, 9 * c, 2.5 * math.sin(TAU * u))
    pose['Chest'] = (7, -17 * c, -1.5 * math.sin(TAU * u))
    pose['Head'] = (-lean - 2 + 3 * math.sin(TAU * (2 * u - 0.15)), 8 * c, 0)
    lag = 0.04
    ca = math.cos(TAU * (u - lag))
    cf = math.cos(TAU * (u - 2 * lag))
    pose['ArmL'] = (6 + arm_amp * ca, 0, -9)
    pose['ArmR'] = (6 - arm_amp * ca, 0, 9)
    pose['ForearmL'] = (-78 + 22 * cf, 0, 0)
    pose['ForearmR'] = (-78 - 22 * cf, 0, 0)
    pose['HandL'] = (-5, 0, 0)
    pose['HandR'] = (-5, 0, 0)
    yl, zl, pl = run_foot(u, stride, lift)
    yr, zr, pr = run_foot(u + 0.5, stride, lift)
    legs(pose, ((-0.18, yl, zl), pl), ((0.18, yr, zr), pr), foot_yaw=0)
    return pose


def stand_pose(weight=0.0, breathe=0.0):
    """Relaxed standing: feet a little apart, weight shifted by `weight` (-1 left .. 1 right)."""
    pose = {}
    pose['Body.pos'] = (0.0, 0.0, 0.0)
    pose['Hips.pos'] = (0.03 * weight, HIPS_REST[1] - 0.03, 0.0)
    pose['Hips'] = (0, 0, 3 * weight)
    pose['Chest'] = (-2 + 1.5 * breathe, 0, -4 * weight)
    pose['Head'] = (2 - breathe, 0, 2 * weight)
    pose['ArmL'] = (4, 0, -10 - 2 * breathe)
    pose['ArmR'] = (4, 0, 10 + 2 * breathe)
    pose['ForearmL'] = (-14, 0, 0)
    pose['ForearmR'] = (-14, 0, 0)
    pose['HandL'] = (0, 0, 6)
    pose['HandR'] = (0, 0, -6)
    legs(pose, (-0.24, ANKLE_H, 0.02), (0.24, ANKLE_H, -0.02), foot_yaw=0)
    pose['FootL'] = (pose['FootL'][0], -8, pose['FootL'][2])
    pose['FootR'] = (pose['FootR'][0], 8, pose['FootR'][2])
    return pose
