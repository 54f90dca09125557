import os
import sys
from clips import *

OUTC = os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', '..', 'assets', 'clips', 'chaser') + '/'


def guard_run_pose(u):
    p = run_pose(u, arm_amp=40, lean=7, stride=0.92, lift=0.8, bounce=0.07, hips_drop=0.1)
    p['Body'] = (0, 0, 5 * math.sin(TAU * u))          # the waddle
    p['Chest'] = (p['Chest'][0] - 3, p['Chest'][1] * 0.6, -3 * math.sin(TAU * u))
    # the right hand holds his cap on
    p['ArmR'] = (-60, 0, 118)
    p['ForearmR'] = (-20, 0, 60)
    p['HandR'] = (0, 0, 20)
    p['Head'] = (p['Head'][0] + 4, p['Head'][1], -3 * math.sin(TAU * u))
    return p


def run():
    write_clip(OUTC + 'run.json', '''
The guard's run: a heavy, waddling trot, the body rolling from side to side over short strides, the left
fist pumping and the right hand clamped on his cap.''', 0.5, cycle(guard_run_pose, 0.5, 16), loop=True)


def whistle_pose(blow=0.0):
    p = stand_pose(0, 0)
    p['ArmR'] = (-115, 0, 38)
    p['ForearmR'] = (-95, 0, -20)
    p['HandR'] = (0, 0, 0)
    p['Head'] = (-8 - 4 * blow, 0, 0)
    p['Chest'] = (-6 - 4 * blow, 0, 0)
    return p


def run_start():
    keys = [(0, stand_pose(0, 0)), (0.12, whistle_pose(0)), (0.22, whistle_pose(1)), (0.32, whistle_pose(0.3)),
            (0.42, whistle_pose(1)), (0.52, crouch(0.16, 24, 10))]
    for t, p in cycle(guard_run_pose, 0.48, 12, t0=0.52)[1:]:
        keys.append((t, p))
    for t, p in keys:
        p.update(face(gasp=0.15 < t < 0.45, mouth=not (0.15 < t < 0.45)))
    write_clip(OUTC + 'run_start.json', '''
Play is tapped: the guard puts the whistle to his lips, blows two blasts, and sets off after the hero. The
menu plays it at 1.35, so it lasts about 0.74 s; it ends where the run begins.''', 1.0, keys)


def stan():
    skid = over(crouch(0.14, -14, -40, feet=((-0.24, 0.35), (0.24, 0.0))), Body=(-8, 0, 0))
    hips_hands = over(stand_pose(0, 0), ArmL=(20, 0, -38), ForearmL=(-100, 0, 30), ArmR=(20, 0, 38),
                      ForearmR=(-100, 0, -30))
    keys = [(0, guard_run_pose(0)), (0.15, skid), (0.35, over(skid, Body=(3, 0, 0))), (0.5, hips_hands)]
    for i in range(6):
        keys.append((0.6 + 0.12 * i, over(hips_hands, Head=(6, 22 * (1 if i % 2 else -1), 0))))
    keys.append((1.4, over(hips_hands, Head=(6, 0, 0))))
    for t, p in keys:
        p.update(face(eyes=not (0.1 < t < 0.4), shut=0.1 < t < 0.4))
    write_clip(OUTC + 'stan.json', '''
The hero has crashed: the guard skids to a stop, rocks on his heels, puts his fists on his hips and shakes his
head. Holds the last pose.''', 1.4, keys)


def attack():
    grab = over(crouch(0.12, 20, 0, feet=((-0.26, 0.3), (0.26, -0.2))), ArmR=(-150, 0, 20), ForearmR=(-20, 0, 0),
                ArmL=(-80, 0, -30), ForearmL=(-40, 0, 0), Chest=(20, 0, 0))
    hold = over(stand_pose(0, 0), ArmR=(-160, 0, 10), ForearmR=(-30, 0, 0), HandR=(20, 0, 0),
                ArmL=(20, 0, -38), ForearmL=(-100, 0, 30), Chest=(-8, 0, 0), Head=(-10, 0, 0))
    keys = [(0, guard_run_pose(0)), (0.18, over(guard_run_pose(0.3), ArmR=(-100, 0, 40), ArmL=(-100, 0, -40))),
            (0.34, grab), (0.55, hold)]
    for i in range(5):
        keys.append((0.65 + 0.1 * i, over(hold, Chest=(-8, 0, 3 * (1 if i % 2 else -1)),
                                          Head=(-12, 0, 6 * (1 if i % 2 else -1)))))
    keys.append((1.2, hold))
    for t, p in keys:
        p.update(face(gasp=0.1 < t < 0.4, mouth=not (0.1 < t < 0.4)))
    write_clip(OUTC + 'attack.json', '''
The catch: the guard lunges with both hands out, grabs, and straightens up holding the hero aloft by the
collar in his right hand, the left fist on his hip, chuckling.''', 1.2, keys)


def idle_start():
    keys = []
    for i in range(13):
        t = 2.4 * i / 12
        rock = math.sin(TAU * t / 1.2)
        p = stand_pose(0.3 * math.sin(TAU * t / 2.4), math.sin(TAU * t / 1.2))
        p['ArmL'] = (30, 0, -18)
        p['ArmR'] = (30, 0, 18)
        p['ForearmL'] = (-70, 0, 40)
        p['ForearmR'] = (-70, 0, -40)
        p['Body'] = (3 * rock, 0, 0)
        p['FootL'] = (p['FootL'][0] - 3 * rock, p['FootL'][1], p['FootL'][2])
        p['FootR'] = (p['FootR'][0] - 3 * rock, p['FootR'][1], p['FootR'][2])
        p['Head'] = (p['Head'][0], 12 * math.sin(TAU * (t / 2.4 - 0.2)), p['Head'][2])
        keys.append((t, over(p, Eyes_scale=(1, 1, 1))))
    keys.append((0.9, over(keys[4][1], Eyes_scale=(1, 0.1, 1))))
    keys.append((0.96, over(keys[4][1], Eyes_scale=(1, 1, 1))))
    keys.sort(key=lambda k: k[0])
    write_clip(OUTC + 'idle_start.json', '''
Waiting by his car in the menu: hands clasped behind his back, rocking on his heels, looking about, blinking.''',
               2.4, keys, loop=True)


if __name__ == '__main__':
    for name in sys.argv[1:] or ['run', 'run_start', 'stan', 'attack', 'idle_start']:
        globals()[name]()
        print('wrote', name)
