"""Ground geometry shared by the level generators: where a level's drivable ground is, and whether
a decoration's footprint keeps clear of it.

Decorations do not collide, so nothing in the game stops a tree from being planted on a lane; this
is the one place the generators ask before they plant one. The content test repeats the check on
the written files.
"""
import math

# What a decoration of each kind covers when the level gives no size (as the game draws them).
USUAL = {"tree": (5, 5), "pine": (3.5, 3.5), "bush": (1.6, 1.6), "flowerbed": (2.5, 2.5),
         "hedge": (1.2, 6), "lamp": (0.5, 0.5), "building": (12, 10), "bench": (1.6, 0.6),
         "bin": (0.6, 0.6), "planter": (1.2, 1.2), "hydrant": (0.4, 0.4), "shelter": (1.6, 4),
         "cone": (0.4, 0.4), "barrier": (2.0, 0.4), "fence": (0.15, 10), "container": (2.4, 6),
         "pallets": (1.2, 1.0), "crates": (1.4, 1.4)}
GROWN = {"tree", "pine", "bush", "flowerbed", "hedge"}
# Things that belong to a yard, not a street: they keep off the footways as well as the lanes.
OFF_WALK = {"fence", "container", "pallets", "crates"}


def r1(v):
    return round(v, 2)


def right_of(h):
    return math.cos(math.radians(h)), -math.sin(math.radians(h))


def ahead_of(h):
    return math.sin(math.radians(h)), math.cos(math.radians(h))


def rect(x, z, yaw, w, l):
    """The corners of a rectangle w across and l along, turned to yaw (0 faces +z)."""
    rx, rz = right_of(yaw)
    fx, fz = ahead_of(yaw)
    return [(x + rx * sx * w / 2 + fx * sz * l / 2, z + rz * sx * w / 2 + fz * sz * l / 2)
            for sx, sz in ((-1, -1), (1, -1), (1, 1), (-1, 1))]


def _point_seg(p, a, b):
    ax, az = b[0] - a[0], b[1] - a[1]
    n = ax * ax + az * az
    t = 0 if n == 0 else max(0.0, min(1.0, ((p[0] - a[0]) * ax + (p[1] - a[1]) * az) / n))
    return math.hypot(p[0] - a[0] - ax * t, p[1] - a[1] - az * t)


def _inside(p, poly):
    sign = 0
    for i in range(len(poly)):
        a, b = poly[i], poly[(i + 1) % len(poly)]
        c = (b[0] - a[0]) * (p[1] - a[1]) - (b[1] - a[1]) * (p[0] - a[0])
        if c != 0:
            if sign and (c > 0) != (sign > 0):
                return False
            sign = c
    return True


def _crosses(a, b, c, d):
    def side(p, q, r):
        return (q[0] - p[0]) * (r[1] - p[1]) - (q[1] - p[1]) * (r[0] - p[0])
    return (side(a, b, c) > 0) != (side(a, b, d) > 0) and (side(c, d, a) > 0) != (side(c, d, b) > 0)


def poly_seg_distance(poly, a, b):
    """How far a convex outline is from a line segment (0 when they touch)."""
    if _inside(a, poly) or _inside(b, poly):
        return 0.0
    best = min(_point_seg(p, a, b) for p in poly)
    for i in range(len(poly)):
        c, d = poly[i], poly[(i + 1) % len(poly)]
        if _crosses(a, b, c, d):
            return 0.0
        best = min(best, _point_seg(a, c, d), _point_seg(b, c, d))
    return best


class Ground:
    """The drivable ground of a level: bands along centre segments, and outlines."""

    def __init__(self):
        self.bands = []  # (a, b, half width)
        self.areas = []  # convex outlines

    def band(self, a, b, half):
        self.bands.append(((a[0], a[1]), (b[0], b[1]), half))

    def area(self, poly):
        self.areas.append(list(poly))

    def clearance(self, poly, far=12.0):
        """How far the outline keeps from the ground; anything past `far` counts as far."""
        cx = sum(p[0] for p in poly) / len(poly)
        cz = sum(p[1] for p in poly) / len(poly)
        reach = max(math.hypot(p[0] - cx, p[1] - cz) for p in poly)
        best = far
        for a, b, half in self.bands:
            mid = ((a[0] + b[0]) / 2, (a[1] + b[1]) / 2)
            span = math.hypot(b[0] - a[0], b[1] - a[1]) / 2 + half
            if math.hypot(mid[0] - cx, mid[1] - cz) - span - reach > best:
                continue
            best = min(best, poly_seg_distance(poly, a, b) - half)
        for area in self.areas:
            if any(_inside(p, area) for p in poly) or any(_inside(p, poly) for p in area):
                return 0.0
            for i in range(len(area)):
                best = min(best, poly_seg_distance(poly, area[i], area[(i + 1) % len(area)]))
        return best


def footprint(kind, x, z, yaw=0, size=None, every=0):
    """What a decoration may cover: its size, grown and nudged as far as a row ever moves it."""
    w, l = size if size else USUAL.get(kind, (1, 1))
    slack = 0
    if kind in GROWN and every > 0:
        w, l = w * 1.18, l * 1.18
        slack = every * 0.15 * math.sqrt(2)
    return rect(x, z, yaw, w + 2 * slack, l + 2 * slack)


def row_spots(a, b, every):
    """Where the game stands the members of a row: one at each end and evenly between."""
    length = math.hypot(b[0] - a[0], b[1] - a[1])
    steps = int(length / every)
    if steps == 0:
        return [a]
    return [(a[0] + (b[0] - a[0]) * k / steps, a[1] + (b[1] - a[1]) * k / steps) for k in range(steps + 1)]


class Planter:
    """Collects decorations, keeping every one clear of the ground by a margin."""

    def __init__(self, ground, bounds=96, walk=None):
        self.ground, self.bounds, self.out = ground, bounds, []
        self.walk = walk  # footways and the like, where yard things may not stand
        self.taken = []  # footprints already planted, to keep big things from overlapping

    def fits(self, kind, x, z, yaw=0, size=None, every=0, margin=1.0, alone=False):
        if abs(x) > self.bounds or abs(z) > self.bounds:
            return False
        fp = footprint(kind, x, z, yaw, size, every)
        if self.ground.clearance(fp) < margin:
            return False
        if kind in OFF_WALK and self.walk is not None and self.walk.clearance(fp) < 0.2:
            return False
        if alone:
            for other in self.taken:
                if any(_inside(p, other) for p in fp) or any(_inside(p, fp) for p in other):
                    return False
        return True

    def one(self, kind, x, z, yaw=None, size=None, color=None, margin=1.0, alone=False):
        if not self.fits(kind, x, z, yaw or 0, size, 0, margin, alone):
            return False
        d = {"kind": kind, "pos": [r1(x), r1(z)]}
        if yaw is not None:
            d["yaw"] = r1(yaw % 360)
        if size:
            d["size"] = [r1(size[0]), r1(size[1])]
        if color:
            d["color"] = [r1(c) for c in color]
        self.out.append(d)
        if alone:
            self.taken.append(footprint(kind, x, z, yaw or 0, size))
        return True

    def fence(self, a, b, margin=1.0, piece=10.0):
        """A fence from a to b in pieces of whole post gaps: a piece that would reach a lane or a
        footway is left out, so the fence stops short of it rather than crossing it."""
        length = math.hypot(b[0] - a[0], b[1] - a[1])
        if length < 2.5:
            return
        yaw = math.degrees(math.atan2(b[0] - a[0], b[1] - a[1]))
        n = max(1, int(round(length / piece)))
        for k in range(n):
            t = (k + 0.5) / n
            x, z = a[0] + (b[0] - a[0]) * t, a[1] + (b[1] - a[1]) * t
            self.one("fence", x, z, yaw=yaw, size=(0.15, length / n), margin=margin)

    def row(self, kind, pts, every, yaw=None, size=None, margin=1.0):
        """Evenly spaced along pts (points every `every` metres on a straight line): the clear
        runs become rows, the odd clear one stands alone."""
        ok = [self.fits(kind, x, z, yaw or 0, size, every, margin) for x, z in pts]
        i = 0
        while i < len(pts):
            if not ok[i]:
                i += 1
                continue
            j = i
            while j + 1 < len(pts) and ok[j + 1]:
                j += 1
            if j - i >= 2:
                d = {"kind": kind, "from": [r1(pts[i][0]), r1(pts[i][1])],
                     "to": [r1(pts[j][0]), r1(pts[j][1])]}
                # The written ends are rounded: the spacing is a hair under the real one so the
                # game counts the same number of steps between them.
                d["every"] = r1(every * 0.98)
                if yaw is not None:
                    d["yaw"] = r1(yaw % 360)
                if size:
                    d["size"] = [r1(size[0]), r1(size[1])]
                self.out.append(d)
            else:
                for k in range(i, j + 1):
                    self.one(kind, pts[k][0], pts[k][1], yaw, size, margin=margin)
            i = j + 1
