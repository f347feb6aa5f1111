/*
 * Builds small worlds and interface trees in memory, draws them into an offscreen picture and
 * checks chosen pixels against worked-out positions and colours. The fixture holds one runtime and
 * one 1280 x 720 canvas: a test places objects with the helpers, draws, then reads pixels and the
 * renderer's report of the last frame, so every change needs another draw before it can be seen.
 * Tests outside the fixture cover the letterbox arithmetic, a missing font folder and a whole
 * running level. Two tests draw one state with two renderers, one of them told to mix every fill,
 * and demand equal pictures.
 */
#include "app/Renderer.hpp"

#include <gtest/gtest.h>

#include <algorithm>

#include "app/GameHost.hpp"
#include "app/RendererOffscreen.hpp"
#include "engine/Prefs.hpp"
#include "engine/Runtime.hpp"
#include "engine/Shape.hpp"
#include "engine/Widgets.hpp"

namespace {

using Pixel = RendererOffscreen::Pixel;

// The tolerance is inclusive and applies to each channel on its own. The default of 12 absorbs
// rounding: 0.3 of 255 is 76.5, so a test may ask for 77 and accept 76.
bool near(Pixel p, int r, int g, int b, int tol = 12) {
    return std::abs(p.r - r) <= tol && std::abs(p.g - g) <= tol && std::abs(p.b - b) <= tol;
}

std::string str(Pixel p) {
    return std::to_string(p.r) + "," + std::to_string(p.g) + "," + std::to_string(p.b);
}

struct RendererTest : ::testing::Test {
    Runtime rt;
    RendererOffscreen canvas{1280, 720};

    // A fatal failure here keeps the test body from running, so no test reads pixels from a canvas
    // that could not be made.
    void SetUp() override { ASSERT_TRUE(canvas.ok()) << canvas.error(); }

    // A camera whose view is 36 m high: 20 pixels per metre at the reference size.
    Camera* camera(Vec3 at, float yaw = 0, bool followYaw = false, int depth = 0) {
        Object* o = rt.create("cam");
        o->localPosition = at;
        o->localRotation = Quat::yaw(yaw);
        auto* c = o->add<Camera>();
        c->height = 36;
        c->followYaw = followYaw;
        c->depth = depth;
        return c;
    }
    // The position is the middle of the shape. At 20 pixels per metre the default 2 m box reaches
    // 20 pixels to each side of it, which is what the probe points in the tests are worked out
    // from.
    Shape* box(const std::string& name, Vec3 at, Color c, int order = 0, Vec2 size = {2, 2}) {
        Object* o = rt.create(name);
        o->localPosition = at;
        auto* s = o->add<Shape>();
        s->color = c;
        s->order = order;
        s->size = size;
        return s;
    }
    // With anchor and pivot both zero, x and y are the top-left corner measured from the parent's
    // top-left corner. The canvas has the reference size, so these units are also output pixels.
    Object* ui(const std::string& name, ScreenRect r, Object* parent = nullptr) {
        Object* o = rt.createUi(name, parent);
        o->rect.anchor = {0, 0};
        o->rect.pivot = {0, 0};
        o->rect.anchoredPosition = {r.x, r.y};
        o->rect.size = {r.w, r.h};
        return o;
    }
    // No runtime frame is run here: the picture shows the fields just as the test has set them.
    void draw() { canvas.renderer().draw(rt); }
    Pixel at(int x, int y) const { return canvas.pixel(x, y); }
    // The list belongs to the latest draw and is replaced by the next one, so ask for it after
    // draw().
    const std::vector<std::string>& texts() { return canvas.renderer().lastFrame().texts; }
};

}  // namespace

TEST(LetterboxTest, KeepsTheReferenceProportionsCentred) {
    // The scale is the smaller of the two ratios to 1280 x 720. Here both are 1.5, so nothing is
    // left over at the sides.
    Letterbox wide = Letterbox::fit(1920, 1080);
    EXPECT_FLOAT_EQ(wide.scale, 1.5f);
    EXPECT_FLOAT_EQ(wide.offsetX, 0);
    // The width allows a scale of 1 and the height 1.42, so 1 is taken. Of the 1024 rows 720 are
    // used, and the spare 304 split into 152 above and 152 below.
    Letterbox tall = Letterbox::fit(1280, 1024);
    EXPECT_FLOAT_EQ(tall.scale, 1.0f);
    EXPECT_FLOAT_EQ(tall.offsetY, 152);
    // The height holds the scale at 1, leaving 2000 - 1280 = 720 spare columns, 360 on each side.
    Letterbox pillar = Letterbox::fit(2000, 720);
    EXPECT_FLOAT_EQ(pillar.offsetX, 360);
    Vec2 ref = pillar.toReference(360 + 640, 360);
    EXPECT_FLOAT_EQ(ref.x, 640);
    // The way back adds the offset: reference row 360 at scale 1 lands on 360 + 152 = 512.
    Vec2 back = tall.toOutput(ref.x, ref.y);
    EXPECT_FLOAT_EQ(back.y, 512);
    // A minimised window reports zero pixels: no division by zero.
    Letterbox none = Letterbox::fit(0, 0);
    EXPECT_GT(none.scale, 0);
}

TEST_F(RendererTest, WorldIsSeenFromAboveThroughTheCamera) {
    camera({10, 30, 20});
    // The camera stands over this box, so it must appear in the middle of the picture. The other
    // two are 5 m away, which is 100 pixels: east at x 740, north at y 260, since rows count
    // downwards.
    box("centre", {10, 0, 20}, {1, 0, 0, 1});
    box("east", {15, 0, 20}, {0, 0, 1, 1});   // +x is right
    box("north", {10, 0, 25}, {0, 1, 0, 1});  // +z is up on the screen
    draw();
    EXPECT_TRUE(near(at(640, 360), 255, 0, 0)) << str(at(640, 360));
    EXPECT_TRUE(near(at(740, 360), 0, 0, 255)) << str(at(740, 360));
    EXPECT_TRUE(near(at(640, 260), 0, 255, 0)) << str(at(640, 260));
    EXPECT_EQ(canvas.renderer().lastFrame().shapes, 3);
    EXPECT_TRUE(canvas.renderer().lastFrame().camera);
}

TEST_F(RendererTest, ViewTurnsWithTheCameraOnlyWhenItFollowsYaw) {
    // The camera is already turned by 90 degrees, so the first draw proves that its yaw is ignored
    // while followYaw is false.
    Camera* cam = camera({0, 30, 0}, 90, false);
    box("east", {5, 0, 0}, {0, 0, 1, 1});
    draw();
    EXPECT_TRUE(near(at(740, 360), 0, 0, 255)) << "a fixed camera keeps north up";
    cam->followYaw = true;
    draw();
    // Facing +x, what lies east is straight ahead: up on the screen.
    EXPECT_TRUE(near(at(640, 260), 0, 0, 255)) << str(at(640, 260));
    EXPECT_FALSE(near(at(740, 360), 0, 0, 255));
}

TEST_F(RendererTest, HeightZoomsAndHighestDepthCameraWins) {
    // The view is 1280 / 20 = 64 m wide and the cameras stand 100 m apart, so each can see only
    // its own box and the colour in the middle tells which camera was used.
    Camera* low = camera({0, 30, 0}, 0, false, 0);
    Camera* high = camera({100, 30, 0}, 0, false, 5);
    box("atLow", {0, 0, 0}, {1, 0, 0, 1});
    box("atHigh", {100, 0, 0}, {0, 0, 1, 1});
    draw();
    EXPECT_TRUE(near(at(640, 360), 0, 0, 255)) << "the deeper camera is the active one";
    // Disabling the deeper camera hands the view to the remaining one, although its depth is
    // lower.
    high->setEnabled(false);
    low->height = 72;  // zoomed out: the 2 m box is now 20 px wide, not 40
    draw();
    EXPECT_TRUE(near(at(640, 360), 255, 0, 0));
    EXPECT_TRUE(near(at(648, 360), 255, 0, 0));
    // At 10 pixels per metre the box covers x 630 to 650. Column 655 would still be red at the old
    // zoom, where the box reached 660.
    EXPECT_FALSE(near(at(655, 360), 255, 0, 0)) << str(at(655, 360));
}

TEST_F(RendererTest, LowerOrderIsDrawnFirstAndHiddenShapesAreNot) {
    camera({0, 30, 0});
    // The car is created before the road on purpose: drawing in order of creation would bury it,
    // so only the order field can put it on top.
    box("car", {0, 0, 0}, {1, 1, 0, 1}, 3);
    box("road", {0, 0, 0}, {0.3f, 0.3f, 0.3f, 1}, 0, {10, 10});
    Shape* prop = box("prop", {8, 0, 0}, {1, 0, 1, 1}, 2);
    prop->obj().setActive(false);
    draw();
    EXPECT_TRUE(near(at(640, 360), 255, 255, 0)) << "the car lies on the road, not under it";
    // 60 pixels right of the middle is 3 m: beyond the car, which ends at 1 m, and still on the
    // road, which ends at 5 m.
    EXPECT_TRUE(near(at(700, 360), 77, 77, 77)) << str(at(700, 360));
    EXPECT_FALSE(near(at(800, 360), 255, 0, 255)) << "an inactive prop is not drawn";
}

TEST_F(RendererTest, SignsAreShapesWithTheirOwnText) {
    camera({0, 30, 0});
    Shape* stop = box("stopSign", {0, 0, 0}, {0.8f, 0.1f, 0.1f, 1}, 4, {4, 4});
    stop->kind = Shape::Kind::Octagon;
    stop->label = "STOP";
    Shape* limit = box("speedLimit", {-10, 0, 0}, {1, 1, 1, 1}, 4, {4, 4});
    limit->kind = Shape::Kind::Circle;
    limit->label = "30";
    limit->labelColor = {0.8f, 0, 0, 1};
    draw();
    auto& t = texts();
    EXPECT_NE(std::find(t.begin(), t.end(), "STOP"), t.end());
    EXPECT_NE(std::find(t.begin(), t.end(), "30"), t.end());
    // The octagon's rim is drawn in the text colour (white on a stop sign).
    EXPECT_TRUE(near(at(640, 360 - 34), 255, 255, 255, 30)) << str(at(640, 326));
    // A point on the face, clear of both rim and letters: 0.8 and 0.1 of 255 give 204 and 26.
    EXPECT_TRUE(near(at(640 - 25, 360 - 15), 204, 26, 26)) << str(at(615, 345));
    // The sign is 4 m across, so it ends 40 pixels from its middle. At 45 the bare background must
    // show.
    EXPECT_TRUE(near(at(640, 360 - 45), 58, 104, 56)) << "nothing outside the sign";
}

TEST_F(RendererTest, ImageFillsAreBarsAndRings) {
    Object* bar = ui("parkingBar", {100, 100, 200, 40});
    auto* im = bar->add<Image>();
    im->color = {0, 1, 0, 1};
    im->fillMethod = Image::FillMethod::Horizontal;
    // Half of 200 pixels fills x 100 to 200, so the probes at 150 and 250 fall on either side of
    // the edge.
    im->fillAmount = 0.5f;
    Object* ring = ui("timer", {400, 100, 100, 100});
    auto* ri = ring->add<Image>();
    ri->color = {0, 0, 1, 1};
    ri->fillMethod = Image::FillMethod::Radial;
    ri->fillAmount = 0.25f;
    Object* tank = ui("fuel", {600, 100, 40, 200});
    auto* ti = tank->add<Image>();
    ti->color = {1, 0, 0, 1};
    ti->fillMethod = Image::FillMethod::Vertical;
    // A quarter of 200 pixels is the lowest 50 rows, y 250 to 300. Row 290 lies inside them and
    // row 110 is far above.
    ti->fillAmount = 0.25f;
    draw();
    EXPECT_TRUE(near(at(150, 120), 0, 255, 0)) << "the filled half";
    Pixel empty = at(250, 120);
    EXPECT_FALSE(near(empty, 0, 255, 0)) << "the empty half shows only the faint track";
    EXPECT_GT(empty.g, 27) << "the track is still visible";
    // Ring: a quarter clockwise from twelve o'clock covers the upper right, not the upper left.
    EXPECT_TRUE(near(at(450 + 30, 150 - 30), 0, 0, 255)) << str(at(480, 120));
    EXPECT_FALSE(near(at(450 - 30, 150 - 30), 0, 0, 255));
    EXPECT_FALSE(near(at(450, 150), 0, 0, 255)) << "a ring, not a disc";
    // Vertical bars fill from the bottom.
    EXPECT_TRUE(near(at(620, 290), 255, 0, 0));
    EXPECT_FALSE(near(at(620, 110), 255, 0, 0));
}

TEST_F(RendererTest, CanvasGroupAlphaAndSortingOrderDecideWhatShows) {
    Object* top = ui("popup", {0, 0, 1280, 720});
    // The popup is created first, so order in the hierarchy alone would leave it under the menu.
    // The sorting order has to lift it.
    top->add<Canvas>()->sortingOrder = 10;
    ui("cover", {0, 0, 400, 400}, top)->add<Image>()->color = {1, 0, 0, 1};
    Object* back = ui("menu", {0, 0, 1280, 720});  // later in the hierarchy, lower order
    ui("panel", {0, 0, 800, 800}, back)->add<Image>()->color = {0, 0, 1, 1};
    draw();
    EXPECT_TRUE(near(at(100, 100), 255, 0, 0)) << "higher sorting order is drawn on top";
    EXPECT_TRUE(near(at(600, 100), 0, 0, 255));
    // The group sits on the parent while the red image is on its child, so this also shows that
    // the alpha reaches down the tree.
    top->add<CanvasGroup>()->alpha = 0;
    draw();
    EXPECT_TRUE(near(at(100, 100), 0, 0, 255)) << "a transparent group shows nothing";
    top->get<CanvasGroup>()->alpha = 0.5f;
    draw();
    // Half red over full blue: 255 x 0.5 is 127.5 in both channels.
    EXPECT_TRUE(near(at(100, 100), 128, 0, 128, 3)) << str(at(100, 100));
}

TEST_F(RendererTest, TextsAreDrawnAndReported) {
    Object* label = ui("levelText", {0, 0, 1280, 100});
    auto* t = label->add<Text>();
    t->text = "LEVEL 1";
    t->fontSize = 60;
    t->color = {1, 1, 1, 1};
    Object* hidden = ui("hiddenText", {0, 200, 200, 100});
    hidden->add<Text>()->text = "NOT SHOWN";
    hidden->setActive(false);
    draw();
    // Checked first because texts are reported even when the fonts are missing and boxes stand in
    // for letters. The list below could not reveal that.
    ASSERT_TRUE(canvas.renderer().fontsLoaded()) << canvas.renderer().fontProblem();
    EXPECT_EQ(texts(), std::vector<std::string>{"LEVEL 1"});
    int bright = 0;
    for (int x = 400; x < 880; ++x)
        for (int y = 20; y < 80; ++y) bright += at(x, y).r > 200;
    EXPECT_GT(bright, 300) << "glyphs were drawn, centred in the box";
    // Column 10 must stay free of bright pixels: left-aligned text could pass the count above, but
    // would start near here.
    int leftEdge = 0;
    for (int y = 0; y < 100; ++y) leftEdge += at(10, y).r > 200;
    EXPECT_EQ(leftEdge, 0);
}

TEST_F(RendererTest, ButtonsShowWhenTheyCannotBePressed) {
    Object* a = ui("play", {100, 100, 200, 80});
    a->add<Image>()->color = {0, 0.6f, 1, 1};
    a->add<Button>();
    Object* b = ui("locked", {400, 100, 200, 80});
    b->add<Image>()->color = {0, 0.6f, 1, 1};
    b->add<Button>()->interactable = false;
    draw();
    EXPECT_TRUE(near(at(200, 140), 0, 153, 255));
    // The dimmed colour is not pinned down. It only has to differ from the normal face by more
    // than the tolerance in at least one channel.
    EXPECT_FALSE(near(at(500, 140), 0, 153, 255)) << "a button that cannot be pressed is dimmed";
}

TEST_F(RendererTest, PlatesAreRoundedAndAPressedButtonSinks) {
    Object* panel = ui("panel", {100, 100, 400, 300});
    panel->add<Image>()->color = {0.1f, 0.12f, 0.16f, 1};
    Object* b = ui("play", {700, 100, 200, 80});
    b->add<Image>()->color = {0, 0.6f, 1, 1};
    b->add<Button>();
    draw();
    // A point outside both plates gives the background to compare with, so the test does not
    // depend on the clear colour.
    Pixel bg = at(5, 5);
    EXPECT_TRUE(near(at(101, 101), bg.r, bg.g, bg.b, 3)) << "a panel's corner is rounded off";
    EXPECT_TRUE(near(at(300, 250), 26, 31, 41, 3)) << "its face keeps its colour";
    // Released, the lowest rows are the raised edge, darker than the face.
    EXPECT_TRUE(near(at(800, 150), 0, 153, 255, 3));
    // The button covers rows 100 to 180, so row 177 lies in the raised edge, at about 0.68 of the
    // face's brightness.
    EXPECT_TRUE(near(at(800, 177), 0, 104, 173, 6)) << str(at(800, 177));
    // The pointer is put inside the button and held down with no frame run in between, so the
    // pressed look has to come from the input state at the time of drawing.
    rt.input.mouse = {800, 140};
    rt.input.mouseDown = true;
    draw();
    EXPECT_TRUE(near(at(800, 150), 0, 125, 209, 6))
        << "pressed, the face darkens: " << str(at(800, 150));
    EXPECT_TRUE(near(at(800, 102), bg.r, bg.g, bg.b, 3)) << "and sinks: its top row is empty";
}

TEST_F(RendererTest, ScrollbarHandleAndInputFieldText) {
    Object* s = ui("levels", {100, 400, 400, 30});
    auto* sb = s->add<Scrollbar>();
    // A quarter of 400 pixels makes the handle 100 wide. At value 1 it covers x 400 to 500, while
    // at value 0 it would cover 100 to 200, where the second probe looks.
    sb->size = 0.25f;
    sb->value = 1.0f;
    Object* f = ui("profileName", {100, 500, 400, 60});
    auto* in = f->add<InputField>();
    in->placeholder = "Enter name";
    draw();
    EXPECT_TRUE(near(at(450, 415), 224, 224, 230)) << "value 1 puts the handle at the end";
    EXPECT_FALSE(near(at(150, 415), 224, 224, 230));
    EXPECT_EQ(texts(), std::vector<std::string>{"Enter name"});
    // Typed text replaces the placeholder: the report must then hold the new text alone.
    in->text = "Sam";
    draw();
    EXPECT_EQ(texts(), std::vector<std::string>{"Sam"});
}

TEST(RendererFontTest, MissingFontDrawsBoxesAndStillReportsTheText) {
    Runtime rt;
    RendererOffscreen canvas(1280, 720, "/nonexistent/fonts");
    // Missing fonts are no failure of the canvas. They are reported separately through
    // fontsLoaded() and fontProblem().
    ASSERT_TRUE(canvas.ok());
    EXPECT_FALSE(canvas.renderer().fontsLoaded());
    EXPECT_NE(canvas.renderer().fontProblem().find("DejaVuSans.ttf"), std::string::npos);
    Object* o = rt.createUi("levelText");
    // Anchor and pivot keep their defaults here, and the 600-wide box is looked for around the
    // picture's middle: x 340 to 940, with row 360 through its centre.
    o->rect.size = {600, 100};
    o->add<Text>()->text = "LEVEL 1";
    canvas.renderer().draw(rt);
    EXPECT_EQ(canvas.renderer().lastFrame().texts, std::vector<std::string>{"LEVEL 1"});
    int lit = 0;
    for (int x = 340; x < 940; ++x) lit += canvas.pixel(x, 360).r > 200;
    EXPECT_GT(lit, 4) << "boxes mark where the letters go";
}

namespace {
// Every pixel of two pictures of the same size, and where the first difference is.
std::string firstDifference(const RendererOffscreen& a, const RendererOffscreen& b) {
    // Goes row by row and compares exactly, with no tolerance. The bounds come from the first
    // picture alone, so both must have the same size. An empty result means no difference.
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            if (!(a.pixel(x, y) == b.pixel(x, y)))
                return std::to_string(x) + "," + std::to_string(y) + ": " + str(a.pixel(x, y)) +
                       " against " + str(b.pixel(x, y));
    return "";
}
}  // namespace

// Opaque fills skip the mixing; the picture must be the one that mixing every fill gives, on a
// busy level (ground, roads, props, signs, the car, the driving controls, translucent panels).
TEST(RendererPictureTest, OpaqueFillsWithoutMixingDrawTheSamePicture) {
    HostOptions o;
    o.contentDir = std::string(PARKLINE_SOURCE_DIR) + "/content";
    GameHost host(o);
    host.freshProfile();
    // Set before boot, so the choice is already in the preferences when the scene starts.
    host.prefs()->setFloat("selectedLevel0", 24);
    ASSERT_TRUE(host.boot("Beginner")) << host.lastError();
    Runtime& rt = *host.runtime();
    for (int i = 0; i < 90; ++i) host.frame(1.0f / 60.0f);
    // The level has run for 90 frames, 1.5 s, by now. The key is then held for one more second and
    // never released, so the picture is taken with the control in use.
    rt.input.setKey(Key::Up, true);
    for (int i = 0; i < 60; ++i) host.frame(1.0f / 60.0f);

    RendererOffscreen fast{1280, 720}, mixed{1280, 720};
    ASSERT_TRUE(fast.ok() && mixed.ok());
    // Must be set before drawing. Both renderers then draw the same runtime with no frame in
    // between, so any difference can come only from how fills are done.
    mixed.renderer().setBlendEveryFill(true);
    fast.renderer().draw(rt);
    mixed.renderer().draw(rt);
    // Two empty pictures would be equal too, so the comparison means something only if enough was
    // drawn.
    EXPECT_GT(fast.renderer().lastFrame().shapes, 5) << "a busy level, not an empty picture";
    EXPECT_EQ(firstDifference(fast, mixed), "");
}

// Every drawn picture the interface names, opaque and see-through, over a patterned ground.
TEST_F(RendererTest, EverySpriteDrawsTheSameWithoutMixingOpaqueFills) {
    box("ground", {0, 0, 0}, {0.3f, 0.5f, 0.3f, 1}, 0, {400, 400});
    camera({0, 30, 0});
    const char* names[] = {"btnLeft",
                           "btnRight",
                           "btnGas",
                           "btnBrake",
                           "btnHandBrake",
                           "steeringWheel",
                           "joystickBase",
                           "joystickKnob",
                           "indicatorLeftOn",
                           "indicatorRight",
                           "ignitionOn",
                           "ignitionBackground",
                           "seatBeltOff",
                           "dashboard",
                           "coin",
                           "car3",
                           "controlsPreview1",
                           "controlsPreview2",
                           "controlsPreview3",
                           "cup",
                           "avatar2",
                           "flagJapan",
                           "flagUnitedKingdom",
                           "flagIndia",
                           "flagNowhere"};
    int i = 0;
    for (const char* n : names) {
        // Eight pictures to a row, 150 pixels apart: number 10 has column 2 and row 1, which puts
        // it at 310,160.
        Object* o = ui(n, {10.0f + (i % 8) * 150, 10.0f + (i / 8) * 150, 130, 130});
        auto* im = o->add<Image>();
        im->sprite = n;
        // Every third picture, starting with the first, is made see-through, so fills that need
        // mixing are compared along with opaque ones.
        if (i % 3 == 0) im->color = {1, 1, 1, 0.6f};
        ++i;
    }
    RendererOffscreen mixed{1280, 720};
    ASSERT_TRUE(mixed.ok());
    mixed.renderer().setBlendEveryFill(true);
    draw();
    mixed.renderer().draw(rt);
    EXPECT_EQ(firstDifference(canvas, mixed), "");
    // 75,75 is the middle of the first picture's box. The bare ground there would be 77,128,77.
    EXPECT_FALSE(near(at(75, 75), 77, 128, 77)) << "the sprites were drawn";
}

TEST_F(RendererTest, AButtonsIconIsDrawnWhereItNamesOne) {
    // Two light buttons, one naming the pause icon: its bars lie left and right of the middle.
    Object* plain = ui("plain", {100, 100, 200, 80});
    plain->add<Image>()->color = Color::white();
    plain->add<Button>();
    Object* named = ui("named", {400, 100, 200, 80});
    named->add<Image>()->color = Color::white();
    named->add<Button>()->icon = "pause";
    draw();
    // The button without an icon is the control: 9 pixels left of its middle it is plain white, so
    // the dark pixel at the same place on the other button must come from the icon.
    EXPECT_TRUE(near(at(191, 145), 255, 255, 255, 3)) << str(at(191, 145));
    EXPECT_TRUE(near(at(491, 145), 26, 26, 31))
        << "a dark bar on a light face: " << str(at(491, 145));
    EXPECT_TRUE(near(at(500, 145), 255, 255, 255, 3)) << "the gap between the bars";
    EXPECT_TRUE(near(at(509, 145), 26, 26, 31)) << str(at(509, 145));
}

TEST_F(RendererTest, ALabelledButtonsIconStandsBesideItsLabelOrGivesWay) {
    // Icon and a short label share the middle of the face; a label that needs the whole face
    // keeps it and the icon is left out.
    const Color face{0.2f, 0.25f, 0.35f, 1};
    auto button = [&](const std::string& name, float y, const std::string& text) {
        Object* b = ui(name, {100, y, 300, 80});
        b->add<Image>()->color = face;
        b->add<Button>()->icon = "coin";
        // The label is a child covering the button's whole face, so its box says nothing about the
        // space it needs. The length of the text has to decide whether the icon fits.
        ui(name + "Label", {0, 0, 300, 80}, b)->add<Text>()->text = text;
    };
    button("short", 100, "II");
    button("long", 300, "IIIIIIIIIIIIIIIIIIIIIIIIIIIIIIIIIIII");
    draw();
    auto gold = [](Pixel p) { return p.r > 200 && p.g > 150 && p.b < 90; };
    // -1 means not found yet. If no label pixel turns up, labelLeft stays below coinRight and the
    // comparison fails as it should.
    int coinLeft = -1, coinRight = -1, labelLeft = -1;
    for (int x = 100; x < 400; ++x) {
        if (gold(at(x, 138))) {
            if (coinLeft < 0) coinLeft = x;
            coinRight = x;
        }
        if (labelLeft < 0 && near(at(x, 140), 255, 255, 255, 40)) labelLeft = x;
    }
    ASSERT_GE(coinLeft, 0) << "the coin is drawn";
    // The face runs from x 100 to 400, with its middle at 250. A coin starting after 200 and a
    // label starting before 300 keep the pair around it.
    EXPECT_GT(coinLeft, 200) << "the pair sits in the middle, not at the edge";
    EXPECT_GT(labelLeft, coinRight) << "the label stands right of the coin";
    EXPECT_LT(labelLeft, 300);
    for (int x = 100; x < 400; ++x) EXPECT_FALSE(gold(at(x, 325))) << "no coin beside a long label";
}

// Every icon a layout may name paints in its box, as a picture's sprite and as a button's icon.
TEST_F(RendererTest, EveryIconPaintsInItsBox) {
    const char* names[] = {"pause", "settings", "back",    "next", "close",
                           "play",  "home",     "garage",  "shop", "video",
                           "coin",  "lock",     "restart", "star", "starOff"};
    int i = 0;
    for (const char* n : names) {
        // Rows are 300 apart because each icon takes two boxes, the picture and, 150 lower, the
        // button. Number 8 starts the second row at 10,310 with its button at 10,460.
        float x = 10.0f + (i % 8) * 150, y = 10.0f + (i / 8) * 300;
        ui(std::string(n) + "Picture", {x, y, 130, 130})->add<Image>()->sprite = n;
        Object* b = ui(std::string(n) + "Button", {x, y + 150, 130, 130});
        b->add<Image>()->color = {0.2f, 0.3f, 0.6f, 1};
        b->add<Button>()->icon = n;
        ++i;
    }
    draw();
    Pixel bg = at(5, 5);
    i = 0;
    for (const char* n : names) {
        int x = 10 + (i % 8) * 150, y = 10 + (i / 8) * 300;
        int painted = 0, onFace = 0;
        for (int yy = 0; yy < 130; yy += 2)
            for (int xx = 0; xx < 130; xx += 2) {
                // Every second pixel each way is sampled, 65 x 65 = 4225 points over the whole
                // box. The button's face is sampled only from 20 to 110, giving 46 x 46 = 2116.
                painted += !near(at(x + xx, y + yy), bg.r, bg.g, bg.b, 3);
                // Inside the face, away from its rim: anything not face or sheen is the icon.
                if (xx < 20 || xx > 110 || yy < 20 || yy > 110) continue;
                Pixel f = at(x + xx, y + 150 + yy);
                // The face colour 0.2, 0.3, 0.6 is 51,77,153, and the second colour is the
                // slightly lighter sheen. Both must be ruled out, or the sheen would count as
                // icon.
                onFace += !near(f, 51, 77, 153, 18) && !near(f, 66, 90, 166, 18);
            }
        EXPECT_GT(painted, 150) << n << " as a picture";
        EXPECT_GT(onFace, 60) << n << " as a button's icon";
        ++i;
    }
}

// In the smallest window a small canvas text is drawn large enough to read, unless the larger
// letters would need more lines than its box was laid out for.
TEST_F(RendererTest, SmallTextsStayReadableInASmallWindow) {
    // 800 x 450 is 0.625 of the reference size both ways. Layout below stays in reference units,
    // while the regions searched are in this window's pixels.
    RendererOffscreen small{800, 450};
    ASSERT_TRUE(small.ok());
    // Returns the height from the first to the last bright row, both included, or 0 if none is
    // bright: rows 70 to 77 give 8. Text wrapped onto two lines would measure from the top of one
    // to the foot of the other.
    auto capHeight = [&](int x0, int x1, int y0, int y1) {
        int top = -1, bottom = -1;
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x)
                if (small.pixel(x, y).r > 128) {
                    if (top < 0) top = y;
                    bottom = y;
                }
        return top < 0 ? 0 : bottom - top + 1;
    };
    // On the small window this box covers about x 62 to 313 and y 62 to 88, so the search region
    // below just encloses it.
    Object* label = ui("label", {100, 100, 400, 40});
    auto* t = label->add<Text>();
    t->text = "HHHH";
    t->fontSize = 14;
    Object* row = ui("row", {100, 300, 200, 40});
    auto* r = row->add<Text>();
    r->text = "HHHHHHHHHHHHHHHH";  // one line at the canvas's size, two at the floor
    r->fontSize = 14;
    small.renderer().draw(rt);
    // Scaled by 0.625 the letters would be about 6 pixels tall.
    EXPECT_GE(capHeight(60, 320, 60, 90), 8);
    // The row's box lands on about x 62 to 188 and y 187 to 213. A second line would stretch the
    // measured height well past 8.
    EXPECT_LE(capHeight(60, 200, 180, 220), 8) << "a row that would wrap keeps its size";
}
