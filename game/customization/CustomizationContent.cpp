/*
 * Turns the customization JSON into a CustomizationContent, checking each entry as it goes.
 * loadCustomizationContent reads the file and hands its text to parseCustomizationContent, which
 * stops at the first problem with a message. Results gather in a local object that is moved to the
 * caller only after the last check, so a failed read never leaves half a list behind. Colours go
 * through parseHtmlColor, which other code can also call on a single text.
 */
#include "game/customization/CustomizationContent.hpp"

#include <nlohmann/json.hpp>

#include <fstream>
#include <sstream>

namespace {

// Gives 0 to 15 for a hex digit in either case, and -1 for other characters, which the caller must
// test before doing arithmetic with it.
int hexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// The type test comes first because asking the JSON library for a string from another type throws.
bool readColor(const nlohmann::json& j, Color& out) {
    return j.is_string() && parseHtmlColor(j.get<std::string>(), out);
}

}  // namespace

// Brings the short form to six digits, then reads two digits per channel and scales them to 0..1.
// "#D83A3A" starts with D8, which is 13 * 16 + 8 = 216, so red is 216 / 255, about 0.85. out is
// written only when each digit was good.
bool parseHtmlColor(const std::string& s, Color& out) {
    std::string h = (!s.empty() && s[0] == '#') ? s.substr(1) : s;
    // Each digit is doubled, so "F80" becomes "FF8800".
    if (h.size() == 3) h = {h[0], h[0], h[1], h[1], h[2], h[2]};
    if (h.size() != 6 && h.size() != 8) return false;
    // Alpha starts at 1, so a six-digit colour is opaque; only the eight-digit form reaches ch[3].
    float ch[4] = {1, 1, 1, 1};
    for (size_t i = 0; i < h.size(); i += 2) {
        int hi = hexDigit(h[i]), lo = hexDigit(h[i + 1]);
        if (hi < 0 || lo < 0) return false;
        ch[i / 2] = (hi * 16 + lo) / 255.0f;
    }
    out = {ch[0], ch[1], ch[2], ch[3]};
    return true;
}

bool parseCustomizationContent(const std::string& text, const std::string& name,
                               CustomizationContent& out, std::string& error) {
    // Returns false so that a check can set the message and leave in one statement, giving texts
    // such as "<name>: parts.wheel.prices[2]: must be a whole number of coins, 0 or more".
    auto fail = [&](const std::string& entry, const std::string& what) {
        error = name + ": " + entry + ": " + what;
        return false;
    };
    // The false argument turns exceptions off: malformed text yields a discarded value, which the
    // next line catches.
    nlohmann::json j = nlohmann::json::parse(text, nullptr, false);
    if (j.is_discarded() || !j.is_object()) return fail("(file)", "not a JSON object");
    CustomizationContent c;
    if (!j.contains("parts") || !j["parts"].is_object()) return fail("parts", "missing");
    // Each kind must be present, even one with a single free item, because kinds is indexed
    // directly by PartKind.
    for (int k = 0; k < kPartKindCount; ++k) {
        const std::string kind = partKindInfo(static_cast<PartKind>(k)).contentName;
        const std::string entry = "parts." + kind;
        if (!j["parts"].contains(kind)) return fail(entry, "missing");
        const auto& e = j["parts"][kind];
        if (!e.is_object() || !e.contains("prices") || !e["prices"].is_array())
            return fail(entry, "needs a \"prices\" array");
        if (!e.contains("items") || !e["items"].is_array())
            return fail(entry, "needs an \"items\" array");
        PartKindContent& pk = c.kinds[k];
        for (size_t i = 0; i < e["prices"].size(); ++i) {
            const auto& p = e["prices"][i];
            if (!p.is_number_integer() || p.get<int>() < 0)
                return fail(entry + ".prices[" + std::to_string(i) + "]",
                            "must be a whole number of coins, 0 or more");
            pk.prices.push_back(p.get<int>());
        }
        for (size_t i = 0; i < e["items"].size(); ++i) {
            const auto& it = e["items"][i];
            const std::string at = entry + ".items[" + std::to_string(i) + "]";
            if (!it.is_object()) return fail(at, "must be an object");
            // Style and colour are both optional and keep the PartItem defaults when left out, but
            // a colour that is given and cannot be read fails the whole file.
            PartItem item;
            if (it.contains("style")) {
                if (!it["style"].is_string()) return fail(at, "\"style\" must be a text");
                item.style = it["style"].get<std::string>();
            }
            if (it.contains("color") && !readColor(it["color"], item.color))
                return fail(at, "\"color\" is not an HTML colour");
            pk.items.push_back(item);
        }
        if (pk.items.empty()) return fail(entry, "has no items (item 0 is the free one)");
        // Prices and items are matched by index, and the panels take their item count from the
        // price list alone, so a difference in length would pair items with the wrong price or
        // none.
        if (pk.items.size() != pk.prices.size())
            return fail(entry, std::to_string(pk.items.size()) + " items but " +
                                   std::to_string(pk.prices.size()) + " prices");
    }
    if (!j.contains("decals") || !j["decals"].is_array()) return fail("decals", "missing");
    for (size_t i = 0; i < j["decals"].size(); ++i) {
        const auto& d = j["decals"][i];
        const std::string at = "decals[" + std::to_string(i) + "]";
        DecalPattern p;
        if (!d.is_object() || !d.contains("pattern") || !d["pattern"].is_string())
            return fail(at, "needs a \"pattern\"");
        p.pattern = d["pattern"].get<std::string>();
        if (!d.contains("garageTint") || !readColor(d["garageTint"], p.garageTint))
            return fail(at, "\"garageTint\" is not an HTML colour");
        if (!d.contains("levelTint") || !readColor(d["levelTint"], p.levelTint))
            return fail(at, "\"levelTint\" is not an HTML colour");
        // Without a tiling entry the pattern keeps 1 by 1.
        if (d.contains("tiling")) {
            const auto& t = d["tiling"];
            if (!t.is_array() || t.size() != 2 || !t[0].is_number() || !t[1].is_number())
                return fail(at, "\"tiling\" must be two numbers");
            p.tilingX = t[0].get<float>();
            p.tilingY = t[1].get<float>();
        }
        c.decals.push_back(p);
    }
    // Decal i and paint colour i are one purchase, so every colour but the first has a decal.
    const size_t colours = c.kind(PartKind::Paint).items.size();
    // With 9 paint colours there must be 8 decals: colour 8 uses entry 7, and colour 0 uses none.
    if (c.decals.size() + 1 != colours)
        return fail("decals", std::to_string(c.decals.size()) + " decals for " +
                                  std::to_string(colours) + " paint colours (want one fewer)");
    if (j.contains("defaultColors")) {
        if (!j["defaultColors"].is_array()) return fail("defaultColors", "must be an array");
        // An entry that is not a text still takes its place in the list; skipping it would shift
        // the colours of the vehicles after it.
        for (const auto& s : j["defaultColors"])
            c.defaultColors.push_back(s.is_string() ? s.get<std::string>() : std::string());
    }
    if (j.contains("sliderStep")) {
        if (!j["sliderStep"].is_number()) return fail("sliderStep", "must be a number");
        c.sliderStep = j["sliderStep"].get<float>();
    }
    out = std::move(c);
    return true;
}

bool loadCustomizationContent(const std::string& path, CustomizationContent& out,
                              std::string& error) {
    // The path also serves as the name in the parser's messages.
    std::ifstream f(path);
    if (!f) {
        error = path + ": cannot be read";
        return false;
    }
    std::stringstream ss;
    ss << f.rdbuf();
    return parseCustomizationContent(ss.str(), path, out, error);
}
