#pragma once
// A state player: plays a state by name, keeps bool parameters. States have optional lengths so a
// routine can wait for the end of a clip; the game never reads frames.
#include <map>
#include <string>

#include "engine/Component.hpp"
#include "engine/Math.hpp"

class Animator : public Component {
    PL_COMPONENT(Animator)
  public:
    std::map<std::string, float> stateLengths;  // seconds; absent = 1 s
    std::string currentState;
    float stateTime = 0;
    float speed = 1.0f;
    int playCount = 0;

    void play(const std::string& state);
    void setBool(const std::string& name, bool v) { bools_[name] = v; }
    bool getBool(const std::string& name) const;
    void setTrigger(const std::string& name) { bools_[name] = true; }
    bool isPlaying() const;
    void update() override;
    void describe(Describe& d) override;

  private:
    std::map<std::string, bool> bools_;
};

// A particle effect stand-in: the renderer draws a burst while it plays.
class ParticleEffect : public Component {
    PL_COMPONENT(ParticleEffect)
  public:
    Color color = Color::white();
    float duration = 1.0f;
    bool playing = false;
    float elapsed = 0;
    void play() {
        playing = true;
        elapsed = 0;
    }
    void stop() { playing = false; }
    void update() override;
};
