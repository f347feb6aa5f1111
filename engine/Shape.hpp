#pragma once
// How a world object looks from above. Level props, roads, spots, signs and vehicles carry a
// Shape; the renderer draws every shown Shape through the active camera, lowest order first.
#include <string>
#include <vector>

#include "engine/Component.hpp"
#include "engine/Math.hpp"

class Shape : public Component {
    PL_COMPONENT(Shape)
  public:
    enum class Kind { Box, Circle, Octagon, Triangle, Arrow, Line, Ring, Outline } kind = Kind::Box;
    Vec2 size{1, 1};  // metres along the object's local x and z
    Color color = Color::white();
    std::string label;  // drawn on top (sign text, spot number)
    Color labelColor = Color::white();
    int order = 0;  // ground 0, markings 1, props 2, vehicles 3, overlays 4
    // A drawing of its own ("decor.tree", "surface.asphalt", "car") drawn into the shape's box;
    // empty: the plain kind above. The renderer shows a placeholder for a look it does not know.
    std::string look;
    std::vector<Vec2> points;  // a convex outline in the object's metres (x, z) instead of the box
    void describe(Describe& d) override;
};

class Camera : public Component {
    PL_COMPONENT(Camera)
  public:
    float height = 30.0f;    // metres of ground seen vertically at the reference resolution
    int depth = 0;           // the highest enabled depth is the active camera
    bool followYaw = false;  // the view turns with the camera's yaw
    void describe(Describe& d) override;
};

// How a camera lays the ground on the 1280 x 720 reference screen: the ground point it looks at
// is drawn at (640, centreY), the view turned by the camera's yaw when it follows it. A tilted
// camera (the chase view) puts that point a little below the middle. The renderer draws through
// this, and the game measures with it what the player sees.
inline constexpr float kTiltedViewCentre = 0.6f;  // share of the screen's height
struct GroundProjection {
    Vec3 look;
    float yawRad = 0;
    float pixelsPerMetre = 24;
    float centreY = 360;
    bool tilted = false;
    Vec2 toReference(Vec3 world) const;
};
GroundProjection groundProjection(const Camera& cam);
