#!/usr/bin/env python3
"""Writes open_area_forest.json and industrial_environment.json from road pieces.

A level is a road laid piece by piece (straights, curves, junction turns) from its start point,
with rule features placed at distances along it. From that one description come the drawn road,
the signs and their volumes, the recorded route a careful driver takes (slowing, stopping,
signalling and waiting where the rules ask) and, for one rule per level where asked, a careless
route that breaks exactly that rule and stops soon after.

    python3 content/levels/tools/road_levels.py      # rewrites both files beside this folder
"""
import json
import math
import os
import random

LANE = 1.75  # the driving lane's centre, right of the road's centre line
ROAD_W = 7.0
ASPHALT = [0.26, 0.27, 0.29]
WHITE = [0.95, 0.95, 0.95]
YELLOW = [1.0, 0.8, 0.1]


def r1(v):
    return round(v, 2)


class Road:
    def __init__(self, x, z, heading):
        self.pts = [(x, z, heading)]  # centre line every metre or less: x, z, heading (degrees)
        self.extra = []  # junction arms and stubs: (x, z, yaw, length)
        self.curves = []  # (s0, s1) of every curve
        self.turns = []  # (s, "left"/"right", kind) junction turns

    def s_end(self):
        return len(self.pts) - 1

    def straight(self, length):
        x, z, h = self.pts[-1]
        for _ in range(int(length)):
            x += math.sin(math.radians(h))
            z += math.cos(math.radians(h))
            self.pts.append((x, z, h))

    def curve(self, angle, radius, record=True):
        # Positive angle turns right; steps of about one metre along the arc.
        s0 = self.s_end()
        x, z, h = self.pts[-1]
        n = max(2, int(abs(math.radians(angle)) * radius))
        step = angle / n
        length = abs(math.radians(angle)) * radius / n
        for _ in range(n):
            h += step / 2
            x += math.sin(math.radians(h)) * length
            z += math.cos(math.radians(h)) * length
            h += step / 2
            self.pts.append((x, z, h))
        if record:
            self.curves.append((s0, self.s_end()))

    def junction(self, side, kind):
        # A T: the crossing road runs both ways across; a Y: the branch not taken goes on ahead.
        x, z, h = self.pts[-1]
        angle = 90 if kind == "T" else 35
        radius = 9 if kind == "T" else 22
        sign = 1 if side == "right" else -1
        s = self.s_end()
        if kind == "T":
            cx = x + math.sin(math.radians(h)) * radius
            cz = z + math.cos(math.radians(h)) * radius
            self.extra.append((cx, cz, h + 90, 60))
        else:
            self.extra.append((x + math.sin(math.radians(h)) * 15, z + math.cos(math.radians(h)) * 15,
                               h - sign * 12, 30))
        self.curve(sign * angle, radius, record=False)
        self.turns.append((s, side, kind))

    def pose(self, s):
        s = max(0, min(self.s_end(), s))
        i = int(s)
        return self.pts[i]

    def lane(self, s, offset=LANE):
        x, z, h = self.pose(s)
        return (x + math.cos(math.radians(h)) * offset, z - math.sin(math.radians(h)) * offset, h)


def fwd(h):
    return math.sin(math.radians(h)), math.cos(math.radians(h))


class Level:
    def __init__(self, name, mode, index, start, heading, scene):
        self.name, self.mode, self.index, self.scene = name, mode, index, scene
        self.road = Road(start[0] - math.cos(math.radians(heading)) * LANE,
                         start[1] + math.sin(math.radians(heading)) * LANE, heading)
        self.start = start
        self.heading = heading
        self.signs, self.crossings, self.lights, self.traffic = [], [], [], []
        self.tutorials, self.props, self.surfaces = [], [], []
        self.holds = {}  # s -> dict of route point extras
        self.slow = []  # (s0, s1, kmh)
        self.features = []
        self.careless = None
        self.spots = []
        self.prompt = {"prompt": "none"}
        self.controls = False
        self.time = "day"
        self.cruise = 22
        self.finish = "forward"
        self.taught = set()

    # ---- features, placed at a distance s along the road
    def sign(self, kind, name, s, size, offset=LANE, **extra):
        x, z, h = self.road.lane(s, offset)
        d = {"type": kind, "name": name, "pos": [r1(x), r1(z)], "yaw": r1(h), "size": size}
        d.update(extra)
        self.signs.append(d)
        return d

    def teach(self, guide, s):
        # A guide box on the lane in front of a sign the player has not met in this level yet.
        if self.mode != 1 or guide in self.taught:
            return
        self.taught.add(guide)
        x, z, h = self.road.lane(max(4, s - 22), 0)
        self.tutorials.append({"sign": guide, "pos": [r1(x), r1(z)], "yaw": r1(h), "size": [7, 3]})

    def hold(self, s, **extra):
        self.holds.setdefault(int(s), {}).update(extra)

    def stop(self, s, zebra=None):
        self.teach("Stop", s)
        extra = {"zebra": zebra} if zebra else {}
        self.sign("StopSign", "stop%d" % s, s, [3.5, 6], **extra)
        self.hold(s, stop=1.5, **({"waitClear": zebra} if zebra else {}))
        self.slow.append((s - 20, s + 4, 12))

    def yield_(self, s):
        self.teach("Yield", s)
        self.sign("YieldSign", "yield%d" % s, s, [3.5, 8])
        self.hold(s, stop=0.5)
        self.slow.append((s - 20, s + 4, 14))

    def zebra(self, s, people=2):
        self.teach("Pedestrian", s - 6)
        x, z, h = self.road.pose(s)
        fx, fz = fwd(h)
        rx, rz = math.cos(math.radians(h)), -math.sin(math.radians(h))
        name = "zebra%d" % s
        walkers = []
        for p in range(people):
            along = -0.7 + 1.4 * p / max(1, people - 1)
            a = (x - rx * 6 + fx * along, z - rz * 6 + fz * along)
            b = (x + rx * 6 + fx * along, z + rz * 6 + fz * along)
            if p % 2:
                a, b = b, a
            walkers.append({"path": [[r1(a[0]), r1(a[1])], [r1(b[0]), r1(b[1])]], "speed": 1.4 - 0.15 * p})
        self.crossings.append({"name": name, "pos": [r1(x), r1(z)], "yaw": r1(h + 90), "size": [3, 7],
                               "people": walkers})
        self.stop(s - 5.5, zebra=name)

    def limit(self, s, kmh):
        self.teach("SpeedLimit80", s)
        self.sign("SpeedLimitSign", "limit%d" % s, s, [3.5, 8], limit=kmh)
        self.slow.append((s - 15, s + 6, math.floor(kmh / 1.3) - 3))

    def school(self, s, length=30):
        self.teach("School_Speed_Limit_20", s)
        self.sign("SchoolSpeedLimit", "school%d" % s, s, [3.5, 4], limit=20)
        self.slow.append((s - 25, s + length, 16))

    def bike(self, s, length=30):
        self.teach("Bike_Path_Only", s)
        self.sign("BikePathOnly", "bikePath%d" % s, s + length / 2, [1.6, length], offset=4.4)

    def double_line(self, s, length=34):
        self.sign("DoubleLine", "doubleLine%d" % s, s + length / 2, [0.4, length], offset=0)

    def no_pass(self, s, length=34, line=True):
        self.teach("DonotPass", s)
        self.sign("DonotPassSign", "noPass%d" % s, s + length / 2, [3.0, length], offset=-LANE)
        if line:
            self.double_line(s, length)

    def curve_signs(self):
        for s0, s1 in self.road.curves:
            self.teach("Chevron", s0)
            self.sign("CurveAdvisorySpeed", "curve%d" % s0, s0 + 3, [3.5, 6], limit=40)
            self.slow.append((s0 - 20, s1 + 2, 15))

    def turn_signs(self):
        for s, side, kind in self.road.turns:
            self.teach("T_Section" if kind == "T" else "Y_Junction", s - 12)
            self.teach("LeftTurn" if side == "left" else "RightTurn", s)
            left = side == "left"
            self.sign("IndicatorChecker", "indicator%d" % s, s - 6, [3.5, 6],
                      turn="LeftTurn" if left else "RightTurn")
            self.hold_indicator = True
            self.holds.setdefault(int(s - 18), {})["indicator"] = side
            self.slow.append((s - 22, s + 16, 11))

    def light(self, s, phases=((2, 5), (1, 1), (0, 4))):
        self.teach("Traffic_Signal", s)
        x, z, h = self.road.lane(s - 5)
        lamps = ["red", "yellow", "green"]
        self.lights.append({"name": "light%d" % s, "pos": [r1(x), r1(z)], "yaw": r1(h), "size": [3.5, 10],
                            "phases": [{"light": lamps[l], "seconds": t} for l, t in phases]})
        self.hold(s - 2.5, waitGreen="light%d" % s)
        self.slow.append((s - 18, s + 4, 14))

    def box(self, s):
        self.sign("DonotBlock", "box%d" % s, s, [3.5, 6])

    def no_parking(self, s, length=24):
        self.teach("NoParking", s)
        self.sign("NoParkingSign", "noParking%d" % s, s + length / 2, [3.5, length])

    def no_entry(self, turn_i=0):
        # The arm of the last T junction the route does not take is one-way against it.
        s, side, kind = self.road.turns[turn_i]
        x, z, h = self.road.pose(s)
        fx, fz = fwd(h)
        sign = -1 if side == "right" else 1  # the other arm
        rx, rz = math.cos(math.radians(h)), -math.sin(math.radians(h))
        cx, cz = x + fx * 9 + rx * sign * 11, z + fz * 9 + rz * sign * 11
        self.teach("DoNotEnter", s - 4)
        # On the arm's lane that would lead away from the junction: the no-entry side.
        lx, lz = cx - fx * LANE * sign, cz - fz * LANE * sign
        self.signs.append({"type": "DonotEnterSign", "name": "noEntry%d" % s, "pos": [r1(lx), r1(lz)],
                           "yaw": r1(h + 90 * sign), "size": [3.5, 4]})

    def oncoming(self, s0, s1, name, speed=6, color=(0.8, 0.2, 0.2)):
        # A car on the other lane, coming towards the player's car and on past it.
        pts = []
        s = s1
        while s >= s0:
            x, z, h = self.road.lane(s, -LANE)
            pts.append([r1(x), r1(z)])
            s -= 6
        self.traffic.append({"name": name, "kind": "AiCar", "path": pts, "speed": speed, "loop": False,
                             "color": list(color)})

    # ---- building the JSON
    def speed_at(self, s):
        v = self.cruise
        for a, b, kmh in self.slow:
            if a <= s <= b:
                v = min(v, kmh)
        return v

    def route(self, upto=None, tweak=None):
        road = self.road
        end = road.s_end() if upto is None else upto
        out = []
        s = 4
        marks = sorted(set(list(range(4, road.s_end() + 1, 6)) + list(self.holds.keys())))
        curve_s = set()
        for a, b in road.curves:
            curve_s.update(range(a, b + 1, 3))
        for s0, side, kind in road.turns:
            curve_s.update(range(s0, s0 + 30, 2))
        marks = sorted(set(marks) | {m for m in curve_s if m <= road.s_end()})
        prev = -1
        for m in marks:
            if m > end or m - prev < 1:
                continue
            x, z, h = road.lane(m)
            pt = {"pos": [r1(x), r1(z)], "speed": self.speed_at(m)}
            pt.update(self.holds.get(m, {}))
            if tweak:
                pt = tweak(m, pt)
            if pt:
                out.append(pt)
            prev = m
        return out

    def finish_route(self):
        road = self.road
        s = road.s_end()
        x, z, h = road.lane(s)
        fx, fz = fwd(h)
        rx, rz = math.cos(math.radians(h)), -math.sin(math.radians(h))
        # The yard at the road's end.
        self.surfaces.append({"pos": [r1(x + fx * 12 + rx * 3), r1(z + fz * 12 + rz * 3)], "yaw": r1(h),
                              "size": [18, 28], "color": ASPHALT})
        pts = []
        if self.finish == "forward":
            bx, bz = x + fx * 9, z + fz * 9
            self.spots.append({"pos": [r1(bx), r1(bz)], "yaw": r1(h)})
            pts.append({"pos": [r1(bx), r1(bz)], "speed": 5})
            side = [(bx + rx * 3.3, bz + rz * 3.3), (bx - rx * 3.3, bz - rz * 3.3)]
        else:
            bx, bz = x + fx * 5 + rx * 6, z + fz * 5 + rz * 6
            self.spots.append({"pos": [r1(bx), r1(bz)], "yaw": r1(h + 180), "reverse": True})
            self.signs.append({"type": "ReverseParkingChecker", "name": "reverseDock", "pos": [r1(bx), r1(bz)],
                               "yaw": r1(h + 180), "size": [2.8, 4.6], "spot": 0,
                               "post": {"pos": [r1(bx + rx * 4), r1(bz + rz * 4)]}})
            # Past the dock first, well clear of its mouth, then straight back into it.
            def at(f, r):
                return [r1(x + fx * f + rx * r), r1(z + fz * f + rz * r)]
            pts += [{"pos": at(12, 1.5), "speed": 6}, {"pos": at(17, 5), "speed": 5},
                    {"pos": at(22, 6), "speed": 4},
                    {"pos": at(12, 6), "speed": 3, "reverse": True},
                    {"pos": [r1(bx), r1(bz)], "speed": 3, "reverse": True}]
            side = [(bx + rx * 3.3, bz + rz * 3.3)]
            # The loading dock's wall behind the bay (the learner's dock is open at the back).
            if self.mode == 2:
                self.props.append({"kind": "box", "tag": "Prop", "pos": [r1(bx - fx * 4.2), r1(bz - fz * 4.2)],
                                   "yaw": r1(h), "size": [5, 0.6], "color": [0.55, 0.5, 0.45]})
        if self.mode == 2:
            # Tighter: cars parked beside the spot.
            for i, (px, pz) in enumerate(side):
                self.props.append({"kind": "car", "tag": "TrafficCar", "pos": [r1(px), r1(pz)], "yaw": r1(h),
                                   "size": [1.9, 4.4], "color": [0.2 + 0.3 * i, 0.3, 0.6]})
        return pts

    def draw(self, rng, trees):
        road = self.road
        n = road.s_end()
        for s in range(0, n, 3):
            x, z, h = road.pose(s + 1.5)
            self.surfaces.append({"pos": [r1(x), r1(z)], "yaw": r1(h), "size": [ROAD_W, 3.6], "color": ASPHALT})
        no_dash = set()
        for sg in self.signs:
            if sg["type"] == "DoubleLine":
                no_dash.add(sg["name"])
        for s in range(2, n - 2, 8):
            x, z, h = road.pose(s)
            self.surfaces.append({"kind": "line", "pos": [r1(x), r1(z)], "yaw": r1(h), "size": [0.15, 3],
                                  "color": WHITE})
        for (x, z, yaw, length) in road.extra:
            fx, fz = fwd(yaw)
            for k in range(int(length / 4)):
                d = -length / 2 + 2 + 4 * k
                self.surfaces.append({"pos": [r1(x + fx * d), r1(z + fz * d)], "yaw": r1(yaw),
                                      "size": [ROAD_W, 4.6], "color": ASPHALT})
        centre = [(p[0], p[1]) for p in road.pts[::2]]
        for (x, z, yaw, length) in road.extra:
            fx, fz = fwd(yaw)
            centre += [(x + fx * d, z + fz * d) for d in range(-int(length / 2), int(length / 2), 2)]
        placed = 0
        tries = 0
        while placed < trees and tries < trees * 40:
            tries += 1
            s = rng.uniform(0, n)
            x, z, h = road.pose(s)
            side = rng.choice([-1, 1])
            off = rng.uniform(8, 22) * side
            tx, tz = x + math.cos(math.radians(h)) * off, z - math.sin(math.radians(h)) * off
            if abs(tx) > 96 or abs(tz) > 96:
                continue
            if min((tx - cx) ** 2 + (tz - cz) ** 2 for cx, cz in centre) < 7.5 ** 2:
                continue
            bx, bz = self.start
            if (tx - bx) ** 2 + (tz - bz) ** 2 < 10 ** 2:
                continue
            self.surface_tree(tx, tz, rng)
            placed += 1

    def surface_tree(self, x, z, rng):
        if self.scene == "forest":
            size = rng.uniform(3.5, 6.5)
            g = rng.uniform(0.28, 0.42)
            self.surfaces.append({"kind": "circle", "pos": [r1(x), r1(z)], "size": [r1(size), r1(size)],
                                  "color": [0.1, r1(g), 0.12], "over": True})
        else:
            w, l = rng.uniform(6, 12), rng.uniform(6, 12)
            c = rng.uniform(0.45, 0.62)
            self.surfaces.append({"pos": [r1(x), r1(z)], "yaw": r1(self.road.pose(0)[2]), "size": [r1(w), r1(l)],
                                  "color": [r1(c), r1(c * 0.95), r1(c * 0.9)], "over": True})

    def to_json(self, rng, trees):
        self.curve_signs()
        self.turn_signs()
        for f in self.features:
            f()
        route = self.route() + self.finish_route()
        self.draw(rng, trees)
        d = {"name": self.name, "mode": self.mode, "index": self.index, "timeOfDay": self.time,
             "start": {"pos": [r1(self.start[0]), r1(self.start[1])], "yaw": self.heading},
             "spots": self.spots, "startPrompt": self.prompt}
        if self.controls:
            d["controlsTutorial"] = True
        if self.tutorials:
            d["tutorials"] = self.tutorials
        for key, val in (("signs", self.signs), ("crossings", self.crossings), ("lights", self.lights),
                         ("traffic", self.traffic), ("props", self.props)):
            if val:
                d[key] = val
        d["surfaces"] = self.surfaces
        d["route"] = route
        if self.careless:
            breaks, make = self.careless
            d["carelessRoute"] = make(self)
            d["breaks"] = breaks
        return d


# ---- careless drives: the careful route, changed at one place and ended soon after

def careless_speed(s0, s1, kmh):
    def make(lv):
        def tweak(m, pt):
            if s0 - 12 <= m <= s1:
                pt = {k: v for k, v in pt.items() if k not in ("stop", "waitClear", "waitGreen")}
                pt["speed"] = kmh
            return pt
        return lv.route(upto=s1 + 10, tweak=tweak)
    return make


def careless_no_stop(s):
    return careless_speed(s, s + 2, 16)


def careless_swerve(s0, s1, offset):
    def make(lv):
        def tweak(m, pt):
            if s0 <= m <= s1:
                x, z, h = lv.road.lane(m, offset)
                pt = dict(pt, pos=[r1(x), r1(z)])
            return pt
        return lv.route(upto=s1 + 14, tweak=tweak)
    return make


def careless_hold(s):
    def make(lv):
        def tweak(m, pt):
            return dict(pt, stop=2) if m == s else pt
        lv.holds.setdefault(s, {})
        return lv.route(upto=s + 16, tweak=tweak)
    return make


def careless_no_indicator(s_turn):
    def make(lv):
        def tweak(m, pt):
            return {k: v for k, v in pt.items() if k != "indicator"}
        return lv.route(upto=s_turn + 6, tweak=tweak)
    return make


def careless_wrong_turn(lv):
    # At the junction, into the no-entry arm instead.
    s, side, kind = lv.road.turns[0]
    pts = [p for p in lv.route(upto=s - 14)]
    x, z, h = lv.road.pose(s)
    fx, fz = fwd(h)
    sign = -1 if side == "right" else 1
    rx, rz = math.cos(math.radians(h)), -math.sin(math.radians(h))
    # Round into the other arm's lane, as a right turn from the approach lane would go.
    for ang in (0, 30, 60, 90):
        t = math.radians(ang)
        b, a = 9 - 7.25 * math.cos(t), 7.25 * math.sin(t)
        pts.append({"pos": [r1(x + fx * a + rx * sign * b), r1(z + fz * a + rz * sign * b)], "speed": 8})
    for b in (12, 16):
        pts.append({"pos": [r1(x + fx * 7.25 + rx * sign * b), r1(z + fz * 7.25 + rz * sign * b)], "speed": 8})
    return pts


def careless_nose_in(lv):
    pts = lv.route()
    x, z, h = lv.road.lane(lv.road.s_end())
    fx, fz = fwd(h)
    rx, rz = math.cos(math.radians(h)), -math.sin(math.radians(h))
    bx, bz = x + fx * 5 + rx * 6, z + fz * 5 + rz * 6
    pts += [{"pos": [r1(bx - fx * 8 - rx * 1), r1(bz - fz * 8 - rz * 1)], "speed": 5},
            {"pos": [r1(bx - fx * 5.5), r1(bz - fz * 5.5)], "speed": 4},
            {"pos": [r1(bx - fx * 1), r1(bz - fz * 1)], "speed": 3}]
    return pts


# ---- the levels

def forest_levels():
    out = []

    def lv(name, mode, index, start=(0, -90), heading=0):
        l = Level(name, mode, index, start, heading, "forest")
        if mode == 2:
            l.prompt = {"prompt": "engineThenSeatBelt", "parkingCutscene": True, "hide": ["frontCam"]}
            l.cruise = 26
        out.append(l)
        return l

    # Average: one or two rules each, taught on the way.
    l = lv("First curve", 1, 6)
    l.controls = True
    l.road.straight(50); l.road.curve(60, 40); l.road.straight(60)
    l.careless = ("CurveAdvisorySpeed", careless_speed(40, 100, 28))

    l = lv("Limit in the woods", 1, 7)
    l.road.straight(40); l.road.curve(-45, 45); l.road.straight(70)
    l.features.append(lambda l=l: l.limit(100, 30))
    l.careless = ("SpeedLimitSign", careless_speed(84, 116, 29))

    l = lv("School in the clearing", 1, 8)
    l.road.straight(120)
    l.features.append(lambda l=l: l.school(45))
    l.careless = ("SchoolSpeedLimit", careless_speed(40, 50, 28))

    l = lv("Zebra by the lodge", 1, 15)
    l.road.straight(60); l.road.curve(40, 50); l.road.straight(60)
    l.features.append(lambda l=l: l.zebra(110))

    l = lv("Double line hill", 1, 16)
    l.road.straight(130)
    l.features.append(lambda l=l: l.double_line(40, 40))
    l.careless = ("DoubleLine", careless_swerve(56, 66, -LANE))

    l = lv("Bike path", 1, 17, start=(-20, -90))
    l.road.straight(50); l.road.curve(30, 60); l.road.straight(55)
    l.features.append(lambda l=l: l.bike(80, 40))
    l.careless = ("BikePathOnly", careless_swerve(96, 104, 3.9))

    l = lv("T junction", 1, 21, start=(-30, -90))
    l.road.straight(80); l.road.junction("right", "T"); l.road.straight(50)

    l = lv("Y junction", 1, 22, start=(10, -90))
    l.road.straight(40); l.road.straight(45); l.road.junction("left", "Y"); l.road.straight(50)
    l.features.append(lambda l=l: l.no_pass(15, 30, line=False))
    l.careless = ("DonotPassSign", careless_swerve(24, 36, -LANE))

    l = lv("Forest school run", 1, 23, start=(-40, -90))
    l.road.straight(40); l.road.curve(70, 35); l.road.straight(70)
    l.features += [lambda l=l: l.school(100, 30), lambda l=l: l.zebra(125)]

    # Expert: rules together, traffic, tighter spots, the intro flight and the prompts.
    l = lv("Oncoming in the pines", 2, 6)
    l.road.straight(30); l.road.curve(50, 40); l.road.straight(70)
    l.features += [lambda l=l: l.no_pass(75, 34), lambda l=l: l.oncoming(20, 130, "pineTruck", 5)]

    l = lv("School and zebra", 2, 7)
    l.road.straight(140)
    l.features += [lambda l=l: l.limit(20, 40), lambda l=l: l.school(55, 30), lambda l=l: l.zebra(110)]

    l = lv("Junction and bikes", 2, 8, start=(-30, -90))
    l.road.straight(60); l.road.curve(-30, 50); l.road.straight(40); l.road.junction("right", "T")
    l.road.straight(40)
    l.features.append(lambda l=l: l.bike(15, 30))
    # No guide here to remind the driver: the careless one forgets to signal.
    l.careless = ("IndicatorChecker", careless_no_indicator(150))

    l = lv("Fork over the ridge", 2, 15, start=(20, -90))
    l.road.straight(60); l.road.junction("left", "Y"); l.road.straight(30); l.road.curve(-25, 50)
    l.road.straight(40)
    l.features += [lambda l=l: l.no_pass(10, 34), lambda l=l: l.zebra(150)]
    l.time = "dusk"

    l = lv("Winding school road", 2, 16, start=(-40, -90))
    l.road.straight(35); l.road.curve(45, 35); l.road.straight(30); l.road.curve(-45, 35)
    l.road.straight(30); l.road.junction("left", "T"); l.road.straight(30)
    l.features.append(lambda l=l: l.school(68, 20))

    l = lv("Bikes and the fork", 2, 17, start=(0, -90))
    l.road.straight(70); l.road.junction("right", "Y"); l.road.straight(60)
    l.features += [lambda l=l: l.bike(10, 40), lambda l=l: l.limit(125, 40),
                   lambda l=l: l.oncoming(90, 150, "forestVan", 5, (0.2, 0.5, 0.8))]

    l = lv("Dusk crossing", 2, 21, start=(-30, -90))
    l.road.straight(50); l.road.curve(30, 45); l.road.straight(40); l.road.junction("right", "T")
    l.road.straight(40)
    l.features.append(lambda l=l: l.zebra(40))
    l.time = "dusk"

    l = lv("Night forest", 2, 22, start=(-50, -90))
    l.road.straight(40); l.road.curve(60, 35); l.road.straight(35); l.road.junction("left", "Y")
    l.road.straight(45)
    l.features += [lambda l=l: l.school(10, 20), lambda l=l: l.no_pass(78, 26), lambda l=l: l.bike(132, 20)]
    l.time = "night"

    l = lv("The whole woods", 2, 23, start=(-60, -90))
    l.road.straight(35); l.road.curve(50, 35); l.road.straight(40); l.road.curve(-50, 35)
    l.road.straight(30); l.road.junction("right", "T"); l.road.straight(40)
    l.features += [lambda l=l: l.zebra(24), lambda l=l: l.limit(90, 40), lambda l=l: l.bike(180, 18)]
    l.time = "night"
    return out


def industrial_levels():
    out = []

    def lv(name, mode, index, start=(0, -90), heading=0):
        l = Level(name, mode, index, start, heading, "industrial")
        l.cruise = 20 if mode == 1 else 24
        if mode == 2:
            l.prompt = {"prompt": "engineThenSeatBelt", "parkingCutscene": True, "hide": ["rearCam"]}
            l.finish = "reverse"
        else:
            l.prompt = {"prompt": "onlyEngine"}
        out.append(l)
        return l

    l = lv("First light", 1, 3)
    l.controls = True
    l.road.straight(110)
    l.features.append(lambda l=l: l.light(60))

    l = lv("Stop at the works", 1, 4)
    l.road.straight(60); l.road.junction("right", "T"); l.road.straight(40)
    l.features.append(lambda l=l: l.stop(50))
    l.careless = ("StopSign", careless_no_stop(50))

    l = lv("Yield to the yard", 1, 5)
    l.road.straight(100)
    l.features.append(lambda l=l: l.yield_(55))
    l.careless = ("YieldSign", careless_no_stop(55))

    l = lv("One-way street", 1, 12)
    l.road.straight(60); l.road.junction("left", "T"); l.road.straight(45)
    l.features.append(lambda l=l: l.no_entry())
    l.careless = ("DonotEnterSign", careless_wrong_turn)

    l = lv("No parking row", 1, 13)
    l.road.straight(110)
    l.features.append(lambda l=l: l.no_parking(45, 24))
    l.careless = ("NoParkingSign", careless_hold(57))

    l = lv("Keep the box clear", 1, 14)
    l.road.straight(110)
    l.features += [lambda l=l: l.light(40), lambda l=l: l.box(52)]
    l.careless = ("DonotBlock", careless_hold(52))

    l = lv("Loading dock", 1, 24)
    l.road.straight(50); l.road.junction("right", "T"); l.road.straight(40)
    l.features.append(lambda l=l: l.stop(38))
    l.finish = "reverse"
    l.careless = ("ReverseParkingChecker", careless_nose_in)

    l = lv("Lights and lorries", 2, 3)
    l.road.straight(140)
    l.features += [lambda l=l: l.light(50), lambda l=l: l.box(62), lambda l=l: l.no_parking(80, 20),
                   lambda l=l: l.oncoming(20, 140, "lorry", 5, (0.8, 0.6, 0.1))]

    l = lv("Stop, then yield", 2, 4, start=(-20, -90))
    l.road.straight(50); l.road.junction("left", "T"); l.road.straight(30); l.road.junction("right", "T")
    l.road.straight(40)
    l.features += [lambda l=l: l.stop(40), lambda l=l: l.yield_(85)]

    l = lv("Wrong way round", 2, 5, start=(10, -90))
    l.road.straight(70); l.road.junction("right", "T"); l.road.straight(60)
    l.features += [lambda l=l: l.no_entry(), lambda l=l: l.light(40, ((0, 3), (2, 5), (1, 1)))]

    l = lv("Shift change", 2, 12)
    l.road.straight(150)
    l.features += [lambda l=l: l.yield_(30), lambda l=l: l.no_parking(50, 24), lambda l=l: l.light(100),
                   lambda l=l: l.box(112), lambda l=l: l.oncoming(10, 150, "forklift", 4, (0.9, 0.8, 0.1))]
    l.time = "dusk"

    l = lv("Grid at dusk", 2, 13, start=(-30, -90))
    l.road.straight(55); l.road.junction("right", "T"); l.road.straight(35); l.road.junction("left", "T")
    l.road.straight(40)
    l.features += [lambda l=l: l.light(40), lambda l=l: l.stop(95), lambda l=l: l.no_entry(1)]
    l.time = "dusk"

    l = lv("Night shift", 2, 14, start=(10, -90))
    l.road.straight(60); l.road.junction("left", "T"); l.road.straight(55)
    l.features += [lambda l=l: l.stop(48), lambda l=l: l.no_parking(100, 20),
                   lambda l=l: l.oncoming(75, 130, "nightVan", 5, (0.3, 0.3, 0.9))]
    l.time = "night"

    l = lv("Last delivery", 2, 24, start=(-20, -90))
    l.road.straight(45); l.road.junction("right", "T"); l.road.straight(40); l.road.junction("left", "T")
    l.road.straight(40)
    l.features += [lambda l=l: l.light(30), lambda l=l: l.box(42), lambda l=l: l.yield_(90),
                   lambda l=l: l.no_entry(1)]
    l.time = "night"
    return out


def write(path, levels, trees):
    rng = random.Random(7)
    doc = {"bay": {"tolerance": 0.1, "maxAngle": 12},
           "levels": [l.to_json(rng, trees) for l in levels]}
    with open(path, "w") as f:
        f.write("{\n  \"bay\": " + json.dumps(doc["bay"]) + ",\n  \"levels\": [\n")
        f.write(",\n".join("    " + json.dumps(l, separators=(",", ":")) for l in doc["levels"]))
        f.write("\n  ]\n}\n")


if __name__ == "__main__":
    here = os.path.dirname(os.path.abspath(__file__))
    write(os.path.join(here, "..", "open_area_forest.json"), forest_levels(), 45)
    write(os.path.join(here, "..", "industrial_environment.json"), industrial_levels(), 20)


def scenario(path, title, scene, levels, careless):
    # Every level driven by the autopilot as a player meets it, and each careless drive.
    key = {1: "selectedLevel", 2: "selectedLevel2"}
    lines = ["# " + title, "# Written by content/levels/tools/road_levels.py with the levels.", ""]
    for l in sorted(levels, key=lambda l: (l.mode, l.index)):
        lines += ["# %s level %d: %s" % ("Average" if l.mode == 1 else "Expert", l.index + 1, l.name),
                  "profile fresh", "pref int Mode %d" % l.mode, "pref float %s %d" % (key[l.mode], l.index),
                  'boot "%s"' % scene, "frames 2",
                  'expect GamePlayManager.levelText.text "LEVEL %d"' % (l.index + 1),
                  "autopilot 300", "expect autopilot ended true", "expect autopilot hit false",
                  "expect scene GameOver", "expect pref int GameStatus 0", "expect RuleLog.brokenCount 0",
                  "expect pref int RulesNotFollowed 0", "print RuleLog.allLines", ""]
    with open(path, "w") as f:
        f.write("\n".join(lines))
    lines = ["# " + title.replace("wins every", "breaks one rule on purpose in") +
             ": each careless drive breaks exactly the rule it was made for.",
             "# Written by content/levels/tools/road_levels.py with the levels.", ""]
    for l in sorted(levels, key=lambda l: (l.mode, l.index)):
        if not l.careless:
            continue
        lines += ["# %s level %d: %s, careless about %s" % ("Average" if l.mode == 1 else "Expert", l.index + 1,
                                                          l.name, l.careless[0]),
                  "profile fresh", "pref int Mode %d" % l.mode, "pref float %s %d" % (key[l.mode], l.index),
                  'boot "%s"' % scene, "frames 2", "autopilot 120 careless", "expect autopilot hit false",
                  "expect autopilot broke %s" % l.careless[0], "print RuleLog.allLines", ""]
    with open(careless, "w") as f:
        f.write("\n".join(lines))


if __name__ == "__main__":
    here = os.path.dirname(os.path.abspath(__file__))
    tests = os.path.join(here, "..", "..", "..", "tests", "scenarios")
    scenario(os.path.join(tests, "levels_forest.pls"), "The autopilot wins every \"Open area Forest\" level "
             "by the rules, with no hit", "Open area Forest", forest_levels(),
             os.path.join(tests, "levels_forest_careless.pls"))
    scenario(os.path.join(tests, "levels_industrial.pls"), "The autopilot wins every \"Industrial Environment\" "
             "level by the rules, with no hit", "Industrial Environment", industrial_levels(),
             os.path.join(tests, "levels_industrial_careless.pls"))
