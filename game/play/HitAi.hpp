#pragma once
// An object with a voice: it speaks once when hit, and again only after it has been switched off
// and on.
#include "engine/Component.hpp"
#include "game/play/HitSoundType.hpp"

class HitAi : public Component {
    PL_COMPONENT(HitAi)
  public:
    HitSoundType hitType = HitSoundType::male;
    bool trigger = false;  // the voice has played
    bool playOnStart = false;

    void start() override;
    void onDisable() override;
    void describe(Describe& d) override;
    void Hit();
};
