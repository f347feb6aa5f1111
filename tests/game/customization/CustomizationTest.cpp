/*
 * Covers the customization data from text to car. The content tests parse the shipped JSON, both
 * whole and with one piece damaged, and the colour tests pin which HTML forms are accepted and
 * what a car falls back to. The part tests then switch the models under a holder by index. The
 * damage cases depend on exact snippets of the shipped file, so reformatting or repricing that
 * file means updating them as well.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "engine/Object.hpp"
#include "engine/Runtime.hpp"
#include "game/customization/ColorManager.hpp"
#include "game/customization/CustomizationContent.hpp"
#include "game/customization/PartManager.hpp"

namespace {

// Reads the file in one go. If it cannot be opened the result is an empty string, which shows up
// as a failure in the caller's own checks.
std::string shippedContent() {
    std::ifstream f(std::string(PARKLINE_SOURCE_DIR) + "/content/customization.json");
    std::stringstream ss;
    ss << f.rdbuf();
    return ss.str();
}

// Changes the first occurrence only. The assertion leaves just this helper, not the calling test,
// so after a snippet is not found the caller carries on with undamaged text, and its expectation
// of a refusal fails too.
void replaceOnce(std::string& s, const std::string& from, const std::string& to) {
    auto at = s.find(from);
    ASSERT_NE(at, std::string::npos) << from;
    s.replace(at, from.size(), to);
}

TEST(CustomizationContent, ShippedFileLoads) {
    CustomizationContent c;
    std::string err;
    ASSERT_TRUE(parseCustomizationContent(shippedContent(), "customization.json", c, err)) << err;
    for (int k = 0; k < kPartKindCount; ++k)
        EXPECT_EQ(c.kinds[k].items.size(), c.kinds[k].prices.size()) << k;
    // The decal list is one shorter than the paint list: 7 paints would go with 6 decals.
    EXPECT_EQ(c.decals.size() + 1, c.kind(PartKind::Paint).items.size());
}

// Each damage is refused with the file and the entry named, and the output left alone.
TEST(CustomizationContent, DamagedFilesAreRefusedNamingTheEntry) {
    // A case swaps one snippet for a broken one and gives the entry the error must point at.
    // Indices count from 0, so the -7 in third place is reported as prices[2].
    struct Case {
        std::string from, to, entry;
    } cases[] = {
        {"\"prices\": [0, 400, 600, 800, 1000, 1200, 1500]", "\"prices\": [0, 400, 600]",
         "parts.spoiler: 7 items but 3 prices"},
        {"\"prices\": [0, 500, 700, 900]", "\"prices\": [0, 500, -7, 900]",
         "parts.wings.prices[2]"},
        {"{\"color\": \"#17181C\"}", "{\"color\": \"dark\"}", "parts.paint.items[2]"},
        {"{\"pattern\": \"stripes\", \"garageTint\": \"#20242C\"",
         "{\"pattern\": \"stripes\", \"garageTint\": \"#2024ZZ\"", "decals[0]"},
        {"\"neon\": {", "\"neonX\": {", "parts.neon: missing"},
    };
    for (const Case& c : cases) {
        std::string text = shippedContent();
        replaceOnce(text, c.from, c.to);
        CustomizationContent out;
        // A marker value: if the parser wrote to its output before refusing the text, 42 would be
        // gone.
        out.sliderStep = 42;
        std::string err;
        EXPECT_FALSE(parseCustomizationContent(text, "customization.json", out, err)) << c.entry;
        EXPECT_NE(err.find("customization.json: " + c.entry), std::string::npos) << err;
        EXPECT_EQ(out.sliderStep, 42);
    }
    CustomizationContent out;
    std::string err;
    EXPECT_FALSE(parseCustomizationContent("{not json", "x.json", out, err));
    // Reuses err from the parse above; the path looked for next can only come from this call.
    EXPECT_FALSE(loadCustomizationContent("/nonexistent/customization.json", out, err));
    EXPECT_NE(err.find("/nonexistent/customization.json"), std::string::npos);
}

TEST(CustomizationContent, HtmlColours) {
    Color c;
    ASSERT_TRUE(parseHtmlColor("#FF8000", c));
    EXPECT_NEAR(c.r, 1, 1e-4);
    // Hex 80 is 128, so the channel is 128 / 255, about 0.502, and not exactly one half.
    EXPECT_NEAR(c.g, 128 / 255.0f, 1e-4);
    EXPECT_NEAR(c.b, 0, 1e-4);
    // Hex digits without the leading # are refused. With it, three digits are accepted, and a
    // single f means a full channel.
    ASSERT_TRUE(parseHtmlColor("0f08", c) == false);
    ASSERT_TRUE(parseHtmlColor("#0f0", c));
    EXPECT_NEAR(c.g, 1, 1e-4);
    // With eight digits the last pair is the alpha.
    ASSERT_TRUE(parseHtmlColor("#00000080", c));
    EXPECT_NEAR(c.a, 128 / 255.0f, 1e-4);
    // Five and seven digits fit none of the accepted lengths; #GG0000 has a good length but digits
    // that are not hex.
    for (const char* bad : {"", "#", "red", "#12345", "#GG0000", "#1234567"})
        EXPECT_FALSE(parseHtmlColor(bad, c)) << bad;
}

TEST(ColorManager, ColourTextThatIsNoColourFallsBackToTheStockColour) {
    Runtime rt;
    Object* car = rt.create("car");
    auto* cm = car->add<ColorManager>();
    cm->stockColor = {0.1f, 0.2f, 0.3f, 1};
    // Green tells the two sources apart: 0.2 comes from the stock colour, 1 from the text once it
    // is readable.
    cm->defaultHexaColorValue = "not a colour";
    Color d = cm->defaultColor();
    EXPECT_FLOAT_EQ(d.g, 0.2f);
    cm->defaultHexaColorValue = "#FFFFFF";
    EXPECT_FLOAT_EQ(cm->defaultColor().g, 1.0f);
}

// A stored index beyond the list shows no item at all, and never touches past the holder.
TEST(PartManager, ShowsExactlyTheChosenItemAndNoneOutsideTheList) {
    Runtime rt;
    Object* car = rt.create("car");
    Object* holder = rt.create("holder", car);
    for (int i = 0; i < 3; ++i) rt.create("item" + std::to_string(i), holder);
    auto* m = car->add<SpoilerManager>();
    m->itemHolder = holder;
    m->totalItems = 3;
    m->changeSpoiler(1);
    EXPECT_FALSE(holder->child(0)->activeSelf());
    EXPECT_TRUE(holder->child(1)->activeSelf());
    // 3 is the first index past a list of three, 99 lies far beyond it and -1 lies before it. The
    // first pass also proves that the item shown until now is switched off.
    for (int bad : {3, 99, -1}) {
        m->changeSpoiler(bad);
        for (int i = 0; i < 3; ++i) EXPECT_FALSE(holder->child(i)->activeSelf()) << bad;
    }
    // A holder with fewer models than the count claims: only the models there are touched.
    m->totalItems = 5;
    // Index 4 is within the claimed count of 5 but past the three models, so a loop bounded by the
    // count alone would ask the holder for children it does not have.
    m->changeSpoiler(4);
    EXPECT_EQ(holder->childCount(), 3);
}

}  // namespace
