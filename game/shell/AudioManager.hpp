#pragma once
// Sounds of the whole game: the button click, the music, the result scene's win and lose clips.
// The stored switches decide: "sound" 1.0 lets clicks through, "music" 1.0 lets music through;
// any other value silences them.
#include "engine/Component.hpp"

class AudioSource;

class AudioManager : public Component {
    PL_COMPONENT(AudioManager)
  public:
    static AudioManager* instance();

    AudioSource* soundAudioSource = nullptr;
    AudioSource* musicAudioSource = nullptr;
    AudioSource* winClip = nullptr;
    AudioSource* loseClip = nullptr;

    void awake() override;
    void start() override;
    void onDestroy() override;
    void describe(Describe& d) override;

    void BtnClickSound();
    void click(AudioSource* audio);
    void CheckSettings();

    static bool soundOn();
    static bool musicOn();
};
