/*
 * Draws the game's icon from a handful of flat shapes and hands it out as a PNG or as raw pixels.
 * Both entry points make a square off-screen canvas, let render build the scene in a short-lived
 * Runtime and draw it there, and then read the canvas. The pixels live in the canvas, so they
 * outlast that runtime.
 */
#include "app/Icon.hpp"

#include <cstring>

#include "app/RendererOffscreen.hpp"
#include "engine/Runtime.hpp"
#include "engine/Shape.hpp"
#include "scenes/UiBuild.hpp"

namespace {
// The icon is a scene 10 m across seen from straight above (drawn into a square).
void buildIconScene(Runtime& rt) {
    // All shapes lie at height 0, so order alone decides what covers what: tile 0, bay 1, arrow 2,
    // car 3, its windows and roof 4, sign 5.
    auto shape = [&](const char* name, Vec3 at, Shape::Kind k, Vec2 size, Color c, int order,
                     float yaw = 0) {
        return worldShape(rt, name, nullptr, at, yaw, k, size, c, order)->get<Shape>();
    };
    // The height comes to 5.625 m, which at 1280:720 matches a width of 10 m.
    Object* cam = rt.create("iconCamera");
    // A square output is as wide as the reference canvas is: 10 m across needs 10 * 720 / 1280
    // metres of height.
    cam->add<Camera>()->height = 10.0f * 720.0f / 1280.0f;
    const Color asphalt{0.2f, 0.22f, 0.25f, 1}, paint{0.96f, 0.96f, 0.9f, 1};
    // Rounded tile: two crossing boxes and four corner discs.
    const float r = 1.4f, h = 5.0f - r;
    // With r = 1.4 the discs sit at h = 3.6, so they just touch the tile's edge at 5. The boxes,
    // 10 x 7.2 and 7.2 x 10, leave the four corners for them to round off.
    shape("tileWide", {0, 0, 0}, Shape::Kind::Box, {10, 10 - 2 * r}, asphalt, 0);
    shape("tileTall", {0, 0, 0}, Shape::Kind::Box, {10 - 2 * r, 10}, asphalt, 0);
    for (float x : {-h, h})
        for (float z : {-h, h})
            shape("tileCorner", {x, 0, z}, Shape::Kind::Circle, {2 * r, 2 * r}, asphalt, 0);
    // The bay and the car backing into it.
    shape("bay", {-1.2f, 0, -0.6f}, Shape::Kind::Outline, {3.4f, 6.6f}, paint, 1);
    // The car spans z from -3.1 to 1.3, inside the bay's -3.9 to 2.7.
    shape("car", {-1.2f, 0, -0.9f}, Shape::Kind::Box, {2.2f, 4.4f}, {0.95f, 0.3f, 0.15f, 1}, 3);
    shape("windscreen", {-1.2f, 0, 0.25f}, Shape::Kind::Box, {1.8f, 0.9f}, {0.55f, 0.8f, 0.95f, 1},
          4);
    shape("roof", {-1.2f, 0, -1.4f}, Shape::Kind::Box, {1.8f, 1.6f}, {0.8f, 0.22f, 0.1f, 1}, 4);
    shape("guide", {-1.2f, 0, 3.4f}, Shape::Kind::Arrow, {1.6f, 1.6f}, {1, 0.85f, 0.2f, 1}, 2, 180);
    Shape* sign = shape("parkingSign", {2.9f, 0, 2.6f}, Shape::Kind::Box, {3.0f, 3.0f},
                        {0.1f, 0.38f, 0.85f, 1}, 5);
    sign->label = "P";
    sign->labelColor = Color::white();
}
}  // namespace

static bool render(int size, RendererOffscreen& canvas, std::string* error) {
    if (!canvas.ok()) {
        if (error) *error = canvas.error();
        return false;
    }
    if (Runtime::current()) {
        if (error) *error = "the icon cannot be drawn while the game runs";
        return false;
    }
    (void)size;
    Runtime rt;
    buildIconScene(rt);
    // Whatever the tile does not cover stays transparent, which gives the see-through corners.
    canvas.renderer().setClearColor(Color::clear());
    canvas.renderer().draw(rt);
    rt.shutdown();
    return true;
}

bool writeIcon(const std::string& file, int size, std::string* error) {
    RendererOffscreen canvas(size, size);
    if (!render(size, canvas, error)) return false;
    return canvas.savePng(file, error);
}

bool drawIconPixels(int size, std::string& rgba, std::string* error) {
    RendererOffscreen canvas(size, size);
    if (!render(size, canvas, error)) return false;
    // Widened before multiplying, so the product is not computed in int.
    rgba.resize(static_cast<size_t>(size) * size * 4);
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            auto p = canvas.pixel(x, y);
            // Rows from the top, four bytes a pixel: at size 4, x = 1, y = 2 starts at byte 36.
            char* d = rgba.data() + (static_cast<size_t>(y) * size + x) * 4;
            d[0] = static_cast<char>(p.r);
            d[1] = static_cast<char>(p.g);
            d[2] = static_cast<char>(p.b);
            d[3] = static_cast<char>(p.a);
        }
    return true;
}
