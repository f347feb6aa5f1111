/*
 * Plays the coins' animation from a repeating timer, the first time one full interval after start;
 * describe also offers repeat as an operation.
 */
#include "game/ui/Repeat.hpp"

#include "engine/Animator.hpp"
#include "engine/Describe.hpp"
#include "engine/Object.hpp"
#include "engine/Runtime.hpp"

void Repeat::start() {
    rt().scheduler.invokeRepeating(this, "repeat", kInterval, kInterval, [this] { repeat(); });
}

void Repeat::describe(Describe& d) {
    d.field("coins", coins);
    d.field("state", state);
    d.op("repeat", [this] { repeat(); });
}

void Repeat::repeat() {
    // A short list, a null coin or one without an Animator is passed over.
    for (size_t k = 0; k < coins.size() && k < 3; ++k)
        if (coins[k])
            if (auto* a = coins[k]->get<Animator>()) a->play(state);
}
