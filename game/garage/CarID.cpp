/*
 * Exposes a vehicle's carID by name through its description.
 */
#include "game/garage/CarID.hpp"

#include "engine/Describe.hpp"

void CarID::describe(Describe& d) {
    d.field("carID", carID);
}
