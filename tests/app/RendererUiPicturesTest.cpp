// UI plates and drawn pictures that stay the same are copied from textures made once: the copy
// must show what direct drawing shows, and what is kept must stay bounded.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>

#include "app/Renderer.hpp"
#include "app/RendererOffscreen.hpp"
#include "engine/Runtime.hpp"
#include "engine/Shape.hpp"
#include "engine/Widgets.hpp"

namespace {

using Pixel = RendererOffscreen::Pixel;

struct UiScene {
    Runtime rt;
    UiScene() {
        // A patterned ground, so a see-through picture mixed wrongly shows.
        Object* cam = rt.create("cam");
        cam->localPosition = {0, 30, 0};
        cam->add<Camera>()->height = 36;
        for (int i = 0; i < 6; ++i) {
            Object* o = rt.create("stripe");
            o->localPosition = {-25.0f + i * 10, 0, 0};
            auto* s = o->add<Shape>();
            s->size = {5, 60};
            s->color = i % 2 ? Color{0.9f, 0.85f, 0.2f, 1} : Color{0.2f, 0.3f, 0.8f, 1};
        }
    }
    Object* ui(const std::string& name, ScreenRect r) {
        Object* o = rt.createUi(name, nullptr);
        o->rect.anchor = {0, 0};
        o->rect.pivot = {0, 0};
        o->rect.anchoredPosition = {r.x, r.y};
        o->rect.size = {r.w, r.h};
        return o;
    }
    Image* image(const std::string& name, ScreenRect r, Color c, const char* sprite = "") {
        auto* im = ui(name, r)->add<Image>();
        im->color = c;
        im->sprite = sprite;
        return im;
    }
};

struct Diff {
    int count = 0, worst = 0;
};
Diff diff(const RendererOffscreen& a, const RendererOffscreen& b) {
    Diff d;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            Pixel p = a.pixel(x, y), q = b.pixel(x, y);
            int m = std::max({std::abs(p.r - q.r), std::abs(p.g - q.g), std::abs(p.b - q.b)});
            d.count += m > 0;
            d.worst = std::max(d.worst, m);
        }
    return d;
}

TEST(RendererUiPictures, CopiesShowWhatDirectDrawingShows) {
    UiScene scene;
    // Opaque and see-through panels, a button, drawn pictures (one turned, one faded), all at
    // fractions of a pixel.
    scene.image("panel", {20.3f, 30.6f, 420, 300}, {0.1f, 0.12f, 0.16f, 1});
    scene.image("hint", {470.5f, 40.25f, 440, 330}, {0.15f, 0.16f, 0.2f, 0.55f});
    Object* b = scene.ui("button", {960.7f, 60.1f, 240, 90});
    b->add<Image>()->color = {1, 0.75f, 0.1f, 1};
    b->add<Button>();
    scene.image("pedal", {60.2f, 400.4f, 160, 220}, Color::white(), "btnGas");
    scene.image("wheel", {300.6f, 390.3f, 260, 260}, {1, 1, 1, 0.7f}, "steeringWheel")
        ->obj()
        .localRotation = Quat::euler(0, 0, 25);
    scene.image("dash", {620.1f, 450.8f, 300, 200}, {1, 1, 1, 0.6f}, "dashboard");

    RendererOffscreen cached{1280, 720}, direct{1280, 720};
    ASSERT_TRUE(cached.ok() && direct.ok());
    direct.renderer().setUiPictures(false);
    cached.renderer().draw(scene.rt);
    direct.renderer().draw(scene.rt);
    const DrawReport& f = cached.renderer().lastFrame();
    EXPECT_GE(f.uiPictures, 6) << "every plate and picture came from its texture";
    EXPECT_EQ(direct.renderer().lastFrame().uiPictures, 0);
    // Made in 8 bits per channel and mixed once instead of layer by layer: a step or two of
    // rounding, nothing to see.
    Diff d = diff(cached, direct);
    EXPECT_LE(d.worst, 3) << d.count << " pixels differ";
}

TEST(RendererUiPictures, WhatMovesIsDrawnDirectlyAndWhatIsKeptStaysBounded) {
    UiScene scene;
    Image* panel = scene.image("panel", {100, 100, 300, 200}, {0.1f, 0.12f, 0.16f, 0.8f});
    RendererOffscreen canvas{1280, 720};
    ASSERT_TRUE(canvas.ok());
    // Opening: made when it first shows, then a new size every frame, never worth a texture.
    for (int i = 0; i < 30; ++i) {
        panel->obj().rect.size = {300.0f + i * 3, 200};
        canvas.renderer().draw(scene.rt);
        EXPECT_EQ(canvas.renderer().lastFrame().uiPictures, i == 0 ? 1 : 0) << "frame " << i;
    }
    EXPECT_EQ(canvas.renderer().lastFrame().uiPicturesHeld, 1);
    // Moved by whole pixels the picture is the same: its texture is copied at the new place.
    panel->obj().rect.size = {300, 200};
    panel->obj().rect.anchoredPosition = {140, 100};
    canvas.renderer().draw(scene.rt);
    EXPECT_EQ(canvas.renderer().lastFrame().uiPictures, 1);
    // Resting at ever new sizes, each for two frames (made on the second): the oldest give way.
    int most = 0;
    for (int i = 0; i < 300; ++i) {
        panel->obj().rect.size = {200.0f + (i / 2), 150};
        canvas.renderer().draw(scene.rt);
        most = std::max(most, canvas.renderer().lastFrame().uiPicturesHeld);
    }
    EXPECT_GT(most, 10);
    EXPECT_LE(most, 64);
    EXPECT_EQ(canvas.renderer().lastFrame().uiPictures, 1) << "the resting panel is copied";
}

TEST(RendererUiPictures, BigPanelsAreKeptWithinAPixelBudget) {
    UiScene scene;
    Image* panel = scene.image("panel", {10, 10, 1000, 600}, {0.1f, 0.12f, 0.16f, 0.8f});
    RendererOffscreen canvas{1280, 720};
    ASSERT_TRUE(canvas.ok());
    // Big panels resting at ever new sizes: fewer of them are kept than the count allows, and
    // never more pixels than the budget (4 Mi pixels, 16 MiB).
    long most = 0;
    for (int i = 0; i < 40; ++i) {
        panel->obj().rect.size = {1000.0f + (i / 2), 600};
        canvas.renderer().draw(scene.rt);
        most = std::max(most, canvas.renderer().lastFrame().uiPicturePixelsHeld);
        EXPECT_LE(canvas.renderer().lastFrame().uiPicturesHeld, 7) << "frame " << i;
    }
    EXPECT_GT(most, 1000L * 600 * 3);
    EXPECT_LE(most, 4L << 20);
    EXPECT_EQ(canvas.renderer().lastFrame().uiPictures, 1) << "the resting panel is copied";
}

}  // namespace
