/*
 * Checks which clips are played under which stored settings, using the play counts that the
 * runtime's audio keeps per clip name. Two pairs of keys differ only in their first letter: sound
 * and music hold float volumes, while Sound and Music hold the pause menu's switches, where 1
 * means off. The tests pin down that clicks and jingles follow the volumes.
 */
#include "game/shell/AudioManager.hpp"

#include <gtest/gtest.h>

#include <string>

#include "engine/Audio.hpp"
#include "engine/Prefs.hpp"
#include "engine/Runtime.hpp"
#include "game/shell/PauseSettings.hpp"
#include "game/shell/PrefKeys.hpp"

namespace {

// Each source has a clip name of its own, so playCount can tell the sounds apart.
AudioManager* buildAudio(Runtime& rt) {
    Object* o = rt.create("AudioManager");
    auto* am = o->add<AudioManager>();
    auto source = [&](const char* name, const char* clip) {
        auto* s = rt.create(name, o)->add<AudioSource>();
        s->clip = clip;
        return s;
    };
    am->soundAudioSource = source("soundAudioSource", "click");
    am->musicAudioSource = source("musicAudioSource", "music");
    am->winClip = source("winClip", "win");
    am->loseClip = source("loseClip", "lose");
    return am;
}

// One row: the scene, the stored music volume, the outcome (0 won, 1 failed) and the expected
// plays of each jingle.
struct Jingle {
    const char* scene;
    float music;
    int gameStatus;
    int wins, losses;
};

TEST(AudioManager, ResultJinglePlaysOnlyInTheResultSceneWithMusicOn) {
    const Jingle cases[] = {
        {"GameOver", 1.0f, 0, 1, 0},  // won
        {"GameOver", 1.0f, 1, 0, 1},  // failed
        {"GameOver", 0.0f, 0, 0, 0},  // music saved off in the dialog
        {"GameOver", 0.5f, 1, 0, 0},  // only exactly 1.0 counts as on
        {"Beginner", 1.0f, 0, 0, 0},  // not the result scene
    };
    for (const Jingle& c : cases) {
        SCOPED_TRACE(std::string(c.scene) + " music " + std::to_string(c.music) + " status " +
                     std::to_string(c.gameStatus));
        // A new runtime per row keeps earlier plays out of the counts. The prefs are stored before
        // the scene loads, since the manager is built during loading.
        Runtime rt;
        rt.prefs().setFloat(PrefKeys::music, c.music);
        rt.prefs().setInt(PrefKeys::GameStatus, c.gameStatus);
        rt.registerScene(c.scene, [](Runtime& r) { buildAudio(r); });
        rt.loadSceneNow(c.scene);
        rt.frame(1.0f / 60);
        EXPECT_EQ(rt.audio.playCount("win"), c.wins);
        EXPECT_EQ(rt.audio.playCount("lose"), c.losses);
    }
}

TEST(AudioManager, ClicksFollowTheEffectsVolumeNotThePauseToggle) {
    Runtime rt;
    AudioManager* am = buildAudio(rt);
    rt.prefs().setFloat(PrefKeys::sound, 1.0f);
    rt.prefs().setInt(PrefKeys::Sound, 1);  // the pause menu's "off"
    am->BtnClickSound();
    EXPECT_EQ(rt.audio.playCount("click"), 1);
    am->CheckSettings();
    EXPECT_EQ(am->soundAudioSource->volume, 1.0f);

    rt.prefs().setFloat(PrefKeys::sound, 0.0f);
    am->BtnClickSound();
    // Volume 0 silences click() for other clips too, not just the button sound.
    am->click(am->winClip);
    EXPECT_EQ(rt.audio.playCount("click"), 1);
    EXPECT_EQ(rt.audio.playCount("win"), 0);
    am->CheckSettings();
    EXPECT_EQ(am->soundAudioSource->volume, 0.0f);
}

TEST(AudioManager, PauseSoundToggleKeepsClicksAudible) {
    Runtime rt;
    AudioManager* am = buildAudio(rt);
    rt.prefs().setFloat(PrefKeys::sound, 1.0f);
    rt.prefs().setFloat(PrefKeys::music, 1.0f);
    PauseSettings* ps = rt.create("PauseSettings")->add<PauseSettings>();
    ps->soundOff();
    ps->musicOff();
    EXPECT_EQ(rt.prefs().getInt(PrefKeys::Sound), 1);
    EXPECT_EQ(rt.prefs().getInt(PrefKeys::Music), 1);
    EXPECT_EQ(rt.prefs().getFloat(PrefKeys::sound), 1.0f);
    // Counted after the toggles, so a click they made themselves does not matter.
    int before = rt.audio.playCount("click");
    am->BtnClickSound();
    EXPECT_EQ(rt.audio.playCount("click"), before + 1);
    EXPECT_EQ(am->soundAudioSource->volume, 1.0f);
    EXPECT_EQ(am->musicAudioSource->volume, 1.0f);
}

}  // namespace
