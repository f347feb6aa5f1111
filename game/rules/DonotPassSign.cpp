/*
 * Publishes the passing-lane entry flag through describe for outside readers.
 */
#include "game/rules/DonotPassSign.hpp"

#include "engine/Describe.hpp"

void DonotPassSign::describe(Describe& d) {
    d.field("isCarEnteredDonotPass", isCarEnteredDonotPass);
}
