#include "game/editor/PropsSelectionPanel.hpp"

#include "engine/Describe.hpp"
#include "engine/Owned.hpp"
#include "engine/Prefs.hpp"
#include "engine/Runtime.hpp"
#include "engine/Tween.hpp"
#include "engine/Widgets.hpp"
#include "game/editor/RoadPatch.hpp"
#include "game/editor/SelfCreativeMode.hpp"
#include "game/editor/SelfCreativeModeMission.hpp"
#include "game/shell/AudioManager.hpp"
#include "game/shell/PrefKeys.hpp"

namespace {
void click() {
    if (auto* a = AudioManager::instance()) a->BtnClickSound();
}
void bindButton(Object* o, const Component* owner, std::function<void()> fn) {
    if (auto* b = o ? o->get<Button>() : nullptr) b->addListener(ownedBy(owner, std::move(fn)));
}
}  // namespace

PropsSelectionPanel* PropsSelectionPanel::instance() {
    return firstInstance<PropsSelectionPanel>();
}
void PropsSelectionPanel::awake() {
    claimFirstInstance(this);
}
void PropsSelectionPanel::onDestroy() {
    releaseFirstInstance(this);
}

void PropsSelectionPanel::describe(Describe& d) {
    d.field("propsButtons", propsButtons);
    d.field("leftButton", leftButton);
    d.field("rightButton", rightButton);
    d.field("equipButton", equipButton);
    d.field("horizontalScroll", horizontalScroll);
    d.field("propID", propID);
    d.opInt("selectProps", [this](int i) { selectProps(i); });
    d.op("leftClick", [this] { leftClick(); });
    d.op("rightClick", [this] { rightClick(); });
    d.op("Equip", [this] { Equip(); });
    d.op("CheckLeftRightButtons", [this] { CheckLeftRightButtons(); });
    d.op("Animate", [this] { Animate(); });
}

void PropsSelectionPanel::onEnable() {
    for (Object* b : propsButtons) SelfCreativeMode::itemLook(b, false);
    propID = 0;
    if (equipButton) equipButton->setActive(false);
    selectProps(0);
    // Bound here rather than at start: the first press may come in the frame the tab opens.
    if (!bound_) start();
}

void PropsSelectionPanel::start() {
    if (bound_) return;
    bound_ = true;
    bindButton(rightButton, this, [this] { rightClick(); });
    bindButton(leftButton, this, [this] { leftClick(); });
    bindButton(equipButton, this, [this] { Equip(); });
}

void PropsSelectionPanel::selectProps(int index) {
    if (index < 0 || index >= static_cast<int>(propsButtons.size())) return;
    click();
    if (equipButton) equipButton->setActive(true);
    propID = index;
    CheckLeftRightButtons();
    for (int i = 0; i < static_cast<int>(propsButtons.size()); ++i)
        SelfCreativeMode::itemLook(propsButtons[i], i == index);
    if (auto* m = SelfCreativeMode::mission())
        if (RoadPatch* first = m->GetRoadPatch(0)) first->SetRoadProp(index);
    Animate();
}

// The arrows move the highlight only: the first patch keeps showing the set last tapped, and the
// labels keep their colours.
void PropsSelectionPanel::step(int by) {
    int next = propID + by;
    if (next < 0 || next >= static_cast<int>(propsButtons.size())) return;
    click();
    propID = next;
    CheckLeftRightButtons();
    for (int i = 0; i < static_cast<int>(propsButtons.size()); ++i)
        SelfCreativeMode::itemLook(propsButtons[i], i == propID, false);
    Animate();
}

void PropsSelectionPanel::leftClick() {
    step(-1);
}
void PropsSelectionPanel::rightClick() {
    step(+1);
}

void PropsSelectionPanel::Equip() {
    click();
    rt().prefs().setInt(PrefKeys::Prop, propID);
    if (auto* editor = SelfCreativeMode::instance()) editor->selectRoad();
}

void PropsSelectionPanel::CheckLeftRightButtons() {
    const int n = static_cast<int>(propsButtons.size());
    if (auto* b = leftButton ? leftButton->get<Button>() : nullptr) b->interactable = propID > 0;
    if (auto* b = rightButton ? rightButton->get<Button>() : nullptr)
        b->interactable = propID < n - 1;
}

void PropsSelectionPanel::Animate() {
    if (!horizontalScroll) return;
    Scrollbar* sb = horizontalScroll;
    float to = propID <= 3 ? 0.0f : propID <= 6 ? 0.6f : 1.0f;
    TweenSpec spec;
    spec.duration = kScrollTime;
    rt().tweens.cancel(this, "scroll");
    rt().tweens.floatTo(this, "scroll", sb->value, to, spec, [sb](float v) { sb->setValue(v); });
}
