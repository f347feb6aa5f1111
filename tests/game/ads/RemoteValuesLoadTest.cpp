/*
 * Checks how JSON text is laid over a RemoteValuesLoad record. overwriteFromJson() merges the
 * members it recognises into the current values, or fails with a message and leaves the record as
 * it was. The built-in document serves as the baseline: one test reads it field by field, the
 * others start from builtIn() and look at what a further text changed.
 */
#include "game/ads/RemoteValuesLoad.hpp"

#include <gtest/gtest.h>

namespace {

TEST(RemoteValuesLoad, BuiltInDocumentHasTheShippedValues) {
    // This record starts default-constructed and gets its values by parsing the document, whereas
    // the tests below start from builtIn().
    RemoteValuesLoad r;
    std::string error;
    ASSERT_TRUE(r.overwriteFromJson(RemoteValuesLoad::builtInDocument(), &error)) << error;
    EXPECT_EQ(r.AdIds.AdmobIds.AdmobBannerId1, "0001");
    EXPECT_EQ(r.AdIds.AdmobIds.AdmobIntersitialId3, "0009");
    EXPECT_EQ(r.AdIds.AdmobIds.AdmobRewardedId1, "00010");
    EXPECT_EQ(r.AdIds.AdmobIds.AdmobAppOpenId, "00013");
    EXPECT_EQ(r.AdIds.MaxIds.MaxBannerId, "00017");
    EXPECT_EQ(r.AdIds.MaxIds.MaxMRecId, "00020");
    EXPECT_TRUE(r.AppOpen.PrivacyPolicy_AppOpen.AdStatus);
    EXPECT_EQ(r.AppOpen.PrivacyPolicy_AppOpen.AdType, "Admob");
    EXPECT_EQ(r.Banner.PauseMenu_Banner.AdType, "MAX");
    EXPECT_EQ(r.Banner.PauseMenu_Banner.AdSize, "Banner");
    EXPECT_EQ(r.Banner.PauseMenu_Banner.BannerPosition, "TopLeft");
    EXPECT_EQ(r.SquareBanner.ExitPanel_SquareBanner.AdType, "Admob");
    EXPECT_EQ(r.SquareBanner.Gameplay_SquareBanner.AdType, "MAX");
    EXPECT_EQ(r.Interstitial.GameOverScreen_Interstitial.AdType, "MAX");
    EXPECT_TRUE(r.Rewarded.Revive_Rewarded.AdStatus);
    EXPECT_EQ(r.AutoAd_Interstitial.AdType, "Admob");
    EXPECT_EQ(r.AutoAd_Interstitial.AdShowTime, 60.0f);
    EXPECT_TRUE(r.Other_Varibles.Check_Device_Internet);
    EXPECT_EQ(r.Other_Varibles.Random_AdsTimer, 35.0f);
    // The document spells its keys as the game always has.
    for (const char* key : {"\"Other_Varibles\"", "\"SqaureBannerPosition\"",
                            "\"Back_LevelToMode_Interstitial\"", "\"AdmobIntersitialId1\""})
        EXPECT_NE(RemoteValuesLoad::builtInDocument().find(key), std::string::npos) << key;
}

TEST(RemoteValuesLoad, OnlyTheMembersInTheTextChange) {
    RemoteValuesLoad r = RemoteValuesLoad::builtIn();
    std::string error;
    // Unknown names are skipped at both levels, Nonsense_Banner inside a known group and
    // NotAMember at the top, and the call still succeeds.
    ASSERT_TRUE(r.overwriteFromJson(R"({"Banner": {"GamePlay_Banner": {"AdStatus": false,
        "AdType": "Admob", "AdSize": "Smart", "BannerPosition": "BottomLeft"},
        "Nonsense_Banner": {"AdStatus": true}}, "NotAMember": 5})",
                                    &error))
        << error;
    EXPECT_FALSE(r.Banner.GamePlay_Banner.AdStatus);
    EXPECT_EQ(r.Banner.GamePlay_Banner.AdSize, "Smart");
    EXPECT_TRUE(r.Banner.PauseMenu_Banner.AdStatus);  // other banners keep theirs
    EXPECT_EQ(r.SquareBanner.ExitPanel_SquareBanner.AdType, "Admob");
    EXPECT_EQ(r.AdIds.AdmobIds.AdmobBannerId1, "0001");
    EXPECT_EQ(r.AutoAd_Interstitial.AdShowTime, 60.0f);

    // A record given in part keeps the fields the text leaves out.
    ASSERT_TRUE(
        r.overwriteFromJson(R"({"Banner": {"GamePlay_Banner": {"AdStatus": true}}})", &error));
    EXPECT_TRUE(r.Banner.GamePlay_Banner.AdStatus);
    // "Admob" came from the first text, so the second merge worked on the record's current state
    // and did not go back to the built-in values.
    EXPECT_EQ(r.Banner.GamePlay_Banner.AdType, "Admob");
}

TEST(RemoteValuesLoad, BadTextChangesNothing) {
    // Each case pairs a text with a fragment its error must contain. A value of the wrong type is
    // reported by its dotted path, text that cannot be parsed by the word JSON, and a top level
    // that is an array by the word object.
    struct Case {
        const char* text;
        const char* mentions;
    } cases[] = {
        {R"({"Banner": {"GamePlay_Banner": {"AdStatus": "yes"}}})",
         "Banner.GamePlay_Banner.AdStatus"},
        // The wrong value comes after a good one: the good one must not stay applied.
        {R"({"AdIds": {"MaxIds": {"MaxBannerId": "NEW"}}, "Other_Varibles": {"Random_AdsTimer": "35"}})",
         "Other_Varibles.Random_AdsTimer"},
        {R"({"Interstitial": []})", "Interstitial"},
        {R"({"AutoAd_Interstitial": {"AdShowTime": null}})", "AdShowTime"},
        {"<html><body>Server error</body></html>", "JSON"},
        {R"({"Banner": {"GamePlay_Banner": )", "JSON"},
        {"[1, 2]", "object"},
    };
    for (const auto& c : cases) {
        // A fresh record for each case keeps a partial change made by one text from hiding in, or
        // spoiling, the next.
        RemoteValuesLoad r = RemoteValuesLoad::builtIn();
        std::string error;
        EXPECT_FALSE(r.overwriteFromJson(c.text, &error)) << c.text;
        EXPECT_NE(error.find(c.mentions), std::string::npos) << error;
        // Comparing the serialised text covers every field that toJson() writes at once. It relies
        // on toJson() reproducing the built-in document exactly, so the two must keep the same key
        // order and number format.
        EXPECT_EQ(r.toJson(), RemoteValuesLoad::builtInDocument()) << c.text;
    }
}

}  // namespace
