"""The broom: ridden sitting astride the stick, both hands on it ahead of the hips."""
import sys
from arms import *
from rig import _compose, _point
from clips import OUT, tail_run, face, GASP, CALM, run_pose

STICK_Y = -0.35          # the stick under the hips' centre, in the hips' space (the broom's placement)


def broom_pose(t=0.0, lean=0.0, kick=0.0):
    a = TAU * t
    pose = {'Body.pos': (0.0, 0.07 * math.sin(a + 0.5), 0.0), 'Body': (6 + 2 * math.sin(a), 0, lean),
            'Hips.pos': HIPS_REST, 'Hips': (0, 0, 0), 'Chest': (24, 0, -0.3 * lean), 'Head': (-26, 0, -0.4 * lean)}
    swing = 6 * math.sin(a) + kick
    for side, sx, ph in (('L', -1, 0.0), ('R', 1, math.pi)):
        pose['Leg' + side] = (-62 + 4 * math.sin(a + ph), 0, 22 * sx)
        pose['Shin' + side] = (78 + swing * (1 if side == 'L' else -1), 0, 0)
        pose['Foot' + side] = (34, 0, -18 * sx)
    hips = _compose(((0, 0, 0), []), pose['Hips.pos'], pose['Hips'])
    arm_ik(pose, 'L', _point(hips, (-0.07, STICK_Y + 0.04, 0.42)), elbow_out=0.4)
    arm_ik(pose, 'R', _point(hips, (0.07, STICK_Y + 0.04, 0.6)), elbow_out=0.4)
    return pose


def ride_broom():
    write_clip(OUT + 'ride_broom.json', '''
Flying the broom: sitting astride the stick, leaning over it with both hands on it one before the other, legs
dangling to either side and swinging a little, the whole figure floating up and down.''', 1.0,
               [(t / 10, broom_pose(t / 10)) for t in range(11)], loop=True)


def broom_lean(side):
    keys = sampled([(0, dict(t=0.0, lean=0.0)), (0.07, dict(t=0.07, lean=24 * side)),
                    (0.14, dict(t=0.14, lean=-3 * side)), (0.18, dict(t=0.0, lean=0.0))], broom_pose, 0.18)
    keys.append((0.424, broom_pose(0)))
    return keys


def broom_lean_left():
    write_clip(OUT + 'broom_lean_left.json', '''
Banking the broom into the lane on the left; back level in about 0.18 s of clip time.''', 0.424, broom_lean(1))


def broom_lean_right():
    write_clip(OUT + 'broom_lean_right.json', '''
Banking the broom into the lane on the right.''', 0.424, broom_lean(-1))


BAG_HELD = (0.0, 1.35, 0.55)     # where the runner holds the courier's bag during the hand-over


def take_bag():
    """The run with the arms taking the bag: the right hand reaches back for it while the head turns, then both
    hug it to the chest; the clip ends back in the run's first pose."""
    def pose(u, reach, hug, look):
        p = run_pose(u % 1.0)
        behind = (0.62, 1.05, -0.5)
        if reach > 0:
            arm_ik(p, 'R', lerp((0.47, 0.9, 0.0), behind, reach) if hug == 0 else behind, elbow_out=0.3)
        if hug > 0:
            q = dict(p)
            arm_ik(q, 'L', (BAG_HELD[0] - 0.2, BAG_HELD[1] - 0.1, BAG_HELD[2] - 0.08), elbow_out=0.5)
            arm_ik(q, 'R', (BAG_HELD[0] + 0.2, BAG_HELD[1] - 0.1, BAG_HELD[2] - 0.08), elbow_out=0.5)
            for k in ('ArmL', 'ForearmL', 'HandL', 'ArmR', 'ForearmR', 'HandR'):
                p[k] = lerp(p[k], q[k], hug)
        p['Head'] = (p['Head'][0], p['Head'][1] + look, p['Head'][2])
        p['Chest'] = (p['Chest'][0], p['Chest'][1] + 0.3 * look, p['Chest'][2])
        return p
    prm = [(0.0, (0.0, 0.0, 0.0)), (0.2, (1.0, 0.0, 50.0)), (0.35, (1.0, 0.0, 40.0)), (0.5, (1.0, 1.0, 0.0)),
           (0.8, (1.0, 1.0, 0.0)), (1.0, (0.0, 0.0, 0.0))]
    keys = []
    for i in range(33):
        t = 1.0 * i / 32
        r, h, l = smooth_through(prm, t)
        keys.append((t, pose(t / 0.5, r, h, l)))
    write_clip(OUT + 'take_bag.json', '''
Taking the courier's bag on foot, running on: the right hand reaches back for it while he looks over his
shoulder, then both arms hug it to his chest, and he is back in his stride when the game hands back.''', 1.0,
               keys)




def take_bag_board():
    def pose(t, reach, hug, look):
        p = ride_loop_pose(t)
        behind = (0.6, 1.0 - RIDE_HEIGHT + 0.4, -0.55)
        if reach > 0 and hug < 1:
            q = dict(p)
            arm_ik(q, 'R', behind, elbow_out=0.3)
            for k in ('ArmR', 'ForearmR', 'HandR'):
                p[k] = lerp(p[k], q[k], reach * (1 - hug))
        if hug > 0:
            q = dict(p)
            held = (0.0, 1.35 - RIDE_HEIGHT - 0.1, 0.47)
            arm_ik(q, 'L', (held[0] - 0.2, held[1], held[2]), elbow_out=0.5)
            arm_ik(q, 'R', (held[0] + 0.2, held[1], held[2]), elbow_out=0.5)
            for k in ('ArmL', 'ForearmL', 'HandL', 'ArmR', 'ForearmR', 'HandR'):
                p[k] = lerp(p[k], q[k], hug)
        p['Head'] = (p['Head'][0], p['Head'][1] + look, p['Head'][2])
        return p
    prm = [(0.0, (0.0, 0.0, 0.0)), (0.2, (1.0, 0.0, 60.0)), (0.35, (1.0, 0.0, 45.0)), (0.5, (1.0, 1.0, 0.0)),
           (0.8, (1.0, 1.0, 0.0)), (1.0, (0.0, 0.0, 0.0))]
    keys = [(1.2 * i / 40, pose(1.2 * i / 40, *smooth_through([(a * 1.2, b) for a, b in prm], 1.2 * i / 40)))
            for i in range(41)]
    write_clip(OUT + 'take_bag_board.json', '''
Taking the courier's bag on the hoverboard: riding on, he reaches back for it with one hand, looks round at
the courier, hugs it to his chest and settles back into the ride.''', 1.2, keys)


if __name__ == '__main__':
    for name in sys.argv[1:] or ['ride_broom', 'broom_lean_left', 'broom_lean_right', 'take_bag', 'take_bag_board']:
        globals()[name]()
        print('wrote', name)
