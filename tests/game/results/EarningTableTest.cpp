/*
 * Checks that the table of level earnings is read exactly or refused as a whole. Broken documents
 * are built in memory by changing one thing in a valid one, then parsed, and the error must name
 * the place of the fault. The same rules are then followed outward, from the parser to the loader
 * that takes a path and to the registration of the result scene, which takes a content directory
 * and must fail with the table.
 */
#include "game/results/EarningTable.hpp"

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/Runtime.hpp"
#include "scenes/SceneList.hpp"
#include "tests/FreshTempDir.hpp"

namespace {

// Writes one record in the order three, two, one star. The values go in unchecked, so a negative
// number makes a bad record.
std::string row(int three, int two, int one) {
    return "{\"threeStarEarning\":" + std::to_string(three) +
           ",\"twoStarEarning\":" + std::to_string(two) +
           ",\"oneStarEarning\":" + std::to_string(one) + "}";
}

// Builds a table whose rows follow the same formula as the shipped file, for example 300, 230 and
// 70 for row 2. The row at badAt is replaced by badRow, and the default of -1 matches no row. tail
// is inserted among the top-level fields, so it must bring its own leading comma.
std::string document(int rows, const std::string& badRow = "", int badAt = -1,
                     const std::string& tail = "") {
    std::string s =
        "{\"coinTickingSpeed\":2000,\"offeredVehicle\":{\"selectedCarNo\":6,"
        "\"AdTimes\":3,\"AdCounter\":0},\"watchVideoCount\":3" +
        tail + ",\"gameEarning\":[";
    for (int i = 0; i < rows; ++i) {
        if (i) s += ",";
        s += i == badAt ? badRow : row(200 + 50 * i, 150 + 40 * i, 50 + 10 * i);
    }
    return s + "]}";
}

}  // namespace

TEST(EarningTable, TheShippedFileHoldsTheLevelTable) {
    EarningTable t;
    std::string err;
    ASSERT_TRUE(
        loadEarningTable(std::string(PARKLINE_SOURCE_DIR) + "/content/earnings.json", &t, &err))
        << err;
    ASSERT_EQ(t.gameEarning.size(), 25u);
    // Three linear steps per level: from 200, 150 and 50 at index 0 to 1400, 1110 and 290 at index
    // 24.
    for (int i = 0; i < 25; ++i) {
        EXPECT_EQ(t.gameEarning[i].threeStarEarning, 200 + 50 * i);
        EXPECT_EQ(t.gameEarning[i].twoStarEarning, 150 + 40 * i);
        EXPECT_EQ(t.gameEarning[i].oneStarEarning, 50 + 10 * i);
    }
    EXPECT_EQ(t.coinTickingSpeed, 2000);
    EXPECT_EQ(t.selectedCarNo, 6);
    EXPECT_EQ(t.AdTimes, 3);
    EXPECT_EQ(t.AdCounter, 0);
    EXPECT_EQ(t.watchVideoCount, 3.0f);
}

TEST(EarningTable, BadDataIsRefusedNamingFileAndEntry) {
    struct Case {
        std::string text;
        std::string mentions;
    } cases[] = {
        {document(24), "earnings.json: gameEarning: needs 25 records"},
        {document(25, row(200, 150, -5), 7),
         "earnings.json: gameEarning[7].oneStarEarning: must not be negative"},
        {document(25, "{\"threeStarEarning\":\"lots\",\"twoStarEarning\":1,\"oneStarEarning\":1}",
                  3),
         "gameEarning[3].threeStarEarning: must be a whole number"},
        {document(25, "{\"threeStarEarning\":1,\"oneStarEarning\":1}", 0),
         "gameEarning[0].twoStarEarning: missing"},
        {document(25, "{\"threeStarEarning\":1.5,\"twoStarEarning\":1,\"oneStarEarning\":1}", 2),
         "gameEarning[2].threeStarEarning: must be a whole number"},
        {document(25, "[]", 4), "gameEarning[4]: must be a record"},
        {"{\"gameEarning\": [", "earnings.json: gameEarning[0]: not valid JSON"},
        // Too large for a double: refused with its place, never thrown.
        {document(25, "{\"threeStarEarning\":1e400,\"twoStarEarning\":1,\"oneStarEarning\":1}", 0),
         "earnings.json: gameEarning[0].threeStarEarning: number overflow parsing '1e400'"},
        {"[1,2]", "document: must be a JSON object"},
        {"{\"coinTickingSpeed\":2000}", "gameEarning: missing"},
    };
    for (const Case& c : cases) {
        EarningTable t;
        // A marker value. The documents built above carry 2000 ahead of the rows, so a parser that
        // stored fields while reading would overwrite the 77 before it met the bad row.
        t.coinTickingSpeed = 77;
        std::string err;
        EXPECT_FALSE(parseEarningTable(c.text, "content/earnings.json", &t, &err)) << c.mentions;
        EXPECT_NE(err.find(c.mentions), std::string::npos) << err;
        EXPECT_EQ(t.coinTickingSpeed, 77) << "a refused table leaves the old values";
        EXPECT_TRUE(t.gameEarning.empty());
    }
}

// All 25 rows are valid here, so a refusal can come only from the tuning fields. Several cases sit
// right at a limit: speed 0 where 1 is the least, vehicle 11 where 10 is the most, and an
// AdCounter of 3 that equals AdTimes.
TEST(EarningTable, BadTuningIsRefusedToo) {
    auto withTuning = [](const std::string& speed, const std::string& offer,
                         const std::string& videos) {
        std::string s = "{\"coinTickingSpeed\":" + speed + ",\"offeredVehicle\":" + offer +
                        ",\"watchVideoCount\":" + videos + ",\"gameEarning\":[";
        for (int i = 0; i < 25; ++i) s += (i ? "," : "") + row(1, 1, 1);
        return s + "]}";
    };
    const std::string okOffer = "{\"selectedCarNo\":6,\"AdTimes\":3,\"AdCounter\":0}";
    struct Case {
        std::string text, mentions;
    } cases[] = {
        {withTuning("0", okOffer, "3"), "coinTickingSpeed: must be from 1"},
        {withTuning("2000", "{\"selectedCarNo\":11,\"AdTimes\":3,\"AdCounter\":0}", "3"),
         "offeredVehicle.selectedCarNo: must be from 0 to 10"},
        {withTuning("2000", "{\"selectedCarNo\":6,\"AdTimes\":0,\"AdCounter\":0}", "3"),
         "offeredVehicle.AdTimes"},
        {withTuning("2000", "{\"selectedCarNo\":6,\"AdTimes\":3,\"AdCounter\":3}", "3"),
         "offeredVehicle.AdCounter: must be below AdTimes"},
        {withTuning("2000", okOffer, "-1"), "watchVideoCount"},
    };
    for (const Case& c : cases) {
        EarningTable t;
        std::string err;
        EXPECT_FALSE(parseEarningTable(c.text, "earnings.json", &t, &err)) << c.mentions;
        EXPECT_NE(err.find(c.mentions), std::string::npos) << err;
    }
}

TEST(EarningTable, AMissingFileIsAnError) {
    EarningTable t;
    std::string err;
    EXPECT_FALSE(loadEarningTable("/nonexistent/earnings.json", &t, &err));
    // The message must carry the path as it was passed in, since there is no entry to point at.
    EXPECT_NE(err.find("/nonexistent/earnings.json"), std::string::npos);
}

// The result scene refuses to register with a bad table, so the game stops with the message
// instead of paying from a broken table.
TEST(EarningTable, TheResultSceneIsNotBuiltFromABadFile) {
    namespace fs = std::filesystem;
    fs::path dir = freshTempDir("parkline-earnings");
    {
        // The inner block closes the stream, which flushes the file to disk before the
        // registration below reads it.
        std::ofstream out(dir / "earnings.json");
        out << document(25, row(200, 150, -1), 12);
    }
    Runtime rt;
    std::string err;
    EXPECT_FALSE(registerGameOverScene(rt, dir.string(), &err));
    EXPECT_NE(err.find((dir / "earnings.json").string()), std::string::npos) << err;
    EXPECT_NE(err.find("gameEarning[12].oneStarEarning"), std::string::npos) << err;
    // A refusal must leave no half-registered scene behind that could still be loaded.
    EXPECT_FALSE(rt.hasScene("GameOver"));
    // The checks above are EXPECT and not ASSERT, so the directory is removed even when one of
    // them fails.
    fs::remove_all(dir);

    // Emptied so that a message printed below belongs to the second attempt. The same Runtime is
    // used again on purpose: an earlier refusal must not block a later registration from good
    // data.
    err.clear();
    EXPECT_TRUE(registerGameOverScene(rt, std::string(PARKLINE_SOURCE_DIR) + "/content", &err))
        << err;
    EXPECT_TRUE(rt.hasScene("GameOver"));
}
