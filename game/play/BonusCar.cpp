/*
 * Exposes both vehicle references by name through the description hook.
 */
#include "game/play/BonusCar.hpp"

#include "engine/Describe.hpp"

void BonusCar::describe(Describe& d) {
    d.field("firstCar", firstCar);
    d.field("secondCar", secondCar);
}
