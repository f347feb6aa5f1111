/*
 * Builds the teaching parts of a level scene in two steps. buildGuideUi makes one canvas with the
 * guide panel, the speed notice and two controls overlays, all hidden at first, and hands them to
 * a TutorialManager. buildLevelPrompts works per level: it copies the start settings to the
 * mission object and adds a trigger box for each guide. A box carries just a TutorialThings
 * number, which is also the index of the guide's picture in the manager's signs list.
 */
#include "scenes/LevelGuides.hpp"

#include "engine/Physics.hpp"
#include "engine/Runtime.hpp"
#include "engine/Widgets.hpp"
#include "game/editor/CustomLevelUi.hpp"
#include "game/editor/CustomizeLevel.hpp"
#include "game/play/TutorialControlGuide.hpp"
#include "game/play/TutorialControlsCue.hpp"
#include "game/play/TutorialManager.hpp"
#include "game/play/TutorialTriggerCube.hpp"
#include "scenes/LevelContent.hpp"
#include "scenes/UiBuild.hpp"

namespace {
constexpr Color kPanel{0.08f, 0.1f, 0.14f, 0.92f};
constexpr Color kAmber{1.0f, 0.72f, 0.1f, 1};
constexpr float kSignSize = 170;  // on screen, whatever the guide's scale

// Each guide's picture is drawn so that the guide's scale shows it at about the same size.
Vec2 nativeSizeFor(int thing) {
    // One entry per guide, in the order of TutorialThings. A new guide needs its own: missing
    // entries are zero, and the division below would then give an infinite size.
    static const float kScale[TutorialManager::kGuideCount] = {
        1,          1,          1,          1.45f,      0.75f,      0.75f,      0.51612f,
        0.4837425f, 0.5767323f, 0.5853267f, 0.4187268f, 0.4187268f, 0.4487268f, 0.5853267f,
        0.5853267f, 0.5104537f, 0.5853267f, 0.5853267f, 0.5853267f, 0.5853267f, 0.5853267f,
        0.5853267f, 0.5853267f, 0.5853267f, 0.5853267f, 0.5853267f};
    // A guide with scale 0.75 gets a picture of about 226.7 units, which that scale brings back to
    // 170.
    float s = kSignSize / kScale[thing];
    return {s, s};
}

Image* picture(Runtime& rt, const std::string& name, Object* parent, const std::string& sprite,
               UiDef d) {
    Image* im = uiImage(rt, name, parent, d);
    im->sprite = sprite;
    // The picture takes no touches, so it cannot catch one meant for something under it.
    im->raycastTarget = false;
    return im;
}

// Makes one hidden overlay for a bottom corner, steering on the left or pedals on the right, with
// its pictures gathered in the guide's controls list.
Object* controlsOverlay(Runtime& rt, Object* canvas, const std::string& name, bool leftSide) {
    UiDef o;
    o.anchor = leftSide ? kBottomLeft : kBottomRight;
    o.pivot = leftSide ? Vec2{0, 1} : Vec2{1, 1};
    // y grows downwards, so -20 lifts the panel off the bottom edge; x is mirrored to move it
    // inward from either side.
    o.pos = {leftSide ? 20.0f : -20.0f, -20};
    o.size = {440, 330};
    o.color = {0.05f, 0.06f, 0.08f, 0.55f};  // the real controls show through
    o.active = false;
    Object* overlay = uiPanel(rt, name, canvas, o);
    auto* guide = overlay->add<TutorialControlGuide>();
    UiDef pic;
    pic.anchor = {0.5f, 0.58f};
    pic.size = {170, 170};
    pic.active = false;
    // One picture per control scheme: buttons, steering wheel, joystick.
    const char* steer[3] = {"btnRight", "steeringWheel", "joystickBase"};
    // Both arrays and the controls list share one index, the control scheme, so their order must
    // stay the same. Buttons and steering wheel use the same pedal picture.
    const char* pedals[3] = {"btnGas", "btnGas", "joystickKnob"};
    for (int k = 0; k < 3; ++k) {
        Image* im = picture(rt, "control" + std::to_string(k), overlay,
                            leftSide ? steer[k] : pedals[k], pic);
        guide->controls.push_back(im->object());
    }
    UiDef t;
    t.anchor = kTop;
    t.pivot = {0.5f, 0};
    t.pos = {0, 12};
    t.size = {420, 40};
    uiText(rt, "controlsHint", overlay, leftSide ? "STEER HERE" : "DRIVE AND BRAKE HERE", t, 28)
        ->bold = true;
    return overlay;
}
}  // namespace

void buildGuideUi(Runtime& rt, Object* skipButton) {
    // Above the driving controls: a guide must be readable over them, and the controls tutorial
    // holds the controls until it is acknowledged.
    Object* canvas = uiCanvas(rt, "TutorialCanvas", 6);
    Object* holder = rt.create("TutorialManager");
    auto* tm = holder->add<TutorialManager>();

    UiDef panel;
    panel.anchor = kTop;
    panel.pivot = {0.5f, 0};
    panel.pos = {0, 150};
    panel.size = {1000, 250};
    panel.color = kPanel;
    panel.active = false;
    tm->guideDialogue = uiPanel(rt, "guideDialogue", canvas, panel);
    UiDef bg = panel;
    // With the panel's anchor, pivot and size but no offset, each background covers the panel
    // exactly.
    bg.pos = {0, 0};
    bg.color = {1.0f, 0.72f, 0.1f, 0.28f};
    bg.active = false;
    tm->rightTurnBg = uiPanel(rt, "rightTurnBg", tm->guideDialogue, bg);
    tm->leftTurnBg = uiPanel(rt, "leftTurnBg", tm->guideDialogue, bg);
    UiDef arrow;
    arrow.anchor = {0.5f, 0.5f};
    arrow.pos = {390, -60};
    arrow.size = {90, 90};
    // Each arrow is a child of its background, so showing one background shows the matching arrow
    // too.
    picture(rt, "rightTurnArrow", tm->rightTurnBg, "indicatorRightOn", arrow);
    picture(rt, "leftTurnArrow", tm->leftTurnBg, "indicatorLeftOn", arrow);

    UiDef sign;
    sign.anchor = kTop;  // the guides place the picture from the panel's top edge
    sign.pos = {-306, 121};
    sign.size = {kSignSize, kSignSize};
    tm->trafficSign = picture(rt, "trafficSign", tm->guideDialogue, "guideStop", sign);

    UiDef name;
    name.anchor = kTop;
    name.pivot = {0, 0};
    name.pos = {-160, 30};
    name.size = {620, 60};
    name.color = kAmber;
    tm->signNameText = uiText(rt, "signNameText", tm->guideDialogue, "", name, 44);
    tm->signNameText->bold = true;
    tm->signNameText->color = kAmber;
    tm->signNameText->align = Text::Align::Left;
    // Copying the name's layout keeps both texts left-aligned at the same x.
    UiDef line = name;
    line.pos = {-160, 100};
    line.size = {620, 70};
    tm->guideDialogueText = uiText(rt, "guideDialogueText", tm->guideDialogue, "", line, 28);
    tm->guideDialogueText->align = Text::Align::Left;
    tm->guideDialogueText->color = Color::white();
    UiDef close;
    close.anchor = kBottomRight;
    close.pivot = {1, 1};
    close.pos = {-20, -16};
    close.size = {150, 56};
    close.color = kAmber;
    // The handler is named by a string, which the compiler does not check; it has to follow a
    // rename of the method.
    uiButton(rt, "guideCloseButton", tm->guideDialogue, "OK", "TutorialManager.hideAfterSeconds",
             close);

    // Filled in enum order, so the index in signs equals the TutorialThings value.
    for (int k = 0; k < TutorialManager::kGuideCount; ++k)
        tm->signs.push_back(
            {TutorialManager::pictureName(static_cast<TutorialThings>(k)), nativeSizeFor(k)});

    UiDef speed;
    speed.anchor = kTop;
    speed.pivot = {0.5f, 0};
    // The guide panel covers 150 to 400 from the top, so this notice sits 10 units below it and
    // both can show together.
    speed.pos = {0, 410};
    speed.size = {420, 60};
    speed.color = kPanel;
    speed.active = false;
    tm->speedDialouge = uiPanel(rt, "speedDialouge", canvas, speed);
    uiText(rt, "speedDialougeText", tm->speedDialouge, "WATCH YOUR SPEED", {}, 28);

    tm->leftControlsTutorial = controlsOverlay(rt, canvas, "leftControlsTutorial", true);
    tm->rightControlsTutorial = controlsOverlay(rt, canvas, "rightControlsTutorial", false);
    UiDef ok;
    // Beside the overlay, towards the middle of the screen, clear of every control.
    ok.anchor = kBottomRight;
    // The pivot puts the button's left edge 80 units past the overlay's right edge: the overlay
    // covers x 20 to 460, the button 540 to 780. As a child of the left overlay it appears and
    // goes with it.
    ok.pivot = {0, 1};
    ok.pos = {80, -140};
    ok.size = {240, 70};
    ok.color = kAmber;
    uiButton(rt, "okGotIt", tm->leftControlsTutorial, "OK GOT IT", "TutorialManager.okGotIt", ok);

    Object* uiHolder = rt.create("CustomLevelUi");
    uiHolder->add<CustomLevelUi>()->skipButton = skipButton;
}

void buildLevelPrompts(Runtime& rt, Object* mission, const LevelDef& l) {
    auto* c = mission->add<CustomizeLevel>();
    c->engineThenSeatBelt = l.prompt.engineThenSeatBelt;
    c->onlySeatBeltAtStart = l.prompt.onlySeatBelt;
    c->onlyEngineAtStart = l.prompt.onlyEngine;
    c->hasParkingCutscene = l.prompt.parkingCutscene;
    // These four take the level's hide flags, so true means that the button is to be hidden, not
    // shown.
    c->frontCam = l.prompt.hideFrontCam;
    c->rearCam = l.prompt.hideRearCam;
    c->leftIndicator = l.prompt.hideLeftIndicator;
    c->rightIndicator = l.prompt.hideRightIndicator;
    for (size_t i = 0; i < l.tutorials.size(); ++i) {
        const TutorialBoxDef& td = l.tutorials[i];
        Object* box = rt.create("tutorialBox" + std::to_string(i), mission);
        // Place and yaw are relative to the mission object, so the box follows it.
        box->localPosition = td.at.pos;
        box->localRotation = Quat::yaw(td.at.yaw);
        auto* trigger = box->add<BoxCollider>();
        trigger->size = td.size;
        trigger->isTrigger = true;
        // The cast checks nothing, so the number must already be a valid TutorialThings value.
        box->add<TutorialTriggerCube>()->triggerThing = static_cast<TutorialThings>(td.thing);
    }
    if (l.controlsTutorial) mission->add<TutorialControlsCue>();
}
