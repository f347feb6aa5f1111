#pragma once
// The traffic-signal widget on screen: one light per phase, switched by the level's lights.
#include <vector>

#include "engine/Component.hpp"

class Object;

class TrafficSignalUIManager : public Component {
    PL_COMPONENT(TrafficSignalUIManager)
  public:
    static TrafficSignalUIManager* instance();
    Object* Signal = nullptr;
    std::vector<Object*> SignalLights;

    void awake() override;
    void onDestroy() override;
    void describe(Describe& d) override;

    void ActiveSignalLight(int index);
    void ShowSignal();
    void HideSignal();
};
