#pragma once
// The garage's central controller: the vehicle list, the shown vehicle and its buy and play
// controls. Only the part other garage screens reach is here so far; the garage fills in the
// browsing, buying and play steps.
#include <string>
#include <vector>

#include "engine/Component.hpp"

class Object;

class VehicleSelection : public Component {
    PL_COMPONENT(VehicleSelection)
  public:
    static VehicleSelection* instance();

    std::vector<Object*> vehicleList;
    std::vector<std::string> vehiclesName;
    std::vector<int> prices;
    Object* playButton = nullptr;
    Object* buyButton = nullptr;
    Object* lockImage = nullptr;
    Object* decalPallete = nullptr;

    int activeObjectIdx = 0;

    void awake() override;
    void onDestroy() override;
    void describe(Describe& d) override;

    void start() override;
    void UpdateLeftRight();
    void Buy();
    void buyCutscene();
    void play();
};
