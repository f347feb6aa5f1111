#pragma once
// A trigger box on a lesson path: when the demonstration car drives in, it runs one action on it.
#include "engine/Component.hpp"

class CarActionListner : public Component {
    PL_COMPONENT(CarActionListner)
  public:
    enum class CarActions : int {
        None = 0,
        RightIndicatorOn = 1,
        LeftIndicatorOn = 2,
        IndicatorsOFF = 3,
        OnBrakeLights = 4,
        LerpToCar = 5,
        LerpToCamPos = 6,
        stopForWhile = 7,
        Stop = 8,
        ChangeSpeed = 9,
    };

    CarActions carAction = CarActions::None;
    float camIndex = 0;
    float pauseTime = 3.5f;
    float speedChange = 3.5f;

    void onTriggerEnter(Collider& other) override;
    void describe(Describe& d) override;
    void runAction();
};
