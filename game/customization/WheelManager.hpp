#pragma once
// The tyres: four wheel holders, each with one wheel model per item; an item is shown on all four.
#include <string>
#include <vector>

#include "game/customization/PartManager.hpp"

class WheelManager : public PartManager {
    PL_COMPONENT(WheelManager)
  public:
    WheelManager() : PartManager(PartKind::Wheel) {}
    Object* parentFrontLeftWheel = nullptr;
    Object* parentFrontRightWheel = nullptr;
    Object* parentRearLeftWheel = nullptr;
    Object* parentRearRightWheel = nullptr;
    std::string defaultWheel;  // the vehicle's own wheel picture, the first item's thumbnail
    std::vector<Object*> frontLeftWheels, frontRightWheels, rearLeftWheels, rearRightWheels;

    void onEnable() override;
    void changeItem(int id) override;
    void changeWheel(int id) { changeItem(id); }
    void describe(Describe& d) override;
};
