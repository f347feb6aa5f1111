/*
 * Turns a trigger entry by an object tagged "Car" into one command for the shared CutsceneCar,
 * chosen by carAction. The commands reach the car's lights, its path mover or, through the car,
 * the cutscene camera. Nothing records that the action has run, so another entry runs it again.
 */
#include "game/play/CarActionListner.hpp"

#include "engine/Describe.hpp"
#include "engine/Object.hpp"
#include "engine/Physics.hpp"
#include "engine/WaypointMover.hpp"
#include "game/play/CutsceneCar.hpp"
#include "game/play/LessonModeCutsceneManager.hpp"

void CarActionListner::describe(Describe& d) {
    d.field("camIndex", camIndex);
    d.field("pauseTime", pauseTime);
    d.field("speedChange", speedChange);
    d.op("runAction", [this] { runAction(); });
}

void CarActionListner::onTriggerEnter(Collider& other) {
    if (other.object()->tag == "Car") runAction();
}

void CarActionListner::runAction() {
    CutsceneCar* car = CutsceneCar::instance();
    if (!car) return;
    switch (carAction) {
        case CarActions::RightIndicatorOn:
            car->rightIndicatorOn();
            break;
        case CarActions::LeftIndicatorOn:
            car->leftIndicatorOn();
            break;
        case CarActions::IndicatorsOFF:
            car->leftIndicatorOFF();
            car->rightIndicatorOFF();
            break;
        case CarActions::OnBrakeLights:
            car->brakesOn();
            break;
        case CarActions::LerpToCar:
            car->lerpToCar(0);
            break;
        // Shows a camera point while the car waits. With pauseTime 3.5 the car is asked to pause
        // for 4.5 and the camera's return is scheduled after 3.5, so the camera turns back to the
        // car before the pause is over.
        case CarActions::LerpToCamPos:
            if (auto* lesson = LessonModeCutsceneManager::instance()) lesson->showSignInfo();
            car->pauseCar(pauseTime + 1.0f);
            car->lerpToCamPoint(camIndex);
            car->lerpToCar(pauseTime);
            break;
        case CarActions::stopForWhile:
            if (car->carSpline) car->carSpline->stop();
            break;
        case CarActions::ChangeSpeed:
            if (car->carSpline) car->carSpline->setSpeed(speedChange);
            break;
        case CarActions::None:
        case CarActions::Stop:
            break;
    }
}
