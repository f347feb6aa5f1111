// The result scene "GameOver": the win and fail layouts of Win_Lose_Canvas with the earnings
// panel, the end menu, the fail controls and offers, the next-vehicle display and its progress bar,
// the free-vehicle and Expert panels, the car-unlock panel and the coin burst.
#include <string>

#include "engine/Animator.hpp"
#include "engine/Prefs.hpp"
#include "engine/Runtime.hpp"
#include "engine/Widgets.hpp"
#include "game/results/CarUnlockWork.hpp"
#include "game/results/CoinAnim.hpp"
#include "game/results/EarningTable.hpp"
#include "game/results/Win_Lose_Canvas.hpp"
#include "game/shell/GameOverScene.hpp"
#include "game/shell/LoadingPanel.hpp"
#include "game/shell/PrefKeys.hpp"
#include "game/ui/ActivationEvent.hpp"
#include "game/ui/AnimateObj.hpp"
#include "game/ui/HideAfterTime.hpp"
#include "game/ui/Repeat.hpp"
#include "game/ui/ScaleUI.hpp"
#include "game/ui/TextTyper.hpp"
#include "game/ui/TimedDestroyer.hpp"
#include "scenes/ModeScreens.hpp"
#include "scenes/RuleReportPanel.hpp"
#include "scenes/SceneList.hpp"
#include "scenes/ShellUi.hpp"
#include "scenes/UiBuild.hpp"

namespace {

// Bounds the saved index in buildEndRow and sets how many entries panelBusRenderer, tryCars and
// Cars receive. The sprite names run from "car0" to "car10", so raising this number also calls for
// a sprite of the next number.
constexpr int kVehicles = 11;  // vehicles 0 to 10
constexpr int kCoins = 10;

constexpr Color kPanel{0.10f, 0.12f, 0.17f, 0.94f};
constexpr Color kGold{0.96f, 0.76f, 0.12f, 1};
constexpr Color kGreen{0.25f, 0.72f, 0.35f, 1};
constexpr Color kRed{0.80f, 0.25f, 0.22f, 1};
constexpr Color kBlue{0.22f, 0.52f, 0.90f, 1};
constexpr Color kGrey{0.55f, 0.58f, 0.62f, 1};
constexpr float kGrowTime = 0.3f;

// Fills a UiDef so that a control can be described inside one call; fields not set here keep the
// defaults of UiDef. Offsets run from the anchor with y growing downward, which is why controls
// anchored to a top edge use a positive y and those anchored to a bottom edge a negative one.
UiDef at(Vec2 anchor, Vec2 pos, Vec2 size, Color color = Color::white(), bool active = true) {
    UiDef d;
    d.anchor = anchor;
    d.pos = pos;
    d.size = size;
    d.color = color;
    d.active = active;
    return d;
}

// An offer or notice that opens over the result: opaque, with the screen below dimmed and held
// off while it shows, so its buttons are the only ones a click can reach.
Object* popupPanel(Runtime& rt, const std::string& name, Object* canvas, Vec2 size) {
    // Created before the panel, as siblings stack in creation order: made afterwards, the dimmer
    // would cover the popup's own buttons.
    Object* blocker = uiFullscreen(rt, name + "Blocker", canvas, {0, 0, 0, 0.6f});
    // kPanel lets a little of the background through (alpha 0.94), so a copy gets alpha 1 and the
    // shared constant stays as it is for the other panels.
    Color opaque = kPanel;
    opaque.a = 1;
    // Starts hidden. Whoever opens the popup only has to activate this object; the blocker follows
    // through the link made next.
    Object* p = uiPanel(rt, name, canvas, at(kCenter, {0, 0}, size, opaque, false));
    shellLinkBlocker(blocker, p);
    // The offer grows out of the middle each time it opens, also while the clock is stopped.
    auto* grow = p->add<ScaleUI>();
    // The handler captures a plain pointer, which holds because the event and the ScaleUI sit on
    // the same object. The scale is set to zero before growing, since an earlier opening leaves it
    // at full size and there would be nothing left to grow.
    p->add<ActivationEvent>()->m_MyEvent.add([grow] {
        grow->obj().localScale = {0, 0, 0};
        grow->ToScaleOne(kGrowTime);
    });
    return p;
}

// Passes null through, so a label that has not been built gives a null object instead of a crash.
Object* objOf(Component* c) {
    return c ? c->object() : nullptr;
}

// Needs TotalEarningTopRightText to be set already, because the balance label's object is handed
// to the coins here, once. Run before the balance box is built, this would store null and not pick
// the label up later.
void buildCoinBurst(Runtime& rt, Object* canvas, Win_Lose_Canvas* w) {
    Object* fx = rt.createUi("coinsBurstFX", canvas);
    fx->rect.size = {1280, 720};
    fx->add<ParticleEffect>()->color = kGold;
    // The group and its coins are created beneath this object, so switching it on or off shows or
    // hides the whole burst with one call.
    fx->setActive(false);
    w->coinsBurstFX = fx;

    Object* group = rt.createUi("coinGroup", fx);
    group->rect.size = {60, 60};
    group->rect.anchoredPosition = {0, -40};
    auto* anim = group->add<CoinAnim>();
    anim->upperCoinPos = objOf(w->TotalEarningTopRightText);
    for (int i = 0; i < kCoins; ++i) {
        // The ten coins all begin on the same spot, the middle of the group; none has an offset of
        // its own.
        Image* coin =
            uiImage(rt, "coin" + std::to_string(i), group, at(kCenter, {0, 0}, {28, 28}, kGold));
        coin->sprite = "coin";
    }
}

void buildEarningsPanel(Runtime& rt, Object* canvas, Win_Lose_Canvas* w) {
    // This panel starts visible, while the end row, the total dialogue and the car picture start
    // hidden, so it is the first thing shown over the result background.
    Object* p = uiPanel(rt, "victoryLosePanel", canvas, at(kCenter, {0, -20}, {560, 330}, kPanel));
    w->victoryLosePanel = p;
    uiText(rt, "earnedTitle", p, "LEVEL REWARD", at(kTop, {0, 40}, {500, 50}, kGold), 34);
    w->missionEarningText =
        uiText(rt, "missionEarningText", p, "0", at(kTop, {0, 105}, {400, 60}), 48);
    // Three coins beside the reward that bounce again every little while.
    auto* bounce = p->add<Repeat>();
    // The coins stand 30 apart to the left of the reward: x is -190, -160 and -130 for i = 0, 1
    // and 2.
    for (int i = 0; i < 3; ++i) {
        Image* c = uiImage(rt, "rewardCoin" + std::to_string(i), p,
                           at(kTop, {-190.0f + 30.0f * i, 135}, {24, 24}, kGold));
        c->sprite = "coin";
        // The length is stored under the state name that Repeat itself holds, so the two agree
        // without the name being written twice. It is read once, here: a state changed later on
        // the component would have no length of its own.
        c->object()->add<Animator>()->stateLengths[bounce->state] = 0.4f;
        bounce->coins.push_back(c->object());
    }

    // The caption is left empty because two separate texts fill the button, a fixed title at 18
    // and the amount at 48 from its top edge. Only the amount is kept in a field, so it can change
    // alone.
    Button* dbl = withIcon(uiButton(rt, "watchAdButton", p, "", "Win_Lose_Canvas.DoubleCashAd",
                                    at(kBottom, {-130, -60}, {220, 70}, kGreen)),
                           "video");
    w->watchAdButton = dbl;
    uiText(rt, "doubleTitle", dbl->object(), "2X  VIDEO",
           at(kTop, {0, 18}, {220, 30}, Color::black()), 20);
    w->doubleRewardText = uiText(rt, "doubleRewardText", dbl->object(), "0",
                                 at(kTop, {0, 48}, {220, 30}, Color::black()), 24);

    w->noThanksLevelComplete =
        uiButton(rt, "noThanksLevelComplete", p, "NO THANKS", "Win_Lose_Canvas.NoThankxComplete",
                 at(kBottom, {130, -60}, {220, 70}, kGrey))
            ->object();

    // The collect-and-count layout: its buttons pay with the slow counter instead of the end menu.
    Object* more = rt.createUi("shopMoreMainContinue", p);
    // The row hangs 30 below the panel's bottom edge, so its buttons do not land on the two at
    // -60. Being a child of the panel, it also disappears whenever the panel is hidden.
    more->rect.size = {560, 80};
    more->rect.anchor = kBottom;
    more->rect.anchoredPosition = {0, 30};
    more->setActive(false);
    w->shopMoreMainContinue = more;
    withIcon(
        uiButton(rt, "continueButton", more, "CONTINUE", "Win_Lose_Canvas.continueEarningPanel",
                 at(kCenter, {-130, 0}, {220, 60}, kBlue)),
        "next");
    withIcon(uiButton(rt, "collectButton", more, "COLLECT", "Win_Lose_Canvas.CollectEarning",
                      at(kCenter, {130, 0}, {220, 60}, kBlue)),
             "coin");

    // Placed on the canvas and not in the earnings panel, so hiding that panel does not take the
    // total with it.
    Object* dlg =
        uiPanel(rt, "totalEarnDialouge", canvas, at(kCenter, {0, -250}, {420, 90}, kPanel, false));
    w->totalEarnDialouge = dlg;
    dlg->add<HideAfterTime>()->m_TimeOut = 2.5f;
    uiText(rt, "totalEarnTitle", dlg, "TOTAL", at(kTop, {0, 22}, {400, 30}, kGold), 22);
    w->totalEarnText = uiText(rt, "totalEarnText", dlg, "0", at(kTop, {0, 60}, {400, 40}), 32);
}

// A row of the result rows: a label and its value, stacked below the rows already there.
Text* addResultRow(Runtime& rt, Object* rows, const std::string& name, const std::string& label) {
    // The count is read before the new row is created, so the first row lands at 4, the second at
    // 34 and the third at 64. Creating the row first would push each one down by 30, and a child
    // of another kind in this container would leave a gap.
    const float y = 4.0f + 30.0f * static_cast<float>(rows->childCount());
    Object* row = rt.createUi(name, rows);
    row->rect.anchor = kTop;
    // With the pivot on the top edge, y is where the row begins, and the 28 high row leaves 2
    // units before the next one.
    row->rect.pivot = {0.5f, 0};
    row->rect.anchoredPosition = {0, y};
    row->rect.size = {600, 28};
    // Label and value are each 300 wide and centred 150 in from their own side, so together they
    // fill the 600 of the row without overlapping.
    uiText(rt, name + "Label", row, label, at(kLeft, {150, 0}, {300, 28}, kGold), 22);
    // Only the value's text is returned. A caller that wants to decorate the row reaches it as the
    // parent of the text's object, as the coin icon in buildEndRow does.
    return uiText(rt, name + "Value", row, "", at(kRight, {-150, 0}, {300, 28}), 24);
}

// Three stars under the title: a won level earns them all, a failed one shows their empty slots.
void resultStars(Runtime& rt, Object* bg, bool earned) {
    for (int i = 0; i < 3; ++i) {
        // The stars sit at x = -64, 0 and 64. Both backgrounds use the same three names, so a
        // search by name has to start from the right background.
        Image* s = uiImage(rt, "resultStar" + std::to_string(i), bg,
                           at(kTop, {-64.0f + 64.0f * i, 168}, {50, 50}));
        s->sprite = earned ? "star" : "starOff";
        // The stars are decoration and must not take clicks meant for something beneath them.
        s->raycastTarget = false;
    }
}

// The one row of controls under the result: next (its first child), home, restart and the random
// vehicle, with the skip offer only after a fail; above them the rows of what the run gave.
void buildEndRow(Runtime& rt, Object* canvas, Win_Lose_Canvas* w) {
    // Hidden at first, as the earnings panel comes before it. The same object is stored under two
    // fields, so hiding it through one also hides it for code that uses the other.
    Object* row =
        uiPanel(rt, "restartMainNext", canvas, at(kBottom, {0, -90}, {1040, 160}, kPanel, false));
    w->restartMainNext = row;
    w->homeNextContinueParent = row;
    // Must stay the first thing created in this row, because its place as child 0 depends on
    // creation order. Moving the result rows or another button above it would put that object in
    // its place.
    w->nextButton = withIcon(uiButton(rt, "nextButton", row, "NEXT", "Win_Lose_Canvas.NextBtnFun",
                                      at(kBottom, {400, -45}, {180, 70}, kGold)),
                             "next")
                        ->object();
    Object* rows = rt.createUi("resultRows", row);
    rows->rect.anchor = kTop;
    // Hung by its top edge from the top of the panel, so added rows extend downward and the first
    // one does not move.
    rows->rect.pivot = {0.5f, 0};
    rows->rect.size = {1000, 60};
    w->resultRows = rows;
    w->levelEarnedText = addResultRow(rt, rows, "levelEarnedRow", "COINS EARNED");
    // The icon goes into the row itself, found through the value text's parent, so it moves and
    // hides together with that row.
    shellCoinIcon(rt, w->levelEarnedText->object()->parent(), {95, 0}, 24);

    w->homeBtn = withIcon(uiButton(rt, "homeBtn", row, "HOME", "Win_Lose_Canvas.maninMenu",
                                   at(kBottom, {-400, -45}, {180, 70}, kBlue)),
                          "home")
                     ->object();
    w->restartBtn = withIcon(uiButton(rt, "restartBtn", row, "RESTART", "Win_Lose_Canvas.OnRestart",
                                      at(kBottom, {-200, -45}, {180, 70}, kBlue)),
                             "restart")
                        ->object();
    // The object name matters here: buildPanels looks up "randomCarButton" by name to attach the
    // offer, so a rename has to be made in both places.
    uiButton(rt, "randomCarButton", row, "RANDOM CAR", "Win_Lose_Canvas.WatchAdToRandomBusTry",
             at(kBottom, {0, -45}, {180, 70}, kGreen));
    // Skipping belongs to a failed level only: the offer shows and hides with the fail layout.
    Object* failOnly = rt.createUi("failOffers", row);
    // Given the same size as the row so that offsets from its bottom edge mean the same in both.
    // The skip button at x = 200 therefore lines up with home, restart and random at -400, -200
    // and 0, in steps of 200.
    failOnly->rect.size = {1040, 160};
    w->skipLevelButton =
        withIcon(uiButton(rt, "skipLevelButton", failOnly, "SKIP (VIDEO)",
                          "Win_Lose_Canvas.skipLevel", at(kBottom, {200, -45}, {180, 70}, kGreen)),
                 "video")
            ->object();
    // The link needs loseBG, which buildGameOver assigns before calling this. Without it the
    // offers would stay in view after a win as well.
    if (w->loseBG) shellLinkBlocker(failOnly, w->loseBG);
    // Built hidden on the exact spot of the next button (400, -45), so showing both at once would
    // lay one over the other. It has no bound handler name.
    w->noThanksLevelFail = uiButton(rt, "noThanksLevelFail", failOnly, "NO THANKS", "",
                                    at(kBottom, {400, -45}, {180, 70}, kGrey, false))
                               ->object();
    // The vehicle the player drove, where the earnings panel was.
    int shown = rt.prefs().getInt(PrefKeys::SelectedVehicleIndex);
    // The stored number may lie outside the list; -1 or 11 falls back to vehicle 0, so the sprite
    // name below is always one from "car0" to "car10". The picture is chosen while the scene is
    // built and does not follow a later change of the preference.
    if (shown < 0 || shown >= kVehicles) shown = 0;
    w->car = uiPanel(rt, "car", canvas, at(kCenter, {0, -30}, {220, 120}, Color::white(), false));
    w->car->get<Image>()->sprite = "car" + std::to_string(shown);
}

// Builds a frame and a picture for each vehicle, all stacked on one spot and all hidden, so the
// code that shows one must hide the one before it. Also sets filler and tryButton;
// buildOfferedVehicle relies on the latter.
void buildVehicleDisplay(Runtime& rt, Object* canvas, Win_Lose_Canvas* w) {
    Object* group = rt.createUi("tryCarsGroup", canvas);
    group->rect.anchor = kLeft;
    group->rect.anchoredPosition = {170, -40};
    group->rect.size = {260, 180};
    for (int i = 0; i < kVehicles; ++i) {
        // The frame is created before its picture so that it lies behind it. Both lists grow once
        // per pass, so index i means the same vehicle in panelBusRenderer and tryCars.
        Object* frame = uiPanel(rt, "panelBusRenderer" + std::to_string(i), group,
                                at(kCenter, {0, 0}, {250, 170}, kPanel, false));
        w->panelBusRenderer.push_back(frame);
        // The tint moves from blue to orange along the list: vehicle 0 gets red 0.3 and blue 0.9,
        // vehicle 10 gets red 0.9 and blue 0.3.
        Image* model =
            uiImage(rt, "tryCars" + std::to_string(i), group,
                    at(kCenter, {0, 0}, {200, 100}, {0.3f + 0.06f * i, 0.5f, 0.9f - 0.06f * i, 1}));
        model->sprite = "car" + std::to_string(i);
        model->object()->setActive(false);
        w->tryCars.push_back(model->object());
    }
    Object* bar =
        uiPanel(rt, "bgBar", canvas, at(kLeft, {170, 70}, {240, 24}, {0.2f, 0.2f, 0.22f, 1}));
    w->bgBar = bar;
    // Four units smaller than the bar each way, which leaves a border of 2 around it. It fills
    // sideways and starts empty.
    Image* fill = uiImage(rt, "filler", bar, at(kCenter, {0, 0}, {236, 20}, kGold));
    fill->fillMethod = Image::FillMethod::Horizontal;
    fill->fillAmount = 0;
    w->filler = fill;
    Button* tryBtn =
        uiButton(rt, "tryButton", canvas, "TRY", "", at(kLeft, {170, 115}, {140, 50}, kGreen));
    w->tryButton = tryBtn->object();
    // The try button opens the offered-vehicle panel (wired below, once it exists).
}

void buildOfferedVehicle(Runtime& rt, Object* canvas, Win_Lose_Canvas* w) {
    Object* p = popupPanel(rt, "carTryPanel", canvas, {520, 320});
    // The panel itself is a button too, bound to the same call as its GET IT button.
    p->add<Button>()->bind("Win_Lose_Canvas.CallToGetCar");
    w->carTryPanel = p;
    // Child 0: the two offers (test drive, then the counter that wins the vehicle).
    Object* looks = rt.createUi("carTryLooks", p);
    looks->rect.size = {520, 320};
    Object* drive = rt.createUi("driveLook", looks);
    drive->rect.size = {520, 320};
    uiText(rt, "driveTitle", drive, "TEST DRIVE THIS CAR", at(kTop, {0, 40}, {500, 40}, kGold), 28);
    withIcon(uiButton(rt, "letsDriveButton", drive, "LET'S DRIVE", "Win_Lose_Canvas.LetsDrive",
                      at(kBottom, {-120, -50}, {200, 60}, kGreen)),
             "play");
    uiButton(rt, "getThisCarButton", drive, "GET IT", "Win_Lose_Canvas.CallToGetCar",
             at(kBottom, {120, -50}, {200, 60}, kBlue));
    Object* counter = rt.createUi("counterLook", looks);
    counter->rect.size = {520, 320};
    counter->setActive(false);
    withIcon(uiButton(rt, "counterButton", counter, "WATCH AD", "Win_Lose_Canvas.CounterCar",
                      at(kBottom, {0, -50}, {220, 60}, kGreen)),
             "video");
    w->watchAdForCarTxt =
        uiText(rt, "watchAdForCarTxt", counter, "", at(kCenter, {0, 0}, {400, 40}), 30);
    // Child 1: the vehicle's state (title, locked, owned).
    Object* state = rt.createUi("carTryState", p);
    state->rect.size = {520, 320};
    uiText(rt, "carTryTitle", state, "OFFERED CAR", at(kTop, {0, 90}, {400, 30}), 22);
    uiText(rt, "lockedBadge", state, "LOCKED", at(kTop, {0, 120}, {400, 30}, kRed), 22);
    // Owned and locked share one position, so only one of them should be visible at a time; the
    // layout starts out as locked.
    Text* owned =
        uiText(rt, "ownedBadge", state, "OWNED", at(kTop, {0, 120}, {400, 30}, kGreen), 22);
    owned->object()->setActive(false);
    // The "NEW" badge flashes between its two looks; the close control comes a little later.
    auto* flash = p->add<AnimateObj>();
    flash->obj1 = uiPanel(rt, "offerBadge0", p, at(kTopLeft, {60, 30}, {80, 30}, kGold));
    flash->obj2 = uiPanel(rt, "offerBadge1", p, at(kTopLeft, {60, 30}, {80, 30}, kRed));
    // Created after both badges so that the word stays on top whichever of the two is showing.
    uiText(rt, "offerBadgeText", p, "NEW", at(kTopLeft, {60, 30}, {80, 30}, Color::black()), 20);
    // Starts hidden and is handed to the flash component below, which decides when it appears. Its
    // listener only hides the panel; no method of the canvas is called.
    Button* closeBtn =
        uiButton(rt, "carTryClose", p, "X", "", at(kTopRight, {-25, 25}, {40, 40}, kGrey, false));
    closeBtn->addListener([p] { p->setActive(false); });
    flash->CloseBtn = closeBtn->object();
    // Opening is wired from this side because the panel did not exist when the button was made.
    // buildVehicleDisplay must have run first: if tryButton is still null, the wiring is skipped
    // silently and the button does nothing.
    if (w->tryButton)
        if (auto* b = w->tryButton->get<Button>()) b->addListener([p] { p->setActive(true); });
}

// Builds the remaining popups and the level display. It has to come after buildEndRow, whose
// random car button is looked up by name below.
void buildPanels(Runtime& rt, Object* canvas, Win_Lose_Canvas* w) {
    Object* random = popupPanel(rt, "randomPanel", canvas, {520, 300});
    w->randomPanel = random;
    uiText(rt, "randomTitle", random, "RANDOM CAR", at(kTop, {0, 40}, {500, 40}, kGold), 30);
    Object* drive = withIcon(uiButton(rt, "driveBtn", random, "DRIVE", "Win_Lose_Canvas.OnDrive",
                                      at(kBottom, {0, -50}, {220, 60}, kGreen)),
                             "play")
                        ->object();
    // The search covers the whole canvas because the button belongs to the end row and has no
    // field of its own.
    addRandomTryOffer(rt, random, drive, canvas->findDeep("randomCarButton"), "");

    Object* mega = popupPanel(rt, "megaRewardPanel", canvas, {600, 340});
    w->megaRewardPanel = mega;
    uiText(rt, "megaTitle", mega, "FREE VEHICLE!", at(kTop, {0, 50}, {560, 50}, kGold), 40);
    uiButton(rt, "noThanksMegaReward", mega, "NO THANKS", "Win_Lose_Canvas.NoThanksMegaReward",
             at(kBottom, {-140, -50}, {230, 60}, kGrey));
    withIcon(uiButton(rt, "claimNow", mega, "CLAIM (VIDEO)", "Win_Lose_Canvas.OnClaimNow",
                      at(kBottom, {140, -50}, {230, 60}, kGreen)),
             "video");

    Object* expert = popupPanel(rt, "expertModeUnlockPanel", canvas, {600, 300});
    w->expertModeUnlockPanel = expert;
    uiText(rt, "expertTitle", expert, "EXPERT MODE UNLOCKED", at(kTop, {0, 60}, {560, 50}, kGold),
           34);
    // Closing needs nothing from the canvas component, so a listener hides the panel directly and
    // the handler name stays empty.
    uiButton(rt, "expertOk", expert, "OK", "", at(kBottom, {0, -50}, {200, 60}, kGreen))
        ->addListener([expert] { expert->setActive(false); });

    // The test switch's level display.
    w->currentLevel =
        uiPanel(rt, "currentLevel", canvas, at(kTop, {-120, 150}, {160, 50}, kPanel, false));
    uiText(rt, "currentLevelText", w->currentLevel, "", at(kCenter, {0, 0}, {160, 50}), 24);
    w->nextLevel = uiPanel(rt, "nextLevel", canvas, at(kTop, {120, 150}, {160, 50}, kPanel, false));
    uiText(rt, "nextLevelText", w->nextLevel, "", at(kCenter, {0, 0}, {160, 50}), 24);
    // Bar, current level and next level are three separate hidden objects on the canvas, so each
    // has to be switched on by itself.
    w->levelInfoBg =
        uiPanel(rt, "levelInfoBg", canvas, at(kTop, {0, 190}, {400, 16}, kGrey, false));
    Image* info =
        uiImage(rt, "levelInfoFill", w->levelInfoBg, at(kCenter, {0, 0}, {396, 12}, kGold));
    info->fillMethod = Image::FillMethod::Horizontal;
    info->fillAmount = 0;
}

void buildCarUnlock(Runtime& rt, Object* canvas) {
    // This panel is driven by its own component and not by Win_Lose_Canvas, so its buttons are
    // bound to "CarUnlockWork" names and nothing is stored in the canvas fields.
    Object* p = uiPanel(rt, "CarUnlockWork", canvas, at(kRight, {-170, -40}, {300, 260}, kPanel));
    auto* cu = p->add<CarUnlockWork>();
    // The position in the list is the vehicle number: entry 3 is "car3". The order must be kept.
    for (int i = 0; i < kVehicles; ++i) cu->Cars.push_back("car" + std::to_string(i));

    // Locked and unlocked are two layouts of the same size in the same panel; the locked one
    // starts visible and the other hidden.
    Object* locked = rt.createUi("LockedPanel", p);
    locked->rect.size = {300, 260};
    cu->LockedPanel = locked;
    uiText(rt, "unlockTitle", locked, "NEXT CAR", at(kTop, {0, 22}, {280, 30}, kGold), 22);
    cu->CarsMini = uiImage(rt, "CarsMini", locked, at(kTop, {0, 80}, {160, 70}, kBlue));
    // Keyed by the component's own animation name, so the length of 0.6 belongs to the state it
    // names. The entry has to be set on the small picture, as that object carries the Animator.
    cu->CarsMini->object()->add<Animator>()->stateLengths[cu->unlockAnimation] = 0.6f;
    Image* barBg =
        uiImage(rt, "FillerBarBg", locked, at(kTop, {0, 135}, {260, 18}, {0.2f, 0.2f, 0.22f, 1}));
    cu->FillerBar =
        uiImage(rt, "FillerBar", barBg->object(), at(kCenter, {0, 0}, {256, 14}, kGold));
    cu->FillerBar->fillMethod = Image::FillMethod::Horizontal;
    cu->FillerBar->fillAmount = 0;
    cu->LevelShow = uiText(rt, "LevelShow", locked, "", at(kTop, {0, 165}, {280, 30}), 22);
    Object* cups = uiPanel(rt, "Cups", locked, at(kTopLeft, {30, 30}, {36, 36}, kGold));
    cups->get<Image>()->sprite = "cup";
    cups->add<Animator>()->play("CupsIdle");
    cu->Cups = cups;
    // Leads to the same method as the claim button of the unlocked layout, so a change to that
    // method affects both.
    cu->WatchVideo =
        withIcon(uiButton(rt, "WatchVideo", locked, "VIDEO", "CarUnlockWork.watchVideoToClaimCar",
                          at(kBottom, {-70, -30}, {120, 44}, kGreen)),
                 "video")
            ->object();
    cu->NoThanks = uiButton(rt, "NoThanks", locked, "LATER", "CarUnlockWork.later",
                            at(kBottom, {70, -30}, {120, 44}, kGrey))
                       ->object();

    Object* unlocked =
        uiPanel(rt, "UnLockedPanel", p, at(kCenter, {0, 0}, {300, 260}, kPanel, false));
    cu->UnLockedPanel = unlocked;
    uiText(rt, "unlockedTitle", unlocked, "CAR UNLOCKED!", at(kTop, {0, 22}, {280, 30}, kGold), 24);
    cu->CarsBig = uiImage(rt, "CarsBig", unlocked, at(kTop, {0, 100}, {220, 100}, kBlue));
    // Hidden separately from its layout, so showing the unlocked panel does not start the
    // confetti; it has to be activated as well.
    Object* confetti = rt.createUi("ParticlesConfetti", unlocked);
    confetti->add<ParticleEffect>()->color = kGold;
    confetti->setActive(false);
    cu->ParticlesConfetti = confetti;
    withIcon(
        uiButton(rt, "claimCarButton", unlocked, "CLAIM (VIDEO)",
                 "CarUnlockWork.watchVideoToClaimCar", at(kBottom, {-70, -30}, {130, 44}, kGreen)),
        "video");
    uiButton(rt, "noThanksCarButton", unlocked, "GET IT", "CarUnlockWork.NoThanksShowUnlocked",
             at(kBottom, {70, -30}, {130, 44}, kBlue));
}

// Makes two overlays: a plain one inside the result canvas, kept in loadingPanel, and a
// LoadingPanel on a canvas of its own. The first is built last so that it covers everything else
// in the result canvas.
void buildLoading(Runtime& rt, Object* canvas, Win_Lose_Canvas* w) {
    Object* overlay = uiFullscreen(rt, "loadingPanel", canvas, {0.05f, 0.07f, 0.1f, 1});
    uiText(rt, "loadingText", overlay, "LOADING...", at(kCenter, {0, 200}, {600, 80}), 40);
    w->loadingPanel = overlay;
    Object* lpCanvas = uiCanvas(rt, "LoadingCanvas", 100);
    auto* lp = lpCanvas->add<LoadingPanel>();
    lp->dialouge = uiFullscreen(rt, "dialouge", lpCanvas, {0.05f, 0.07f, 0.1f, 1});
    // One description serves both plates, which share place and size and both start hidden. Only
    // the colour is changed in between, after the first plate has been made.
    UiDef logo = at(kCenter, {0, 0}, {400, 160}, {0.2f, 0.6f, 0.95f, 1}, false);
    lp->otherThanSplashLogo = uiPanel(rt, "otherThanSplashLogo", lp->dialouge, logo);
    logo.color = kGold;
    lp->splashLogo = uiPanel(rt, "splashLogo", lp->dialouge, logo);
    // The game's name on both plates, as the menus' overlay has it.
    uiText(rt, "loadingLogoName", lp->otherThanSplashLogo, "PARKLINE",
           at(kCenter, {0, 0}, logo.size), 52);
    uiText(rt, "splashLogoName", lp->splashLogo, "PARKLINE",
           at(kCenter, {0, 0}, logo.size, Color::black()), 52);
}

// Assembles the whole scene from the loaded table. Creation order decides what lies on top, and
// later builders use what earlier ones stored in the canvas component, so the calls cannot be
// reordered freely.
void buildGameOver(Runtime& rt, const EarningTable& table) {
    rt.create("GameOverScene")->add<GameOverScene>();
    buildAudioManager(rt, "", true);  // the win and lose jingles
    Object* canvas = uiCanvas(rt, "Win_Lose_Canvas", 0);
    auto* w = canvas->add<Win_Lose_Canvas>();
    // The settings are copied into the component before any of the layout is built, so the scene
    // does not depend on the table afterwards.
    w->gameEarning = table.gameEarning;
    w->coinTickingSpeed = table.coinTickingSpeed;
    w->selectedCarNo = table.selectedCarNo;
    w->AdTimes = table.AdTimes;
    w->AdCounter = table.AdCounter;

    // The two backgrounds come first so that every panel lies over them. Both must also exist
    // before buildEndRow, which ties the fail offers to the lose background.
    Object* win = uiFullscreen(rt, "winBG", canvas, {0.08f, 0.22f, 0.14f, 1});
    Text* winTitle =
        uiText(rt, "winTitle", win, "LEVEL COMPLETE", at(kTop, {0, 100}, {800, 70}, kGold), 54);
    // At 0.04 a letter, the 14 characters of the title take a little over half a second to appear.
    winTitle->object()->add<TextTyper>()->letterPause = 0.04f;
    // A burst of confetti for the win; it is spent after a few seconds and removes itself.
    Object* burst = rt.createUi("winBurst", win);
    burst->rect.size = {1280, 720};
    burst->add<ParticleEffect>()->color = kGold;
    // The timer removes only the burst object; the win background and its stars stay.
    burst->add<TimedDestroyer>()->time = 3.0f;
    resultStars(rt, win, true);
    w->winBG = win;
    Object* lose = uiFullscreen(rt, "loseBG", canvas, {0.25f, 0.08f, 0.08f, 1});
    uiText(rt, "loseTitle", lose, "LEVEL FAILED", at(kTop, {0, 100}, {800, 70}, kRed), 54);
    resultStars(rt, lose, false);
    w->loseBG = lose;
    Object* stars = rt.createUi("starsFX", canvas);
    stars->add<ParticleEffect>()->color = kGold;
    w->starsFX = stars;

    // One balance on the screen, labelled; the fail payout writes the same label. It and the
    // title sit below the banner strip.
    Object* coinBox =
        uiPanel(rt, "coinCounter", canvas, at(kTopRight, {-150, 94}, {260, 64}, kPanel));
    uiText(rt, "coinCounterLabel", coinBox, "BALANCE", at(kTop, {20, 12}, {160, 18}, kGold), 16);
    uiImage(rt, "coinIcon", coinBox, at(kLeft, {25, 0}, {30, 30}, kGold))->sprite = "coin";
    w->TotalEarningTopRightText =
        uiText(rt, "TotalEarningTopRightText", coinBox, "0", at(kCenter, {20, 10}, {160, 36}), 28);
    // Both fields point to one text, so whichever is written last is what the player sees.
    w->shopEarning = w->TotalEarningTopRightText;

    // Four orders matter from here on: the vehicle display before the offered vehicle (try
    // button), the end row before the panels (random car button), the balance label before the
    // coin burst, and the loading overlay after everything it has to cover.
    buildVehicleDisplay(rt, canvas, w);
    buildCarUnlock(rt, canvas);
    // Under the popups, so an offer opened over it stays on top.
    buildRuleReportPanel(rt, canvas);
    buildEarningsPanel(rt, canvas, w);
    buildEndRow(rt, canvas, w);
    buildOfferedVehicle(rt, canvas, w);
    buildPanels(rt, canvas, w);
    buildCoinBurst(rt, canvas, w);
    buildLoading(rt, canvas, w);
}

}  // namespace

// Reads the earnings once, at registration. If the file cannot be loaded the function returns
// false and no "GameOver" scene is registered, so the caller must check the result before going
// on.
bool registerGameOverScene(Runtime& rt, const std::string& contentDir, std::string* error) {
    EarningTable table;
    if (!loadEarningTable(contentDir + "/earnings.json", &table, error)) return false;
    // The table is captured by value because the local one is gone by the time the scene is built.
    // Each build starts from this same copy, whatever an earlier run changed in its own canvas
    // component.
    rt.registerScene("GameOver", [table](Runtime& r) { buildGameOver(r, table); });
    return true;
}
