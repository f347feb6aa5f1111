/*
 * Switches the customization screen between its part tabs. The tab methods end by recording their
 * index and panel in lastSlectedPanelIndex and lastSlectedPanel, and the next switch uses these to
 * put the old panel away and to decide whether the camera must move. The colour tab has its own
 * path, because it is also the one opened on enable. Back returns to vehicle selection and has the
 * selector of the open tab run its own Back.
 */
#include "game/garage/CarCustomization.hpp"

#include "engine/Describe.hpp"
#include "engine/Runtime.hpp"
#include "game/garage/CameraManager.hpp"
#include "game/garage/GarageUi.hpp"
#include "game/shell/UIManager.hpp"

using GarageUi::show;

namespace {
// The selector class behind each tab, reached by name: the selectors live with the parts.
const char* const kSelectors[] = {"FrontBumperSelection", "RearBumperSelection", "SpoilerSelection",
                                  "ColorSelection", "TyreSelection"};
}  // namespace

void CarCustomization::pressOnly(int index) {
    for (int i = 0; i < static_cast<int>(allButtons.size()); ++i)
        GarageUi::setSprite(allButtons[i], i == index ? pressedState : unpressedState);
}

void CarCustomization::onEnable() {
    // No button has index -1, so this draws them all unpressed.
    pressOnly(-1);
    // Must be cleared before carColor, which takes a remembered panel as a sign that the screen
    // was already in use. Left over from the last visit, it would start a camera move on opening.
    lastSlectedPanel = nullptr;
    carColor();
}

// The old panel is hidden before the new one is shown. When the open tab is tapped again both are
// the same panel, and the reverse order would leave it hidden.
void CarCustomization::openTab(int index, Object* panel) {
    show(lastSlectedPanel, false);
    GarageUi::click();
    pressOnly(index);
    if (auto* cm = CameraManager::instance()) {
        switch (index) {
            case FrontBumperTab:
                cm->moveCameraTo(cm->frontBumperPosition, cm->frontBumperPositionLookAt, 3.0f);
                break;
            case RearBumperTab:
                cm->moveCameraTo(cm->rearBumperPosition, cm->rearBumperPositionLookAt, 6.0f);
                break;
            case SpoilerTab:
                cm->moveCameraTo(cm->spoilerCamPosition, cm->spoilerCamPositionLookAt, 6.0f);
                break;
            case WheelTab:
                cm->moveCameraTo(cm->wheelCamPosition, cm->wheelCamPositionLookAt, 3.0f);
                break;
            // The colour tab does not come through here, and the extra tabs from 5 up are framed
            // by OtherPart before it calls this.
            default:
                break;
        }
    }
    show(panel, true);
    lastSlectedPanelIndex = index;
    lastSlectedPanel = panel;
}

void CarCustomization::FrontBumper() {
    UIManager* ui = UIManager::instance();
    openTab(FrontBumperTab, ui ? ui->frontBumperPanel : nullptr);
}
void CarCustomization::RearBumper() {
    UIManager* ui = UIManager::instance();
    openTab(RearBumperTab, ui ? ui->rearBumperPanel : nullptr);
}
void CarCustomization::Spoiler() {
    UIManager* ui = UIManager::instance();
    openTab(SpoilerTab, ui ? ui->spoilerPanel : nullptr);
}
void CarCustomization::Wheel() {
    UIManager* ui = UIManager::instance();
    openTab(WheelTab, ui ? ui->wheelPanel : nullptr);
}

// The scene's further part panels have no framing of their own: they show the whole car.
void CarCustomization::OtherPart(int k) {
    // Extra panel k is tab 5 + k, so k = 0 gives WheelTab + 1 = 5, which is also its place in
    // allButtons.
    if (k < 0 || k >= static_cast<int>(otherPanels.size())) return;
    // True for tabs 0, 1, 2 and 4, which have close-up views. From the colour tab or another extra
    // tab the camera is left where it is. The test has to precede openTab, which overwrites the
    // index.
    if (lastSlectedPanelIndex < ColorTab || lastSlectedPanelIndex == WheelTab)
        if (auto* cm = CameraManager::instance())
            cm->moveCameraTo(cm->customizeCarCamPosition, cm->carCustomizeLookAt, 3.0f);
    openTab(WheelTab + 1 + k, otherPanels[k]);
}

// The default tab: it frames the whole car again only when it is coming back from a part view.
void CarCustomization::carColor() {
    UIManager* ui = UIManager::instance();
    // Null straight after onEnable, so the first opening leaves the camera to whatever move is
    // already under way.
    if (lastSlectedPanel) {
        show(lastSlectedPanel, false);
        if (auto* cm = CameraManager::instance())
            cm->moveCameraTo(cm->customizeCarCamPosition, cm->carCustomizeLookAt, 3.0f);
    }
    GarageUi::click();
    pressOnly(ColorTab);
    Object* panel = ui ? ui->screenColorPanel : nullptr;
    show(panel, true);
    lastSlectedPanelIndex = ColorTab;
    lastSlectedPanel = panel;
}

void CarCustomization::Back() {
    GarageUi::click();
    if (UIManager* ui = UIManager::instance()) {
        show(ui->customizePanel, false);
        show(ui->selectVehiclePanel, true);
    }
    if (auto* cm = CameraManager::instance())
        cm->moveCameraTo(cm->startCamPosition, cm->startLookAt, 4.0f);
    // kSelectors is indexed by Tab, so its names must keep the order of that enum. The range check
    // keeps extra tabs, 5 and up, from reading past its five entries.
    if (lastSlectedPanelIndex >= 0 && lastSlectedPanelIndex <= WheelTab)
        if (Component* selector = rt().resolve(kSelectors[lastSlectedPanelIndex])) {
            Describe d = describeOf(*selector);
            // The selector is reached through its described "Back" operation, so this screen needs
            // none of the selector headers. If the selector or the operation is not found, the
            // step is skipped.
            if (const Describe::Op* op = d.findOp("Back")) callOp(*op, "");
        }
    // Whatever the selector did, its panel is put away with the screen.
    show(lastSlectedPanel, false);
}

void CarCustomization::describe(Describe& d) {
    d.field("allButtons", allButtons);
    d.field("otherPanels", otherPanels);
    d.field("lastSlectedPanelIndex", lastSlectedPanelIndex);
    d.field("lastSlectedPanel", lastSlectedPanel);
    d.op("FrontBumper", [this] { FrontBumper(); });
    d.op("RearBumper", [this] { RearBumper(); });
    d.op("Spoiler", [this] { Spoiler(); });
    d.op("carColor", [this] { carColor(); });
    d.op("Wheel", [this] { Wheel(); });
    d.opInt("OtherPart", [this](int k) { OtherPart(k); });
    d.op("Back", [this] { Back(); });
}
