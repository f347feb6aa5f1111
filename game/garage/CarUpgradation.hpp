#pragma once
// The upgrade screen: five category tabs, the dialogue of the chosen category with its level bar,
// level and price, and the button that buys the next level.
#include <vector>

#include "engine/Component.hpp"

class Object;
class Image;
class UpgradeManager;

class CarUpgradation : public Component {
    PL_COMPONENT(CarUpgradation)
  public:
    static CarUpgradation* instance();

    Object* upgradeDialouge = nullptr;
    Image* fillUpgradeImage = nullptr;
    float lerpSpeed = 0.5f;
    std::vector<Object*> upgradeTypeImages;
    Object* upgradeThingText = nullptr;
    Object* upgradeRatio = nullptr;
    Object* upgradeAmount = nullptr;
    Object* upgradeButton = nullptr;
    std::vector<Object*> footerUpgradeImages;
    std::string pressedState = "tabPressed", unPressedState = "tabUnpressed";
    std::vector<Object*> individualRatioText;

    int currentUpgradeTypeIndex = 0;
    int currentUpgradationPrice = 0;
    UpgradeManager* upgradeManager = nullptr;

    void awake() override;
    void onEnable() override;
    void onDisable() override;
    void onDestroy() override;
    void describe(Describe& d) override;

    void byDefault();
    void upgradeType(int type);
    void upgrade();
    void UpgradeTurbo();
    void UpgradeSuspension();
    void UpgradeBrake();
    void UpgradeEngine();
    void UpgradeNitro();
    void Back();

  private:
    void buy(int category);
    void showFull(int index);
    void animateFill(int level);
    Object* shownVehicle() const;
};
