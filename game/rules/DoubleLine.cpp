/*
 * Publishes the flag for crossing the double line through describe.
 */
#include "game/rules/DoubleLine.hpp"

#include "engine/Describe.hpp"

void DoubleLine::describe(Describe& d) {
    d.field("isCarEnteredDoubleLine", isCarEnteredDoubleLine);
}
