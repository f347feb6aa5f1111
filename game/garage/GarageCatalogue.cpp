/*
 * Loads the garage's tables from vehicles.json and upgrades.json and refuses them as a whole at
 * the first bad entry. loadGarageCatalogue reads the vehicles first, because their count is what
 * parseUpgradesText holds both upgrade lists to, and one index means the same vehicle in every
 * list. Results gather in locals and reach the caller only after the last check, so a failed load
 * leaves the caller's data as it was. loadUpgradeEffects runs the same parser but keeps the road
 * figures alone.
 */
#include "game/garage/GarageCatalogue.hpp"

#include <algorithm>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "game/garage/VehicleCatalog.hpp"

using nlohmann::json;

namespace {
// The order must match UpgradeCategory: the position here is both the JSON key to read and the
// column of unitPrices that the value goes into.
const char* const kCategoryNames[kUpgradeCategories] = {"turbo", "suspension", "brake", "engine",
                                                        "nitro"};

// Takes the whole file into memory, so parsing and its messages work on text and need no open
// stream.
bool readFile(const std::string& path, std::string& text, std::string& error) {
    std::ifstream in(path);
    if (!in) {
        error = path + ": cannot be read";
        return false;
    }
    std::ostringstream s;
    s << in.rdbuf();
    text = s.str();
    return true;
}

// Reads one bounded number. `where` is the path and entry put in front of the message; `out` is
// written only when the value passes, and both bounds are allowed values.
bool number(const json& obj, const char* key, const std::string& where, float lo, float hi,
            float& out, std::string& error) {
    if (!obj.contains(key) || !obj[key].is_number()) {
        error = where + ": \"" + key + "\" must be a number";
        return false;
    }
    float v = obj[key].get<float>();
    // Written as a negated "inside" test so that a NaN, which fails every comparison, is refused
    // too.
    if (!(v >= lo && v <= hi)) {
        std::ostringstream m;
        m << where << ": \"" << key << "\" is " << v << ", must lie in " << lo << ".." << hi;
        error = m.str();
        return false;
    }
    out = v;
    return true;
}
}  // namespace

// Four equal steps lead from level 1 to level 5. With a share of 0.2, level 3 gives 1 + 0.2 * 2 /
// 4 = 1.1; a level of 0 counts as 1 and a level of 9 as 5, which gives 1.2.
float upgradeFactor(float levelFiveShare, int level) {
    int l = std::clamp(level, 1, kMaxUpgradeLevel);
    return 1.0f + levelFiveShare * static_cast<float>(l - 1) / (kMaxUpgradeLevel - 1);
}

bool parseUpgradesText(const std::string& text, const std::string& path, int vehicleCount,
                       UpgradeEffects& effects, std::vector<CarSpecs>& specs,
                       std::vector<std::array<int, kUpgradeCategories>>& unitPrices,
                       std::string& error) {
    // The last argument turns exceptions off: malformed text comes back as a discarded value,
    // which the next test reports like any other error.
    json doc = json::parse(text, nullptr, false);
    if (doc.is_discarded() || !doc.is_object()) {
        error = path + ": is not a valid JSON object";
        return false;
    }
    UpgradeEffects fx;
    // No level may change a figure by more than a fifth: an upgraded car must still be the car
    // the levels were laid out for.
    constexpr float kMaxShare = 0.2f;
    if (!doc.contains("levelFive") || !doc["levelFive"].is_object()) {
        error = path + ": needs a \"levelFive\" object";
        return false;
    }
    const json& l5 = doc["levelFive"];
    // The chain stops at the first figure that fails, so the error names that one and later
    // figures do not overwrite it.
    if (!number(l5, "acceleration", path + ": levelFive", 0, kMaxShare, fx.acceleration, error) ||
        !number(l5, "topSpeed", path + ": levelFive", 0, kMaxShare, fx.topSpeed, error) ||
        !number(l5, "braking", path + ": levelFive", 0, kMaxShare, fx.braking, error) ||
        !number(l5, "grip", path + ": levelFive", 0, kMaxShare, fx.grip, error))
        return false;
    if (!doc.contains("nitro") || !doc["nitro"].is_object()) {
        error = path + ": needs a \"nitro\" object";
        return false;
    }
    const json& n = doc["nitro"];
    // The lower bounds on seconds and recharge are above zero, so neither a burn nor a refill can
    // be given no length.
    if (!number(n, "boost", path + ": nitro", 0, 1, fx.nitroBoost, error) ||
        !number(n, "seconds", path + ": nitro", 0.1f, 10, fx.nitroSeconds, error) ||
        !number(n, "recharge", path + ": nitro", 0.5f, 120, fx.nitroRecharge, error) ||
        !number(n, "levelFive", path + ": nitro", 0, kMaxShare, fx.nitroLevelFive, error))
        return false;

    // Finds a per-vehicle array and checks its length, which keeps the indexing in the loop below
    // within range. The pointer it hands out points into doc and is good only while doc lives.
    auto list = [&](const char* key, const json*& out) {
        if (!doc.contains(key) || !doc[key].is_array()) {
            error = path + ": needs a \"" + std::string(key) + "\" array";
            return false;
        }
        if (static_cast<int>(doc[key].size()) != vehicleCount) {
            error = path + ": \"" + key + "\" holds " + std::to_string(doc[key].size()) +
                    " entries, the vehicle list " + std::to_string(vehicleCount);
            return false;
        }
        out = &doc[key];
        return true;
    };
    const json* specList = nullptr;
    const json* priceList = nullptr;
    if (!list("carSpecs", specList) || !list("unitPrices", priceList)) return false;

    // The length check has already turned a negative count away, since no array size equals it. A
    // count of 0 passes with two empty arrays and gives empty lists.
    std::vector<CarSpecs> s(vehicleCount);
    std::vector<std::array<int, kUpgradeCategories>> u(vehicleCount);
    for (int i = 0; i < vehicleCount; ++i) {
        const json& e = (*specList)[i];
        std::string where = path + ": carSpecs[" + std::to_string(i) + "]";
        if (!e.is_object()) {
            error = where + ": must be an object";
            return false;
        }
        // These pointers stand in the order of kCategoryNames, so index k pairs each key with its
        // field. A new category has to be added to both at the same position.
        float* fields[kUpgradeCategories] = {&s[i].turbo, &s[i].suspension, &s[i].brake,
                                             &s[i].engine, &s[i].nitro};
        for (int k = 0; k < kUpgradeCategories; ++k)
            if (!number(e, kCategoryNames[k], where, 0, 1, *fields[k], error)) return false;

        const json& p = (*priceList)[i];
        where = path + ": unitPrices[" + std::to_string(i) + "]";
        if (!p.is_object()) {
            error = where + ": must be an object";
            return false;
        }
        // The value is compared as a long long before it is narrowed to int. At the limit of
        // 100000000 a step of five units costs 500000000, well below the int maximum of
        // 2147483647.
        for (int k = 0; k < kUpgradeCategories; ++k) {
            const char* key = kCategoryNames[k];
            // The dearest step is five units; keep it inside a 32-bit coin count.
            if (!p.contains(key) || !p[key].is_number_integer() || p[key].get<long long>() < 0 ||
                p[key].get<long long>() > 100000000LL) {
                error = where + ": \"" + key + "\" must be a whole number of coins from 0";
                return false;
            }
            u[i][k] = static_cast<int>(p[key].get<long long>());
        }
    }
    // Nothing can fail from here on, so the three outputs change together or not at all.
    effects = fx;
    specs = std::move(s);
    unitPrices = std::move(u);
    return true;
}

// The vehicle count is taken from carSpecs itself, because the vehicle list is not read here;
// unitPrices must still have the same length. Text that does not parse gives a count of 0 and is
// then reported by parseUpgradesText. Specs and prices are checked and dropped.
bool loadUpgradeEffects(const std::string& path, UpgradeEffects& out, std::string& error) {
    std::string text;
    if (!readFile(path, text, error)) return false;
    json doc = json::parse(text, nullptr, false);
    int count = doc.is_object() && doc.contains("carSpecs") && doc["carSpecs"].is_array()
                    ? static_cast<int>(doc["carSpecs"].size())
                    : 0;
    std::vector<CarSpecs> specs;
    std::vector<std::array<int, kUpgradeCategories>> prices;
    return parseUpgradesText(text, path, count, out, specs, prices, error);
}

// Names set the length the other lists must have. That comparison comes first because the price
// loop indexes prices and names together.
bool checkGarageCatalogue(const GarageCatalogue& c, const std::string& where, std::string& error) {
    const size_t n = c.names.size();
    if (c.prices.size() != n || c.carSpecs.size() != n || c.unitPrices.size() != n ||
        c.colors.size() != n || c.sizes.size() != n) {
        error = where + ": the vehicle lists differ in length (" + std::to_string(n) + " names, " +
                std::to_string(c.prices.size()) + " prices, " + std::to_string(c.carSpecs.size()) +
                " specs)";
        return false;
    }
    for (size_t i = 0; i < n; ++i)
        if (c.prices[i] < 0) {
            error = where + ": vehicles[" + std::to_string(i) + "] (\"" + c.names[i] +
                    "\"): the price must not be negative";
            return false;
        }
    return true;
}

bool loadGarageCatalogue(const std::string& contentDir, GarageCatalogue& out, std::string& error) {
    VehicleCatalog vehicles;
    if (!loadVehicleCatalog(contentDir + "/vehicles.json", &vehicles, &error)) return false;
    GarageCatalogue c;
    // The order of the models fixes the vehicle index for every list, including the two read from
    // upgrades.json.
    for (const VehicleModel& v : vehicles.models) {
        c.names.push_back(v.name);
        c.prices.push_back(v.price);
        c.colors.push_back(v.color);
        c.sizes.push_back({v.tuning.width, v.tuning.length});
    }
    const std::string path = contentDir + "/upgrades.json";
    std::string text;
    if (!readFile(path, text, error)) return false;
    if (!parseUpgradesText(text, path, c.count(), c.effects, c.carSpecs, c.unitPrices, error))
        return false;
    if (!checkGarageCatalogue(c, contentDir + "/vehicles.json", error)) return false;
    out = std::move(c);
    return true;
}
