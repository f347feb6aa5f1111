#pragma once
// The garage's get-this-car dialogue: gives the vehicle announced on the result screen when the
// garage opens, and lets the player earn the shown vehicle with a number of videos or buy it.
#include <vector>

#include "engine/Component.hpp"

class Object;
class Text;
class Image;

class GetThisCar : public Component {
    PL_COMPONENT(GetThisCar)
  public:
    static GetThisCar* instance();

    Object* dialouge = nullptr;
    std::vector<Object*> carImages;
    Text* carNameTxt = nullptr;
    Text* carPrice = nullptr;
    Text* noOfVideosCountText = nullptr;
    Image* turboFillBar = nullptr;
    Image* brakeFillBar = nullptr;
    Image* engineFillBar = nullptr;
    Image* suspensionFillBar = nullptr;
    Text* turboPercentageTxt = nullptr;
    Text* brakePercentageTxt = nullptr;
    Text* enginePercentageTxt = nullptr;
    Text* suspensionPercentageTxt = nullptr;
    float watchVideoCount = 3.0f;

    bool isDialougeOpen = false;
    int carIndex = 0;

    void awake() override;
    void onEnable() override;
    void update() override;
    void onDestroy() override;
    void describe(Describe& d) override;

    void openDialouge();
    void openDialougeOut();
    void closeDialouge();
    void WatchVideoGetCar();
    void AfterGetThisCarWatchVideoComplete();
    void AfterGetThisCarNoThanksPanelComplete(int carindex);
    void BuyWithCoins();
    void stats();

  private:
    void showOwnedInGarage();
};
