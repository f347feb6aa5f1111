#pragma once
// Paints the vehicle with its chosen colour and decal, in the garage and in levels.
#include "engine/Component.hpp"

class CarDecalManager : public Component {
    PL_COMPONENT(CarDecalManager)
public:
    static CarDecalManager* instance();
    void awake() override;
    void onDestroy() override;
    void describe(Describe& d) override;
    void ChangeColor(int id);
    int lastColor = -1;
};
