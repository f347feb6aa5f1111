#pragma once
// The decal palette of the vehicle-selection screen: tap a decal to see it on the shown vehicle;
// an owned one is fitted at once, decals 1 to 3 are bought with coins, later ones by a video.
#include <vector>

#include "engine/Component.hpp"

class Object;

class CarDecalUIHandler : public Component {
    PL_COMPONENT(CarDecalUIHandler)
  public:
    static constexpr int kCoinPrice = 500;
    static constexpr int kLastCoinDecal = 3;
    static CarDecalUIHandler* instance();

    std::vector<Object*> colorButtons;  // children: 0 highlight, 1 fitted tick, 2 and 3 locks
    Object* leftButton = nullptr;
    Object* rightButton = nullptr;
    Object* buyWithCoinsButton = nullptr;
    Object* buyWithVideoButton = nullptr;
    Object* horizontalScroll = nullptr;  // the strip's Scrollbar
    int vehicleCount = 0;

    int carId = 0;
    int colorId = 0;

    void awake() override;
    void onEnable() override;
    void onDestroy() override;
    void describe(Describe& d) override;

    void selectColor(int id);
    void leftClick();
    void rightClick();
    void Buy();
    void watchVideoToUnlockDecal();
    void afterDecalVideoWatched();
    void checkColorStatus();
    void updateColorPalleteUI();
    void resetColorSlider();
    void CheckLeftRightButtons();
    void updateEarning();

  private:
    void tintStockButton();
    void markButtons(bool lockedMarksToo);
    void showPlay(bool on);
    void fit(int id);
};
