/*
 * Reads the earning table from JSON and accepts it only as a whole. Both entry points, one for
 * text and one for a path, hand the parsed document to checkEarningTable, which fills a local
 * table field by field. The first broken rule ends the check with a message naming the entry, and
 * the caller's table is written only after every rule has passed.
 */
#include "game/results/EarningTable.hpp"

#include <limits>

#include <nlohmann/json.hpp>

#include "services/JsonReader.hpp"

namespace {

using json = nlohmann::json;

// The highest vehicle index the result screen knows (vehicles 0 to 10).
constexpr int kLastVehicle = 10;

struct Checker {
    std::string* error;

    // Returns false in every case, so a check can report and leave in one statement; a null error
    // pointer just drops the message.
    bool fail(const std::string& entry, const std::string& what) {
        if (error) *error = entry + ": " + what;
        return false;
    }

    // An integer within [lo, hi]; floats with a fraction, strings and the like are refused.
    bool integer(const json& obj, const char* key, const std::string& entry, int lo, int hi,
                 int* out) {
        auto it = obj.find(key);
        if (it == obj.end()) return fail(entry, "missing");
        // The test is on the JSON type, not the value, so 2.0 is refused as well as 2.5.
        if (!it->is_number_integer())
            return fail(entry, "must be a whole number (got " + it->dump() + ")");
        // Compared in the wider type before narrowing: 3000000000 is found to be above the int
        // range instead of wrapping into it.
        auto v = it->get<long long>();
        if (v < lo || v > hi) {
            std::string range =
                lo == 0 && hi == std::numeric_limits<int>::max()
                    ? "must not be negative"
                    : "must be from " + std::to_string(lo) + " to " + std::to_string(hi);
            return fail(entry, range + " (got " + std::to_string(v) + ")");
        }
        *out = static_cast<int>(v);
        return true;
    }
};

constexpr int kIntMax = std::numeric_limits<int>::max();

bool checkEarningTable(const json& doc, EarningTable* out, std::string* error) {
    Checker c{error};
    if (!doc.is_object()) return c.fail("document", "must be a JSON object");

    // Filled separately so that a failure halfway leaves the caller's table as it was.
    EarningTable t;
    auto rows = doc.find("gameEarning");
    if (rows == doc.end()) return c.fail("gameEarning", "missing");
    if (!rows->is_array()) return c.fail("gameEarning", "must be an array of records");
    // This is a minimum; extra records are accepted, but they are checked and stored like the
    // others.
    if (rows->size() < static_cast<size_t>(EarningTable::kLevels))
        return c.fail("gameEarning", "needs " + std::to_string(EarningTable::kLevels) +
                                         " records, one per level index (got " +
                                         std::to_string(rows->size()) + ")");
    for (size_t i = 0; i < rows->size(); ++i) {
        const json& r = (*rows)[i];
        std::string entry = "gameEarning[" + std::to_string(i) + "]";
        if (!r.is_object()) return c.fail(entry, "must be a record");
        GameEarning g;
        // The chain stops at the first bad field, so the message names that one and is not
        // overwritten by a later field.
        if (!c.integer(r, "threeStarEarning", entry + ".threeStarEarning", 0, kIntMax,
                       &g.threeStarEarning) ||
            !c.integer(r, "twoStarEarning", entry + ".twoStarEarning", 0, kIntMax,
                       &g.twoStarEarning) ||
            !c.integer(r, "oneStarEarning", entry + ".oneStarEarning", 0, kIntMax,
                       &g.oneStarEarning))
            return false;
        t.gameEarning.push_back(g);
    }

    // Zero is refused here, unlike for the earnings, where a level may pay nothing.
    if (!c.integer(doc, "coinTickingSpeed", "coinTickingSpeed", 1, kIntMax, &t.coinTickingSpeed))
        return false;

    auto offer = doc.find("offeredVehicle");
    if (offer == doc.end()) return c.fail("offeredVehicle", "missing");
    if (!offer->is_object()) return c.fail("offeredVehicle", "must be a record");
    if (!c.integer(*offer, "selectedCarNo", "offeredVehicle.selectedCarNo", 0, kLastVehicle,
                   &t.selectedCarNo) ||
        !c.integer(*offer, "AdTimes", "offeredVehicle.AdTimes", 1, kIntMax, &t.AdTimes) ||
        !c.integer(*offer, "AdCounter", "offeredVehicle.AdCounter", 0, kIntMax, &t.AdCounter))
        return false;
    // The counter must leave at least one ad to go: with AdTimes 3, the values 0 to 2 pass and 3
    // is refused.
    if (t.AdCounter >= t.AdTimes)
        return c.fail("offeredVehicle.AdCounter",
                      "must be below AdTimes (got " + std::to_string(t.AdCounter) + ")");

    // Read as an integer so that fractions are refused, then stored as a float, which holds every
    // whole number up to 1000 exactly.
    int videos = 0;
    if (!c.integer(doc, "watchVideoCount", "watchVideoCount", 1, 1000, &videos)) return false;
    t.watchVideoCount = static_cast<float>(videos);

    *out = std::move(t);
    return true;
}

}  // namespace

// The label takes the place of a path for text that is already in memory; the content rules are
// the same as for loadEarningTable.
bool parseEarningTable(const std::string& text, const std::string& fileLabel, EarningTable* out,
                       std::string* error) {
    return json_reader::loadContentText(
        text, fileLabel,
        [out](const json& doc, std::string* why) { return checkEarningTable(doc, out, why); },
        error);
}

// On success out is written through the captured pointer, so it must point to a table.
bool loadEarningTable(const std::string& path, EarningTable* out, std::string* error) {
    return json_reader::loadContent(
        path, [out](const json& doc, std::string* why) { return checkEarningTable(doc, out, why); },
        error);
}
