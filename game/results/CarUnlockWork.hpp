#pragma once
// The car-unlock panel of the result screen: shows the first vehicle the player does not own and
// a bar that fills one tenth per level of the current block of ten; at the block's end the vehicle
// is announced, and the player's choice marks it to be given when the garage next opens.
#include <string>
#include <vector>

#include "engine/Component.hpp"

class Object;
class Image;
class Text;

class CarUnlockWork : public Component {
    PL_COMPONENT(CarUnlockWork)
  public:
    static CarUnlockWork* instance();

    // The hand-over to the garage lives in memory for this run of the app only.
    static inline bool IsUnlocked = false;
    static inline int CarNum = 0;

    bool isTesting = false;
    std::vector<std::string> Cars;  // picture of each vehicle, by vehicle index
    Image* CarsMini = nullptr;
    Image* CarsBig = nullptr;
    Image* FillerBar = nullptr;
    Text* LevelShow = nullptr;
    Object* LockedPanel = nullptr;
    Object* UnLockedPanel = nullptr;
    Object* ParticlesConfetti = nullptr;
    Object* Cups = nullptr;
    Object* WatchVideo = nullptr;
    Object* NoThanks = nullptr;

    float CurrentLevel = 0;
    float TotalLevel = 0;
    float TotalClearedLevel = 0;
    float TempDivider = 0;
    bool Showbar = false;

    // Name of the small picture's announcement animation; UnlockedCar runs when it ends.
    std::string unlockAnimation = "CarUnlocked";

    void awake() override;
    void onEnable() override;
    void onDisable() override;
    void onDestroy() override;
    void describe(Describe& d) override;

    void IncreaseBarFill();
    void CheckUnlockedPanel();
    void UnlockedCar();
    void NoThanksShowUnlocked();
    void watchVideoToClaimCar();
    void afterClaimVideoComplete();
    // The locked panel's controls: the video announces the vehicle at once; later puts the
    // panel away for this visit.
    void announceNow();
    void later();

  private:
    void hidePanel();
    bool claimed_ = false;
    bool announced_ = false;
};
