#pragma once
// The game's sounds, generated when the window opens (no sound files ship with the game) and
// played through SDL2_mixer. It is the engine's AudioSink, so AudioSource::play is heard. Without
// an audio device everything stays silent and nothing fails.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/Audio.hpp"

class Runtime;

class Sound : public AudioSink {
  public:
    enum class Clip { None, Click, Engine, Hit, Checkpoint, Win, Lose, Beep };
    static constexpr int kRate = 44100;

    Sound();  // opens the audio device, or notes why it could not
    ~Sound() override;
    Sound(const Sound&) = delete;
    Sound& operator=(const Sound&) = delete;

    bool available() const;
    const std::string& problem() const;

    // Which generated sound a scene's clip name stands for ("ButtonClick" → Click).
    static Clip clipFor(const std::string& clipName);
    // Mono samples of a one-shot clip (the engine tone is made live, not stored).
    static std::vector<int16_t> synthesize(Clip clip, int rate = kRate);

    // The garage's effect clips ("garage.turboUpgrade" ...), each a short figure of its own; an
    // unknown name gives no samples.
    static const std::vector<std::string>& garageClipNames();
    static std::vector<int16_t> synthesizeGarage(const std::string& clipName, int rate = kRate);

    void play(AudioSource& src) override;
    void stop(AudioSource& src) override;
    void update(AudioSource& src) override;
    void setMasterVolume(float v) override;

    // Once per frame: the engine tone follows the active vehicle (running engine, speed), and falls
    // silent while the game clock stands still.
    void frame(Runtime& rt);
    // Every sound off (the runtime they belonged to is going away).
    void haltAll();

    // Engine tone pitch for a speed, so tests can hear that it rises.
    static float engineFrequency(float speedKmh);

  private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};
