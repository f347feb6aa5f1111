/*
 * Shows road sign guides in slow motion and, separately, the controls tutorial. A guide's number
 * picks a row of text and layout and a picture; the panel opens with the clock slowed, and closing
 * it eases the clock back to full speed. Guides can follow one another closely, so each one first
 * cancels an unfinished return and undoes the picture layout of the one before. The controls
 * tutorial sets the same clock directly and records in the prefs that it has been seen.
 */
#include "game/play/TutorialManager.hpp"

#include <spdlog/spdlog.h>

#include "engine/Describe.hpp"
#include "engine/Prefs.hpp"
#include "engine/Runtime.hpp"
#include "engine/Widgets.hpp"
#include "game/editor/CustomLevelUi.hpp"
#include "game/shell/AudioManager.hpp"
#include "game/shell/PrefKeys.hpp"

namespace K = PrefKeys;

namespace {
// Self closes by itself after kGuideHoldTime. Waits schedules no close, so the panel stays until
// hideAfterSeconds is called.
enum class Close { Self, Waits };
// The side whose background and indicator button a guide switches on.
enum class Turn { None, Right, Left };

// One row of the table below. When `sized` is false, scale and pos are not read and the layout's
// own values apply.
struct Guide {
    const char* name;    // the sign's name as the panel shows it
    const char* advice;  // the advice line
    bool sized;          // the picture takes its own size, scale and place
    Vec3 scale;
    Vec2 pos;
    Close close;
    Turn turn;
};

constexpr Vec3 s3(float k) {
    return {k, k, k};
}

// By TutorialThings value. The texts are the game's own, spelling included.
const Guide kGuides[TutorialManager::kGuideCount] = {
    {"STOP SIGN", "THERE IS STOP SIGN, STOP CAR", false, {}, {}, Close::Self, Turn::None},
    {"YIELD SIGN", "THERE IS YIELD SIGN, SLOW CAR", false, {}, {}, Close::Self, Turn::None},
    {"RIGHT TURN", "USE RIGHT INDICATOR", false, {}, {}, Close::Waits, Turn::Right},
    {"LEFT TURN", "USE LEFT INDICATOR", true, s3(1.45f), {-266, 95}, Close::Waits, Turn::Left},
    {"ONE WAY SIGN",
     "THERE IS ONE WAY SIGN AHEAD",
     true,
     s3(0.75f),
     {-338, 45},
     Close::Self,
     Turn::None},
    {"LEFT ONLY", "DRIVE ALONG CURVE PATH", true, s3(0.75f), {-401, 45}, Close::Self, Turn::None},
    {"NO PARKING",
     "DONT PARK AT NO PARKING SPOT",
     true,
     s3(0.51612f),
     {-328, 100},
     Close::Self,
     Turn::None},
    {"DO NOT ENTER",
     "DO NOT ENTER YOUR CAR FROM THIS SIGN",
     true,
     s3(0.4837425f),
     {-305, 91},
     Close::Self,
     Turn::None},
    {"NO U TURN",
     "TAKE U-TURN IS PROHIBTED",
     true,
     s3(0.5767323f),
     {-304, 132},
     Close::Self,
     Turn::None},
    // Mirrored: the picture's arrow turns the other way.
    {"NO TURN SIGN",
     "TAKING TURN PROHIBTED IN DIRECTION",
     true,
     {-0.5853267f, 0.5853267f, 0.5853267f},
     {-306, 121},
     Close::Self,
     Turn::None},
    {"DO NOT PASS",
     "DO NOT PASS PROHIBTED AREA",
     true,
     s3(0.4187268f),
     {-273, 99},
     Close::Self,
     Turn::None},
    {"SPEED LIMIT 80",
     "DONT EXCEED SPEED LIMIT",
     true,
     s3(0.4187268f),
     {-273, 99},
     Close::Self,
     Turn::None},
    {"LANE SPLITTING",
     "THERE IS ROAD SPLITTING AHEAD",
     true,
     s3(0.4487268f),
     {-273, 99},
     Close::Self,
     Turn::None},
    {"ROAD WORK SIGN",
     "DRIVE SAFE ROAD WORK AHEAD",
     true,
     s3(0.5853267f),
     {-306, 121},
     Close::Self,
     Turn::None},
    {"Y JUNCTION",
     "WATCH! Y-JUNCTION AHEAD",
     true,
     s3(0.5853267f),
     {-306, 121},
     Close::Self,
     Turn::None},
    {"TWO WAY TRAFFIC",
     "CAREFULL ABOUT TRAFFIC FOLLOW",
     true,
     s3(0.5104537f),
     {-191, 122.65f},
     Close::Self,
     Turn::None},
    {"INTERSECTION",
     "THERE IS ROAD INTERSECTION AHEAD",
     true,
     s3(0.5853267f),
     {-306, 121},
     Close::Self,
     Turn::None},
    {"PEDESTRIAN",
     "STOP CAR TO LET THEM CROSS ZEBRA LINE",
     true,
     s3(0.5853267f),
     {-306, 121},
     Close::Self,
     Turn::None},
    {"BUMP SIGN",
     "THERE ARE BUMPS AHEAD, WATCHOUT",
     true,
     s3(0.5853267f),
     {-306, 121},
     Close::Self,
     Turn::None},
    {"SCHOOL SPEED SIGN",
     "SLOW YOUR CAR SPEED",
     true,
     s3(0.5853267f),
     {-306, 121},
     Close::Self,
     Turn::None},
    {"BIKE PATH ONLY",
     "THERE IS BIKE PATH AHEAD",
     true,
     s3(0.5853267f),
     {-306, 121},
     Close::Self,
     Turn::None},
    {"CHEVRON SIGN",
     "THERE IS CHEVRON SIGN AHEAD",
     true,
     s3(0.5853267f),
     {-306, 121},
     Close::Self,
     Turn::None},
    {"T INTERCECTION",
     "THERE IS T INTERSECTION AHEAD, TURN CAREFULLY",
     true,
     s3(0.5853267f),
     {-306, 121},
     Close::Self,
     Turn::None},
    {"PASS LEFT RIGHT",
     "THERE IS LEFT RIGHT OBSTACLE",
     true,
     s3(0.5853267f),
     {-306, 121},
     Close::Self,
     Turn::None},
    {"LANE ENDS",
     "THERE IS LANE END AHEAD",
     true,
     s3(0.5853267f),
     {-306, 121},
     Close::Self,
     Turn::None},
    {"TRAFFIC SIGNAL",
     "THERE IS TRAFFIC SIGNAL AHEAD",
     true,
     s3(0.5853267f),
     {-306, 121},
     Close::Self,
     Turn::None},
};
}  // namespace

// The order must match kGuides and the `signs` list, since all are indexed by the same number: 3
// is "LeftTurn" here and "LEFT TURN" in the table.
const std::vector<std::string>& TutorialManager::thingNames() {
    static const std::vector<std::string> names = {
        "Stop",           "Yield",         "RightTurn",  "LeftTurn",
        "OneWay",         "OnlyDirection", "NoParking",  "DoNotEnter",
        "NoUTurn",        "NoTurn",        "DonotPass",  "SpeedLimit80",
        "LaneSplitting",  "RoadWorkAhead", "Y_Junction", "Two_Way_Traffic",
        "Intersection",   "Pedestrian",    "Bump",       "School_Speed_Limit_20",
        "Bike_Path_Only", "Chevron",       "T_Section",  "Pass_Left_Right_Obstacle",
        "Lan_Ends",       "Traffic_Signal"};
    return names;
}

std::string TutorialManager::pictureName(TutorialThings thing) {
    int v = static_cast<int>(thing);
    // A value outside the table gives an empty name, checked before it can index the list; 3 gives
    // "guideLeftTurn".
    if (v < 0 || v >= kGuideCount) return {};
    return "guide" + thingNames()[v];
}

TutorialManager* TutorialManager::instance() {
    return firstInstance<TutorialManager>();
}

void TutorialManager::awake() {
    claimFirstInstance(this);
    // The layout's own size, scale and place are saved before a guide can change them;
    // restoreSignLayout brings them back.
    if (trafficSign && trafficSign->object()) {
        const RectTransform& r = trafficSign->object()->rect;
        defaultSize_ = r.size;
        defaultScale_ = r.scale;
        defaultPos_ = r.anchoredPosition;
    }
}

// hideAfterSeconds clears isGuideDialougeOn while the clock is still easing back, so the flag
// alone would miss that stretch; the running tween is tested as well.
void TutorialManager::onDestroy() {
    // Leaving the level in the middle of a guide must not carry the slow motion into the next
    // scene: the return to full speed dies with this manager.
    if (isGuideDialougeOn || rt().tweens.isRunning(this, "timeScale")) rt().clock.timeScale = 1.0f;
    releaseFirstInstance(this);
}

void TutorialManager::describe(Describe& d) {
    d.field("signNameText", signNameText);
    d.field("guideDialogue", guideDialogue);
    d.field("guideDialogueText", guideDialogueText);
    d.field("trafficSign", trafficSign);
    d.field("rightTurnBg", rightTurnBg);
    d.field("leftTurnBg", leftTurnBg);
    d.field("speedDialouge", speedDialouge);
    d.field("isGuideDialougeOn", isGuideDialougeOn);
    d.field("leftControlsTutorial", leftControlsTutorial);
    d.field("rightControlsTutorial", rightControlsTutorial);
    d.field("guidesShown", guidesShown);
    d.opEnum("showTutorialGuide", thingNames(),
             [this](int v) { showTutorialGuide(static_cast<TutorialThings>(v)); });
    d.op("hideAfterSeconds", [this] { hideAfterSeconds(); });
    d.op("checkControlsTutorial", [this] { checkControlsTutorial(); });
    d.op("okGotIt", [this] { okGotIt(); });
}

void TutorialManager::restoreSignLayout() {
    if (!trafficSign || !trafficSign->object()) return;
    RectTransform& r = trafficSign->object()->rect;
    r.size = defaultSize_;
    r.scale = defaultScale_;
    r.anchoredPosition = defaultPos_;
    // The scale is held twice, in the rect and in the object, and both must be put back together.
    // The rect has no depth, so z becomes 1.
    trafficSign->object()->localScale = {defaultScale_.x, defaultScale_.y, 1};
}

void TutorialManager::showTutorialGuide(TutorialThings thing) {
    // A return to full speed still under way would undo the slow motion of this guide.
    rt().tweens.cancel(this, "timeScale");
    // The clock is slowed and the guide counted before the number is checked, so both happen for a
    // number outside the table too.
    rt().clock.timeScale = kGuideTimeScale;
    ++guidesShown;
    const int v = static_cast<int>(thing);
    if (v >= 0 && v < kGuideCount) {
        const Guide& g = kGuides[v];
        lastThing_ = v;
        if (signNameText) signNameText->text = g.name;
        if (guideDialogueText) guideDialogueText->text = g.advice;
        if (trafficSign) {
            // The picture list is filled separately from the table and may be shorter. Then the
            // texts still change but the earlier sprite stays.
            if (v < static_cast<int>(signs.size())) {
                trafficSign->sprite = signs[v].sprite;
                trafficSign->nativeSize = signs[v].nativeSize;
            } else {
                spdlog::warn("[tutorial] no picture for the \"{}\" guide", thingNames()[v]);
            }
            // A guide that keeps the layout's place gets it back: a mirrored or enlarged picture
            // left by the guide before would show this sign wrongly.
            restoreSignLayout();
            if (g.sized && trafficSign->object()) {
                // Comes after the new picture's nativeSize is set and after the layout is
                // restored, so that the guide's own size, scale and place are the ones that
                // remain.
                trafficSign->setNativeSize();
                Object* o = trafficSign->object();
                o->rect.scale = {g.scale.x, g.scale.y};
                o->localScale = g.scale;
                o->rect.anchoredPosition = g.pos;
            }
        }
        // Both sides are set each time, so a left turn guide straight after a right turn one
        // clears the right background.
        if (rightTurnBg) rightTurnBg->setActive(g.turn == Turn::Right);
        if (leftTurnBg) leftTurnBg->setActive(g.turn == Turn::Left);
        // The advice asks for this indicator, so its button must be there to press. Closing the
        // guide does not switch it off again.
        if (auto* ui = CustomLevelUi::instance()) {
            if (g.turn == Turn::Right && ui->rightIndicatorButton)
                ui->rightIndicatorButton->setActive(true);
            if (g.turn == Turn::Left && ui->leftIndicatorButton)
                ui->leftIndicatorButton->setActive(true);
        }
        isGuideDialougeOn = true;
        if (guideDialogue) guideDialogue->setActive(true);
        // An earlier guide's pending close is left to run: it closes this one too.
        if (g.close == Close::Self)
            rt().scheduler.invoke(this, "hideAfterSeconds", kGuideHoldTime,
                                  [this] { hideAfterSeconds(); });
        return;
    }
    // Not a guide of the table: the game slows and the panel shows as it was.
    isGuideDialougeOn = true;
    // No close is scheduled on this path: the panel stays until hideAfterSeconds is called, be it
    // by an earlier guide's pending close.
    if (guideDialogue) guideDialogue->setActive(true);
}

// Closes whichever guide is open, and does no harm to the texts or picture, which stay until the
// next guide replaces them.
void TutorialManager::hideAfterSeconds() {
    TweenSpec spec;
    spec.duration = kEaseBackTime;
    spec.ease = Ease::InQuad;
    spec.realTime = true;  // the slowed clock would stretch the return itself
    Runtime* r = &rt();
    // Starts from the clock's present value, not from kGuideTimeScale, so there is no jump if
    // something else has changed it. The name "timeScale" is the one showTutorialGuide cancels and
    // onDestroy looks for.
    rt().tweens.floatTo(this, "timeScale", rt().clock.timeScale, 1.0f, spec,
                        [r](float v) { r->clock.timeScale = v; });
    if (guideDialogue) guideDialogue->setActive(false);
    if (speedDialouge) speedDialouge->setActive(false);
    // Cleared at once, although the clock needs kEaseBackTime more to reach full speed.
    isGuideDialougeOn = false;
}

void TutorialManager::checkControlsTutorial() {
    // Already seen: okGotIt leaves the clock at full speed and both panels hidden.
    if (rt().prefs().getInt(K::VPC_Tutorial) != 0) {
        okGotIt();
        return;
    }
    // The clock stays slowed until okGotIt is called; no timer here ends this tutorial.
    rt().clock.timeScale = kControlsTimeScale;
    if (leftControlsTutorial) leftControlsTutorial->setActive(true);
    if (rightControlsTutorial) rightControlsTutorial->setActive(true);
}

void TutorialManager::okGotIt() {
    // Set directly, without the easing that a closing guide uses.
    rt().clock.timeScale = 1.0f;
    Prefs& p = rt().prefs();
    // Written only while still 0, so a repeated call leaves the stored value alone. From then on
    // checkControlsTutorial no longer opens the panels.
    if (p.getInt(K::VPC_Tutorial) == 0) p.setInt(K::VPC_Tutorial, 1);
    if (leftControlsTutorial) leftControlsTutorial->setActive(false);
    if (rightControlsTutorial) rightControlsTutorial->setActive(false);
    if (auto* audio = AudioManager::instance()) audio->BtnClickSound();
}
