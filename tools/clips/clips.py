import os
import sys
from poses2 import *

OUT = os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', '..', 'assets', 'clips', 'hero') + '/'
LANE_LENGTH = math.sqrt(0.2)        # shows 0.2 s of clip time
STUMBLE_LENGTH = math.sqrt(0.7)


def cycle(fn, length, steps, start=0.0, t0=0.0, phases=1.0, **kw):
    """Keys of a cyclic pose function over `length` seconds, `phases` cycles from phase `start`."""
    return [(t0 + length * i / steps, fn(start + phases * i / steps, **kw)) for i in range(steps + 1)]


def face(eyes=True, shut=False, mouth=True, gasp=False):
    return {'Eyes.active': eyes, 'EyesShut.active': shut, 'Mouth.active': mouth, 'MouthOpen.active': gasp}


OUCH = face(eyes=False, shut=True, mouth=False, gasp=True)
GASP = face(gasp=True, mouth=False)
CALM = face()


def tail_run(t0, length, step=0.0625):
    """The run going on after a one-off clip has handed back: if the game cuts it late, he is still running."""
    keys = []
    t = t0
    while t < length - 1e-6:
        t = min(length, t + step)
        keys.append((t, run_pose(((t - t0) / 0.5) % 1.0)))
    return keys


def run():
    write_clip(OUT + 'run.json', '''
The run: one stride of each leg in half a second. The body bobs twice a stride, lowest as a foot takes the
weight; hips and shoulders counter-turn, the arms swing against the legs, elbows and head trail a little.
Feet are placed by the legs' reach, so a planted foot travels straight back along the ground.''',
               0.5, cycle(run_pose, 0.5, 16), loop=True)


def run_magnet():
    def pose(u):
        p = run_pose(u)
        p['ArmR'] = (-78 + 4 * math.sin(TAU * 2 * u), 0, 10)
        p['ForearmR'] = (-22, 0, 0)
        p['HandR'] = (-12, 0, 0)
        return p
    write_clip(OUT + 'run_magnet.json', '''
The run holding the magnet out in front: the right arm stays up and forward (the magnet sits in that hand),
riding the bob, while everything else runs as in the plain run.''', 0.5, cycle(pose, 0.5, 16), loop=True)


def lane(side):
    """side +1: into the lane on the left, -1: on the right. Written out for each side rather than mirrored,
    because a mirrored clip would end in the mirror of the run's first pose (the other foot forward)."""
    keys = []
    lean = [(0.0, 0.0), (0.05, 15.0), (0.1, 13.0), (0.16, -3.0), (0.2, 0.0)]
    outer, inner = ('ArmR', 'ArmL') if side > 0 else ('ArmL', 'ArmR')
    for i in range(9):
        t = 0.2 * i / 8
        p = run_pose(i / 8)
        l = catmull_line(lean, t)
        p['Body'] = (0, -6 * side * l / 15, side * l)
        p['Chest'] = (p['Chest'][0], p['Chest'][1] - side * 8 * l / 15, -0.3 * side * l)
        p['Head'] = (p['Head'][0], p['Head'][1] - side * 12 * l / 15, -0.5 * side * l)
        o = p[outer]
        p[outer] = (o[0] * (1 - l / 22), 0, o[2] + side * 55 * max(0, l) / 15)
        n = p[inner]
        p[inner] = (n[0], 0, n[2] + side * 6 * max(0, l) / 15)
        keys.append((t, p))
    keys += tail_run(0.2, LANE_LENGTH)
    return keys


def lane_left():
    write_clip(OUT + 'lane_left.json', '''
A step into the lane on the left: the body leans into it and turns its head that way, the outer arm flies
wide for balance, then everything settles with a little overshoot. The game shows 0.2 s of it (a quarter of
a second at the lane change's speed) and goes back to the run; the legs take one quick stride in that time and
land where the run begins.''', LANE_LENGTH, lane(1))


def lane_right():
    write_clip(OUT + 'lane_right.json', '''
A step into the lane on the right: the lane change to the left turned the other way, with the same stride.''',
               LANE_LENGTH, lane(-1))


def catmull_line(points, t):
    """Smooth value through (time, value) points, held outside them."""
    if t <= points[0][0]:
        return points[0][1]
    if t >= points[-1][0]:
        return points[-1][1]
    for i in range(len(points) - 1):
        (t0, v0), (t1, v1) = points[i], points[i + 1]
        if t0 <= t <= t1:
            tm, vm = points[max(0, i - 1)]
            tn, vn = points[min(len(points) - 1, i + 2)]
            u = (t - t0) / (t1 - t0)
            m0 = (v1 - vm) / 2
            m1 = (vn - v0) / 2
            u2, u3 = u * u, u * u * u
            return (2 * u3 - 3 * u2 + 1) * v0 + (u3 - 2 * u2 + u) * m0 + (-2 * u3 + 3 * u2) * v1 + (u3 - u2) * m1
    return points[-1][1]


REACH_DOWN = air(-28, 38, -12, 26, (-40, 0, -122), (-34, 0, 116), (-35, 0, 0), (-35, 0, 0), chest=(10, 0, 0),
                 head=(-12, 0, 0))


def jump():
    tuck = air(-100, 118, -72, 122, (-110, 0, -58), (-120, 0, 52), chest=(12, 0, 0), head=(-8, 0, 0))
    apex = air(-82, 96, -58, 104, (-70, 0, -84), (-76, 0, 80), chest=(8, 0, 0), head=(-10, 0, 0))
    keys = [
        (0.0, crouch(0.1, 14, 30)),
        (0.06, crouch(0.2, 22, 55)),
        (0.17, air(-6, 8, 12, 14, (-150, 0, -22), (-150, 0, 22), (-20, 0, 0), (-20, 0, 0), chest=(-6, 0, 0),
                   head=(-16, 0, 0), foot_l=(40, 0, 4), foot_r=(45, 0, -4))),
        (0.34, tuck),
        (0.56, apex),
        (0.78, REACH_DOWN),
        (0.9, REACH_DOWN),
    ]
    write_clip(OUT + 'jump.json', '''
The jump: a quick dip and a spring (the dip is the action's answer on the next frame), arms thrown up, knees
tucked at the top, then legs reach down for the landing and hold there. The game lifts the body; this only
shapes it. At the jump's speed (1.25) the clip runs its 0.9 s in about 0.72 s, the jump's whole flight.''',
               0.9, keys)


def jump_hurdle():
    keys = [
        (0.0, crouch(0.1, 14, 30)),
        (0.06, crouch(0.2, 22, 50)),
        (0.17, air(-10, 10, 14, 20, (-140, 0, -30), (40, 0, 30), chest=(0, 0, 0), head=(-14, 0, 0))),
        (0.36, air(-92, 8, 40, 105, (-150, 0, -30), (50, 0, 40), (-10, 0, 0), (-50, 0, 0), chest=(24, 0, 0),
                   head=(-26, 0, 0))),
        (0.56, air(-86, 14, 36, 100, (-140, 0, -40), (40, 0, 50), (-10, 0, 0), (-50, 0, 0), chest=(20, 0, 0),
                   head=(-22, 0, 0))),
        (0.78, REACH_DOWN),
        (0.9, REACH_DOWN),
    ]
    write_clip(OUT + 'jump_hurdle.json', '''
The other jump: a hurdler's leap, front leg straight out, back leg folded, one arm reaching ahead and the body
bent over the front knee. Same timing as the jump, so either can be drawn.''', 0.9, keys)


def jump_spin():
    star = air(-20, 20, -20, 20, (-30, 0, -125), (-30, 0, 125), (-10, 0, 0), (-10, 0, 0), chest=(0, 0, 0),
               head=(-10, 0, 0))
    star['LegL'] = (-20, 0, -28)
    star['LegR'] = (-20, 0, 28)
    tuck = air(-100, 118, -90, 120, (-120, 0, -40), (-120, 0, 40), chest=(14, 0, 0), head=(-6, 0, 0))
    keys = [
        (0.0, crouch(0.12, 14, 30)),
        (0.07, crouch(0.24, 24, 60)),
        (0.18, over(air(-6, 8, 10, 12, (-165, 0, -12), (-165, 0, 12), chest=(-8, 0, 0), head=(-18, 0, 0)),
                    Body=(0, 0, 0))),
        (0.36, over(tuck, Body=(0, 120, 0))),
        (0.58, over(star, Body=(0, 280, 0))),
        (0.72, over(star, Body=(0, 360, 0))),
        (0.95, over(REACH_DOWN, Body=(0, 360, 0))),
        (1.1, over(REACH_DOWN, Body=(0, 360, 0))),
    ]
    for t, p in keys:
        p.update(CALM)
    keys[3][1].update(GASP)
    write_clip(OUT + 'jump_spin.json', '''
The big jump (sneakers on, trampolines): a deeper dip, a spin all the way round with the knees tucked,
opening into a star at the top before the legs reach down. 1.1 s long for the higher, longer flight.''',
               1.1, keys)


def fall():
    a = REACH_DOWN
    b = air(-18, 30, -24, 40, (-50, 0, -108), (-46, 0, 130), (-50, 0, 0), (-25, 0, 0), chest=(10, 0, 0),
            head=(-12, 0, 0))
    write_clip(OUT + 'fall.json', '''
Dropping after the top of a jump or off an edge: legs reaching for the ground, arms out and paddling. Loops
until the landing.''', 0.6, [(0, a), (0.3, b), (0.6, a)], loop=True)


def land():
    squash = crouch(0.26, 24, -35, feet=((-0.22, 0.1), (0.22, -0.08)))
    squash['ArmL'] = (-40, 0, -34)
    squash['ArmR'] = (-40, 0, 34)
    squash['Body.scale'] = (1.1, 0.88, 1.1)
    up = run_pose(0)
    up['Body.scale'] = (0.97, 1.04, 0.97)
    end = run_pose(0)
    end['Body.scale'] = (1.0, 1.0, 1.0)
    start = dict(REACH_DOWN)
    start['Body.scale'] = (1.0, 1.0, 1.0)
    write_clip(OUT + 'land.json', '''
Touching down: the whole figure squashes as the knees take the weight, springs back a touch tall and runs
on. It hands over to the run by itself when it ends.''',
               0.22, [(0, start), (0.05, squash), (0.13, up), (0.22, end)])


def roll():
    tuck = {'Hips.pos': HIPS_REST, 'Hips': (0, 0, 0), 'Chest': (85, 0, 0), 'Head': (45, 0, 0),
            'ArmL': (-80, 0, -20), 'ArmR': (-80, 0, 20), 'ForearmL': (-100, 0, 0), 'ForearmR': (-100, 0, 0),
            'HandL': (0, 0, 0), 'HandR': (0, 0, 0),
            'LegL': (-130, 0, -6), 'ShinL': (150, 0, 0), 'FootL': (-12, 0, 6),
            'LegR': (-130, 0, 6), 'ShinR': (150, 0, 0), 'FootR': (-12, 0, -6)}
    squash = 0.72                 # a cartoon squeeze into a small ball, so he fits under the bars
    centre, radius = ball(tuck)
    c0 = tuple(squash * x for x in centre)
    keys = [(0.0, over(crouch(0.12, 20, -20), Body_scale=(1, 1, 1)))]
    start, end, turns = 0.07, 0.45, 8
    for k in range(turns + 1):
        t = start + (end - start) * k / turns
        theta = 360.0 * k / turns
        c = rot_x(c0, theta)
        p = dict(tuck)
        p['Body'] = (theta, 0, 0)
        p['Body.scale'] = (squash, squash, squash)
        p['Body.pos'] = (0.0, 0.92 * squash * radius - c[1], 0.35 - c[2])
        keys.append((t, p))
    for _, p in keys[1:]:
        p.update(face(eyes=False, shut=True))
    rise = crouch(0.22, 30, -30, feet=((-0.2, 0.25), (0.2, -0.2)))
    rise['Body'] = (360, 0, 0)
    rise['Body.scale'] = (1.04, 0.96, 1.04)
    rise.update(CALM)
    keys.append((0.52, rise))
    back = run_pose(0)
    back['Body'] = (360, 0, 0)
    back['Body.scale'] = (1, 1, 1)
    keys.append((0.593, back))
    for t, p in tail_run(0.593, 0.77):
        p['Body'] = (360, 0, 0)
        keys.append((t, p))
    write_clip(OUT + 'roll.json', '''
The roll: he curls into a tight ball, squeezed small like a toy (so he passes under the bars), tumbles forward
once and pops up running. The game returns to the run when the state has played the square of its length
(0.77 s gives about 0.6 s), so the tumble is over by then; the rest only keeps him running if it is cut late.''',
               0.77, keys)


def stumble():
    keys = []
    pts = [(0.0, 0.0), (0.08, 24.0), (0.2, 15.0), (0.32, 8.0), (0.45, -5.0), (0.58, 1.0), (0.7, 0.0)]
    for i in range(15):
        t = 0.7 * i / 14
        p = run_pose((2.0 * t / 0.7) % 1.0)
        pitch = catmull_line(pts, t)
        p['Body'] = (pitch, 0, 3 * math.sin(TAU * t / 0.35))
        p['Body.pos'] = (0.0, 0.0, 0.16 * max(0.0, pitch) / 24)
        w = max(0.0, min(1.0, (0.55 - t) / 0.15)) if t > 0.05 else t / 0.05
        spin = TAU * t / 0.3
        p['ArmL'] = lerp(p['ArmL'], (-80 + 70 * math.sin(spin), 0, -60 - 30 * math.cos(spin)), w)
        p['ArmR'] = lerp(p['ArmR'], (-80 - 70 * math.sin(spin), 0, 60 - 30 * math.cos(spin)), w)
        p['Head'] = lerp(p['Head'], (-24, 0, 0), w)
        p.update(OUCH if 0.04 < t < 0.4 else CALM)
        keys.append((t, p))
    keys += tail_run(0.7, STUMBLE_LENGTH)
    write_clip(OUT + 'stumble.json', '''
Tripping: a toe catches, he pitches forward with eyes squeezed shut, windmills his arms through two quick
staggering strides and rights himself with a little rock back. About 0.7 s before the run returns (the state
is 0.84 s: the game waits for the square of that).''', STUMBLE_LENGTH, keys)


def side_look(side):
    keys = []
    arm = 'ArmR' if side > 0 else 'ArmL'
    for i in range(13):
        t = 0.6 * i / 12
        p = run_pose(t / 0.6)
        lean = side * catmull_line([(0, 0), (0.08, 14), (0.3, 8), (0.5, -2), (0.6, 0)], t)
        shake = 26 * math.sin(TAU * t / 0.2) * max(0.0, 1 - t / 0.5)
        p['Body'] = (0, 0, lean)
        p['Head'] = (p['Head'][0], p['Head'][1] + shake + side * 10 * max(0.0, 1 - t / 0.6), -lean * 0.5)
        p['Chest'] = (p['Chest'][0], p['Chest'][1] + side * 8 * max(0.0, 1 - t / 0.6), -lean * 0.3)
        p[arm] = lerp(p[arm], (-20, 0, side * 70), max(0.0, 1 - t / 0.45))
        p['Stunned.active'] = 0.04 < t < 0.5
        p['Stunned'] = (0, 720 * t / 0.5, 0)
        p.update(face(eyes=not (0.04 < t < 0.3), shut=0.04 < t < 0.3))
        keys.append((t, p))
    keys += [(t, over(p, Stunned_active=False)) for t, p in tail_run(0.6, 0.775)]
    return keys


def side_left():
    write_clip(OUT + 'side_left.json', '''
Knocked from the right: he lurches to the left, shakes his head with stars circling it, and runs on. About
0.6 s before the run returns.''', 0.775, side_look(1))


def side_right():
    write_clip(OUT + 'side_right.json', '''
Knocked from the left: the same daze, lurching to the right.''', 0.775, side_look(-1))


def die_front():
    lying = air(-60, 30, -40, 50, (-10, 0, -100), (-20, 0, 95), (-30, 0, 0), (-20, 0, 0), chest=(-4, 0, 0),
                head=(-15, 30, 0))
    keys = [
        (0.0, run_pose(0)),
        (0.06, over(run_pose(0.1), Body_scale=(1.2, 0.84, 0.7), Body=(-4, 0, 0),
                    ArmL=(-140, 0, -55), ArmR=(-140, 0, 55))),
        (0.15, over(air(-40, 30, -20, 40, (-170, 0, -30), (-170, 0, 30)), Body_scale=(0.95, 1.06, 1.05),
                    Body=(-25, 0, 0), Body_pos=(0, 0.1, -0.35))),
        (0.4, over(air(-75, 20, -55, 40, (-120, 0, -80), (-120, 0, 80)), Body_scale=(1, 1, 1),
                   Body=(-85, 0, 0), Body_pos=(0, 0.62, -0.95))),
        (0.5, over(air(-40, 20, -30, 35, (-30, 0, -100), (-30, 0, 100)), Body=(-92, 0, 0),
                   Body_pos=(0, 0.5, -1.05), Body_scale=(1.05, 0.97, 1.05))),
        (0.6, over(lying, Body=(-86, 0, 0), Body_pos=(0, 0.58, -1.08), Body_scale=(1, 1, 1))),
        (0.72, over(lying, Body=(-90, 0, 0), Body_pos=(0, 0.52, -1.1))),
        (1.2, over(lying, Body=(-90, 0, 0), Body_pos=(0, 0.52, -1.1))),
    ]
    for t, p in keys:
        p.update(CALM if t == 0 else OUCH)
        p['Stunned.active'] = t >= 0.6
        p['Stunned'] = (0, 600 * max(0.0, t - 0.6), 0)
    write_clip(OUT + 'die_front.json', '''
Running into something head on: he flattens against it, bounces off and topples backwards, lands on his
back with a little bounce and lies there seeing stars.''', 1.2, keys)


def die_back():
    lying = air(20, 40, 10, 60, (-170, 0, -40), (-160, 0, 45), (-10, 0, 0), (-20, 0, 0), chest=(-10, 0, 0),
                head=(-45, 0, 20))
    keys = [
        (0.0, run_pose(0)),
        (0.08, over(run_pose(0.15), Body=(8, 0, 0), ArmL=(50, 0, -30), ArmR=(50, 0, 30), Head=(-25, 0, 0))),
        (0.38, over(air(30, 80, 10, 60, (-160, 0, -30), (-150, 0, 30)), Body=(78, 0, 0), Body_pos=(0, 0.55, 0.75))),
        (0.48, over(air(40, 90, 20, 70, (-170, 0, -40), (-160, 0, 45)), Body=(94, 0, 0), Body_pos=(0, 0.42, 0.85),
                    Body_scale=(1.05, 0.97, 1.05))),
        (0.58, over(lying, Body=(87, 0, 0), Body_pos=(0, 0.5, 0.88), Body_scale=(1, 1, 1))),
        (0.7, over(lying, Body=(90, 0, 0), Body_pos=(0, 0.45, 0.9))),
        (1.2, over(lying, Body=(90, 0, 0), Body_pos=(0, 0.45, 0.9))),
    ]
    for t, p in keys:
        p.update(CALM if t == 0 else OUCH)
    write_clip(OUT + 'die_back.json', '''
Knocked off his feet from behind or the side: a jolt, then a dive forward flat on his face, heels kicking up,
and he stays down.''', 1.2, keys)


def die_back_scene():
    spread = air(-30, 20, -30, 20, (-40, 0, -110), (-40, 0, 110), (-10, 0, 0), (-10, 0, 0), chest=(-10, 0, 0),
                 head=(-10, 0, 0))
    spread['LegL'] = (-30, 0, -28)
    spread['LegR'] = (-30, 0, 28)
    keys = [
        (0.0, run_pose(0)),
        (0.06, over(run_pose(0.1), Body_scale=(1.1, 0.9, 1.1), ArmL=(-120, 0, -40), ArmR=(-120, 0, 40))),
        (0.2, over(air(-60, 80, -40, 90, (-160, 0, -50), (-160, 0, 50)), Body=(-20, 180, 0),
                   Body_pos=(0, 1.9, -1.6), Body_scale=(1, 1, 1))),
        (0.35, over(spread, Body=(-10, 360, 0), Body_pos=(0, 3.1, -3.7))),
        (0.5, over(spread, Body=(0, 540, 0), Body_pos=(0, 3.6, -5.2), Body_scale=(1.15, 1.15, 0.55))),
        (0.74, over(spread, Body=(0, 540, -6), Body_pos=(0, 3.25, -5.2), Body_scale=(1.1, 1.1, 0.6))),
    ]
    for t, p in keys:
        p.update(CALM if t == 0 else OUCH)
    write_clip(OUT + 'die_back_scene.json', '''
Thrown back at the screen: the crash flings him up and back, spinning, toward the camera, which stands about
6 behind and 6 above the hero; he arrives spread-eagled, facing the player, flattens against the glass and
slides a little. The game shows the cracked glass when the clip has played (about 0.55 s).''', 0.74, keys)


def die_catch():
    hang = air(-14, 22, -6, 30, (8, 0, -16), (8, 0, 16), (-10, 0, 0), (-10, 0, 0), chest=(8, 0, 0),
               head=(22, 0, 0))
    keys = [
        (0.0, run_pose(0)),
        (0.1, over(air(-60, 80, -30, 70, (-160, 0, -24), (-160, 0, 24)), Body_pos=(0, 0.3, 0), Eyes_scale=(1.2, 1.2, 1.2))),
        (0.26, over(crouch(0.1, 0, -20), Body=(0, 165, 0), Body_pos=(0, 0, 0), ArmL=(-90, 0, -40), ArmR=(-90, 0, 40),
                    Eyes_scale=(1.2, 1.2, 1.2))),
        (0.45, over(hang, Body=(0, 170, 0), Body_pos=(0, 0.55, 0), Eyes_scale=(1, 0.55, 1))),
    ]
    for i in range(8):
        t = 0.55 + 0.1 * i
        kick = math.sin(TAU * i / 4)
        keys.append((t, over(hang, Body=(0, 170, 4 * kick), Body_pos=(0, 0.55, 0), Eyes_scale=(1, 0.55, 1),
                             LegL=(-14 - 30 * kick, 0, -4), LegR=(-6 + 30 * kick, 0, 4))))
    for t, p in keys:
        p.update(CALM if t < 0.05 else (GASP if t < 0.4 else CALM))
    write_clip(OUT + 'die_catch.json', '''
Caught by the guard: a startled hop, a turn to face him, and he is hoisted by the collar, arms limp, legs
kicking, with a sheepish half-lidded look.''', 1.35, keys)


def revive():
    lying = air(-60, 30, -40, 50, (-10, 0, -100), (-20, 0, 95), (-30, 0, 0), (-20, 0, 0), chest=(-4, 0, 0),
                head=(-15, 30, 0))
    keys = [
        (0.0, over(lying, Body=(-90, 0, 0), Body_pos=(0, 0.52, -1.1))),
        (0.14, over(air(-110, 130, -110, 130, (-60, 0, -30), (-60, 0, 30)), Body=(-40, 0, 0), Body_pos=(0, 0.9, -0.6))),
        (0.3, over(air(-30, 60, -20, 60, (-160, 0, -30), (-160, 0, 30)), Body=(0, 0, 0), Body_pos=(0, 0.35, -0.2))),
        (0.42, over(crouch(0.22, 20, -30), Body_scale=(1.08, 0.9, 1.08))),
        (0.6, over(run_pose(0), Body_scale=(1, 1, 1))),
    ]
    keys[0][1].update(OUCH)
    for _, p in keys[1:]:
        p.update(CALM)
    write_clip(OUT + 'revive.json', '''
Back on his feet for another go: from flat on his back he tucks, springs up in one bounce and lands running.''',
               0.6, keys)


def idle():
    keys = []
    for i in range(13):
        t = 2.4 * i / 12
        w = math.sin(TAU * t / 2.4)
        b = math.sin(TAU * t / 1.2)
        p = stand_pose(w, b)
        p['Head'] = (p['Head'][0], 8 * math.sin(TAU * (t / 2.4 - 0.1)), p['Head'][2])
        keys.append((t, p))
    keys = [(t, over(p, Eyes_scale=(1, 1, 1))) for t, p in keys]
    blink = dict(keys[8][1])
    keys.append((1.64, over(blink, Eyes_scale=(1, 0.1, 1))))
    keys.append((1.7, over(blink, Eyes_scale=(1, 1, 1))))
    keys.sort(key=lambda k: k[0])
    write_clip(OUT + 'idle.json', '''
Standing at ease: weight rocking from foot to foot, breathing, a glance about and a blink.''', 2.4, keys,
               loop=True)


def wave():
    base = stand_pose(0, 0)
    keys = [(0.0, base)]
    up = over(base, ArmR=(-20, 0, 155), ForearmR=(0, 0, 10), HandR=(0, 0, 0), Head=(0, -8, 8), Chest=(-4, -8, 6),
              Hips=(0, 0, -3))
    legs(up, (-0.24, ANKLE_H, 0.02), (0.24, ANKLE_H, -0.02), foot_yaw=0)
    up['FootL'] = (up['FootL'][0], -8, up['FootL'][2])
    up['FootR'] = (up['FootR'][0], 8, up['FootR'][2])
    for i in range(7):
        t = 0.25 + 0.15 * i
        keys.append((t, over(up, ForearmR=(0, 0, 30 * (-1 if i % 2 else 1)), HandR=(0, 0, 15 * (-1 if i % 2 else 1)))))
    keys.append((1.6, base))
    write_clip(OUT + 'wave.json', '''
A friendly wave from the menu: the right arm goes up and the hand swings from side to side, the head tilts.
Starts and ends in the idle's first pose.''', 1.6, keys)


def cheer():
    base = stand_pose(0, 0)
    dip = crouch(0.18, 14, 20, feet=((-0.24, 0.02), (0.24, -0.02)))
    hop = air(-50, 90, -50, 90, (-30, 0, -30), (-175, 0, 20), (-80, 0, 0), (-20, 0, 0), chest=(-8, 0, 0),
              head=(-14, 0, 0))
    hop['Body.pos'] = (0, 0.45, 0)
    land = over(crouch(0.2, 16, -20, feet=((-0.24, 0.02), (0.24, -0.02))), Body_scale=(1.08, 0.9, 1.08),
                ArmR=(-160, 0, 20))
    keys = [(0, over(base, Body_scale=(1, 1, 1))), (0.2, over(dip, Body_scale=(1, 1, 1))), (0.42, hop),
            (0.62, land), (0.8, over(base, ArmR=(-150, 0, 30), ForearmR=(-30, 0, 0), Body_scale=(1, 1, 1))),
            (1.0, over(base, ArmR=(-165, 0, 15), ForearmR=(-10, 0, 0), Body_scale=(1, 1, 1))),
            (1.4, over(base, Body_scale=(1, 1, 1)))]
    for t, p in keys:
        p.update(GASP if 0.3 < t < 0.7 else CALM)
    write_clip(OUT + 'cheer.json', '''
A little cheer from the menu: a dip, a hop with a fist punched at the sky, a squashy landing and a last pump.
Starts and ends in the idle's first pose.''', 1.4, keys)


def oh_no():
    base = stand_pose(0, 0)
    look = over(base, Body_pos=(0, 0.12, 0), Chest=(-6, 45, 0), Head=(-6, 70, 0), ArmL=(-40, 0, -38),
                ArmR=(-55, 0, 42), ForearmL=(-115, 0, 0), ForearmR=(-120, 0, 0), HandL=(-20, 0, 0),
                HandR=(-20, 0, 0), Eyes_scale=(1.2, 1.25, 1.2))
    keys = [(0, over(base, Eyes_scale=(1, 1, 1))), (0.12, look),
            (0.32, over(look, Body_pos=(0, 0, 0), Head=(-2, 80, 4))),
            (0.45, over(crouch(0.2, 30, 0, feet=((-0.2, 0.2), (0.2, -0.25))), ArmL=(40, 0, -12), ArmR=(-60, 0, 12),
                        ForearmL=(-60, 0, 0), ForearmR=(-90, 0, 0), Eyes_scale=(1, 1, 1)))]
    for t, p in cycle(run_pose, 0.6, 16, t0=0.5):
        keys.append((t, over(p, Eyes_scale=(1, 1, 1))))
    for t, p in keys:
        p.update(GASP if 0.08 < t < 0.5 else CALM)
    write_clip(OUT + 'oh_no.json', '''
The start of a run: he hears the guard, jumps and looks back over his shoulder, gasps, then turns and
sprints off; the last stride ends where the run begins. The start takes as long as this clip (1.1 s).''',
               1.1, keys)


# --- the board --------------------------------------------------------------------------------------------------

def ride():
    keys = [(1.2 * i / 24, ride_loop_pose(1.2 * i / 24)) for i in range(25)]
    write_clip(OUT + 'ride.json', '''
Riding the hoverboard: turned sideways, left foot forward, knees soft, arms out for balance and the head
turned to look ahead. Board and rider float up and down together and the board sways under the feet.''',
               1.2, keys, loop=True)


START = RIDE_LOOP_START


def mount():
    start = over(run_pose(0), Board_pos=(0, 0.05, -2.6), Board=(25, 0, 0))
    dip = over(crouch(0.16, 18, 40), Board_pos=(0, 0.2, -1.4), Board=(12, 0, -8))
    hop = over(air(-70, 100, -50, 100, (-150, 0, -40), (-130, 0, 50), chest=(4, 0, 0), head=(-10, 0, 0),
                   hips=(0, 20, 0)), Body_pos=(0, 0.95, 0), Board_pos=(0, -0.55, -0.2), Board=(0, 0, 6))
    keys = [(0, over(start, Body_scale=(1, 1, 1))), (0.1, over(dip, Body_scale=(1, 1, 1))),
            (0.26, over(hop, Body_scale=(1, 1, 1)))]
    settle = sampled([(0.38, dict(flex=0.14)), (0.5, dict(hover=0.05, flex=-0.02)), (0.6, START)],
                     lambda **k: ride_pose(**k), 0.6)
    scale = [(0.38, (1.07, 0.9, 1.07)), (0.5, (0.98, 1.03, 0.98)), (0.6, (1.0, 1.0, 1.0))]
    for t, p in settle:
        if t >= 0.38 - 1e-6:
            keys.append((t, over(p, Body_scale=smooth_through(scale, t), Board_pos=(0, 0, 0))))
    for t, p in keys:
        p.update(GASP if 0.2 < t < 0.4 else CALM)
    write_clip(OUT + 'mount.json', '''
Calling the hoverboard: it swoops in from behind while he dips and hops, turns in the air and lands on it in
his riding stance with a squash. About 0.6 s before the game starts the ride (the state is 0.775 s).''',
               0.775, keys)


def ride_jump():
    keys = sampled([(0, START), (0.09, dict(flex=0.18, chest_x=22)), (0.2, dict(flex=-0.08, board_pitch=-22))],
                   lambda **k: ride_pose(**k), 0.2)
    tuck = ride_pose(hips_y=1.02, front=(-0.04, 0.62, 0.28), back=(0.06, 0.62, -0.26))
    for k in range(5):
        t = 0.34 + 0.1 * k
        p = dict(tuck)
        p['Board'] = (0, 0, 90.0 * k)
        p['Board.pos'] = (0, 0.05 + 0.12 * math.sin(math.pi * k / 4), 0)
        p['ArmL'] = (-100, 0, -55)
        p['ForearmL'] = (-50, 0, 0)
        p['ArmR'] = (-40, 0, 70)
        p['ForearmR'] = (-60, 0, 0)
        keys.append((t, p))
    land = ride_pose(**dict(START, flex=0.04))
    land['Board'] = (0, 0, 360)
    keys.append((0.86, land))
    keys.append((1.05, over(land)))
    for t, p in keys:
        p.update(GASP if 0.3 < t < 0.8 else CALM)
    write_clip(OUT + 'ride_jump.json', '''
Jumping on the hoverboard: a crouch, a pop that lifts the nose, then a kickflip: the board turns a full roll
under his tucked feet and comes back flat before he lands on it. At the board jump's speed (1.5) it lasts
about 0.7 s. The menu also plays it for his idle hops on the display board.''', 1.05, keys)


def ducked(duck=0.0, **k):
    p = ride_pose(flex=k.pop('flex', 0.0) + 0.26 * duck, chest_x=12 + 36 * duck, head_x=-8 - 22 * duck,
                  board_pitch=6 * duck, **k)
    p['ArmL'] = lerp(p['ArmL'], (-60, 0, -25), duck)
    p['ArmR'] = lerp(p['ArmR'], (-40, 0, 25), duck)
    p['ForearmL'] = lerp(p['ForearmL'], (-70, 0, 0), duck)
    p['ForearmR'] = lerp(p['ForearmR'], (-70, 0, 0), duck)
    return p


def ride_duck():
    keys = sampled([(0, dict(START, duck=0.0)), (0.08, dict(duck=1.0, flex=0.0, hover=0.0, sway=0.0, arms=0.0)),
                    (0.45, dict(duck=0.9)), (0.6, dict(START, duck=0.0))], ducked, 0.6)
    keys.append((0.775, keys[-1][1]))
    write_clip(OUT + 'ride_duck.json', '''
Ducking on the hoverboard: he crouches flat over his knees with the nose dipped, holds it, and stands back
up. About 0.6 s.''', 0.775, keys)


def ride_lean(side):
    keys = sampled([(0, START), (0.07, dict(lean=18 * side, yaw=RIDE_YAW + 8 * side, arms=-1.5 * side, flex=0.06,
                                            hover=0.0, sway=0.0)),
                    (0.14, dict(lean=-3 * side, arms=0.5 * side, yaw=RIDE_YAW)), (0.18, dict(START, lean=0.0))],
                   lambda **k: ride_pose(**k), 0.18)
    keys.append((0.424, keys[-1][1]))
    return keys


def ride_lean_left():
    write_clip(OUT + 'ride_lean_left.json', '''
Carving into the lane on the left on the hoverboard: board and rider bank into it and come back level. The
game shows about 0.18 s of clip time (0.3 s at the board's lane speed).''', 0.424, ride_lean(1))


def ride_lean_right():
    write_clip(OUT + 'ride_lean_right.json', '''
Carving into the lane on the right on the hoverboard; his stance stays the same, so this is no mirror image of
the left one.''', 0.424, ride_lean(-1))


def ride_fall():
    def pose(reach=0.0, **k):
        p = ride_pose(**k)
        p['ArmL'] = lerp((-110, 0, -45), (-125, 0, -35), reach)
        p['ForearmL'] = (-45, 0, 0)
        p['ArmR'] = lerp((-90, 0, 50), (-105, 0, 40), reach)
        p['ForearmR'] = (-45, 0, 0)
        return p
    keys = sampled([(0, dict(flex=-0.06, board_pitch=8, sway=0.0, reach=0.0)),
                    (0.3, dict(flex=-0.02, board_pitch=4, sway=3.0, reach=1.0)),
                    (0.6, dict(flex=-0.06, board_pitch=8, sway=0.0, reach=0.0))], pose, 0.6)
    write_clip(OUT + 'ride_fall.json', '''
Dropping on the hoverboard: legs stretched toward the deck, arms up and paddling, the nose dipped. Loops.''',
               0.6, keys, loop=True)


def ride_wall(side):
    def pose(wall=0.0, **k):
        p = ride_pose(lean=-22 * side * wall + k.pop('lean', 0.0), flex=k.pop('flex', 0.0) + 0.1 * wall, **k)
        arm, fore, sign = ('ArmL', 'ForearmL', -1) if side > 0 else ('ArmR', 'ForearmR', 1)
        p[arm] = lerp(p[arm], (-10, 0, 100 * sign), wall)
        p[fore] = lerp(p[fore], (-10, 0, 0), wall)
        p['Board'] = (p['Board'][0], 0, p['Board'][2] + 28 * side * wall)
        p['Board.pos'] = (-0.15 * side * wall, 0.08 * wall, 0)
        return p
    return sampled([(0, dict(START, wall=0.0, lean=0.0)), (0.1, dict(wall=1.0, hover=0.0, flex=0.0, sway=0.0, arms=0.0)),
                    (0.28, dict(wall=1.0, lean=4.0 * side)), (0.375, dict(START, wall=0.0, lean=0.0))], pose, 0.375) + \
        [(0.612, pose(**dict(START, wall=0.0)))]


def ride_wall_left():
    write_clip(OUT + 'ride_wall_left.json', '''
Riding along a wall on the left: the board tips up against it, he leans out over the track with a hand on
the wall, and drops back level. About 0.5 s at the wall ride's speed.''', 0.612, ride_wall(1))


def ride_wall_right():
    write_clip(OUT + 'ride_wall_right.json', '''
Riding along a wall on the right: as on the left, the other way.''', 0.612, ride_wall(-1))


# --- the drone and flights ---------------------------------------------------------------------------------------

def catch_drone():
    reach = air(-50, 70, -30, 60, (-178, 0, -8), (-178, 0, 8), (-5, 0, 0), (-5, 0, 0), chest=(-6, 0, 0),
                head=(-24, 0, 0))
    keys = [(0.0, crouch(0.1, 14, 30)), (0.06, crouch(0.2, 22, 55)),
            (0.18, air(-6, 8, 12, 14, (-170, 0, -14), (-170, 0, 14), (-10, 0, 0), (-10, 0, 0), chest=(-8, 0, 0),
                       head=(-20, 0, 0))),
            (0.4, reach), (0.9, reach)]
    for t, p in keys:
        p.update(GASP if t > 0.3 else CALM)
    write_clip(OUT + 'catch_drone.json', '''
Jumping for the drone: the same spring as the jump, but both arms stretch straight up for its bar and stay
there, mouth open.''', 0.9, keys)


HANDS_UP = (0.0, 2.62, 0.0)   # where the hands are with the arms straight up, in the body's space


def hanging(swing, kick=0.0, look=0.0):
    p = air(-20 - 20 * kick, 40 + 20 * kick, -10 + 20 * kick, 30 - 10 * kick, (-178, 0, -6), (-178, 0, 6),
            (0, 0, 0), (0, 0, 0), chest=(0, 0, 0), head=(-10, look, 0))
    c = rot_x(HANDS_UP, swing)
    p['Body'] = (swing, 0, 0)
    p['Body.pos'] = (0.0, HANDS_UP[1] - c[1], HANDS_UP[2] - c[2])
    return p


def drone_pickup():
    keys = [(0, hanging(0)), (0.15, hanging(22, 1)), (0.32, hanging(-16, -1)), (0.48, hanging(9, 0.5)),
            (0.6, hanging(0, 0))]
    for t, p in keys:
        p.update(GASP if t < 0.35 else CALM)
    write_clip(OUT + 'drone_pickup.json', '''
Lifted by the drone: hanging from its bar by both hands, the body swings out and back and settles. About 0.6 s
before the hanging loop takes over.''', 0.775, keys)


def drone_hang():
    keys = []
    for i in range(9):
        t = 1.6 * i / 8
        a = TAU * t / 1.6
        keys.append((t, hanging(5 * math.sin(a), 0.6 * math.sin(2 * a), 18 * math.sin(a + 1))))
    write_clip(OUT + 'drone_hang.json', '''
Hanging under the drone: a slow swing, legs kicking lazily, looking about.''', 1.6, keys, loop=True)


def drone_drop():
    keys = [(0, hanging(0)),
            (0.12, air(-30, 40, -20, 40, (-120, 0, -50), (-120, 0, 50), chest=(4, 0, 0), head=(-14, 0, 0))),
            (0.25, REACH_DOWN),
            (0.33, over(crouch(0.26, 24, -35), Body_scale=(1.1, 0.88, 1.1))),
            (0.45, over(run_pose(0.8), Body_scale=(0.97, 1.04, 0.97))),
            (0.6, over(run_pose(0), Body_scale=(1, 1, 1)))]
    keys[0][1]['Body.scale'] = (1, 1, 1)
    keys[1][1]['Body.scale'] = (1, 1, 1)
    keys[2] = (0.25, over(REACH_DOWN, Body_scale=(1, 1, 1)))
    write_clip(OUT + 'drone_drop.json', '''
Let go by the drone: the arms come down, the legs reach for the ground, a squash on landing and straight back
into the run. About 0.6 s.''', 0.775, keys)


def fly_pose(t, lean=0.0):
    a = TAU * t
    p = air(10 + 8 * math.sin(a), 25 + 10 * math.sin(a), 16 - 8 * math.sin(a), 30 - 10 * math.sin(a),
            (18, 0, -30), (18, 0, 30), (-40, 0, 0), (-40, 0, 0), chest=(6, 0, -0.3 * lean),
            head=(-20, 0, -0.4 * lean), hips=(0, 0, 0))
    p['Body'] = (14, 0, lean)
    p['Body.pos'] = (0.0, 0.06 * math.sin(a + 0.5), 0.0)
    return p


def fly():
    write_clip(OUT + 'fly.json', '''
Flying with the jetpack: leaning into the wind, legs trailing and paddling a little, hands on the straps, a
slow float up and down.''', 1.0, [(t / 8, fly_pose(t / 8)) for t in range(9)], loop=True)


def fly_lean(side):
    arm = 'ArmR' if side > 0 else 'ArmL'
    return [(0, fly_pose(0)), (0.07, over(fly_pose(0.07, 22 * side), **{arm: (10, 0, 70 * side)})),
            (0.14, fly_pose(0.14, -3 * side)), (0.18, fly_pose(0)), (0.424, fly_pose(0))]


def fly_lean_left():
    write_clip(OUT + 'fly_lean_left.json', '''
Banking into the lane on the left in flight, the outer arm out; back level in about 0.18 s of clip time.''',
               0.424, fly_lean(1))


def fly_lean_right():
    write_clip(OUT + 'fly_lean_right.json', '''
Banking into the lane on the right in flight.''', 0.424, fly_lean(-1))


if __name__ == '__main__':
    names = sys.argv[1:] or [n for n in list(globals()) if callable(globals()[n]) and n not in (
        'cycle', 'face', 'tail_run', 'catmull_line', 'hanging', 'fly_pose', 'lane', 'side_look', 'ride_lean',
        'ride_wall', 'fly_lean') and globals()[n].__module__ == '__main__']
    for name in names:
        globals()[name]()
        print('wrote', name)
