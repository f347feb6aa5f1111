/*
 * Tracks play state and counts starts per clip, passing sound on to the sink only if one is set;
 * the count comes first, so muted and headless plays are counted too.
 */
#include "engine/Audio.hpp"

#include "engine/Describe.hpp"
#include "engine/Runtime.hpp"

void Audio::setMasterVolume(float v) {
    master_ = v < 0 ? 0 : (v > 1 ? 1 : v);
    if (sink_) sink_->setMasterVolume(master_);
}

int Audio::playCount(const std::string& clip) const {
    auto it = plays_.find(clip);
    return it == plays_.end() ? 0 : it->second;
}

void AudioSource::play() {
    playing_ = true;
    auto& a = rt().audio;
    a.notePlayed(clip);
    if (a.sink() && !mute) a.sink()->play(*this);
}

void AudioSource::playOneShot(const std::string& clipName) {
    auto& a = rt().audio;
    a.notePlayed(clipName);
    if (a.sink() && !mute) {
        // The sink receives only the source, so clip carries the one-shot's name during the call
        // and is then restored; playing_ stays as it was.
        std::string keep = clip;
        clip = clipName;
        a.sink()->play(*this);
        clip = keep;
    }
}

void AudioSource::stop() {
    playing_ = false;
    if (auto* s = rt().audio.sink()) s->stop(*this);
}

void AudioSource::onEnable() {
    if (playOnAwake) play();
}

void AudioSource::onDisable() {
    if (playing_) stop();
}

void AudioSource::describe(Describe& d) {
    d.field("clip", clip);
    d.field("volume", volume);
    d.field("mute", mute);
    d.field("loop", loop);
}
