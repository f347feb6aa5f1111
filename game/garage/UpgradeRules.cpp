/*
 * Turns stored upgrade levels into key names, prices, texts and stat bar fills. The levels live in
 * Prefs under a key made from the vehicle id and the category's suffix, so storedLevel and
 * storeLevel must go through the same levelSuffix. barTargets reads levels through storedLevel,
 * and seedLevels writes the first ones through storeLevel.
 */
#include "game/garage/UpgradeRules.hpp"

#include "engine/Prefs.hpp"
#include "game/shell/PrefKeys.hpp"

namespace K = PrefKeys;

namespace UpgradeRules {

const char* levelSuffix(int category) {
    switch (category) {
        case Turbo:
            return K::CurrentTurboLevel;
        case Suspension:
            return K::CurrentSuspensionLevel;
        case Brake:
            return K::CurrentBrakeLevel;
        case Engine:
            return K::CurrentEngineLevel;
        default:
            // Nitro has no case of its own: it and any unknown category land on the nitro key.
            return K::CurrentNitroLevel;
    }
}

const char* title(int category) {
    static const char* const titles[kUpgradeCategories] = {"TURBO", "SUSPENSION", "BRAKE", "ENGINE",
                                                           "NOS"};
    // An out-of-range category shows "TURBO" instead of reading past the array.
    return titles[category >= 0 && category < kUpgradeCategories ? category : 0];
}

int storedLevel(Prefs& p, int id, int category) {
    return p.getInt(K::upgradeKey(id, levelSuffix(category)));
}

void storeLevel(Prefs& p, int id, int category, int level) {
    p.setInt(K::upgradeKey(id, levelSuffix(category)), level);
}

int nextPrice(int unitPrice, int level) {
    return unitPrice * (level + 1);
}

std::string ratioText(int level) {
    return std::to_string(level) + "/5";
}

std::string groupedThousands(long long value) {
    std::string digits = std::to_string(value < 0 ? -value : value);
    std::string out;
    int n = static_cast<int>(digits.size());
    for (int i = 0; i < n; ++i) {
        // A comma goes in where the digits left are a multiple of three: for 12500, n is 5 and the
        // comma comes before i = 2. The i > 0 test keeps "125" from becoming ",125".
        if (i > 0 && (n - i) % 3 == 0) out += ',';
        out += digits[i];
    }
    return value < 0 ? "-" + out : out;
}

void seedLevels(Prefs& p, int count) {
    // Seeding overwrites levels, so without this flag a later call would reset bought levels to 1.
    if (p.getInt(K::DefaultCustomizeValues) != 0) return;
    for (int i = 0; i < count; ++i)
        for (int c : {Engine, Brake, Turbo, Suspension, Nitro}) storeLevel(p, i, c, 1);
    p.setInt(K::DefaultCustomizeValues, 1);
}

Bars barTargets(Prefs& p, int id, const CarSpecs& spec) {
    auto share = [&](float base, int category) {
        // Each level fills a ninth of the room above the base: base 0.55 at level 2 gives 0.45 / 9
        // × 2 = 0.1.
        return (1.0f - base) / 9.0f * static_cast<float>(storedLevel(p, id, category));
    };
    Bars b;
    b.turbo = share(spec.turbo, Turbo) + spec.suspension;
    b.brake = share(spec.brake, Brake) + spec.turbo;
    b.engine = share(spec.engine, Engine) + spec.brake;
    b.suspension = share(spec.suspension, Suspension) + spec.suspension;
    return b;
}

std::string percentText(float fill) {
    return std::to_string(static_cast<int>(fill * 100.0f)) + " %";
}

}  // namespace UpgradeRules
