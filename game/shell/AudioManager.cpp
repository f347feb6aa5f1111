#include "game/shell/AudioManager.hpp"

#include "engine/Audio.hpp"
#include "engine/Describe.hpp"
#include "engine/Prefs.hpp"
#include "engine/Runtime.hpp"
#include "game/shell/PrefKeys.hpp"

AudioManager* AudioManager::instance() {
    return firstInstance<AudioManager>();
}
void AudioManager::awake() {
    claimFirstInstance(this);
    // Leaving a level for the menu or after a crash mutes the scene being left; every scene's
    // sound player gives the sound back as its scene starts, or the menus would stay silent.
    rt().audio.setMasterVolume(1.0f);
}
void AudioManager::onDestroy() {
    releaseFirstInstance(this);
}

bool AudioManager::soundOn() {
    return rt().prefs().getFloat(PrefKeys::sound) == 1.0f;
}
bool AudioManager::musicOn() {
    return rt().prefs().getFloat(PrefKeys::music) == 1.0f;
}

void AudioManager::start() {
    CheckSettings();
    // The result jingle belongs to the result scene alone, and only with music on.
    if (rt().activeScene() != "GameOver" || !musicOn()) return;
    AudioSource* jingle = rt().prefs().getInt(PrefKeys::GameStatus) != 0 ? loseClip : winClip;
    if (jingle) jingle->play();
}

void AudioManager::describe(Describe& d) {
    d.field("soundAudioSource", soundAudioSource);
    d.field("musicAudioSource", musicAudioSource);
    d.field("winClip", winClip);
    d.field("loseClip", loseClip);
    d.op("BtnClickSound", [this] { BtnClickSound(); });
    d.op("CheckSettings", [this] { CheckSettings(); });
}

void AudioManager::BtnClickSound() {
    click(soundAudioSource);
}

void AudioManager::click(AudioSource* audio) {
    if (audio && soundOn()) audio->play();
}

void AudioManager::CheckSettings() {
    if (soundAudioSource) soundAudioSource->volume = soundOn() ? 1.0f : 0.0f;
    if (musicAudioSource) musicAudioSource->volume = musicOn() ? 1.0f : 0.0f;
}
