#!/usr/bin/env python3
"""Writes content/levels/pro_parking.json: the car park of the "Pro Parking" scene.

Every level stands in the same car park: an entrance lane, a wide aisle running north with rows of
bays on both sides, a kerbside lane and, for the upper floor, a ramp to a deck. A level picks its
bays in it, parks cars around them and records the way a careful driver takes.
"""
import json, os, sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "content", "levels", "tools"))
from dressing import Ground, Planter, rect  # noqa: E402

ROW_X = 7.75          # bay centres either side of the aisle (bay mouths at +-5)
BAY_LEN = 5.5
ROW_Z = [-20 + 3 * k for k in range(18)]   # bay centres of each row, 3 m apart
CAR = [1.9, 4.4]
COLOURS = [[0.7, 0.1, 0.1], [0.1, 0.3, 0.7], [0.85, 0.85, 0.85], [0.2, 0.2, 0.22],
           [0.9, 0.7, 0.1], [0.2, 0.55, 0.3], [0.5, 0.3, 0.6]]
WHITE, YELLOW = [0.95, 0.95, 0.95], [1.0, 0.8, 0.1]


def car(x, z, yaw, k, size=CAR):
    return {"kind": "car", "tag": "TrafficCar", "pos": [x, z], "yaw": yaw, "size": size,
            "color": COLOURS[k % len(COLOURS)]}


def backdrop(parked_east, parked_west, deck=False, kerb=False, width=3.0):
    """Lanes, bay lines and the parked cars of the rows."""
    roads = [{"kind": "asphalt", "pos": [0, -52], "size": [8, 16]},
             {"kind": "asphalt", "pos": [0, 0], "size": [10, 90]},
             {"kind": "asphalt", "pos": [ROW_X, 5.5], "size": [BAY_LEN, 3 * len(ROW_Z)]},
             {"kind": "asphalt", "pos": [-ROW_X, 5.5], "size": [BAY_LEN, 3 * len(ROW_Z)]}]
    marks, props = [], []
    for side in (1, -1):
        for k in range(len(ROW_Z) + 1):
            z = ROW_Z[0] - 1.5 + 3 * k
            marks.append({"pos": [side * ROW_X, z], "yaw": 90, "size": [0.15, BAY_LEN], "color": WHITE})
        marks.append({"pos": [side * (ROW_X + BAY_LEN / 2), 5.5], "size": [0.2, 3 * len(ROW_Z)],
                      "color": YELLOW})
    for i, z in enumerate(ROW_Z):
        if i in parked_east:
            props.append(car(ROW_X, z, 90, i))
        if i in parked_west:
            props.append(car(-ROW_X, z, 270, i + 3))
    # The centre line of the entrance lane.
    for k in range(4):
        marks.append({"pos": [0, -58 + 4 * k], "size": [0.15, 2], "color": WHITE})
    if kerb:
        roads.append({"kind": "asphalt", "pos": [-20, 5], "size": [9, 80]})
        roads.append({"kind": "asphalt", "pos": [-12.5, 40], "size": [7, 6]})
        marks.append({"pos": [-15.8, 5], "size": [0.2, 80], "color": YELLOW})
    if deck:
        roads.append({"kind": "ramp", "pos": [0, 55], "size": [8, 20]})
        roads.append({"kind": "deck", "pos": [0, 80], "size": [40, 30]})
    return roads, marks, props


def forward_bay_route(bx, bz, speed=10, ox=0, lead=14):
    """In the aisle on its far half, then a wide right turn into an east bay."""
    return [{"pos": [ox - 2.5, bz - lead], "speed": speed}, {"pos": [ox - 2.5, bz - 5], "speed": 6},
            {"pos": [ox + 0.5, bz - 1], "speed": 5}, {"pos": [ox + 3, bz], "speed": 4},
            {"pos": [bx, bz], "speed": 3}]


def reverse_bay_route(bx, bz, speed=10, ox=0, lead=14):
    """Past the bay, a left turn onto its axis, then straight back in tail first."""
    return [{"pos": [ox + 1.5, bz - lead], "speed": speed}, {"pos": [ox + 1.5, bz - 4], "speed": 6},
            {"pos": [ox + 0.2, bz - 1.0], "speed": 5}, {"pos": [ox - 2, bz], "speed": 4},
            {"pos": [ox + 2.5, bz], "speed": 3, "reverse": True},
            {"pos": [bx, bz], "speed": 3, "reverse": True}]


def out_of_forward_bay(bz):
    """Straight back out of an east bay, then a left turn up the aisle."""
    return [{"pos": [2.5, bz], "speed": 3, "reverse": True},
            {"pos": [-1.5, bz], "speed": 3, "reverse": True},
            {"pos": [0.5, bz + 3], "speed": 5}, {"pos": [1.5, bz + 7], "speed": 6}]


def out_of_reverse_bay(bz):
    """Nose first out of an east bay, then a right turn up the aisle."""
    return [{"pos": [2.5, bz], "speed": 4}, {"pos": [-1.5, bz + 3], "speed": 5},
            {"pos": [-2.5, bz + 7], "speed": 6}]


KERB_X, KERB_LANE = -19.0, -23.0   # kerbside bays and the lane beside them


def kerb_street(roads, marks):
    roads.append({"kind": "asphalt", "pos": [-22, 5], "size": [10, 100]})
    roads.append({"kind": "asphalt", "pos": [-14, 48], "size": [8, 8]})
    marks.append({"pos": [KERB_X + 1.5, 5], "size": [0.2, 100], "color": YELLOW})


def kerb_bay(bz, length, marks):
    for z in (bz - length / 2, bz + length / 2):
        marks.append({"pos": [KERB_X, z], "yaw": 90, "size": [0.15, 2.6], "color": WHITE})


PASS_X = KERB_X - 2.6   # alongside the parked cars, a door's width from them


def parallel_cars(bz, length, k):
    """A parked car either side of a kerbside gap, a bumper's width from its lines."""
    off = length / 2 + CAR[1] / 2 + 0.3
    return [car(KERB_X, bz - off, 0, k), car(KERB_X, bz + off, 0, k + 3)]


def parallel_guard(name, bz, length, spot):
    """Over the back of a kerbside bay: only a tail coming straight back reaches it."""
    back = bz - length / 2
    return {"type": "ReverseParkingChecker", "name": name,
            "pos": [KERB_X, (back + bz - 1.9) / 2], "size": [1.0, bz - 1.9 - back],
            "spot": spot, "post": {"pos": [KERB_X + 1.9, back + 0.4]}}


def parallel_route(bz, length):
    """Past the gap alongside the car in front, back into it tail to the kerb, forward to
    straighten up, and straight back to the middle of the bay."""
    ahead = bz + length / 2 + CAR[1] / 2 + 0.6
    return [{"pos": [KERB_LANE, bz - 18], "speed": 10}, {"pos": [PASS_X, bz - 8], "speed": 6},
            {"pos": [PASS_X, ahead], "speed": 4},
            {"pos": [PASS_X + 0.2, bz + length / 2 + 0.3], "speed": 3, "reverse": True},
            {"pos": [KERB_X - 0.5, bz + 0.5], "speed": 2, "reverse": True},
            {"pos": [KERB_X - 0.1, bz - 1.0], "speed": 2, "reverse": True},
            {"pos": [KERB_X, bz + 1.2], "speed": 2},
            {"pos": [KERB_X, bz], "speed": 2, "reverse": True}]


DECK_OX = 8.5   # the upper deck's aisle, east of the ramp
DECK_BAY_Z = 77


def deck(roads, marks, props, parked):
    roads.append({"kind": "ramp", "pos": [0, 55], "size": [8, 20]})
    roads.append({"kind": "deck", "pos": [0, 80], "size": [40, 30]})
    bx = DECK_OX + ROW_X
    for k in range(8):
        z = 68 - 1.5 + 3 * k
        marks.append({"pos": [bx, z], "yaw": 90, "size": [0.15, BAY_LEN], "color": WHITE})
    for k, z in enumerate(68 + 3 * j for j in range(7)):
        if k in parked:
            props.append(car(bx, z, 90, k + 2))
    # Barrier posts at the head of the ramp.
    props.append({"kind": "box", "tag": "Prop", "pos": [-4.6, 65.5], "size": [0.6, 0.6],
                  "color": [0.9, 0.75, 0.1]})
    props.append({"kind": "box", "tag": "Prop", "pos": [4.6, 65.5], "size": [0.6, 0.6],
                  "color": [0.9, 0.75, 0.1]})


LIFT_Z = 58.5                 # the car lift between the ground floor and the deck
TURNTABLE = [0, DECK_BAY_Z]   # on the deck, in line with the deck's bay


def deck_by_lift(roads, marks, props, parked, down=False):
    """The deck reached by a car lift instead of the ramp, with a turntable on it that turns
    the car to face the deck's bay row. A lowering lift waits up at the deck."""
    deck(roads, marks, props, parked)
    roads[:] = [rd for rd in roads if rd["kind"] != "ramp"]
    roads.append({"kind": "asphalt", "pos": [0, 50.2], "size": [8, 10.4]})
    roads.append({"kind": "deck", "pos": [0, 63.3], "size": [8, 3.4]})
    lifts = [{"pos": [0, LIFT_Z], "size": [3.4, 6.2], "up": not down}]
    platforms = [{"pos": TURNTABLE, "radius": 3.5, "turn": 90, "seconds": 4}]
    return lifts, platforms


def up_the_lift():
    """Onto the lift, held there while it rises, then up the deck's aisle onto the turntable,
    which turns the car east to face the bay row."""
    return [{"pos": [0, 46], "speed": 10}, {"pos": [0, 53], "speed": 5},
            {"pos": [0, 68], "speed": 6}, {"pos": TURNTABLE, "speed": 4}]


def guard(name, bx, bz, spot):
    return {"type": "ReverseParkingChecker", "name": name, "pos": [bx - BAY_LEN / 2 + 0.9, bz],
            "yaw": 90, "size": [1.2, 1.0], "spot": spot, "post": {"pos": [bx - 2.15, bz + 2.2]}}


def row_index(z):
    return ROW_Z.index(z)


def dress(roads):
    """Grounds and scenery round the car park, all clear of its lanes, bays and decks: a
    footway round every lane, a plinth under the deck, hedges and lamps along the rows, trees
    beyond."""
    ground = Ground()
    surfaces = []
    for rd in roads:
        x, z = rd["pos"]
        w, l = rd["size"]
        ground.area(rect(x, z, rd.get("yaw", 0), w, l))
        if rd["kind"] == "deck" and w > 20:
            # The deck stands on a structure a little larger than its floor.
            surfaces.append({"kind": "concrete", "pos": [x, z], "size": [w + 3, l + 3],
                             "color": [0.46, 0.46, 0.45]})
        else:
            surfaces.append({"kind": "pavement", "pos": [x, z], "yaw": rd.get("yaw", 0),
                             "size": [w + 3, l + 3]})
    plant = Planter(ground)
    edge = ROW_X + BAY_LEN / 2
    rows = (ROW_Z[0] - 1.5, ROW_Z[-1] + 1.5)
    for side in (1, -1):
        x = side * (edge + 3.2)
        plant.row("hedge", [(x, z) for z in frange(rows[0] + 3, rows[1] - 3, 6)], 6, margin=1.0)
        for z in frange(rows[0] + 6, rows[1], 15):
            plant.one("lamp", side * (edge + 0.9), z, yaw=90 if side < 0 else 270, margin=0.5)
        for off, kind, every in ((7.5, "tree", 8), (13.5, "pine", 7)):
            x = side * (edge + off)
            plant.row(kind, [(x, z) for z in frange(-44, 44, every)], every, margin=1.5)
    # The entrance lane between trees, a bench and a bin by the pay station.
    for side in (1, -1):
        plant.row("tree", [(side * 10.5, z) for z in frange(-58, -46, 6)], 6, margin=1.2)
        plant.row("bush", [(side * 7.4, z) for z in frange(-57, -47, 5)], 5, margin=0.8)
    plant.one("bench", 8, -40, yaw=270, margin=1.0)
    plant.one("bin", 8, -37.5, margin=1.0)
    # Round the deck and the top of the car park.
    for side in (1, -1):
        plant.row("tree", [(side * 25, z) for z in frange(50, 94, 8)], 8, margin=1.5)
        plant.row("hedge", [(side * 7.5, z) for z in frange(48, 62, 6)], 6, margin=1.0)
    plant.row("pine", [(x, 100) for x in frange(-24, 24, 7)], 7, margin=1.5)
    plant.row("flowerbed", [(x, -47.5) for x in frange(-16, -7, 4.5)], 4.5, margin=0.8)
    plant.row("flowerbed", [(x, -47.5) for x in frange(7, 16, 4.5)], 4.5, margin=0.8)
    return surfaces, plant.out


def frange(a, b, step):
    out = []
    v = a
    while v <= b + 1e-6:
        out.append(v)
        v += step
    return out


def level(mode, index, name, **kw):
    l = {"mode": mode, "index": index, "name": name, "timeOfDay": kw.pop("tod", "day"),
         "startPrompt": kw.pop("prompt", {"prompt": "none", "parkingCutscene": False, "hide": []})}
    l.update(kw)
    l["surfaces"], l["decorations"] = dress(l.get("roads", []))
    # A bay the level asks for is never taken by a parked car.
    taken = [(sp["pos"][0], sp["pos"][1]) for sp in l.get("spots", [])]
    l["props"] = [pr for pr in l.get("props", [])
                  if not any(abs(pr["pos"][0] - x) < 2 and abs(pr["pos"][1] - z) < 2
                             for x, z in taken)]
    return l


def start():
    return {"pos": [0, -55], "yaw": 0}


levels = []
AVG = 1
EXP = 2

# ---- Average: one or two new things a level
# 0: the controls and the first bay, the rows still half empty.
r, m, p = backdrop({0, 3, 9, 12, 15}, {1, 4, 8, 11, 16})
levels.append(level(AVG, 0, "Car park: first bay", controlsTutorial=True, start=start(),
                    roads=r, marks=m, props=p, spots=[{"pos": [ROW_X, 7], "yaw": 90}],
                    route=[{"pos": [-2.5, -40], "speed": 12}] + forward_bay_route(ROW_X, 7)))
# 1: between two parked cars, under the car park's speed limit.
r, m, p = backdrop({0, 1, 2, 8, 10, 13, 14}, {2, 5, 6, 9, 12, 15})
levels.append(level(AVG, 1, "Between parked cars", start=start(), roads=r, marks=m, props=p,
                    tutorials=[{"sign": "SpeedLimit80", "pos": [0, -46], "size": [9, 3]}],
                    signs=[{"type": "SpeedLimitSign", "name": "carParkLimit", "pos": [0, -40],
                            "size": [8, 6], "limit": 20}],
                    spots=[{"pos": [ROW_X, 7], "yaw": 90}],
                    route=[{"pos": [-2.5, -40], "speed": 12}] + forward_bay_route(ROW_X, 7)))
# 2: the first reverse bay and its guard.
r, m, p = backdrop({0, 4, 5, 11, 12, 16}, {1, 2, 7, 10, 13})
levels.append(level(AVG, 2, "Reverse bay", start=start(), roads=r, marks=m, props=p,
                    prompt={"prompt": "onlyEngine", "parkingCutscene": False, "hide": []},
                    spots=[{"pos": [ROW_X, 10], "yaw": 90, "reverse": True}],
                    signs=[guard("reverseBayA", ROW_X, 10, 0)],
                    route=[{"pos": [1.5, -40], "speed": 12}] + reverse_bay_route(ROW_X, 10)))

# 9: parallel parking at the kerb, where stopping in the lane is not allowed: past the gap,
# then back into it between two parked cars.
r, m, p = backdrop({1, 2, 6, 9, 13}, {0, 3, 8, 12, 14})
kerb_street(r, m)
kerb_bay(10, 7.0, m)
p += parallel_cars(10, 7.0, 1) + [car(KERB_X, 26, 0, 2), car(KERB_X, -12, 0, 5)]
levels.append(level(AVG, 9, "Parallel parking", start={"pos": [KERB_LANE, -30], "yaw": 0},
                    roads=r, marks=m, props=p,
                    tutorials=[{"sign": "NoParking", "pos": [KERB_LANE, -22], "size": [9, 3]}],
                    signs=[{"type": "NoParkingSign", "name": "noStopKerbLane",
                            "pos": [KERB_LANE, -14], "size": [5, 8]},
                           parallel_guard("reverseKerbBay", 10, 7.0, 0)],
                    spots=[{"pos": [KERB_X, 10], "yaw": 180, "reverse": True, "size": [2.6, 7.0]}],
                    route=parallel_route(10, 7.0)))
# 10: stop at the barrier, then a bay between cars.
r, m, p = backdrop({2, 3, 5, 6, 7, 12, 13}, {1, 2, 6, 7, 11, 15})
p += [{"kind": "barrier", "tag": "Prop", "pos": [-3.2, -44], "size": [1.2, 0.4],
       "color": [0.9, 0.2, 0.2]}]
levels.append(level(AVG, 10, "Stop at the barrier", start=start(), roads=r, marks=m, props=p,
                    tutorials=[{"sign": "Stop", "pos": [0, -50.5], "size": [9, 3]}],
                    signs=[{"type": "StopSign", "name": "barrierStop", "pos": [0, -46],
                            "size": [8, 4]}],
                    spots=[{"pos": [ROW_X, 16], "yaw": 90}],
                    route=[{"pos": [0, -46], "speed": 8}, {"pos": [-2.5, -34], "speed": 12}]
                    + forward_bay_route(ROW_X, 16)))
# 11: a one-way aisle the driver must keep out of, and a reverse bay.
r, m, p = backdrop({0, 1, 3, 8, 9, 11, 14}, {0, 4, 5, 9, 13, 16})
r.append({"kind": "asphalt", "pos": [14.5, 36], "size": [19, 6]})
levels.append(level(AVG, 11, "One-way aisle", start=start(), roads=r, marks=m, props=p,
                    prompt={"prompt": "onlySeatBelt", "parkingCutscene": False, "hide": []},
                    tutorials=[{"sign": "DoNotEnter", "pos": [1.5, 24], "size": [9, 3]}],
                    signs=[{"type": "DonotEnterSign", "name": "oneWayExit", "pos": [14, 36],
                            "yaw": 270, "size": [6, 5]},
                           guard("reverseBayB", ROW_X, 10, 0)],
                    spots=[{"pos": [ROW_X, 10], "yaw": 90, "reverse": True}],
                    route=[{"pos": [1.5, -40], "speed": 12}] + reverse_bay_route(ROW_X, 10)))
# 18: two bays in a row: nose in, then tail in.
r, m, p = backdrop({0, 2, 3, 5, 10, 12, 15}, {1, 3, 6, 8, 10, 14})
levels.append(level(AVG, 18, "Two bays", start=start(), roads=r, marks=m, props=p,
                    spots=[{"pos": [ROW_X, -11], "yaw": 90},
                           {"pos": [ROW_X, 16], "yaw": 90, "reverse": True}],
                    signs=[guard("reverseBayC", ROW_X, 16, 1)],
                    route=[{"pos": [-2.5, -40], "speed": 12}] + forward_bay_route(ROW_X, -11)
                    + out_of_forward_bay(-11) + reverse_bay_route(ROW_X, 16, lead=12)[1:]))
# 19: the car lift to the roof deck, and a turntable up there.
r, m, p = backdrop({1, 4, 7, 10, 13, 16}, {0, 2, 5, 9, 12, 17})
lifts, plats = deck_by_lift(r, m, p, {0, 1, 4, 5})
levels.append(level(AVG, 19, "Roof deck by the lift", start=start(), roads=r, marks=m, props=p,
                    prompt={"prompt": "onlyEngine", "parkingCutscene": True, "hide": []},
                    lifts=lifts, platforms=plats,
                    spots=[{"pos": [DECK_OX + ROW_X, DECK_BAY_Z], "yaw": 90}],
                    route=[{"pos": [-2.5, -40], "speed": 12}, {"pos": [-1, 30], "speed": 14}]
                    + up_the_lift() + [{"pos": [DECK_OX + ROW_X, DECK_BAY_Z], "speed": 4}]))
# 20: the parking school's exam: a bay past the school zone, then one tail first.
r, m, p = backdrop({0, 1, 3, 4, 6, 12, 13, 14}, {2, 3, 7, 8, 10, 11, 15})
levels.append(level(AVG, 20, "Parking school exam", start=start(), roads=r, marks=m, props=p,
                    tutorials=[{"sign": "School_Speed_Limit_20", "pos": [0, -45], "size": [9, 3]}],
                    signs=[{"type": "SchoolSpeedLimit", "name": "schoolYard", "pos": [0, -38],
                            "size": [8, 4], "limit": 20},
                           guard("reverseBayExam", ROW_X, 22, 1)],
                    spots=[{"pos": [ROW_X, -5], "yaw": 90},
                           {"pos": [ROW_X, 22], "yaw": 90, "reverse": True}],
                    route=[{"pos": [-2.5, -40], "speed": 12}] + forward_bay_route(ROW_X, -5)
                    + out_of_forward_bay(-5) + reverse_bay_route(ROW_X, 22, lead=12)[1:]))

# ---- Expert: tighter bays, fuller rows, the intro flight and both start prompts, by dusk and
# night.
TIGHT = [2.6, 5.5]
def expert_prompt(hide):
    return {"prompt": "engineThenSeatBelt", "parkingCutscene": True, "hide": hide}
FULL_E = set(range(18))
FULL_W = set(range(18)) - {4, 10}
def ex(index, name, tod, hide, **kw):
    levels.append(level(EXP, index, name, tod=tod, prompt=expert_prompt(hide), **kw))

r, m, p = backdrop(FULL_E, FULL_W)
ex(0, "Full row", "dusk", ["frontCam"], start=start(), roads=r, marks=m, props=p,
   signs=[{"type": "SpeedLimitSign", "name": "carParkLimitE", "pos": [0, -40], "size": [8, 6], "limit": 20}],
   spots=[{"pos": [ROW_X, 13], "yaw": 90, "size": TIGHT}],
   route=[{"pos": [-2.5, -40], "speed": 12}] + forward_bay_route(ROW_X, 13))
r, m, p = backdrop(FULL_E, FULL_W)
ex(1, "Tail first, full row", "dusk", ["rearCam"], start=start(), roads=r, marks=m, props=p,
   signs=[guard("reverseBayE1", ROW_X, 4, 0)],
   spots=[{"pos": [ROW_X, 4], "yaw": 90, "reverse": True, "size": TIGHT}],
   route=[{"pos": [1.5, -40], "speed": 12}] + reverse_bay_route(ROW_X, 4))
r, m, p = backdrop(FULL_E, FULL_W)
kerb_street(r, m)
kerb_bay(10, 6.6, m)
p += parallel_cars(10, 6.6, 1) + [car(KERB_X, 24, 0, 2), car(KERB_X, -8, 0, 5)]
ex(2, "Tight parallel parking", "night", ["leftIndicator", "rightIndicator"],
   start={"pos": [KERB_LANE, -30], "yaw": 0}, roads=r, marks=m, props=p,
   signs=[{"type": "NoParkingSign", "name": "noStopKerbLaneE", "pos": [KERB_LANE, -20], "size": [5, 8]},
          parallel_guard("reverseKerbBayE", 10, 6.6, 0)],
   spots=[{"pos": [KERB_X, 10], "yaw": 180, "reverse": True, "size": [2.5, 6.6]}],
   route=parallel_route(10, 6.6))
r, m, p = backdrop(FULL_E, FULL_W)
p += [{"kind": "barrier", "tag": "Prop", "pos": [-3.2, -44], "size": [1.2, 0.4], "color": [0.9, 0.2, 0.2]}]
ex(9, "Barrier and a full row", "dusk", ["frontCam"], start=start(), roads=r, marks=m, props=p,
   signs=[{"type": "StopSign", "name": "barrierStopE", "pos": [0, -46], "size": [8, 4]},
          {"type": "SpeedLimitSign", "name": "carParkLimitE9", "pos": [-2, -30], "size": [6, 6], "limit": 20}],
   spots=[{"pos": [ROW_X, 25], "yaw": 90, "size": TIGHT}],
   route=[{"pos": [0, -46], "speed": 8}, {"pos": [-2.5, -34], "speed": 12}] + forward_bay_route(ROW_X, 25))
r, m, p = backdrop(FULL_E, FULL_W)
ex(10, "Two in a full row", "night", ["rearCam"], start=start(), roads=r, marks=m, props=p,
   signs=[guard("reverseBayE10", ROW_X, 19, 1)],
   spots=[{"pos": [ROW_X, -8], "yaw": 90, "size": TIGHT},
          {"pos": [ROW_X, 19], "yaw": 90, "reverse": True, "size": TIGHT}],
   route=[{"pos": [-2.5, -40], "speed": 12}] + forward_bay_route(ROW_X, -8)
   + out_of_forward_bay(-8) + reverse_bay_route(ROW_X, 19, lead=12)[1:])
r, m, p = backdrop(FULL_E, FULL_W)
r.append({"kind": "asphalt", "pos": [14.5, 36], "size": [19, 6]})
ex(11, "One way and tail first", "dusk", ["leftIndicator"], start=start(), roads=r, marks=m, props=p,
   signs=[{"type": "DonotEnterSign", "name": "oneWayExitE", "pos": [14, 36], "yaw": 270, "size": [6, 5]},
          guard("reverseBayE11", ROW_X, 28, 0)],
   spots=[{"pos": [ROW_X, 28], "yaw": 90, "reverse": True, "size": TIGHT}],
   route=[{"pos": [1.5, -40], "speed": 12}] + reverse_bay_route(ROW_X, 28))
r, m, p = backdrop(FULL_E, FULL_W)
lifts, plats = deck_by_lift(r, m, p, {0, 1, 2, 4, 5, 6})
ex(18, "Roof deck by the lift, full", "night", ["frontCam", "rearCam"], start=start(), roads=r,
   marks=m, props=p, lifts=lifts, platforms=plats,
   spots=[{"pos": [DECK_OX + ROW_X, DECK_BAY_Z], "yaw": 90, "size": TIGHT}],
   route=[{"pos": [-2.5, -40], "speed": 12}, {"pos": [-1, 30], "speed": 14}]
   + up_the_lift() + [{"pos": [DECK_OX + ROW_X, DECK_BAY_Z], "speed": 4}])
# 19: from the roof deck down by the lift, then tail first into a full row below.
r, m, p = backdrop(FULL_E, FULL_W)
lifts, plats = deck_by_lift(r, m, p, {0, 1, 3, 4, 5, 6}, down=True)
ex(19, "Down by the lift, tail first", "night", ["leftIndicator", "rightIndicator"],
   start={"pos": [0, 88], "yaw": 180}, roads=r, marks=m, props=p, lifts=lifts,
   signs=[guard("reverseBayE19", ROW_X, 22, 0)],
   spots=[{"pos": [ROW_X, 22], "yaw": 90, "reverse": True, "size": TIGHT}],
   route=[{"pos": [0, 70], "speed": 8}, {"pos": [0, 62], "speed": 4},
          {"pos": [0, 48], "speed": 6}, {"pos": [1.5, 40], "speed": 10},
          {"pos": [1.5, 26], "speed": 6}, {"pos": [0.2, 23], "speed": 5}, {"pos": [-2, 22], "speed": 4},
          {"pos": [2.5, 22], "speed": 3, "reverse": True},
          {"pos": [ROW_X, 22], "speed": 3, "reverse": True}])
r, m, p = backdrop(FULL_E, FULL_W)
ex(20, "The final exam", "night", ["frontCam", "leftIndicator"], start=start(), roads=r, marks=m, props=p,
   signs=[{"type": "SchoolSpeedLimit", "name": "schoolYardE", "pos": [0, -38], "size": [8, 4], "limit": 20},
          guard("reverseBayFinal", ROW_X, -11, 0)],
   spots=[{"pos": [ROW_X, -11], "yaw": 90, "reverse": True, "size": TIGHT},
          {"pos": [ROW_X, 22], "yaw": 90, "size": TIGHT}],
   route=[{"pos": [1.5, -40], "speed": 12}] + reverse_bay_route(ROW_X, -11)
   + out_of_reverse_bay(-11) + forward_bay_route(ROW_X, 22, lead=12)[1:])

levels_json = {"bay": {"tolerance": 0.1, "maxAngle": 12}, "levels": levels}
path = os.path.join(os.path.dirname(__file__), "..", "content", "levels", "pro_parking.json")
with open(path, "w") as f:
    json.dump(levels_json, f, indent=1)
    f.write("\n")


def scenario():
    """The scenario that plays every level of the file as a player would, then the autopilot."""
    out = ["# Every Pro Parking level of the Average and Expert modes, met as a player meets it: the",
           "# controls tutorial confirmed, the intro flight waited out or skipped, the ignition and",
           "# seat belt pressed when asked; then the autopilot drives the recorded route and wins",
           "# with no hit and no rule broken.",
           "# Written by scripts/gen_pro_parking.py with the level file."]
    skip = True
    for l in levels:
        key = "selectedLevel" if l["mode"] == 1 else "selectedLevel2"
        mode_name = "Average" if l["mode"] == 1 else "Expert"
        out += ["", f"# {mode_name} level {l['index'] + 1}: {l['name']}", "profile fresh",
                f"pref int Mode {l['mode']}", f"pref float {key} {l['index']}",
                "boot \"Pro Parking\"", "frames 2",
                f"expect GamePlayManager.currentMissionID {l['index']}",
                f"expect GamePlayManager.levelText.text \"LEVEL {l['index'] + 1}\""]
        sp = l["startPrompt"]
        if l.get("controlsTutorial"):
            out += ["wait 0.7", "expect TutorialManager.leftControlsTutorial.active true",
                    "click okGotIt"]
        if sp["parkingCutscene"]:
            if skip:
                out += ["wait 2.2", "click skipButton"]
            else:
                out += ["wait 4"]
            skip = not skip
        out += ["wait 0.5"]
        if sp["prompt"] in ("engineThenSeatBelt", "onlyEngine"):
            out += ["click Vehicle.ignitionButton"]
        if sp["prompt"] == "engineThenSeatBelt":
            out += ["wait 1.1"]
        if sp["prompt"] in ("engineThenSeatBelt", "onlySeatBelt"):
            out += ["click Vehicle.seatBeltButton"]
        out += ["autopilot 150", "expect autopilot ended true", "expect scene GameOver",
                "expect pref int GameStatus 0", "expect autopilot hit false",
                "expect pref int RulesNotFollowed 0", "expect RuleLog.brokenCount 0"]
    p = os.path.join(os.path.dirname(__file__), "..", "tests", "scenarios", "levels_pro_parking.pls")
    with open(p, "w") as f:
        f.write("\n".join(out) + "\n")


scenario()
