/*
 * Reads the vehicle list from JSON and accepts it whole or not at all. Both entry points hand the
 * text or path to json_reader with checkCatalog as the callback, which checks the document entry
 * by entry and stops at the first problem. Its message is built from the entry's place and name.
 * Since an entry's index must equal its place, prices() and names() can be addressed by vehicle
 * index.
 */
#include "game/garage/VehicleCatalog.hpp"

#include <iterator>
#include <set>

#include <nlohmann/json.hpp>

#include "services/JsonReader.hpp"

namespace {

using nlohmann::json;

// Accepts exactly seven characters, '#' and six hex digits in either case; short forms such as
// "#FFF" are refused. `out` is written only on success, and alpha is always 1.
bool parseColor(const std::string& s, Color& out) {
    if (s.size() != 7 || s[0] != '#') return false;
    unsigned v = 0;
    for (size_t i = 1; i < 7; ++i) {
        char c = s[i];
        int d = (c >= '0' && c <= '9')   ? c - '0'
                : (c >= 'a' && c <= 'f') ? c - 'a' + 10
                : (c >= 'A' && c <= 'F') ? c - 'A' + 10
                                         : -1;
        if (d < 0) return false;
        // Each digit shifts the value four bits, so "#FF8000" ends as 0xFF8000 and splits into
        // 255, 128 and 0, or about 1.0, 0.5 and 0.0.
        v = v * 16 + static_cast<unsigned>(d);
    }
    out = {((v >> 16) & 0xff) / 255.0f, ((v >> 8) & 0xff) / 255.0f, (v & 0xff) / 255.0f, 1};
    return true;
}

// Returns false so that a check can report and leave in one statement; a caller that wants no
// message may pass null.
bool fail(std::string* error, const std::string& msg) {
    if (error) *error = msg;
    return false;
}

bool checkCatalog(const json& doc, VehicleCatalog* out, std::string* error) {
    constexpr size_t kCount = VehicleCatalog::kVehicleCount;
    if (!doc.is_object() || !doc.contains("vehicles") || !doc["vehicles"].is_array())
        return fail(error, "document: needs an object with a \"vehicles\" array");
    const json& list = doc["vehicles"];
    // The count must match exactly, because other screens rely on the fixed set of indices.
    if (list.size() != kCount)
        return fail(error, "vehicles: \"vehicles\" holds " + std::to_string(list.size()) +
                               " entries, needs " + std::to_string(kCount) + " (indices 0 to " +
                               std::to_string(kCount - 1) + ")");
    // One row per numeric field: the member pointer lets a single loop check the value and store
    // it in the right place of the tuning.
    struct Range {
        const char* key;
        float lo, hi;  // lo exclusive, hi inclusive
        float VehicleTuning::*field;
    };
    // The lower bound itself is refused: a mass of 50 fails, 50.5 passes and 40000 still passes. A
    // zero speed, acceleration or brake is refused the same way.
    const Range ranges[] = {{"length", 1.5f, 15, &VehicleTuning::length},
                            {"width", 0.8f, 4, &VehicleTuning::width},
                            {"mass", 50, 40000, &VehicleTuning::mass},
                            {"maxSpeedKmh", 0, 300, &VehicleTuning::maxSpeedKmh},
                            {"maxReverseKmh", 0, 60, &VehicleTuning::maxReverseKmh},
                            {"acceleration", 0, 20, &VehicleTuning::acceleration},
                            {"brake", 0, 40, &VehicleTuning::brake},
                            {"steerLock", 5, 60, &VehicleTuning::steerLock}};
    // This set serves both as the allowed keys and as the required keys, so a new field must be
    // added here as well as read below. With both checks a misspelt key is reported rather than
    // ignored.
    const std::set<std::string> known = {"index",        "name",  "price",       "length",
                                         "width",        "mass",  "maxSpeedKmh", "maxReverseKmh",
                                         "acceleration", "brake", "steerLock",   "color"};
    // Entries are gathered in a local catalogue and moved to *out after the last one passes, which
    // keeps a half-read list from reaching the caller.
    VehicleCatalog cat;
    for (size_t i = 0; i < list.size(); ++i) {
        const json& e = list[i];
        std::string where = "vehicles[" + std::to_string(i) + "]";
        if (!e.is_object()) return fail(error, where + ": must be an object");
        // The name is added to the label before it is validated, so the type has to be tested
        // here; later messages then read like vehicles[3] ("Van").
        if (e.contains("name") && e["name"].is_string())
            where += " (\"" + e["name"].get<std::string>() + "\")";
        for (auto it = e.begin(); it != e.end(); ++it)
            if (!known.count(it.key()))
                return fail(error, where + ": unknown field \"" + it.key() + "\"");
        for (const std::string& k : known)
            if (!e.contains(k)) return fail(error, where + ": missing \"" + k + "\"");
        VehicleModel m;
        // The type test comes first because get would throw on a text. An entry moved without
        // renumbering is caught here, which matters since saved per-vehicle keys depend on the
        // index.
        if (!e["index"].is_number_integer() ||
            e["index"].get<long long>() != static_cast<long long>(i))
            return fail(error, where + ": \"index\" must be " + std::to_string(i) +
                                   ", its place in the list");
        m.index = static_cast<int>(i);
        if (!e["name"].is_string() || e["name"].get<std::string>().empty())
            return fail(error, where + ": \"name\" must be a non-empty text");
        m.name = e["name"].get<std::string>();
        // The upper limit is the largest 32-bit int, so the cast below cannot overflow. A price
        // such as 100.0 is refused too, as JSON reads it as a floating-point number.
        if (!e["price"].is_number_integer() || e["price"].get<long long>() < 0 ||
            e["price"].get<long long>() > 2147483647LL)
            return fail(error, where + ": \"price\" must be a whole number of coins from 0");
        m.price = static_cast<int>(e["price"].get<long long>());
        for (const Range& r : ranges) {
            const json& v = e[r.key];
            if (!v.is_number()) return fail(error, where + ": \"" + r.key + "\" must be a number");
            double f = v.get<double>();
            if (!(f > r.lo && f <= r.hi))
                return fail(error, where + ": \"" + r.key + "\" is " + v.dump() +
                                       ", must be above " + json(r.lo).dump() + " and at most " +
                                       json(r.hi).dump());
            m.tuning.*r.field = static_cast<float>(f);
        }
        // This compares two fields, so it has to wait until the range loop has filled both.
        if (m.tuning.maxReverseKmh > m.tuning.maxSpeedKmh)
            return fail(error, where + ": \"maxReverseKmh\" must not exceed \"maxSpeedKmh\"");
        if (!e["color"].is_string() || !parseColor(e["color"].get<std::string>(), m.color))
            return fail(error, where + ": \"color\" must be a colour written #RRGGBB");
        cat.models.push_back(std::move(m));
    }
    *out = std::move(cat);
    return true;
}

}  // namespace

// Keeps the order of `models`, so entry i is the price of vehicle i.
std::vector<int> VehicleCatalog::prices() const {
    std::vector<int> out;
    for (const VehicleModel& m : models) out.push_back(m.price);
    return out;
}

std::vector<std::string> VehicleCatalog::names() const {
    std::vector<std::string> out;
    for (const VehicleModel& m : models) out.push_back(m.name);
    return out;
}

// Checks text already in memory; fileLabel stands in for the path a file would have. The rules are
// the same as for loadVehicleCatalog, as both pass checkCatalog.
bool parseVehicleCatalog(const std::string& text, const std::string& fileLabel, VehicleCatalog* out,
                         std::string* error) {
    return json_reader::loadContentText(
        text, fileLabel,
        [out](const json& doc, std::string* why) { return checkCatalog(doc, out, why); }, error);
}

bool loadVehicleCatalog(const std::string& path, VehicleCatalog* out, std::string* error) {
    return json_reader::loadContent(
        path, [out](const json& doc, std::string* why) { return checkCatalog(doc, out, why); },
        error);
}
