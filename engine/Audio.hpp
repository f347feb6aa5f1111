#pragma once
// Audio sources and the master volume. The engine keeps the state; an AudioSink (set by the window)
// makes the sound. Without a sink (headless, no device) everything stays silent and never fails.
#include <map>
#include <string>

#include "engine/Component.hpp"

class AudioSource;

class AudioSink {
  public:
    virtual ~AudioSink() = default;
    virtual void play(AudioSource& src) = 0;
    virtual void stop(AudioSource& src) = 0;
    virtual void update(AudioSource& /*src*/) {}
    virtual void setMasterVolume(float /*v*/) {}
};

class Audio {
  public:
    float masterVolume() const { return master_; }
    void setMasterVolume(float v);
    void setSink(AudioSink* s) { sink_ = s; }
    AudioSink* sink() const { return sink_; }
    // How often a clip was started since boot: lets tests hear what a player would.
    int playCount(const std::string& clip) const;
    void notePlayed(const std::string& clip) { ++plays_[clip]; }

  private:
    float master_ = 1.0f;
    AudioSink* sink_ = nullptr;
    std::map<std::string, int> plays_;
};

class AudioSource : public Component {
    PL_COMPONENT(AudioSource)
  public:
    std::string clip;
    float volume = 1.0f;
    float pitch = 1.0f;
    bool loop = false;
    bool mute = false;
    bool playOnAwake = false;
    void play();
    void playOneShot(const std::string& clipName);
    void stop();
    bool isPlaying() const { return playing_; }
    void onEnable() override;
    void onDisable() override;
    void describe(Describe& d) override;

  private:
    bool playing_ = false;
};
