"""The hover-bike and boat clips: facing ahead, knees soft, hands on the bar."""
import sys
from arms import *
from clips import OUT, face, GASP, CALM

GRIP = 0.36               # half the distance between the hands on the bar
BAR = (0.9, 0.62)         # the bar's height and reach over the footboard, as every hover-bike builds it
BIKE_FEET = ((-0.16, ANKLE_H, 0.02), (0.16, ANKLE_H, -0.12))


def bike_pose(hover=0.0, flex=0.0, lean=0.0, tilt=0.0, look=0.0, tuck=0.0, pitch=0.0, lift=0.0, free=0.0,
              reach=(0.0, 0.0, 0.0), spread=0.0):
    """On the bike: `lean` banks rider and bike together (positive: to the left), `tuck` folds him over the bar,
    `pitch` lifts the nose, `lift` draws the feet up off the deck, `free` takes the right hand off the bar toward
    `reach` (Body space), `spread` opens the hands wider and lower (the boat, which has no bar)."""
    pose = {'Body.pos': (0.0, RIDE_HEIGHT + hover, 0.0), 'Body': (0, 0, lean),
            'Hips.pos': (0.0, 0.9 - flex - 0.12 * tuck, -0.06 - 0.05 * tuck), 'Hips': (22 + 8 * tuck, 0, 0),
            'Chest': (14 + 18 * tuck, 0, -0.3 * lean + tilt), 'Head': (-30 - 14 * tuck, look, -0.4 * lean),
            'Board.pos': (0.0, 0.0, 0.0), 'Board': (pitch, 0, 0)}
    deck = (pitch, 0, 0)
    (fl, fr) = BIKE_FEET
    legs(pose, euler_apply((fl[0], fl[1] + lift, fl[2]), deck), euler_apply((fr[0], fr[1] + lift, fr[2]), deck))
    for side, sx in (('L', -1), ('R', 1)):
        grip = euler_apply((sx * (GRIP + 0.2 * spread), BAR[0] - 0.05 * spread, BAR[1] - 0.12 * spread), deck)
        if side == 'R' and free > 0:
            grip = lerp(grip, reach, free)
        arm_ik(pose, side, grip, elbow_out=0.6)
    return pose


def loop_pose(t, length=1.2, spread=0.0, rock=0.0):
    a = TAU * t / length
    return bike_pose(hover=0.05 * math.sin(a), flex=0.03 * math.sin(2 * a + 0.6), lean=1.5 * math.sin(a + 1.0),
                     look=4 * math.sin(a + 0.3), spread=spread, pitch=rock * math.sin(a + 0.8))


START = dict(hover=0.0, flex=0.03 * math.sin(0.6), lean=1.5 * math.sin(1.0), look=4 * math.sin(0.3))


def ride_bike():
    keys = [(1.2 * i / 24, loop_pose(1.2 * i / 24)) for i in range(25)]
    write_clip(OUT + 'ride_bike.json', '''
Riding the hover-bike: facing ahead over the bar with both hands on it, knees soft, leaning a little into the
wind. Bike and rider float up and down together.''', 1.2, keys, loop=True)


def ride_boat():
    keys = [(1.2 * i / 24, loop_pose(1.2 * i / 24, spread=0.6, rock=4.0)) for i in range(25)]
    write_clip(OUT + 'ride_boat.json', '''
Riding a boat: the hover-bike's stance, crouched a little lower with the hands wide as if on the gunwales,
rocking on the swell as the bow rises and dips. The boat's moves (lanes, jumps, ducks) are the bike's.''',
               1.2, keys, loop=True)


def bike_lean(side):
    keys = sampled([(0, START), (0.07, dict(lean=20 * side, flex=0.07, look=-10 * side, hover=0.0)),
                    (0.14, dict(lean=-3 * side, look=0.0)), (0.18, START)], bike_pose, 0.18)
    keys.append((0.424, keys[-1][1]))
    return keys


def bike_lean_left():
    write_clip(OUT + 'bike_lean_left.json', '''
Swinging the hover-bike into the lane on the left: rider and bike bank hard into it and come back level with a
little overshoot. The game shows about 0.18 s of clip time.''', 0.424, bike_lean(1))


def bike_lean_right():
    write_clip(OUT + 'bike_lean_right.json', '''
Swinging the hover-bike into the lane on the right.''', 0.424, bike_lean(-1))


def bike_jump():
    keys = sampled([(0, START), (0.1, dict(flex=0.16, tuck=0.3, pitch=0.0)),
                    (0.22, dict(flex=-0.06, tuck=0.0, pitch=-18.0, hover=0.05)),
                    (0.45, dict(flex=0.04, tuck=0.5, pitch=-10.0, lift=0.12, hover=0.12)),
                    (0.7, dict(flex=0.0, tuck=0.2, pitch=6.0, lift=0.0, hover=0.02)),
                    (0.86, dict(flex=0.1, tuck=0.1, pitch=0.0, hover=0.0)), (1.05, dict(START, flex=0.04, tuck=0.0))],
                   bike_pose, 1.05)
    for t, p in keys:
        p.update(GASP if 0.25 < t < 0.7 else CALM)
    write_clip(OUT + 'bike_jump.json', '''
Jumping on the hover-bike: a crouch, a pop that lifts the nose, knees tucked up in the air with the bike
pulled along by the bar, the nose dipping for the landing and a soft landing on bent knees.''', 1.05, keys)


def bike_duck():
    keys = sampled([(0, dict(START, tuck=0.0)), (0.08, dict(tuck=1.0, flex=0.12, hover=-0.05, lean=0.0, look=0.0)),
                    (0.45, dict(tuck=0.9, flex=0.1)), (0.6, dict(START, tuck=0.0))], bike_pose, 0.6)
    keys.append((0.775, keys[-1][1]))
    write_clip(OUT + 'bike_duck.json', '''
Ducking on the hover-bike: he folds flat over the bar with the bike sunk low, holds it, and sits back up.
About 0.6 s.''', 0.775, keys)


def bike_wall(side):
    def pose(wall=0.0, **k):
        p = bike_pose(lean=-24 * side * wall + k.pop('lean', 0.0), flex=k.pop('flex', 0.0) + 0.08 * wall, **k)
        p['Board.pos'] = (-0.12 * side * wall, 0.06 * wall, 0)
        return p
    return sampled([(0, dict(START, wall=0.0)), (0.1, dict(wall=1.0, hover=0.0, flex=0.0, lean=0.0, look=0.0)),
                    (0.28, dict(wall=1.0, lean=4.0 * side)), (0.375, dict(START, wall=0.0))], pose, 0.375) + \
        [(0.612, pose(**dict(START, wall=0.0)))]


def bike_wall_left():
    write_clip(OUT + 'bike_wall_left.json', '''
Scraping along a wall on the left on the hover-bike: rider and bike lean away from it over the track and come
back level. About 0.5 s at the wall ride's speed.''', 0.612, bike_wall(1))


def bike_wall_right():
    write_clip(OUT + 'bike_wall_right.json', '''
Scraping along a wall on the right on the hover-bike.''', 0.612, bike_wall(-1))


BAG_HELD = (0.0, 1.35 - RIDE_HEIGHT, 0.55)    # where the runner holds the courier's bag, in the ride's Body space


def take_bag_bike():
    behind = (0.55, 1.0, -0.45)
    keys = sampled([(0, dict(START, free=0.0, reach=behind)),
                    (0.2, dict(free=1.0, look=60.0, tilt=-10.0, reach=behind)),
                    (0.45, dict(free=1.0, look=20.0, tilt=-4.0, reach=(0.3, 0.95, 0.35))),
                    (0.7, dict(free=1.0, look=0.0, tilt=0.0, reach=(0.2, BAG_HELD[1] - 0.1, 0.5))),
                    (0.85, dict(START, free=0.0, reach=(0.2, BAG_HELD[1] - 0.1, 0.5)))], bike_pose, 1.0)
    write_clip(OUT + 'take_bag_bike.json', '''
Taking the courier's bag on the hover-bike or a boat: one hand leaves the bar and reaches back for it, the
head turned to the courier, then swings the bag forward and takes the bar again.''', 1.0, keys)


if __name__ == '__main__':
    for name in sys.argv[1:] or ['ride_bike', 'ride_boat', 'bike_lean_left', 'bike_lean_right', 'bike_jump',
                                 'bike_duck', 'bike_wall_left', 'bike_wall_right', 'take_bag_bike']:
        globals()[name]()
        print('wrote', name)
