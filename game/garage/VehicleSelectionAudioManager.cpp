/*
 * Holds the names of the garage's sound clips and plays one at a time through a single
 * AudioSource. useGarageClips fills the clip fields with names, and a caller passes one of those
 * fields to Click. awake must have run before Click can sound, unless the source was set
 * beforehand. The Sound preference is read at each click, so a change takes effect at once.
 */
#include "game/garage/VehicleSelectionAudioManager.hpp"

#include "engine/Audio.hpp"
#include "engine/Describe.hpp"
#include "engine/Prefs.hpp"
#include "engine/Runtime.hpp"
#include "game/shell/PrefKeys.hpp"

VehicleSelectionAudioManager* VehicleSelectionAudioManager::instance() {
    return firstInstance<VehicleSelectionAudioManager>();
}
void VehicleSelectionAudioManager::awake() {
    claimFirstInstance(this);
    // A source assigned beforehand is kept; otherwise the one on the same object is used. If there
    // is none, source stays null and Click stays silent.
    if (!source) source = obj().get<AudioSource>();
}
void VehicleSelectionAudioManager::onDestroy() {
    releaseFirstInstance(this);
}

// Overwrites all the clip fields listed, including any set earlier, so a custom clip has to be
// assigned after this call.
void VehicleSelectionAudioManager::useGarageClips() {
    // Pairs the address of a member string with its clip name, so that one loop can assign them
    // all. The table is built per call and its pointers are valid as long as this component is.
    struct Entry {
        std::string* clip;
        const char* name;
    };
    const Entry all[] = {{&spoilerChangeAudioClip, "spoilerChange"},
                         {&frontBumperChangeAudioClip, "frontBumperChange"},
                         {&rearBumperChangeAudioClip, "rearBumperChange"},
                         {&neonChangeAudioClip, "neonChange"},
                         {&colorChangeAudioClip, "colorChange"},
                         {&colorEquipAudioClip, "colorEquip"},
                         {&tyreChangeAudioClip, "tyreChange"},
                         {&scoofChangeAudioClip, "scoofChange"},
                         {&paintChangeAudioClip, "paintChange"},
                         {&sidePanelChangeAudioClip, "sidePanelChange"},
                         {&backButtonAudioClip, "backButton"},
                         {&buyButtonAudioClip, "buyButton"},
                         {&equipButtonAudioClip, "equipButton"},
                         {&engingUpgradeAudioClip, "engineUpgrade"},
                         {&turboUpgradeAudioClip, "turboUpgrade"},
                         {&tyreUpgradeAudioClip, "tyreUpgrade"},
                         {&suspensionUpgradeAudioClip, "suspensionUpgrade"},
                         {&nitroUpgradeAudioClip, "nitroUpgrade"},
                         {&transmissionUpgradeAudioClip, "transmissionUpgrade"},
                         {&brakeUpgradeAudioClip, "brakeUpgrade"}};
    // Adds the common prefix, so turboUpgradeAudioClip becomes "garage.turboUpgrade". The name
    // comes from the table, not from the field: engingUpgradeAudioClip gets
    // "garage.engineUpgrade".
    for (const Entry& e : all) *e.clip = std::string("garage.") + e.name;
}

void VehicleSelectionAudioManager::Click(const std::string& clip) {
    // The preference works as a mute switch: 0, also the value before anything is stored, means
    // sound is on.
    if (rt().prefs().getInt(PrefKeys::Sound) != 0) return;
    // A field that was never filled is an empty string, and it leaves the clip now playing
    // undisturbed.
    if (!source || clip.empty()) return;
    // With one shared source a new click cuts off the former sound instead of mixing with it; the
    // source is stopped before its clip is swapped.
    source->stop();
    source->clip = clip;
    source->play();
}

// Lists the clip fields by name, apart from the table in useGarageClips. A new clip needs its
// field, a row there and a line here.
void VehicleSelectionAudioManager::describe(Describe& d) {
    d.field("spoilerChangeAudioClip", spoilerChangeAudioClip);
    d.field("frontBumperChangeAudioClip", frontBumperChangeAudioClip);
    d.field("rearBumperChangeAudioClip", rearBumperChangeAudioClip);
    d.field("neonChangeAudioClip", neonChangeAudioClip);
    d.field("colorChangeAudioClip", colorChangeAudioClip);
    d.field("colorEquipAudioClip", colorEquipAudioClip);
    d.field("tyreChangeAudioClip", tyreChangeAudioClip);
    d.field("scoofChangeAudioClip", scoofChangeAudioClip);
    d.field("paintChangeAudioClip", paintChangeAudioClip);
    d.field("sidePanelChangeAudioClip", sidePanelChangeAudioClip);
    d.field("backButtonAudioClip", backButtonAudioClip);
    d.field("buyButtonAudioClip", buyButtonAudioClip);
    d.field("equipButtonAudioClip", equipButtonAudioClip);
    d.field("engingUpgradeAudioClip", engingUpgradeAudioClip);
    d.field("turboUpgradeAudioClip", turboUpgradeAudioClip);
    d.field("tyreUpgradeAudioClip", tyreUpgradeAudioClip);
    d.field("suspensionUpgradeAudioClip", suspensionUpgradeAudioClip);
    d.field("nitroUpgradeAudioClip", nitroUpgradeAudioClip);
    d.field("transmissionUpgradeAudioClip", transmissionUpgradeAudioClip);
    d.field("brakeUpgradeAudioClip", brakeUpgradeAudioClip);
    // Takes the clip's own name, such as "garage.buyButton", not the name of the field that holds
    // it.
    d.opString("Click", [this](const std::string& c) { Click(c); });
}
