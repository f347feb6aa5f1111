#pragma once
// Whether a vehicle stands in a parking bay the way a driving examiner would pass it: its whole
// footprint inside the bay's lines, give or take a small tolerance, and its heading along the bay
// (nose first, or tail first in a reverse bay). Every parking target asks this one question here,
// so a spot, a neon frame and an academy bay can never disagree about what "parked" means.
//
// A bay's own axis points into it, from its open end to its far end: a forward bay wants the
// vehicle's nose along that axis, a reverse bay wants it the other way round.
#include "engine/Math.hpp"

class Collider;
class Describe;

// A rectangle on the ground: centre (world x, world z), heading in degrees (0 faces +z, 90 faces
// +x), size across (x) and along (y) the heading.
struct GroundRect {
    Vec2 centre;
    float yaw = 0;
    Vec2 size{1, 1};
};

struct BayRule {
    float tolerance = 0.10f;  // metres a corner may stand over the lines
    float maxAngle = 12.0f;   // degrees the heading may stray from the bay's axis
    bool reverse = false;     // tail first: the nose points out of the bay
};

struct BayFit {
    float fractionInside = 0;  // share of the footprint's area within the lines, 0 to 1
    float angleOffAxis = 180;  // degrees between the heading and the one the bay wants, 0 to 180
    bool parked = false;       // every corner within the tolerance and the heading within the angle
};

BayFit fitInBay(const GroundRect& bay, const GroundRect& vehicle, const BayRule& rule);

// The ground rectangle a box collider covers now; false for any other kind of collider.
bool groundRectOf(const Collider& c, GroundRect& out);

// What a parking target keeps of the vehicle over its bay, measured every physics step while the
// vehicle touches the bay's trigger. The live measures are there for a parking aid to read.
struct ParkingBay {
    enum class Change { None, CameIn, WentOut };

    BayRule rule;
    BayFit fit;

    // The bay's trigger and the vehicle's body collider; says when the vehicle has just come fully
    // in or has just stopped being so.
    Change measure(const Collider& bayTrigger, const Collider& vehicleBody);
    // The vehicle's body has left the trigger.
    Change lost();
    bool in() const { return fit.parked; }
    void describe(Describe& d);
};
