/*
 * The destruction is booked at awake for time seconds later, while the child is detached at once,
 * not when the delay ends.
 */
#include "game/ui/TimedDestroyer.hpp"

#include "engine/Describe.hpp"
#include "engine/Object.hpp"
#include "engine/Runtime.hpp"

void TimedDestroyer::awake() {
    rt().scheduler.invoke(this, "destroy", time, [this] { rt().destroy(object()); });
    if (extraChild && obj().childCount() > 0) obj().child(0)->setParent(nullptr, true);
}

void TimedDestroyer::describe(Describe& d) {
    d.field("time", time);
    d.field("extraChild", extraChild);
}
