#pragma once
// The level's voices for hits and the checkpoint chime. Each kind of voice walks through its own
// list of clips, one clip per hit, and starts over after the last.
#include <string>
#include <vector>

#include "engine/Component.hpp"
#include "game/play/HitSoundType.hpp"

class AudioSource;

class EnvHitSoundManager : public Component {
    PL_COMPONENT(EnvHitSoundManager)
  public:
    static EnvHitSoundManager* instance();

    std::vector<std::string> maleHitSoundClips, femaleHitSoundClips, busHitSoundClips,
        carPeopleHitSoundClips;
    AudioSource* male_Hit_AudioSource = nullptr;
    AudioSource* female_Hit_AudioSource = nullptr;
    AudioSource* bus_Hit_AudioSource = nullptr;
    AudioSource* carPeople_Hit_AudioSource = nullptr;
    AudioSource* checkpoint_AudioSource = nullptr;
    int maleHit = 0, femaleHit = 0, BusHit = 0, carPeopleHit = 0;

    void awake() override;
    void onDestroy() override;
    void describe(Describe& d) override;

    void CarHit(HitSoundType type);
    void CheckPointTrigger();
};
