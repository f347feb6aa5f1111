/*
 * Guards the garage's vehicle list and upgrade data, along with the arithmetic the shop uses. The
 * shipped files must load as they are; the refusal tests then spoil one value in a copy, in memory
 * or in a temporary folder, and look for the file and the entry in the error. Names, prices, specs
 * and unit prices are parallel lists indexed by vehicle, which is why so many checks are about
 * equal length. The last test needs no files and works through prices, number text and upgrade
 * factors.
 */
#include "game/garage/GarageCatalogue.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>

#include "game/garage/UpgradeRules.hpp"

namespace fs = std::filesystem;

namespace {
const std::string kContent = std::string(PARKLINE_SOURCE_DIR) + "/content";

// Parses afresh on each call, so a caller may spoil its copy freely. A file that is missing or
// broken makes the parse throw, which fails the test.
nlohmann::json shipped(const std::string& file) {
    std::ifstream in(kContent + "/" + file);
    return nlohmann::json::parse(in);
}
}  // namespace

TEST(GarageCatalogue, ShippedContentHasElevenVehiclesPricedByClass) {
    GarageCatalogue c;
    std::string error;
    ASSERT_TRUE(loadGarageCatalogue(kContent, c, error)) << error;
    // An assertion, since the checks below call front() and index up to the count.
    ASSERT_EQ(c.count(), 11);
    EXPECT_EQ(c.names.front(), "Compact");
    EXPECT_EQ(c.names.back(), "City Bus");
    EXPECT_EQ(c.prices.front(), 0);
    // Starts at 1 to compare each vehicle with the one before. Prices must rise strictly, so two
    // vehicles at the same price fail, and only the first one is free.
    for (int i = 1; i < c.count(); ++i) EXPECT_GT(c.prices[i], c.prices[i - 1]) << i;
    EXPECT_EQ(c.carSpecs.size(), 11u);
    EXPECT_EQ(c.unitPrices.size(), 11u);
}

TEST(GarageCatalogue, BadUpgradeDataNamesTheFileAndTheEntry) {
    struct Case {
        const char* what;
        // A plain function pointer: the lambdas in the table may not capture anything.
        void (*spoil)(nlohmann::json&);
        const char* expect;
    };
    // Erasing one of 11 specs leaves 10 and repeating a unit price makes 12, so a list is caught
    // both short and long. The value cases go just outside their range, such as 1.5 where 1 is a
    // full bar.
    const Case cases[] = {
        {"a spec list one short", [](nlohmann::json& d) { d["carSpecs"].erase(3); },
         "\"carSpecs\" holds 10 entries, the vehicle list 11"},
        {"a price list one long",
         [](nlohmann::json& d) { d["unitPrices"].push_back(d["unitPrices"][0]); },
         "\"unitPrices\" holds 12 entries"},
        {"a spec above a full bar", [](nlohmann::json& d) { d["carSpecs"][4]["brake"] = 1.5; },
         "carSpecs[4]: \"brake\" is 1.5, must lie in 0..1"},
        {"a negative spec", [](nlohmann::json& d) { d["carSpecs"][0]["turbo"] = -0.1; },
         "carSpecs[0]: \"turbo\" is -0.1"},
        {"a negative unit price", [](nlohmann::json& d) { d["unitPrices"][2]["nitro"] = -5; },
         "unitPrices[2]: \"nitro\" must be a whole number of coins from 0"},
        {"an upgrade that changes the car too much",
         [](nlohmann::json& d) { d["levelFive"]["topSpeed"] = 0.35; },
         "levelFive: \"topSpeed\" is 0.35, must lie in 0..0.2"},
        {"a missing nitro", [](nlohmann::json& d) { d.erase("nitro"); },
         "needs a \"nitro\" object"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        nlohmann::json doc = shipped("upgrades.json");
        c.spoil(doc);
        UpgradeEffects fx;
        // Starts with one element so that two faults can be seen: a parser that clears the list
        // first would leave 0, one that fills it would leave another count.
        std::vector<CarSpecs> specs(1);
        std::vector<std::array<int, kUpgradeCategories>> prices;
        std::string error;
        EXPECT_FALSE(
            parseUpgradesText(doc.dump(), "content/upgrades.json", 11, fx, specs, prices, error));
        EXPECT_NE(error.find("content/upgrades.json"), std::string::npos) << error;
        EXPECT_NE(error.find(c.expect), std::string::npos) << error;
        EXPECT_EQ(specs.size(), 1u) << "nothing is taken from a bad file";
    }
}

TEST(GarageCatalogue, ListsThatDisagreeOrANegativePriceAreRefused) {
    // A vehicle list with a negative price never reaches the garage.
    fs::path dir = fs::temp_directory_path() / "parkline-garage-catalogue";
    // Clears what an aborted run may have left behind; copy_file fails when its target already
    // exists.
    fs::remove_all(dir);
    fs::create_directories(dir);
    // The upgrade file is a good one, so only the vehicle list can be the cause of the refusal.
    fs::copy_file(kContent + "/upgrades.json", dir / "upgrades.json");
    nlohmann::json vehicles = shipped("vehicles.json");
    vehicles["vehicles"][2]["price"] = -3000;
    // The unnamed stream is destroyed at the end of this statement, which flushes and closes the
    // file before it is loaded.
    std::ofstream(dir / "vehicles.json") << vehicles.dump(1);
    GarageCatalogue c;
    std::string error;
    EXPECT_FALSE(loadGarageCatalogue(dir.string(), c, error));
    EXPECT_NE(error.find("vehicles.json: vehicles[2] (\"Sedan\")"), std::string::npos) << error;
    EXPECT_EQ(c.count(), 0);

    ASSERT_TRUE(loadGarageCatalogue(kContent, c, error)) << error;
    // Spoils a copy and keeps c intact for the next case. Dropping one name gives 10 names against
    // 11 prices and 11 specs.
    GarageCatalogue names = c;
    names.names.pop_back();
    EXPECT_FALSE(checkGarageCatalogue(names, "garage", error));
    EXPECT_NE(error.find("differ in length (10 names, 11 prices, 11 specs)"), std::string::npos)
        << error;
    GarageCatalogue negative = c;
    negative.prices[5] = -1;
    EXPECT_FALSE(checkGarageCatalogue(negative, "garage", error));
    EXPECT_NE(error.find("vehicles[5] (\"SUV\"): the price must not be negative"),
              std::string::npos)
        << error;
    fs::remove_all(dir);
}

TEST(UpgradeRules, PricesLevelsAndText) {
    // unit price x (level + 1): a full category from 1 to 5 costs 14 units.
    int total = 0;
    // Levels 1 to 4 are the ones that can still be raised: 200 + 300 + 400 + 500 = 1400.
    for (int level = 1; level < 5; ++level) total += UpgradeRules::nextPrice(100, level);
    EXPECT_EQ(total, 1400);
    EXPECT_EQ(UpgradeRules::nextPrice(70, 1), 140);
    const struct {
        long long v;
        const char* text;
    } grouped[] = {{0, "0"},          {999, "999"},           {1000, "1,000"},
                   {12500, "12,500"}, {1234567, "1,234,567"}, {-4500, "-4,500"}};
    for (const auto& g : grouped) EXPECT_EQ(UpgradeRules::groupedThousands(g.v), g.text);
    // 62.5 percent is shown as 62, not 63.
    EXPECT_EQ(UpgradeRules::percentText(0.625f), "62 %");
    EXPECT_EQ(UpgradeRules::percentText(1.0f), "100 %");
    EXPECT_FLOAT_EQ(upgradeFactor(0.2f, 1), 1.0f);
    // The full gain is spread over the four steps from level 1 to level 5. Level 3 is two steps
    // up: 1 + 0.2 x 2 / 4 = 1.1.
    EXPECT_FLOAT_EQ(upgradeFactor(0.2f, 3), 1.1f);
    EXPECT_FLOAT_EQ(upgradeFactor(0.2f, 5), 1.2f);
    EXPECT_FLOAT_EQ(upgradeFactor(0.2f, 9), 1.2f) << "a level past 5 is held to 5";
    EXPECT_FLOAT_EQ(upgradeFactor(0.2f, 0), 1.0f) << "an unseeded level counts as 1";
}
