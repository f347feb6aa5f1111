// The road-sign pictures: every sign a rule report can name is drawn, through the same painters
// the driving guides use, and the rule panel puts the reported sign beside its message.
#include <gtest/gtest.h>

#include <set>

#include "app/Renderer.hpp"
#include "app/RendererGuides.hpp"
#include "app/RendererOffscreen.hpp"
#include "engine/Runtime.hpp"
#include "engine/Widgets.hpp"
#include "game/rules/DrivingAcademyNotification.hpp"
#include "scenes/LevelRules.hpp"
#include "scenes/UiBuild.hpp"

namespace {

using Pixel = RendererOffscreen::Pixel;

bool near(Pixel p, int r, int g, int b, int tol = 30) {
    return std::abs(p.r - r) <= tol && std::abs(p.g - g) <= tol && std::abs(p.b - b) <= tol;
}

struct SignPictureTest : ::testing::Test {
    Runtime rt;
    RendererOffscreen canvas{1280, 720};
    void SetUp() override { ASSERT_TRUE(canvas.ok()) << canvas.error(); }

    // The distinct colours inside a box, coarsely (so edge blending does not count).
    std::set<int> colours(int x, int y, int w, int h) {
        std::set<int> seen;
        for (int yy = y; yy < y + h; yy += 2)
            for (int xx = x; xx < x + w; xx += 2) {
                Pixel p = canvas.pixel(xx, yy);
                seen.insert((p.r / 32) * 64 + (p.g / 32) * 8 + p.b / 32);
            }
        return seen;
    }
};

TEST(SignPictureNames, EveryReportedSignAndEveryGuideHasItsPicture) {
    for (int s = 0; s <= 15; ++s) {
        std::string name = std::string("sign") + signName(static_cast<TrafficSigns>(s));
        EXPECT_TRUE(hasSignPicture(name)) << name;
    }
    // The reverse bay has no sign of its own; a bare sign name is no picture name.
    EXPECT_FALSE(hasSignPicture("signRevers"));
    EXPECT_FALSE(hasSignPicture("Stop"));
    for (const char* g : {"guideStop", "guideDoNotEnter", "guideSchool_Speed_Limit_20",
                          "guideTraffic_Signal", "guideLan_Ends"})
        EXPECT_TRUE(hasSignPicture(g)) << g;
}

// Each of the sixteen pictures in its own box: drawn (not the plain white fallback) and unlike
// every other one.
TEST_F(SignPictureTest, EachReportedSignIsItsOwnPicture) {
    Object* root = uiCanvas(rt, "canvas");
    for (int s = 0; s <= 15; ++s) {
        UiDef d;
        d.anchor = {0, 0};
        d.pivot = {0, 0};
        d.pos = {10.0f + (s % 8) * 150, 10.0f + (s / 8) * 150};
        d.size = {130, 130};
        uiImage(rt, "pic" + std::to_string(s), root, d)->sprite =
            std::string("sign") + signName(static_cast<TrafficSigns>(s));
    }
    canvas.renderer().draw(rt);
    std::set<std::vector<uint8_t>> pictures;
    for (int s = 0; s <= 15; ++s) {
        int x = 10 + (s % 8) * 150, y = 10 + (s / 8) * 150;
        EXPECT_GE(colours(x, y, 130, 130).size(), 3u) << signName(static_cast<TrafficSigns>(s));
        std::vector<uint8_t> px;
        for (int yy = y; yy < y + 130; yy += 5)
            for (int xx = x; xx < x + 130; xx += 5) {
                Pixel p = canvas.pixel(xx, yy);
                px.insert(px.end(), {p.r, p.g, p.b});
            }
        EXPECT_TRUE(pictures.insert(px).second)
            << signName(static_cast<TrafficSigns>(s)) << " looks like another sign";
    }
}

// A sign both lists name is one drawing, however each list spells it.
TEST_F(SignPictureTest, GuideAndReportDrawTheSameSign) {
    Object* root = uiCanvas(rt, "canvas");
    const std::pair<const char*, const char*> same[] = {
        {"guideStop", "signStop"},
        {"guideDoNotEnter", "signDonotEnter"},
        {"guideSchool_Speed_Limit_20", "signSchoolSpeedLimit"},
        {"guideTraffic_Signal", "signTrafficSignal"}};
    int row = 0;
    for (auto [guide, sign] : same) {
        for (int c = 0; c < 2; ++c) {
            UiDef d;
            d.anchor = {0, 0};
            d.pivot = {0, 0};
            d.pos = {10.0f + c * 300, 10.0f + row * 160};
            d.size = {140, 140};
            uiImage(rt, std::string(c ? sign : guide), root, d)->sprite = c ? sign : guide;
        }
        ++row;
    }
    canvas.renderer().draw(rt);
    for (int r = 0; r < row; ++r)
        for (int y = 0; y < 140; y += 3)
            for (int x = 0; x < 140; x += 3) {
                Pixel a = canvas.pixel(10 + x, 10 + r * 160 + y);
                Pixel b = canvas.pixel(310 + x, 10 + r * 160 + y);
                ASSERT_TRUE(a == b) << same[r].second << " differs at " << x << "," << y;
            }
}

// The level's rule panel: a report shows its message on the card with the reported sign's picture
// beside it (the stop sign's red octagon), and a report without a sign shows no picture.
TEST_F(SignPictureTest, AReportShowsItsSignBesideTheMessage) {
    Object* root = uiCanvas(rt, "levelCanvas");
    buildRulePanel(rt, root);
    auto* panel = DrivingAcademyNotification::instance();
    ASSERT_NE(panel, nullptr);
    canvas.renderer().draw(rt);
    const Pixel before = canvas.pixel(291, 150);

    panel->showAlertNotification("Not Followed Stop Sign", TrafficSigns::Stop);
    canvas.renderer().draw(rt);
    auto& texts = canvas.renderer().lastFrame().texts;
    EXPECT_NE(std::find(texts.begin(), texts.end(), "Not Followed Stop Sign"), texts.end());
    // The picture sits at the card's left end (268..314 across, 143..189 down).
    EXPECT_TRUE(near(canvas.pixel(291, 150), 209, 26, 31))
        << "stop red at the octagon's top, was " << int(before.r) << "," << int(before.g);
    EXPECT_EQ(panel->noOfRulesFollowed, 0);
    EXPECT_EQ(panel->noOfRulesUnFollowed, 0);

    panel->showAccomplishedNotification("You Have Followed School Speed Limit",
                                        TrafficSigns::SchoolSpeedLimit);
    canvas.renderer().draw(rt);
    EXPECT_FALSE(near(canvas.pixel(291, 150), 209, 26, 31)) << "the school plate replaced it";

    panel->showAlertReverseNotification("REVERSE PARKING SPOT");
    canvas.renderer().draw(rt);
    EXPECT_EQ(colours(270, 145, 42, 42).size(), 1u) << "only the card behind: no sign picture";
}

}  // namespace
