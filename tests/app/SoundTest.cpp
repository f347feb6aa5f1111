/*
 * Checks the naming and generation of sound samples as plain function calls, then the device side
 * through a Runtime. In the device tests a Sound is attached as the sink of rt.audio, and
 * AudioSource components on objects make the requests. SDL_AUDIODRIVER picks the device, so it is
 * set before the Sound is constructed. The last test reads the clip names out of a garage
 * component and synthesizes each of them.
 */
#include "app/Sound.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <set>
#include <string>
#include <vector>

#include "engine/Describe.hpp"
#include "engine/Runtime.hpp"
#include "game/garage/VehicleSelectionAudioManager.hpp"

TEST(SoundTest, SceneClipNamesFindTheirGeneratedSounds) {
    // Several names may share one sound, and an empty or unmatched name gives None rather than a
    // default sound.
    struct Case {
        const char* clip;
        Sound::Clip sound;
    } cases[] = {{"ButtonClick", Sound::Clip::Click},
                 {"btnSound", Sound::Clip::Click},
                 {"EngineLoop", Sound::Clip::Engine},
                 {"carHit", Sound::Clip::Hit},
                 {"Crash", Sound::Clip::Hit},
                 {"checkpoint", Sound::Clip::Checkpoint},
                 {"coinCollect", Sound::Clip::Checkpoint},
                 {"winClip", Sound::Clip::Win},
                 {"LevelComplete", Sound::Clip::Win},
                 {"loseClip", Sound::Clip::Lose},
                 {"levelFail", Sound::Clip::Lose},
                 {"", Sound::Clip::None},
                 {"backgroundMusic", Sound::Clip::None}};
    for (const Case& c : cases) EXPECT_EQ(Sound::clipFor(c.clip), c.sound) << c.clip;
}

TEST(SoundTest, GeneratedClipsAreAudibleAndDoNotClip) {
    size_t clickLen = 0, winLen = 0;
    for (Sound::Clip c : {Sound::Clip::Click, Sound::Clip::Hit, Sound::Clip::Checkpoint,
                          Sound::Clip::Win, Sound::Clip::Lose}) {
        auto pcm = Sound::synthesize(c);
        ASSERT_FALSE(pcm.empty());
        int peak = 0;
        // Widened to int first: the lowest sample, -32768, has the magnitude 32768, which an
        // int16_t cannot hold.
        for (int16_t s : pcm) peak = std::max(peak, std::abs(static_cast<int>(s)));
        EXPECT_GT(peak, 8000) << static_cast<int>(c);
        // The limit works out at 29817.97, so a peak of 29817 passes and 29818 fails.
        EXPECT_LE(peak, 32767 * 0.91) << "headroom left";
        if (c == Sound::Clip::Click) clickLen = pcm.size();
        if (c == Sound::Clip::Win) winLen = pcm.size();
    }
    EXPECT_LT(clickLen, Sound::kRate / 10u) << "a click is short";
    EXPECT_GT(winLen, Sound::kRate / 2u) << "a jingle is not";
    EXPECT_TRUE(Sound::synthesize(Sound::Clip::Engine).empty()) << "the engine is made live";
}

TEST(SoundTest, EngineToneRisesWithSpeedInEitherDirection) {
    EXPECT_LT(Sound::engineFrequency(0), Sound::engineFrequency(30));
    EXPECT_LT(Sound::engineFrequency(30), Sound::engineFrequency(90));
    EXPECT_EQ(Sound::engineFrequency(-20), Sound::engineFrequency(20));
    // Exact equality: the cap is reached at 120 or below, and above 30 since 90 still sounds
    // higher than 30.
    EXPECT_EQ(Sound::engineFrequency(500), Sound::engineFrequency(120)) << "capped";
}

TEST(SoundTest, WithoutAnAudioDeviceEverythingStaysSilent) {
    setenv("SDL_AUDIODRIVER", "no-such-audio", 1);
    Runtime rt;
    Sound sound;
    EXPECT_FALSE(sound.available());
    EXPECT_FALSE(sound.problem().empty());
    rt.audio.setSink(&sound);
    auto* src = rt.create("clicker")->add<AudioSource>();
    src->clip = "ButtonClick";
    src->play();
    src->stop();
    sound.frame(rt);
    // The sink is a raw pointer to a local that is destroyed before rt, so it is detached while
    // both still exist.
    rt.audio.setSink(nullptr);
    // The count is kept by rt.audio, not by the sink, and stop() does not take the play back.
    EXPECT_EQ(rt.audio.playCount("ButtonClick"), 1) << "the game still knows it asked";
}

TEST(SoundTest, OnTheDummyDevicePlayingAndStoppingIsSafe) {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    Runtime rt;
    {
        Sound sound;
        ASSERT_TRUE(sound.available()) << sound.problem();
        rt.audio.setSink(&sound);
        Object* o = rt.create("music");
        auto* loop = o->add<AudioSource>();
        loop->clip = "winClip";
        // Looping keeps this source playing until its object is destroyed below.
        loop->loop = true;
        loop->play();
        auto* once = o->add<AudioSource>();
        once->playOneShot("carHit");
        sound.setMasterVolume(0.5f);
        sound.frame(rt);
        rt.destroyImmediate(o);  // a source that goes while playing is forgotten
        // A further frame after the destruction, where a leftover pointer to either source would
        // be used.
        sound.frame(rt);
        rt.audio.setSink(nullptr);
    }
    SUCCEED();
}

TEST(SoundTest, EveryGarageActionHasItsOwnSound) {
    Runtime rt;
    Object* o = rt.create("VehicleSelectionAudioManager");
    auto* audio = o->add<VehicleSelectionAudioManager>();
    audio->useGarageClips();
    const auto& known = Sound::garageClipNames();
    std::set<std::string> clips;
    std::set<std::vector<int16_t>> sounds;
    Describe d = describeOf(*audio);
    for (const Describe::Field& f : d.fields) {
        if (f.kind != Describe::Kind::String) continue;
        // The cast holds only because the kind was checked above; ptr leads to the component's own
        // string.
        const std::string& clip = *static_cast<std::string*>(f.ptr);
        SCOPED_TRACE(f.name + " = " + clip);
        EXPECT_NE(std::find(known.begin(), known.end(), clip), known.end());
        std::vector<int16_t> pcm = Sound::synthesizeGarage(clip);
        EXPECT_GT(pcm.size(), 1000u);
        clips.insert(clip);
        sounds.insert(pcm);
    }
    EXPECT_EQ(clips.size(), 20u);
    // The set compares whole sample vectors, so two clips with identical samples would count once
    // and leave 19.
    EXPECT_EQ(sounds.size(), 20u) << "no two actions sound alike";
    EXPECT_TRUE(Sound::synthesizeGarage("garage.nothing").empty());
}
