#pragma once
// The world's own drawings: ground surfaces with their grain, painted markings, parking bays,
// props and decorations, each picked by the look a Shape names. Painters draw through a LookPen
// in output pixels and keep nothing between frames.
#include <string>
#include <vector>

#include "engine/Math.hpp"

class Shape;

// Where a shape lies on the output: a point in its own metres and the view around it.
struct LookFrame {
    Vec2 o, ex, ez;        // its centre, and one metre along its x and z, in output pixels
    Vec2 sun;              // output pixels of one metre of shadow, the way the sun throws it
    float ppm = 1;         // output pixels per metre
    Vec2 viewLocal;        // the middle of the output, in the shape's metres
    float viewRadius = 0;  // metres from there to the farthest corner of the output
    Vec2 at(float x, float z) const { return o + ex * x + ez * z; }
    Vec2 at(Vec2 p) const { return at(p.x, p.y); }
};

class LookPen {
  public:
    virtual ~LookPen() = default;
    virtual void poly(const std::vector<Vec2>& pts, Color c) = 0;  // convex, output pixels
    // A closed band between two outlines of the same point count.
    virtual void band(const std::vector<Vec2>& outer, const std::vector<Vec2>& inner, Color c) = 0;
    // An open band between two polylines of the same point count.
    virtual void strip(const std::vector<Vec2>& outer, const std::vector<Vec2>& inner, Color c) = 0;
    // Square specks of `size` output pixels, one call for all of them.
    virtual void specks(const std::vector<Vec2>& centres, float size, Color c) = 0;
    // A drawing from content/art (by name, without ".svg") filling a w x h metre box centred on
    // f's origin. False when the drawing cannot be had; the caller then shows a placeholder.
    virtual bool art(const std::string& name, const LookFrame& f, float w, float h, Color tint) = 0;
    // Whether that drawing can be had at that size (it is read and made on first asking).
    virtual bool hasArt(const std::string& name, const LookFrame& f, float w, float h) = 0;
    virtual void label(const std::string& s, Vec2 centre, float w, int px, Color c) = 0;
    // Reported once per distinct text, for looks that cannot be drawn.
    virtual void problem(const std::string& what) = 0;
    // A light source (convex, output pixels): drawn in its own colour whatever the world's light.
    // add: its colour is added to what is under it, as light falling on the ground is.
    virtual void shine(const std::vector<Vec2>& pts, Color c, bool add = false) {
        (void)add;
        poly(pts, c);
    }
    // How dark the world's light is: 0 by day, 1 at night. Lamps are lit above 0.
    virtual float dark() const { return 0; }
    // Whether the ground under this frame already holds the lamps' pools of light.
    virtual bool poolsOnGround() const { return false; }
};

// Whether p lies inside convex outline pts, of either winding (on an edge counts as inside).
bool insideConvex(const std::vector<Vec2>& pts, Vec2 p);
// A soft pool of light on the ground round (cx, cz), radius r metres: a few added discs, brightest
// in the middle. Nothing is drawn off the output.
void lookLightPool(LookPen& pen, const LookFrame& f, float cx, float cz, float r, Color c);
// Whether s throws a pool of light on the ground after dark (a street lamp), and the pool it
// throws, through its own frame. The ground's painter draws the pools of a still view once.
bool throwsLightPool(const Shape& s);
void drawLightPool(LookPen& pen, const Shape& s, const LookFrame& f);
// Convex polygon helpers in a frame's metres.
void lookRect(LookPen& pen, const LookFrame& f, float x0, float z0, float x1, float z1, Color c);
void lookDisc(LookPen& pen, const LookFrame& f, float cx, float cz, float rx, float rz, Color c,
              int n = 20);
// A soft shadow of a convex outline (frame metres) of something `height` metres tall: the ground
// its sides sweep through in the sun's direction, which is what a block throws, and costs the
// rasteriser the shadow's rim rather than its whole area.
// One layer is a harder edge, for the many small things (trees, bushes) where it does not show.
void lookShadow(LookPen& pen, const LookFrame& f, const std::vector<Vec2>& outline, float height,
                int layers = 2);

// Draws shape s by its look. Returns false when the look is unknown: a placeholder was drawn.
bool drawWorldLook(LookPen& pen, const Shape& s, const LookFrame& f);
// The grain of the open grass round a level, fixed to the ground (f: world metres, x and z).
void drawOpenGrass(LookPen& pen, const LookFrame& f, Color base);
// The plain stand-in for a drawing that is missing or broken: a box with a cross.
void drawPlaceholder(LookPen& pen, const LookFrame& f, float hx, float hz);
