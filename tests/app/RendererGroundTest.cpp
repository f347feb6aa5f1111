#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

#include "app/Renderer.hpp"
#include "app/RendererOffscreen.hpp"
#include "engine/Runtime.hpp"
#include "engine/Shape.hpp"

namespace {

using Pixel = RendererOffscreen::Pixel;

int diff(Pixel a, Pixel b) {
    return std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)});
}

// A dressed piece of ground under a top-down view of 20 pixels per metre: the open land, an
// old car park with its wear and grain, a paved walk with slabs and a kerb, gravel and a line
// painted over them.
struct GroundScene {
    Runtime rt;
    Object* cam = nullptr;

    explicit GroundScene(bool paint = true) {
        cam = rt.create("cam");
        cam->localPosition = {0, 30, 0};
        auto* c = cam->add<Camera>();
        c->height = 36;
        shape("Ground", "", {0, 0, 0}, {200, 200}, {0.23f, 0.41f, 0.22f, 1}, 0);
        shape("lot", "surface.asphalt", {-4, 0, 1}, {30, 22}, {0.33f, 0.33f, 0.35f, 1}, 0);
        shape("walk", "surface.pavement", {18, 0, 0}, {6, 40}, {0.62f, 0.6f, 0.56f, 1}, 0);
        shape("yard", "surface.gravel", {-22, 0, -14}, {14, 10}, {0.55f, 0.5f, 0.44f, 1}, 0);
        if (paint) shape("line", "mark.line", {-4, 0, 1}, {0.15f, 20}, {1, 1, 1, 1}, 1);
    }
    void shape(const char* name, const char* look, Vec3 at, Vec2 size, Color c, int order) {
        Object* o = rt.create(name);
        o->localPosition = at;
        auto* s = o->add<Shape>();
        s->look = look;
        s->size = size;
        s->color = c;
        s->order = order;
    }
};

// Tiles are taken once the grounds have looked the same for two frames running.
int drawSettled(RendererOffscreen& canvas, Runtime& rt) {
    canvas.renderer().draw(rt);
    canvas.renderer().draw(rt);
    return canvas.renderer().lastFrame().groundTiles;
}

TEST(RendererGround, TiledGroundsDrawThePictureTheirPaintingGives) {
    GroundScene scene;
    RendererOffscreen tiled{1280, 720}, direct{1280, 720};
    ASSERT_TRUE(tiled.ok() && direct.ok());
    direct.renderer().setGroundTiles(false);
    EXPECT_GT(drawSettled(tiled, scene.rt), 0) << "the grounds came from tiles";
    EXPECT_EQ(drawSettled(direct, scene.rt), 0);
    EXPECT_EQ(tiled.renderer().lastFrame().shapes, direct.renderer().lastFrame().shapes);
    // Specks on a tile's edge are cut where they would be cut on the output, give or take a
    // pixel of rounding: nearly every pixel is the same and none is far off.
    long off = 0;
    int worst = 0;
    for (int y = 0; y < 720; ++y)
        for (int x = 0; x < 1280; ++x) {
            int d = diff(tiled.pixel(x, y), direct.pixel(x, y));
            worst = std::max(worst, d);
            off += d > 3;
        }
    EXPECT_LT(off, 1280 * 720 / 200) << "pixels differ (worst by " << worst << ")";
}

TEST(RendererGround, TheGrainStaysOnTheGroundWhenTheViewMovesByATile) {
    GroundScene scene(false);
    RendererOffscreen before{1280, 720}, after{1280, 720};
    ASSERT_TRUE(before.ok() && after.ok());
    ASSERT_GT(drawSettled(before, scene.rt), 0);
    // 256 pixels at 20 pixels per metre, to the east and to the north.
    const float tile = 256 / 20.0f;
    scene.cam->localPosition = {tile, 30, tile};
    ASSERT_GT(drawSettled(after, scene.rt), 0);
    long seen = 0, moved = 0;
    for (int y = 0; y < 720 - 256; ++y)
        for (int x = 0; x < 1280 - 256; ++x) {
            // The same world point: 256 pixels right and down of where it is now.
            ++seen;
            moved += diff(before.pixel(x + 256, y), after.pixel(x, y + 256)) > 0;
        }
    EXPECT_EQ(moved, 0) << "of " << seen << " ground pixels changed colour";
}

}  // namespace
