#include "services/Settings.hpp"

#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <mutex>
#include <set>

#include <spdlog/spdlog.h>
#include <nlohmann/json.hpp>

#include "services/JsonReader.hpp"

namespace {

using Value = Settings::Value;

Value S(const char* s) {
    return Value(std::string(s));
}
Value N(double n) {
    return Value(n);
}
Value B(bool b) {
    return Value(b);
}

struct Entry {
    std::string key;
    Value value;
};

// The one table of built-in settings. Adding a setting is one line here.
const std::vector<Entry>& table() {
    static const std::vector<Entry> entries = [] {
        std::vector<Entry> t = {
            {"privacyPolicyUrl", S("https://parkline.example.com/privacy-policy")},
            {"termsUrl", S("https://parkline.example.com/terms")},
            // A desktop game has no phone store: the listing and the rating page are web pages
            // the desktop's browser opens.
            {"storeWebPrefix", S("https://parkline.example.com/get?id=")},
            {"storeAppPrefix", S("https://parkline.example.com/rate?id=")},
            {"developerPageUrl", S("https://parkline.example.com/games")},
            {"packageId", S("com.parkline.drivingschool")},
            // Empty: no remote configuration, the game runs on its built-in ad configuration.
            {"remoteConfigUrl", S("")},
            {"remoteConfigTimeoutSeconds", N(3)},
            {"adSimA.latencySeconds", N(0.5)},
            {"adSimB.latencySeconds", N(0.5)},
            // What a simulated ad pays: network A in micro-units, network B as a revenue.
            {"adSimA.paidMicros", N(1250)},
            {"adSimA.currency", S("USD")},
            {"adSimB.revenue", N(0.00125)},
            {"adSimB.networkName", S("SimulatedNetwork")},
            // How long a full-screen ad runs in the window before it counts as watched.
            {"adOverlay.videoSeconds", N(5)},
            // How often full-screen ads the player did not ask for may come: "full" every one
            // the game asks for, "light" under the caps below, "off" none and no banners
            // (rewarded videos stay the player's choice in every mode). Empty: "light" in the
            // window, "full" for headless scripts.
            {"ads", S("")},
            {"ads.interstitialGapSeconds", N(180)},  // light: at most one this often
            {"ads.clickQuietSeconds", N(0.5)},       // light: none this soon after a click
            {"ads.movingKmh", N(1)},                 // light: none while the car goes faster
            // Network A's published test identifiers, used when the game runs with test ads.
            {"adNetworkA.testBannerId", S("test-banner")},
            {"adNetworkA.testInterstitialId", S("test-interstitial")},
            {"adNetworkA.testRewardedId", S("test-rewarded")},
            {"adNetworkA.testAppOpenId", S("test-appopen")},
            {"adNetworkA.testDeviceId", S("")},
            {"adNetworkA.keyword", S("driving")},
            {"adNetworkB.sdkKey", S("")},
            // The names the attribution service knows each ad platform by.
            {"adNetworkA.platformName", S("admob")},
            {"adNetworkB.platformName", S("max")},
            {"deviceMemNeeded", N(2048)},
            // Empty: analytics files go to the data folder.
            {"analyticsDir", S("")},
        };
        for (const std::string& f : Settings::adFormats()) {
            t.push_back({"adSimA.fill." + f, B(true)});
            t.push_back({"adSimB.fill." + f, B(true)});
        }
        return t;
    }();
    return entries;
}

const char* typeName(const Value& v) {
    switch (v.index()) {
        case 0:
            return "a switch (true/false)";
        case 1:
            return "a number";
        default:
            return "a text";
    }
}

// Warn once per key and kind of misuse, so a bad read inside a frame loop does not flood the log.
void warnOnce(const std::string& key, const char* what) {
    static std::mutex m;
    static std::set<std::string> warned;
    std::lock_guard lock(m);
    if (warned.insert(key + '\n' + what).second)
        spdlog::warn("[settings] read of \"{}\": {}", key, what);
}

void flatten(const nlohmann::json& j, const std::string& prefix,
             std::vector<std::pair<std::string, const nlohmann::json*>>& out) {
    for (auto it = j.begin(); it != j.end(); ++it) {
        std::string key = prefix.empty() ? it.key() : prefix + "." + it.key();
        if (it->is_object() && Settings::defaultValue(key) == nullptr)
            flatten(*it, key, out);
        else
            out.emplace_back(key, &*it);
    }
}

std::string envOr(const char* name) {
    const char* v = std::getenv(name);
    return (v && *v == '/') ? std::string(v) : std::string();
}

std::string homeDir() {
    const char* h = std::getenv("HOME");
    return (h && *h) ? std::string(h) : std::string(".");
}

}  // namespace

const std::vector<std::string>& Settings::adFormats() {
    static const std::vector<std::string> formats = {"banner", "square", "interstitial", "rewarded",
                                                     "appopen"};
    return formats;
}

Settings::Settings() {
    for (const Entry& e : table()) values_[e.key] = e.value;
}

const Settings::Value* Settings::defaultValue(const std::string& key) {
    for (const Entry& e : table())
        if (e.key == key) return &e.value;
    return nullptr;
}

std::vector<std::string> Settings::keys() {
    std::vector<std::string> out;
    for (const Entry& e : table()) out.push_back(e.key);
    return out;
}

bool Settings::assign(const std::string& key, const Value& value, const std::string& origin) {
    const Value* def = defaultValue(key);
    if (!def) {
        spdlog::warn("[settings] {}: unknown setting \"{}\" ignored", origin, key);
        return false;
    }
    if (def->index() != value.index()) {
        spdlog::error("[settings] {}: \"{}\" must be {}, got {}; keeping the default", origin, key,
                      typeName(*def), typeName(value));
        return false;
    }
    values_[key] = value;
    return true;
}

bool Settings::loadFile(const std::string& path) {
    std::error_code ec;
    if (!std::filesystem::exists(path, ec) && !std::filesystem::is_symlink(path, ec)) {
        spdlog::info("[settings] no settings file at {}; using the built-in settings", path);
        return true;
    }
    std::string text, why;
    if (!json_reader::readText(path, &text, &why)) {
        spdlog::error("[settings] {} {}; using the built-in settings", path, why);
        return false;
    }
    return loadText(text, path);
}

bool Settings::loadText(const std::string& text, const std::string& origin) {
    nlohmann::json doc;
    std::string why;
    if (!json_reader::parse(text, &doc, &why)) {
        spdlog::error("[settings] {}: {}; using the built-in settings", origin, why);
        return false;
    }
    if (!doc.is_object()) {
        spdlog::error("[settings] {} must hold a JSON object; using the built-in settings", origin);
        return false;
    }
    std::vector<std::pair<std::string, const nlohmann::json*>> items;
    flatten(doc, "", items);
    bool allGood = true;
    for (const auto& [key, j] : items) {
        Value v;
        if (j->is_boolean())
            v = j->get<bool>();
        else if (j->is_number())
            v = j->get<double>();
        else if (j->is_string())
            v = j->get<std::string>();
        else {
            const Value* def = defaultValue(key);
            spdlog::error("[settings] {}: \"{}\" must be {}; keeping the default", origin, key,
                          def ? typeName(*def) : "a switch, number or text");
            allGood = false;
            continue;
        }
        allGood = assign(key, v, origin) && allGood;
    }
    return allGood;
}

bool Settings::set(const std::string& key, const std::string& text) {
    const Value* def = defaultValue(key);
    const std::string origin = "--set " + key;
    if (!def) {
        spdlog::error("[settings] {}: unknown setting", origin);
        return false;
    }
    switch (def->index()) {
        case 0: {
            if (text == "true" || text == "1" || text == "on" || text == "yes")
                return assign(key, B(true), origin);
            if (text == "false" || text == "0" || text == "off" || text == "no")
                return assign(key, B(false), origin);
            break;
        }
        case 1: {
            if (text.empty()) break;
            errno = 0;
            char* end = nullptr;
            double d = std::strtod(text.c_str(), &end);
            if (errno == 0 && end && *end == '\0' && std::isfinite(d))
                return assign(key, N(d), origin);
            break;
        }
        default:
            return assign(key, Value(text), origin);
    }
    spdlog::error("[settings] {}: \"{}\" is not {}; keeping the current value", origin, text,
                  typeName(*def));
    return false;
}

bool Settings::setFromArgument(const std::string& arg) {
    auto eq = arg.find('=');
    if (eq == std::string::npos || eq == 0) {
        spdlog::error("[settings] --set \"{}\": expected key=value", arg);
        return false;
    }
    return set(arg.substr(0, eq), arg.substr(eq + 1));
}

bool Settings::has(const std::string& key) const {
    return values_.count(key) != 0;
}

std::string Settings::getString(const std::string& key) const {
    auto it = values_.find(key);
    if (it == values_.end()) return warnOnce(key, "unknown setting"), std::string();
    if (auto* s = std::get_if<std::string>(&it->second)) return *s;
    warnOnce(key, "not a text");
    return {};
}

double Settings::getNumber(const std::string& key) const {
    auto it = values_.find(key);
    if (it == values_.end()) return warnOnce(key, "unknown setting"), 0.0;
    if (auto* d = std::get_if<double>(&it->second)) return *d;
    warnOnce(key, "not a number");
    return 0.0;
}

int Settings::getInt(const std::string& key) const {
    double d = getNumber(key);
    if (d > 2147483647.0) return 2147483647;
    if (d < -2147483648.0) return -2147483647 - 1;
    return static_cast<int>(d);
}

bool Settings::getBool(const std::string& key) const {
    auto it = values_.find(key);
    if (it == values_.end()) return warnOnce(key, "unknown setting"), false;
    if (auto* b = std::get_if<bool>(&it->second)) return *b;
    warnOnce(key, "not a switch");
    return false;
}

std::string Settings::configDir() {
    std::string base = envOr("XDG_CONFIG_HOME");
    if (base.empty()) base = homeDir() + "/.config";
    return base + "/parkline";
}

std::string Settings::defaultFilePath() {
    return configDir() + "/settings.json";
}

std::string Settings::dataDir() {
    std::string base = envOr("XDG_DATA_HOME");
    if (base.empty()) base = homeDir() + "/.local/share";
    return base + "/parkline";
}
