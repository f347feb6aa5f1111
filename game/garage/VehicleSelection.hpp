#pragma once
// The garage's central controller: the vehicle list, the shown vehicle, browsing, the owned and
// locked widgets, buying with coins, the bought-vehicle sequence, and the way on to play. Every
// other garage screen works on the vehicle shown here (`activeObjectIdx`).
#include <string>
#include <vector>

#include "engine/Component.hpp"

class Object;

class VehicleSelection : public Component {
    PL_COMPONENT(VehicleSelection)
  public:
    static VehicleSelection* instance();
    static constexpr float kStartRotateDelay = 1.2f;
    static constexpr float kHideCutsceneDelay = 0.48f;

    std::vector<Object*> vehicleList;
    std::vector<std::string> vehiclesName;
    std::vector<int> prices;
    Object* vehiclesNameText = nullptr;
    Object* carPrice = nullptr;
    Object* leftArrow = nullptr;
    Object* rightArrow = nullptr;
    Object* lockImage = nullptr;
    Object* owned = nullptr;
    Object* buyButton = nullptr;
    Object* getItNow = nullptr;
    Object* OneVideo = nullptr;
    Object* playButton = nullptr;
    Object* decalPallete = nullptr;
    Object* loading = nullptr;

    int activeObjectIdx = 0;

    void awake() override;
    void start() override;
    void onEnable() override;
    void onDisable() override;
    void onDestroy() override;
    void describe(Describe& d) override;

    void leftClick();
    void rightClick();
    void UpdateLeftRight();
    void EvenAndOddNumber();
    void Buy();
    void buyCutscene();
    void hideCutsceneThings();
    void Select();
    void play();
    void updateEarning();
    void startRotate();
    void Back();
    void YES();
    void NO();
    void exitYes();
    void exitNo();
    void exitBack();
    void privacyPolicy();
    void applyPrivacyPolicy();
    void checkPrivacyPolicy(Object* tick);
    void acceptPrivacyPolicy();
    void gotoLink();
    void rateUsYes();
    void moreApps();
    void notEnoughOkButton();

  private:
    void browse(int step);
    bool isOwned(int index) const;
    void applyDecal(int index);
    int count() const { return static_cast<int>(vehicleList.size()); }
};
