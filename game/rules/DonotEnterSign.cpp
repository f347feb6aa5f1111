/*
 * Publishes the no-entry flag under its field name through describe.
 */
#include "game/rules/DonotEnterSign.hpp"

#include "engine/Describe.hpp"

void DonotEnterSign::describe(Describe& d) {
    d.field("isCarEnteredDonotEnter", isCarEnteredDonotEnter);
}
