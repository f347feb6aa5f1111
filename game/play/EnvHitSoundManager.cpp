/*
 * Plays the hit voices and the checkpoint chime through audio sources assigned from outside.
 * CarHit turns the hit type into a source, a clip list and a running index, then plays one clip
 * and steps the index, so the four voices rotate independently. The chime has no list and plays
 * whatever its source holds.
 */
#include "game/play/EnvHitSoundManager.hpp"

#include "engine/Audio.hpp"
#include "engine/Describe.hpp"
#include "engine/Runtime.hpp"

EnvHitSoundManager* EnvHitSoundManager::instance() {
    return firstInstance<EnvHitSoundManager>();
}
void EnvHitSoundManager::awake() {
    claimFirstInstance(this);
}
void EnvHitSoundManager::onDestroy() {
    releaseFirstInstance(this);
}

void EnvHitSoundManager::describe(Describe& d) {
    d.field("maleHit", maleHit);
    d.field("femaleHit", femaleHit);
    d.field("BusHit", BusHit);
    d.field("carPeopleHit", carPeopleHit);
    d.field("male_Hit_AudioSource", male_Hit_AudioSource);
    d.field("female_Hit_AudioSource", female_Hit_AudioSource);
    d.field("bus_Hit_AudioSource", bus_Hit_AudioSource);
    d.field("carPeople_Hit_AudioSource", carPeople_Hit_AudioSource);
    d.field("checkpoint_AudioSource", checkpoint_AudioSource);
    // The number is cast unchecked; one outside 0 to 3 reaches the default branch of CarHit and
    // plays nothing.
    d.opInt("CarHit", [this](int type) { CarHit(static_cast<HitSoundType>(type)); });
    d.op("CheckPointTrigger", [this] { CheckPointTrigger(); });
}

// The switch only selects pointers, so the code after it serves all four voices and writes the new
// index straight back into the right member. With three clips the index runs 0, 1, 2 and then 0
// again.
void EnvHitSoundManager::CarHit(HitSoundType type) {
    AudioSource* source = nullptr;
    std::vector<std::string>* clips = nullptr;
    int* index = nullptr;
    switch (type) {
        case HitSoundType::male:
            source = male_Hit_AudioSource, clips = &maleHitSoundClips, index = &maleHit;
            break;
        case HitSoundType::female:
            source = female_Hit_AudioSource, clips = &femaleHitSoundClips, index = &femaleHit;
            break;
        case HitSoundType::BusPessenger:
            source = bus_Hit_AudioSource, clips = &busHitSoundClips, index = &BusHit;
            break;
        case HitSoundType::CarPeople:
            source = carPeople_Hit_AudioSource, clips = &carPeopleHitSoundClips,
            index = &carPeopleHit;
            break;
        default:
            return;
    }
    // Leaving here keeps the index where it was, and the empty test also guards the modulo below
    // against a division by zero.
    if (!source || clips->empty()) return;
    // The counters are public and may not fit the list, so a value such as 4 with three clips
    // starts again at 0 rather than reading past the end.
    if (*index < 0 || *index >= static_cast<int>(clips->size())) *index = 0;
    if (type == HitSoundType::male) source->stop();
    source->clip = (*clips)[*index];
    source->play();
    *index = (*index + 1) % static_cast<int>(clips->size());
}

void EnvHitSoundManager::CheckPointTrigger() {
    if (checkpoint_AudioSource) checkpoint_AudioSource->play();
}
