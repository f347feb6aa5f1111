#include "game/ui/HideAfterTime.hpp"

#include "engine/Describe.hpp"
#include "engine/Object.hpp"
#include "engine/Runtime.hpp"

void HideAfterTime::onEnable() {
    // A fresh showing restarts the count, so an earlier showing cannot cut this one short.
    rt().scheduler.cancel(this, "hide");
    rt().scheduler.invoke(this, "hide", m_TimeOut, [this] { obj().setActive(false); });
}

void HideAfterTime::describe(Describe& d) {
    d.field("m_TimeOut", m_TimeOut);
}
