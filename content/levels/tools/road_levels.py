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

from dressing import Ground, Planter, ahead_of, rect, right_of

LANE = 1.75  # the driving lane's centre, right of the road's centre line
ROAD_W = 7.0
ASPHALT = [0.26, 0.27, 0.29]
WHITE = [0.95, 0.95, 0.95]
YELLOW = [1.0, 0.8, 0.1]
BIKE_RED = [0.45, 0.22, 0.2]
FOOTWAY = 2.7  # the estate's footways, kerb to wall
APRON = [0.72, 0.71, 0.68]  # a warehouse's concrete apron, paler than the footway's slabs


def stretches(path):
    """(i, j) of each run of points sharing one heading: a straight, or a step round a bend."""
    i = 0
    while i < len(path) - 1:
        j = i + 1
        while j + 1 < len(path) and abs(path[j + 1][2] - path[i][2]) < 1e-6 and abs(path[j][2] - path[i][2]) < 1e-6:
            j += 1
        yield i, j
        i = j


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
        self.markings, self.decorations = [], []
        self.paint = []  # (what, s, length): where the road's paint and furniture follow the rules
        self.yard = None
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
        self.paint.append(("stop", s, 0))
        self.hold(s, stop=1.5, **({"waitClear": zebra} if zebra else {}))
        self.slow.append((s - 20, s + 4, 12))

    def yield_(self, s):
        self.teach("Yield", s)
        self.sign("YieldSign", "yield%d" % s, s, [3.5, 8])
        self.paint.append(("yield", s, 0))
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
        self.paint.append(("zebra", s, 0))
        self.stop(s - 5.5, zebra=name)

    def limit(self, s, kmh):
        self.teach("SpeedLimit80", s)
        self.sign("SpeedLimitSign", "limit%d" % s, s, [3.5, 8], limit=kmh)
        self.slow.append((s - 15, s + 6, math.floor(kmh / 1.3) - 3))

    def school(self, s, length=30):
        self.teach("School_Speed_Limit_20", s)
        self.sign("SchoolSpeedLimit", "school%d" % s, s, [3.5, 4], limit=20)
        self.paint.append(("school", s, length))
        self.slow.append((s - 25, s + length, 16))

    def bike(self, s, length=30):
        self.teach("Bike_Path_Only", s)
        self.sign("BikePathOnly", "bikePath%d" % s, s + length / 2, [1.6, length], offset=4.4)
        self.paint.append(("bike", s, length))

    def double_line(self, s, length=34):
        self.sign("DoubleLine", "doubleLine%d" % s, s + length / 2, [0.4, length], offset=0)
        self.paint.append(("double", s, length))

    def no_pass(self, s, length=34, line=True):
        self.teach("DonotPass", s)
        self.sign("DonotPassSign", "noPass%d" % s, s + length / 2, [3.0, length], offset=-LANE)
        self.paint.append(("double", s, length))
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
        self.paint.append(("light", s - 2.5, 0))
        self.slow.append((s - 18, s + 4, 14))

    def box(self, s):
        self.sign("DonotBlock", "box%d" % s, s, [3.5, 6])
        self.paint.append(("box", s, 6))

    def no_parking(self, s, length=24):
        self.teach("NoParking", s)
        self.sign("NoParkingSign", "noParking%d" % s, s + length / 2, [3.5, length])
        self.paint.append(("noParking", s, length))

    def no_entry(self, turn_i=0):
        # The arm of the last T junction the route does not take is one-way against it.
        s, side, kind = self.road.turns[turn_i]
        x, z, h = self.road.pose(s)
        fx, fz = fwd(h)
        sign = -1 if side == "right" else 1  # the other arm
        rx, rz = math.cos(math.radians(h)), -math.sin(math.radians(h))
        cx, cz = x + fx * 9 + rx * sign * 11, z + fz * 9 + rz * sign * 11
        self.teach("DoNotEnter", s - 4)
        self.paint.append(("oneWay", turn_i, 0))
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
        self.yard = (x + fx * 12 + rx * 3, z + fz * 12 + rz * 3, h, 18, 28)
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

    # ---- the look: grounds, paint and what stands around

    def at(self, p, offset, along=0.0):
        x, z, h = p
        rx, rz = right_of(h)
        fx, fz = ahead_of(h)
        return [r1(x + rx * offset + fx * along), r1(z + rz * offset + fz * along)]

    def band(self, kind, path, off0, off1, color=None, out=None):
        """Ground from off0 to off1 across the path (right of its centre is positive): one
        rectangle for each straight stretch, slices of two metres round the bends."""
        out = self.surfaces if out is None else out
        i = 0
        while i < len(path) - 1:
            j = i + 1
            if abs(path[j][2] - path[i][2]) < 1e-6:
                while j + 1 < len(path) and abs(path[j + 1][2] - path[i][2]) < 1e-6:
                    j += 1
                (x0, z0, h), (x1, z1, _) = path[i], path[j]
                mid = self.at(((x0 + x1) / 2, (z0 + z1) / 2, h), (off0 + off1) / 2)
                d = {"kind": kind, "pos": mid, "yaw": r1(h),
                     "size": [r1(off1 - off0), r1(math.hypot(x1 - x0, z1 - z0) + 0.3)]}
            else:
                j = min(i + 2, len(path) - 1)
                d = {"kind": kind, "points": [self.at(path[i], off0), self.at(path[i], off1),
                                              self.at(path[j], off1), self.at(path[j], off0)]}
            if color:
                d["color"] = color
            out.append(d)
            i = j

    def paint_along(self, kind, path, s0, s1, offset, width=0.12, color=None, chord=6):
        """A line along the path from sample s0 to s1: one stroke a straight, chords round bends
        (a dashed chord is one dash and one gap long)."""
        i, s1 = max(0, int(math.ceil(s0))), min(len(path) - 1, int(s1))
        while i < s1:
            j = i + 1
            if abs(path[j][2] - path[i][2]) < 1e-6:
                while j < s1 and abs(path[j + 1][2] - path[i][2]) < 1e-6:
                    j += 1
            else:
                j = min(s1, i + chord)
            self.mark(kind, self.at(path[i], offset), self.at(path[j], offset), width, color)
            i = j

    def mark(self, kind, a, b, width=0.12, color=None):
        d = {"kind": kind, "from": a, "to": b, "width": width}
        if color:
            d["color"] = color
        self.markings.append(d)

    def mark_at(self, kind, p, offset, along, yaw, size, **extra):
        d = {"kind": kind, "pos": self.at(p, offset, along), "yaw": r1(yaw % 360), "size": size}
        d.update(extra)
        self.markings.append(d)

    def arm_paths(self):
        """Every junction's other road as a straight path, with the turn it belongs to, and the
        approach carried a few metres on so the mouth of the junction is square."""
        out = []
        for (s, side, kind), (x, z, yaw, length) in zip(self.road.turns, self.road.extra):
            fx, fz = ahead_of(yaw)
            path = [(x - fx * length / 2, z - fz * length / 2, yaw), (x + fx * length / 2, z + fz * length / 2, yaw)]
            px, pz, h = self.road.pose(s)
            ax, az = ahead_of(h)
            stub = [(px, pz, h), (px + ax * 6, pz + az * 6, h)]
            out.append(((s, side, kind), path, stub))
        return out

    def draw(self, rng, trees):
        forest = self.scene == "forest"
        road = self.road
        main = road.pts
        n = road.s_end()
        half = ROAD_W / 2
        arms = self.arm_paths()
        # The road comes from somewhere: carried on behind the start, past the screen's edge.
        x0, z0, h0 = main[0]
        bx, bz = ahead_of(h0)
        tail = [(x0 - bx * 16, z0 - bz * 16, h0), (x0, z0, h0)]
        paths = [main, tail] + [a[1] for a in arms] + [a[2] for a in arms]
        yx, yz, yh, yw, yl = self.yard

        # Grounds: verges or footways under everything, then the bike lanes, then the road.
        if forest:
            for p in paths:
                self.band("gravel", p, -half - 1.2, half + 1.2)
            self.surfaces.append({"kind": "gravel", "pos": [r1(yx), r1(yz)], "yaw": r1(yh), "size": [yw + 3, yl + 3]})
        else:
            for p in paths:
                self.band("pavement", p, half, half + FOOTWAY)
                self.band("pavement", p, -half - FOOTWAY, -half)
            self.surfaces.append({"kind": "pavement", "pos": [r1(yx), r1(yz)], "yaw": r1(yh),
                                  "size": [yw + 2 * FOOTWAY, yl + 2 * FOOTWAY]})
        aprons = len(self.surfaces)  # forecourts go here, under the roads
        bikes = [(s0, s0 + ln) for what, s0, ln in self.paint if what == "bike"]
        for s0, s1 in bikes:
            self.band("asphalt", main[int(s0):int(s1) + 1], half, half + 1.8, color=BIKE_RED)
        for p in paths:
            self.band("road", p, -half, half)
        self.surfaces.append({"kind": "asphalt", "pos": [r1(yx), r1(yz)], "yaw": r1(yh), "size": [yw, yl]})

        self.draw_paint(arms, bikes)
        edge = half - 0.3
        self.mark("dashed", self.at(tail[0], 0), self.at(tail[1], 0))
        for side in (-1, 1):
            self.mark("line", self.at(tail[0], side * edge), self.at(tail[1], side * edge))

        # What stands around, kept clear of every lane, bike lane and the yard.
        ground = Ground()
        for p in paths:
            for i, j in stretches(p):
                ground.band(p[i], p[j], half)
        for s0, s1 in bikes:
            ground.band(self.at(main[int(s0)], half + 0.9), self.at(main[min(n, int(s1))], half + 0.9), 0.9)
        ground.area(rect(yx, yz, yh, yw, yl))
        walk = None
        if not forest:
            # The footways and the yard's kerbed rim: yard things stand behind them.
            walk = Ground()
            for a, b, _ in ground.bands:
                walk.band(a, b, half + FOOTWAY)
            walk.area(rect(yx, yz, yh, yw + 2 * FOOTWAY, yl + 2 * FOOTWAY))
        plant = Planter(ground, walk=walk)
        if forest:
            self.woods(plant, rng, trees, arms)
        else:
            self.estate(plant, rng, arms, aprons)
        self.decorations = plant.out

    def draw_paint(self, arms, bikes):
        road = self.road
        main = road.pts
        n = road.s_end()
        half = ROAD_W / 2
        edge = half - 0.3
        centre = ["dashed"] * (n + 1)
        left = [True] * (n + 1)
        right = [True] * (n + 1)

        def clear(line, a, b, what=None):
            for i in range(max(0, int(a)), min(n, int(b)) + 1):
                line[i] = what

        for (s, side, kind), path, stub in arms:
            arc = int(math.radians(90 if kind == "T" else 35) * (9 if kind == "T" else 22))
            clear(centre, s - 3, s + arc + 2)
            # Round the bend only the inside kerb keeps its line; the outside is the other road.
            clear(left if side == "right" else right, s + 1, s + arc + 1, False)
        for what, s, ln in self.paint:
            if what == "double":
                clear(centre, s, s + ln, "double")
            elif what == "zebra":
                clear(centre, s - 2, s + 2)
            elif what == "box":
                clear(centre, s - 3, s + 3)
            elif what == "noParking":
                clear(right, s, s + ln, False)
        clear(centre, n - 2, n)
        clear(left, n - 1, n, False)
        clear(right, n - 1, n, False)

        def runs(line, kind_of, offset, **kw):
            i = 0
            while i <= n:
                j = i
                while j + 1 <= n and line[j + 1] == line[i]:
                    j += 1
                if kind_of(line[i]):
                    self.paint_along(kind_of(line[i]), main, i, j, offset, **kw)
                i = j + 1

        runs(centre, lambda v: v, 0, width=0.12)
        runs(left, lambda v: "line" if v else None, -edge, width=0.12, chord=4)
        runs(right, lambda v: "line" if v else None, edge, width=0.12, chord=4)

        for (s, side, kind), path, stub in arms:
            (ax, az, yaw), _ = path[0], path[1]
            length = math.hypot(path[1][0] - ax, path[1][1] - az)
            turn = 1 if side == "right" else -1
            p0 = road.pose(s)
            if kind == "T":
                # t runs out along the arm the route does not take, from the middle of the crossing.
                cx, cz = self.at(p0, 0, 9)
                ux, uz = right_of(p0[2])
                ux, uz = -turn * ux, -turn * uz
                fx, fz = ahead_of(p0[2])

                def pt(t, lat):
                    return [r1(cx + ux * t + fx * lat), r1(cz + uz * t + fz * lat)]
                far = length / 2
                self.mark("dashed", pt(4.5, 0), pt(far, 0))
                self.mark("line", pt(half + 0.3, -edge), pt(far, -edge))
                # The far kerb reaches back past the arc's end, where the road's own kerb line
                # starts again a couple of metres on.
                self.mark("line", pt(-11.5, edge), pt(far, edge))
                self.mark("line", self.at(p0, -turn * edge), self.at(p0, -turn * edge, 9 - half - 0.3))
                self.mark_at("arrow", p0, LANE, -14, p0[2], [1.5, 5], label=side)
                one_way = any(w == "oneWay" and road.turns[i][0] == s for w, i, _ in self.paint)
                if one_way:
                    back = math.degrees(math.atan2(-ux, -uz))
                    for t in (12, 22):
                        for lat in (-LANE, LANE):
                            x, z = pt(t, lat)
                            self.markings.append({"kind": "arrow", "pos": [x, z], "yaw": r1(back % 360),
                                                  "size": [1.5, 5]})
            else:
                # The branch not taken goes on ahead; paint its far half and its outer kerb.
                p = [(ax, az, yaw), path[1]]
                self.mark("dashed", self.at(p[0], 0, length / 2 + 2), self.at(p[1], 0))
                self.mark("line", self.at(p[0], -turn * edge, 1), self.at(p[1], -turn * edge))
                self.mark("line", self.at(p[0], turn * edge, length / 2 + 3), self.at(p[1], turn * edge))
                self.mark_at("arrow", p0, LANE, -14, p0[2], [1.5, 5], label=side)

        for what, s, ln in self.paint:
            p = road.pose(s)
            h = p[2]
            if what in ("stop", "light"):
                self.mark("stop", self.at(p, 0.15, 2.8), self.at(p, half - 0.15, 2.8), 0.4)
                if what == "stop":
                    self.mark_at("text", p, LANE, -4, h, [3.0, 2.2], label="STOP")
            elif what == "yield":
                # The triangles pointing back at the driver, over the teeth the sign's own zone
                # paints (the same five across its 3.5 m), and the dashed line just past them.
                self.mark_at("giveway", p, LANE, 3.5, h, [3.5, 0.7])
                for along in (4.3, 5.1):
                    for k in range(4):
                        o = 0.35 + k * 0.85
                        self.mark("line", self.at(p, o, along), self.at(p, o + 0.5, along), 0.3)
            elif what == "zebra":
                self.mark_at("zebra", p, 0, 0, h, [ROAD_W - 0.4, 3])
            elif what == "box":
                self.mark_at("hatch", p, 0, 0, h, [ROAD_W - 0.4, 6], color=YELLOW)
            elif what == "noParking":
                self.mark_at("hatch", p, edge - 0.35, ln / 2, h, [0.9, ln], color=YELLOW)
                self.mark_at("text", p, LANE, 3, h, [2.8, 0.9], label="NO PARKING", color=YELLOW)
            elif what == "school":
                self.mark_at("text", p, LANE, 6, h, [3.0, 1.3], label="SCHOOL", color=YELLOW)
            elif what == "bike":
                self.paint_along("line", road.pts, s, s + ln, half + 1.65, width=0.1, chord=4)
                for along in range(4, int(ln) - 2, 12):
                    self.mark_at("text", road.pose(s + along), half + 0.9, 0, road.pose(s + along)[2], [1.3, 0.7],
                                 label="BIKE")

        # The bays of the yard at the road's end: the level's own bay is painted by the game.
        for sp in self.spots:
            x, z = sp["pos"]
            rx, rz = right_of(sp["yaw"])
            for side in ((-1, 1) if self.finish == "forward" else (1,)):
                self.markings.append({"kind": "bay", "pos": [r1(x + rx * side * 3.3), r1(z + rz * side * 3.3)],
                                      "yaw": r1(sp["yaw"]), "size": [3.0, 5.5]})

    def woods(self, plant, rng, trees, arms):
        road = self.road
        main = road.pts
        paths = [main] + [a[1] for a in arms]
        # Rows of trees and pines a little way off each verge, bushes nearer in places.
        for p in paths:
            for side in (-1, 1):
                for kind, off, every, margin in (("tree", 9.6, 8, 1.2), ("pine", 15.5, 7, 1.2)):
                    if kind == "tree" and rng.random() < 0.4:
                        kind = "pine"
                    self.rows(plant, p, kind, side * off, every, margin)
                self.rows(plant, p, "bush", side * 6.6, 5, 0.8, keep=lambda: rng.random() < 0.35)
        # And the wood beyond.
        placed = tries = 0
        n = road.s_end()
        while placed < trees and tries < trees * 30:
            tries += 1
            s = rng.uniform(0, n)
            off = rng.uniform(18, 34) * rng.choice([-1, 1])
            x, z = self.at(road.pose(s), off)
            kind = rng.choice(["tree", "pine", "pine"])
            size = rng.uniform(0.85, 1.3)
            usual = 5 if kind == "tree" else 3.5
            if plant.one(kind, x, z, size=(usual * size, usual * size), margin=3, alone=True):
                placed += 1
        # Lamps where people are: the school zone and either end of a zebra.
        for what, s, ln in self.paint:
            if what == "school":
                for along in range(0, int(ln) + 1, 15):
                    p = road.pose(s + along)
                    for side in (-1, 1):
                        x, z = self.at(p, side * 5.8)
                        plant.one("lamp", x, z, yaw=p[2] - side * 90, margin=1.5)
            elif what == "zebra":
                p = road.pose(s)
                for side in (-1, 1):
                    x, z = self.at(p, side * 5.6, -2.2)
                    plant.one("lamp", x, z, yaw=p[2] - side * 90, margin=1.5)
        # A bench and a bin by the car park at the end.
        yx, yz, yh, yw, yl = self.yard
        x, z = self.at((yx, yz, yh), yw / 2 + 3)
        plant.one("bench", x, z, yaw=yh - 90, margin=1.5)
        x, z = self.at((yx, yz, yh), yw / 2 + 3, 2)
        plant.one("bin", x, z, margin=1.5)

    def rows(self, plant, path, kind, offset, every, margin, keep=None):
        """One row along each straight stretch of the path, and single ones round the bends."""
        for i, j in stretches(path):
            (x0, z0, h), (x1, z1, _) = path[i], path[j]
            length = math.hypot(x1 - x0, z1 - z0)
            if j == i + 1 and length < 2:
                # A bend: one now and then.
                if i % every == 0 and (keep is None or keep()):
                    x, z = self.at(path[i], offset)
                    plant.one(kind, x, z, margin=margin)
            elif length >= every and (keep is None or keep()):
                k = int(length / every)
                pts = [tuple(self.at((x0, z0, h), offset, (length - k * every) / 2 + every * m)) for m in range(k + 1)]
                plant.row(kind, pts, every, margin=margin)

    def plot(self, plant, start, side, t, ln, gap, depth, k):
        """A warehouse's plot: fenced at the back and both ends, open to the street where the
        driveway is, with a container and pallets on its apron when there is room."""
        half = ROAD_W / 2
        front, back = half + FOOTWAY + 0.35, half + FOOTWAY + gap + depth + 1.0
        a0, a1 = t - 2.0, t + ln + 2.0

        def at(lat, along):
            return tuple(self.at(start, side * lat, along))
        plant.fence(at(back, a0), at(back, a1))
        for a in (a0, a1):
            plant.fence(at(front, a), at(back, a))
        # Which end of the apron the container takes changes from plot to plot, the same way
        # every time.
        end = 1 if k % 2 else -1
        mid = t + ln / 2
        if gap >= 3.8:
            x, z = at(half + FOOTWAY + gap / 2, mid + end * (ln / 2 - 3.6))
            plant.one("container", x, z, yaw=start[2], margin=1.0)
        for m, kind in enumerate(("pallets", "pallets", "crates")[: 1 + k % 3]):
            x, z = at(half + FOOTWAY + gap - 0.8, mid - end * (ln / 2 - 1.2 - 1.6 * m))
            plant.one(kind, x, z, yaw=start[2], margin=1.0)

    def yard_fence(self, plant):
        """The yard at the road's end, fenced round its sides and back; its mouth stays open."""
        yx, yz, yh, yw, yl = self.yard
        y = (yx, yz, yh)
        lat, along = yw / 2 + FOOTWAY + 0.35, yl / 2 + FOOTWAY + 0.35
        corners = [tuple(self.at(y, -lat, -along + 0.35)), tuple(self.at(y, -lat, along)),
                   tuple(self.at(y, lat, along)), tuple(self.at(y, lat, -along + 0.35))]
        for a, b in zip(corners, corners[1:]):
            plant.fence(a, b, margin=0.8)

    def estate(self, plant, rng, arms, aprons):
        road = self.road
        main = road.pts
        half = ROAD_W / 2
        paths = [main] + [a[1] for a in arms]
        forecourts = []
        roofs = [[0.44, 0.46, 0.5], [0.52, 0.45, 0.42], [0.5, 0.5, 0.47], [0.38, 0.42, 0.46], [0.56, 0.52, 0.44]]
        for p in paths:
            for i, j in stretches(p):
                (x0, z0, h), (x1, z1, _) = p[i], p[j]
                length = math.hypot(x1 - x0, z1 - z0)
                if length < 12:
                    continue
                start = (x0, z0, h)
                for side in (-1, 1):
                    # Street lamps on the footway, staggered from one side to the other.
                    t = 6 + (9 if side < 0 else 0)
                    while t < length - 2:
                        x, z = self.at(start, side * (half + FOOTWAY - 0.6), t)
                        plant.one("lamp", x, z, yaw=h - side * 90, margin=1.2)
                        t += 18
                    # Warehouses and sheds behind the footway, each on its own forecourt.
                    t = rng.uniform(2, 8)
                    while t < length - 8:
                        ln = rng.uniform(12, 26)
                        depth = rng.uniform(9, 18)
                        gap = rng.uniform(3, 7)
                        along = t + ln / 2
                        back = half + FOOTWAY + gap + depth / 2
                        x, z = self.at(start, side * back, along)
                        if plant.one("building", x, z, yaw=h, size=(depth, ln), color=rng.choice(roofs),
                                     margin=2.5, alone=True):
                            fx, fz = self.at(start, side * (half + FOOTWAY + (gap + depth) / 2), along)
                            court = {"kind": "concrete", "pos": [fx, fz], "yaw": r1(h),
                                     "size": [r1(gap + depth + 0.5), r1(ln + 3)], "color": APRON}
                            self.plot(plant, start, side, t, ln, gap, depth, len(forecourts))
                            if plant.ground.clearance(rect(fx, fz, h, gap + depth + 0.5, ln + 3)) > 0.5:
                                forecourts.append(court)
                            # A hedge along the forecourt's edge now and then, the gateway left open.
                            if rng.random() < 0.4:
                                a = self.at(start, side * (half + FOOTWAY + 0.9), t + 1)
                                b = self.at(start, side * (half + FOOTWAY + 0.9), t + ln * 0.55)
                                plant.row("hedge", [tuple(a), tuple(b)] if ln < 12 else
                                          [tuple(self.at(start, side * (half + FOOTWAY + 0.9), t + 1 + 6 * m))
                                           for m in range(int(ln * 0.55 / 6) + 1)], 6, yaw=h, margin=1.2)
                        t += ln + rng.uniform(4, 10)
        self.surfaces[aprons:aprons] = forecourts
        # A bus shelter, a bench and a planter or two on the first long footway.
        p = road.pose(14)
        for along, kind in ((0, "shelter"), (3.2, "bin"), (-3.4, "planter"), (9, "planter"), (-18, "hydrant")):
            x, z = self.at(p, half + FOOTWAY - 1.1, along)
            plant.one(kind, x, z, yaw=p[2] if kind == "shelter" else None, margin=1.0)
        # Round the yard at the end: barriers at the back, cones at its corners, a fence.
        self.yard_fence(plant)
        yx, yz, yh, yw, yl = self.yard
        y = (yx, yz, yh)
        for k in range(-3, 4):
            x, z = self.at(y, k * 2.4, yl / 2 + 1.4)
            plant.one("barrier", x, z, yaw=yh, margin=0.6)
        for sx in (-1, 1):
            for sz in (-1, 1):
                x, z = self.at(y, sx * (yw / 2 + 1.0), sz * (yl / 2 + 1.0))
                plant.one("cone", x, z, margin=0.5)
        for along in (-8, 0, 8):
            x, z = self.at(y, yw / 2 + FOOTWAY + 1.5, along)
            plant.one("planter", x, z, margin=1.0)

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
        d["markings"] = self.markings
        d["decorations"] = self.decorations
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
