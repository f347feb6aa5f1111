#pragma once
// The fittings a vehicle can buy, read from content/customization.json: per kind its items (a
// drawing style and a colour) and their coin prices, the paint and neon colours, the decal
// patterns with their tints, and each vehicle's own body colour as an HTML colour text.
#include <string>
#include <vector>

#include "engine/Math.hpp"
#include "game/customization/CustomKeys.hpp"

struct PartItem {
    std::string style;  // how the item is drawn on the car ("lip", "gt", "sport"...)
    Color color = Color::white();
};

struct PartKindContent {
    std::vector<int> prices;  // one per item; its length is the number of items
    std::vector<PartItem> items;
};

struct DecalPattern {
    std::string pattern;  // "stripes", "flames", "number", "checks"...
    Color garageTint = Color::white();
    Color levelTint = Color::white();
    float tilingX = 1, tilingY = 1;
};

struct CustomizationContent {
    PartKindContent kinds[kPartKindCount];
    // Decal i (from 1) uses entry i - 1; decal 0 is the bare paint.
    std::vector<DecalPattern> decals;
    // Per vehicle index: its own body colour, the first paint colour's swatch. Kept as written:
    // a text that is not a colour is reported where it is used and the stock colour drawn.
    std::vector<std::string> defaultColors;
    float sliderStep = 0.25f;  // position slider of the arrow-only panels, per item
    // Not read from this file: each vehicle's stock colour from the vehicle list, the fallback
    // for a default colour text that does not parse.
    std::vector<Color> stockColors;

    const PartKindContent& kind(PartKind k) const { return kinds[static_cast<int>(k)]; }
};

// Reads and checks the file. On a problem returns false with a message naming the file, the
// entry and what is wrong; out is left untouched then.
bool loadCustomizationContent(const std::string& path, CustomizationContent& out,
                              std::string& error);
// Same, from text already read (name is used in messages).
bool parseCustomizationContent(const std::string& text, const std::string& name,
                               CustomizationContent& out, std::string& error);

// "#RGB", "#RRGGBB" or "#RRGGBBAA" (the leading # may be left out).
bool parseHtmlColor(const std::string& s, Color& out);
