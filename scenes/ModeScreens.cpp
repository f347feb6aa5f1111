// The garage's road from Play to a level: the mode screen, the level selection of a mode, the
// driving school's four-mode screen with its three lists and the skip-level offer.
#include "scenes/ModeScreens.hpp"

#include <spdlog/spdlog.h>

#include <string>
#include <vector>

#include "engine/Object.hpp"
#include "engine/Runtime.hpp"
#include "engine/Widgets.hpp"
#include "game/editor/SelfCreativeEntry.hpp"
#include "game/modes/LevelRowWindow.hpp"
#include "game/modes/Mission.hpp"
#include "game/modes/MissionList.hpp"
#include "game/modes/ModeRules.hpp"
#include "game/modes/ModeScript.hpp"
#include "game/modes/ModeSelection.hpp"
#include "game/modes/ParkingModeLevelSelectionUI.hpp"
#include "game/modes/ParkingModeMissionUI.hpp"
#include "game/modes/RandomTryBusScript.hpp"
#include "game/modes/WatchVideoSkipLevelHandler.hpp"
#include "game/shell/LoadingPanel.hpp"
#include "game/shell/UIManager.hpp"
#include "game/ui/ScaleUI.hpp"
#include "scenes/LevelContent.hpp"
#include "scenes/SceneList.hpp"
#include "scenes/ShellUi.hpp"
#include "scenes/UiBuild.hpp"

namespace {
// Fills panels that UIManager already holds with cards, level rows, lists and the skip offer, and
// attaches the component that runs each one. A button acts in two ways: a text such as
// "ModeScript.SelectionMode 1" names a component's method and argument, and listeners added here
// switch objects on and off or start a load. The lesson panel serves two roads, so the level rows
// and the lesson list lie in it together and the entry tapped decides which is active. The
// component lists are filled in index order, because a position in them stands for a mode, level,
// entry or vehicle number.
constexpr Color kGreen{0.2f, 0.75f, 0.3f, 1};
constexpr Color kGrey{0.45f, 0.47f, 0.5f, 1};
constexpr Color kDark{0.18f, 0.2f, 0.25f, 1};
constexpr Color kGold{0.95f, 0.75f, 0.1f, 1};
constexpr Color kBlue{0.2f, 0.45f, 0.85f, 1};
constexpr Color kLocked{0.3f, 0.3f, 0.33f, 1};

// Shorthand for a layout centred on its parent unless an anchor is given. The y axis grows
// downwards: a card title at -100 stands above the progress bar at 60.
UiDef box(Vec2 pos, Vec2 size, Color c, bool active = true, Vec2 anchor = kCenter) {
    UiDef d;
    d.anchor = anchor;
    d.pos = pos;
    d.size = size;
    d.color = c;
    d.active = active;
    return d;
}

Object* panel(Runtime& rt, const std::string& name, Object* parent, const UiDef& d,
              bool touch = false) {
    Object* o = uiPanel(rt, name, parent, d);
    // By default a panel lets taps through to what lies under it. Covers that must stop a tap,
    // such as the lock over the Expert card, pass touch as true; without that the tap would reach
    // the card's own button.
    o->get<Image>()->raycastTarget = touch;
    return o;
}

Text* label(Runtime& rt, const std::string& name, Object* parent, const std::string& text, Vec2 pos,
            Vec2 size, int font) {
    // The Text is returned so that callers can store it in a component that changes the wording
    // later, as the percentage labels are.
    return uiText(rt, name, parent, text, box(pos, size, {1, 1, 1, 1}), font);
}

// A progress bar: a dark track with a fill image inside.
Image* bar(Runtime& rt, const std::string& name, Object* parent, Vec2 pos, Vec2 size) {
    // The track takes the name with "Track" added and the fill takes the plain name, so a search
    // by the given name finds the image whose amount changes.
    Object* track = panel(rt, name + "Track", parent, box(pos, size, {0, 0, 0, 0.6f}));
    UiDef f = box({0, 0}, size, kGreen);
    // Anchor and pivot both sit at the track's corner, so a fill of the same size covers the track
    // exactly. The bar grows through fillAmount, from 0 for empty to 1 for full, and its size
    // stays as it is.
    f.anchor = {0, 0};
    f.pivot = {0, 0};
    Image* fill = uiImage(rt, name, track, f);
    fill->fillMethod = Image::FillMethod::Horizontal;
    fill->fillAmount = 0;
    // The bar lies on a card that is itself a button, so the fill must not catch the card's taps.
    fill->raycastTarget = false;
    return fill;
}

// An image nobody sees, one unit in size and with alpha 0. It gives its owner a fillAmount to work
// with, not a picture.
Image* carrier(Runtime& rt, const std::string& name, Object* parent) {
    Image* i = uiImage(rt, name, parent, box({0, 0}, {1, 1}, {0, 0, 0, 0}));
    i->fillMethod = Image::FillMethod::Horizontal;
    i->fillAmount = 0;
    i->raycastTarget = false;
    return i;
}

// A scrolling row: a window holding a strip of `count` buttons, a scroll bar below and paging
// arrows beside it.
struct RowParts {
    LevelRowWindow* window;
    Object* strip;
    Scrollbar* scroll;
};
// Mode is 0 to 2 for the level rows and -1 for the driving school's lists, which belong to no
// mode. Count must be above zero because the scroll bar's size divides by it.
RowParts row(Runtime& rt, const std::string& name, Object* parent, int mode, int count, float y) {
    RowParts r{};
    const float view = 840, spacing = 120;
    UiDef w = box({0, y}, {view, 130}, {0, 0, 0, 0});
    Object* win = panel(rt, name, parent, w);
    r.window = win->add<LevelRowWindow>();
    r.window->mode = mode;
    r.window->viewWidth = view;
    r.window->spacing = spacing;
    // Each button takes 120 units, so 20 licence levels make a strip of 2400, of which the window
    // spans 840, or seven whole slots.
    r.window->stripWidth = count * spacing;
    UiDef s = box({0, 0}, {count * spacing, 130}, {0, 0, 0, 0}, true, {0, 0.5f});
    // Anchored and pivoted at the left edge, so at offset zero the first slot starts at the
    // window's left side.
    s.pivot = {0, 0.5f};
    r.strip = panel(rt, name + "Strip", win, s);
    UiDef sb = box({0, 84}, {view, 14}, {0.25f, 0.27f, 0.32f, 1});
    Object* sbObj = panel(rt, name + "Scroll", win, sb, true);
    r.scroll = sbObj->add<Scrollbar>();
    // The handle takes the share of the strip that the window spans: for 20 levels 840 / 2400 =
    // 0.35.
    r.scroll->size = view / (count * spacing);
    r.window->strip = r.strip;
    r.window->scroll = r.scroll;
    // The listeners copy this bare pointer because r is a local that ends with the call, while the
    // window component stays with its object.
    LevelRowWindow* rw = r.window;
    // The arrow's centre is at -450, 30 units beyond the window's edge at -420. With a width of 44
    // it ends at -428, so it does not cover the first slot. The action text is empty because the
    // listener does the work.
    uiButton(rt, name + "Left", win, "<", "", box({-view / 2 - 30, 0}, {44, 110}, kGrey))
        ->addListener([rw] { rw->page(-1); });
    uiButton(rt, name + "Right", win, ">", "", box({view / 2 + 30, 0}, {44, 110}, kGrey))
        ->addListener([rw] { rw->page(1); });
    return r;
}

// Left edge of slot i. The 120 must match the spacing in row() and in the scrollFor calls, or
// buttons and scroll positions drift apart. The 5 centres a 110 wide level button in its slot:
// slot 3 runs from 365 to 475 and slot 4 starts at 485.
Vec2 slot(int i) {
    return {i * 120.0f + 5, 0};
}
UiDef slotDef(int i, Vec2 size, Color c) {
    UiDef d = box(slot(i), size, c, true, {0, 0.5f});
    // The pivot is on the left too, so the slot position is the button's left edge and not its
    // middle.
    d.pivot = {0, 0.5f};
    return d;
}
// Covers a parent only when given the parent's own size, since it is centred and does not stretch.
UiDef fullDef(Vec2 size, Color c, bool active) {
    UiDef d = box({0, 0}, size, c, active);
    return d;
}

// ---------------------------------------------------------------- the mode screen

void buildModeScreen(Runtime& rt, UIManager* ui) {
    Object* p = ui->ModePanel;
    auto* ms = p->add<ModeScript>();
    // The names are shown and the keys become part of object names. buildModeScreens later finds
    // the cards as "mode" plus the key, so a key changed here must change there too.
    const char* names[3] = {"BEGINNER", "AVERAGE", "EXPERT"};
    const char* keys[3] = {"Beginner", "Average", "Expert"};
    Text* percents[3];
    Image* bars[3];
    for (int m = 0; m < 3; ++m) {
        // Centres at -280, 0 and 280; cards 250 wide leave a gap of 30 between them.
        const float x = (m - 1) * 280.0f;
        // Made before its card so that it lies behind it. At 262 by 312 it shows 6 units on every
        // side of the 250 by 300 card, as a gold rim once switched on.
        ms->modeHover.push_back(panel(rt, std::string("modeHover") + keys[m], p,
                                      box({x, -20}, {262, 312}, kGold, false)));
        Button* card = uiButton(rt, std::string("mode") + keys[m], p, "",
                                "ModeScript.SelectionMode " + std::to_string(m),
                                box({x, -20}, {250, 300}, kDark));
        Object* c = card->object();
        label(rt, "name", c, names[m], {0, -100}, {240, 50}, 34);
        label(rt, "levels", c, "25 LEVELS", {0, -55}, {240, 30}, 20);
        percents[m] =
            label(rt, std::string("modePercentage") + keys[m], c, "0%", {0, 20}, {240, 40}, 30);
        bars[m] = bar(rt, std::string("fillImageBar") + keys[m], c, {0, 60}, {200, 18});
        // Kept as objects in mode order. The line below switches the mark off, so no card reads
        // CHOSEN until a mode is picked.
        ms->modeLevels.push_back(
            label(rt, std::string("modeLevels") + keys[m], c, "CHOSEN", {0, 110}, {240, 30}, 22)
                ->object());
        ms->modeLevels.back()->setActive(false);
        if (m == 2) {
            ms->thirdModeButton = card;
            // Made as the Expert card's last child and as large as the card, so it hides the name,
            // percentage and bar. It takes touches, which keeps a tap on the lock from selecting
            // the mode.
            Object* lock = panel(rt, "thirdModeLock", c,
                                 box({0, 0}, {250, 300}, {0.06f, 0.06f, 0.08f, 1}), true);
            label(rt, "lockTitle", lock, "LOCKED", {0, -100}, {240, 44}, 32);
            label(rt, "lockHint", lock, "CLEAR 10 AVERAGE LEVELS", {0, -50}, {240, 30}, 17);
            label(rt, "lockOr", lock, "OR WATCH", {0, -15}, {240, 30}, 20);
            ms->videoWatchText =
                label(rt, "videoWatchText", lock, "2 VIDEOS", {0, 20}, {240, 36}, 28);
            withIcon(uiButton(rt, "watchUnlockMode", lock, "WATCH VIDEO",
                              "ModeScript.OnWatchUnlockMode", box({0, 95}, {200, 56}, kGreen)),
                     "video");
            ms->thirdModeLock = lock;
        }
    }
    // The component has one named field per mode instead of an array, so the results are dealt out
    // by index: 0 Beginner, 1 Average, 2 Expert.
    ms->modePercentageBeginner = percents[0];
    ms->modePercentageAverage = percents[1];
    ms->modePercentageExpert = percents[2];
    ms->fillImageBarBeginner = bars[0];
    ms->fillImageBarAverage = bars[1];
    ms->fillImageBarExpert = bars[2];
    withIcon(uiButton(rt, "modeBackButton", p, "BACK", "ModeScript.Back",
                      box({-200, 205}, {200, 56}, kGrey)),
             "back");
    // The driving school's four-mode screen is reached from here.
    Object* four = ui->modeSelectionPanel;
    Object* modes = p;
    uiButton(rt, "drivingSchoolButton", p, "DRIVING SCHOOL", "", box({150, 205}, {280, 56}, kBlue))
        ->addListener([modes, four] {
            // The two panels change places here; neither is closed by the other, so both lines are
            // needed.
            modes->setActive(false);
            four->setActive(true);
        });
}

// ---------------------------------------------------------------- the level selection

Object* missionButton(Runtime& rt, Object* strip, const std::string& prefix, int i,
                      bool interactable, std::vector<Object*>& out, Object* skipPanel) {
    // The action carries the index from 0, while the component's id and the number drawn count
    // from 1: the fifth button sends 4 and shows 5.
    Button* b = uiButton(rt, prefix + std::to_string(i), strip, "",
                         "ParkingModeLevelSelectionUI.SelectLevel " + std::to_string(i),
                         slotDef(i, {110, 110}, kDark));
    b->interactable = interactable;
    Object* o = b->object();
    auto* m = o->add<ParkingModeMissionUI>();
    m->id = i + 1;
    // The scroll position that belongs to this level, worked out from spacing, strip width and
    // window width. These have to be the same numbers that row() lays the strip out with.
    m->lerpAmount = LevelRowWindow::scrollFor(i, 120, ModeRules::kModeLevels * 120.0f, 840);
    const std::string num = std::to_string(i + 1);
    const std::string idx = std::to_string(i);
    // The three states are stacked at full size and switched by their active flags. As built,
    // exactly one is on: level 0 shows the new state and each later level the locked one.
    m->completeState = panel(rt, "completeState", o, fullDef({110, 110}, kGreen, false));
    label(rt, "number", m->completeState, num, {0, -15}, {100, 50}, 38);
    // The stars are pictures, earned or empty slots; the label keeps them as text for readers
    // of the row and is not drawn.
    m->starsText = label(rt, "stars", m->completeState, "", {0, 30}, {100, 30}, 22);
    // This turns off the Text component and not its object, so the star images placed under that
    // object can still be drawn.
    m->starsText->setEnabled(false);
    for (int s = 0; s < 3; ++s) {
        // The three stars are centred at -28, 0 and 28 under the label, and each starts as an
        // empty slot.
        Image* star = uiImage(rt, "star" + std::to_string(s), m->starsText->object(),
                              box({-28.0f + 28.0f * s, 0}, {26, 26}, Color::white()));
        star->sprite = "starOff";
        star->raycastTarget = false;
        m->starImages.push_back(star);
    }
    // Only index 0 starts with this look on, matching the locked look below, which is on for every
    // other index.
    m->newState = panel(rt, "newState", o, fullDef({110, 110}, kGold, i == 0));
    label(rt, "number", m->newState, num, {0, -15}, {100, 50}, 38);
    label(rt, "newTag", m->newState, "NEW", {0, 30}, {100, 30}, 20);
    // The locked look takes the tap itself: a locked level offers to be skipped.
    Button* locked =
        uiButton(rt, prefix + idx + "Locked", o, "", "", fullDef({110, 110}, kLocked, i != 0));
    label(rt, "number", locked->object(), num, {0, -15}, {100, 50}, 34);
    // A padlock reads at any window size where a small word does not.
    Image* lock = uiImage(rt, "lockTag", locked->object(), box({0, 30}, {28, 28}, Color::white()));
    lock->sprite = "lock";
    lock->raycastTarget = false;
    // Opens the offer panel directly. The locked look is a button of its own, so it can answer
    // even though the level button beneath it starts out not interactable.
    locked->addListener([skipPanel] { skipPanel->setActive(true); });
    m->lockedState = locked->object();
    // Levels are added in index order, so position i in the list is level i.
    out.push_back(o);
    return o;
}

void buildLevelSelection(Runtime& rt, UIManager* ui, Object* rows) {
    // Each of the three modes has its own list, scroll bar and image field here. The fields
    // without a suffix belong to Average. The arrays of pointers below let one loop fill them all
    // by mode number.
    auto* sel = ui->lessonPanel->add<ParkingModeLevelSelectionUI>();
    const char* prefixes[3] = {"beginnerLevel", "averageLevel", "expertLevel"};
    const char* titles[3] = {"BEGINNER LEVELS", "AVERAGE LEVELS", "EXPERT LEVELS"};
    std::vector<Object*>* lists[3] = {&sel->levelsBeginner, &sel->levels, &sel->levelsExpert};
    Scrollbar** scrolls[3] = {&sel->horizontalScrollBeginner, &sel->horizontalScroll,
                              &sel->horizontalScrollExpert};
    Image** carriers[3] = {&sel->demoImageBegin, &sel->demoImage, &sel->demoImageExpert};
    for (int m = 0; m < 3; ++m) {
        // All three rows are laid at the same place, y 10, and so overlap; the mode number given
        // to each window is what tells them apart.
        RowParts r = row(rt, std::string(prefixes[m]) + "Row", rows, m, ModeRules::kModeLevels, 10);
        label(rt, std::string(prefixes[m]) + "Title", r.window->object(), titles[m], {0, -100},
              {600, 40}, 28);
        for (int i = 0; i < ModeRules::kModeLevels; ++i)
            missionButton(rt, r.strip, prefixes[m], i, i == 0, *lists[m],
                          ui->watchVideoUnlockLevelPanel);
        *scrolls[m] = r.scroll;
        *carriers[m] = carrier(rt, std::string("demoImage") + prefixes[m], rows);
    }
    withIcon(uiButton(rt, "levelBackButton", rows, "BACK", "ParkingModeLevelSelectionUI.Back",
                      box({0, 190}, {200, 56}, kGrey)),
             "back");
}

// ---------------------------------------------------------------- the driving school

void look(Runtime& rt, Object*& field, const std::string& name, Object* parent, Color c, bool full,
          const std::string& text) {
    // The field is taken by reference, so the new object lands straight in the Mission. Unlike the
    // level states above, these looks are created active and are shown or hidden by scale.
    field = panel(rt, name, parent, fullDef({100, 100}, c, true));
    field->add<ScaleUI>();
    field->add<ScaleLookSync>();
    // A look that is not full starts at scale zero: present and active, but with no visible size.
    if (!full) field->localScale = {0, 0, 0};
    // The rect holds a scale of its own, so the starting value is copied across by hand to have
    // both agree from the beginning.
    field->rect.scale = {field->localScale.x, field->localScale.y};
    if (!text.empty()) label(rt, "tag", field, text, {0, 28}, {96, 24}, 15);
}

void buildList(Runtime& rt, MissionList* list, const char* type, Object* parent, int count,
               const std::string& prefix) {
    // Builds the part the lists have in common. The type text goes in front of each action, so the
    // fifth parking button runs "ParkingMode.selectLevel 4"; it has to name the component that
    // owns the list.
    RowParts r = row(rt, prefix + "Row", parent, -1, count, 0);
    list->horizontalScroll = r.scroll;
    list->demoImage = carrier(rt, prefix + "DemoImage", parent);
    for (int i = 0; i < count; ++i) {
        Button* b = uiButton(rt, prefix + std::to_string(i), r.strip, "",
                             std::string(type) + ".selectLevel " + std::to_string(i),
                             slotDef(i, {100, 100}, kDark));
        Object* o = b->object();
        auto* m = o->add<Mission>();
        m->id = static_cast<float>(i + 1);
        // The strip width here comes from the list's own count, since the three school lists
        // differ in length.
        m->lerpAmount = LevelRowWindow::scrollFor(i, 120, count * 120.0f, 840);
        // Drawn in order: played, selected, then the locked look over both.
        look(rt, m->blueLevelButton, "blueLevelButton", o, kBlue, true, "PLAYED");
        look(rt, m->yellowLevelButton, "yellowLevelButton", o, kGold, false, "");
        look(rt, m->lockedLevelButton, "lockedLevelButton", o, kLocked, true, "LOCKED");
        // Despite its name this is a flat strip, 90 by 8, below the number. It fills from the side
        // and starts empty.
        UiDef ring = box({0, 46}, {90, 8}, kGreen);
        m->fill = uiImage(rt, "fill", o, ring);
        m->fill->fillMethod = Image::FillMethod::Horizontal;
        m->fill->fillAmount = 0;
        m->fill->raycastTarget = false;
        label(rt, "number", o, std::to_string(i + 1), {0, -8}, {90, 44}, 34);
        list->levels.push_back(o);
    }
}

MissionList* schoolList(Runtime& rt, Object* panelObj, MissionList* list, const char* type,
                        int count, const std::string& prefix, bool garageBack,
                        ModeRules::SchoolList kind) {
    // The list must already be attached to its object, as the callers do in the argument itself.
    // This adds the row, then the buttons under it, and hands the list its drive and back buttons.
    buildList(rt, list, type, panelObj, count, prefix);
    Object* drive =
        withIcon(uiButton(rt, prefix + "Drive", panelObj, "DRIVE", std::string(type) + ".Drive",
                          box({260, 190}, {200, 56}, kGreen)),
                 "play")
            ->object();
    Object* back =
        withIcon(uiButton(rt, prefix + "Back", panelObj, "BACK", std::string(type) + ".back",
                          box({-260, 190}, {200, 56}, kGrey)),
                 "back")
            ->object();
    // The lesson list passes true and gets no GARAGE button between BACK and DRIVE; the parking
    // and licence lists pass false and get one.
    if (!garageBack)
        withIcon(
            uiButton(rt, prefix + "Garage", panelObj, "GARAGE",
                     std::string(type) + ".backVehicleSelection", box({0, 190}, {200, 56}, kGrey)),
            "garage");
    list->driveButton = drive;
    list->backButton = back;
    // The lists hand over to the garage's loading screen, which plays the level chosen in them.
    drive->get<Button>()->addListener([kind] {
        // The scene is worked out from the saved preferences at the tap and not while building, so
        // it follows the level chosen in between. Without a loading panel the tap loads nothing.
        const std::string scene = ModeRules::schoolDriveScene(Runtime::get().prefs(), kind);
        if (auto* lp = LoadingPanel::instance()) lp->LoadScene(scene);
    });
    return list;
}

void entryCard(Runtime& rt, ModeSelection* ms, Object* p, int e, const char* name, const char* hint,
               Image*& barOut, Text*& percentOut, bool open) {
    // Four cards centred on the panel: e from 0 to 3 gives -322.5, -107.5, 107.5 and 322.5. At 200
    // wide they stand 15 apart.
    const float x = (e - 1.5f) * 215.0f;
    Button* card =
        uiButton(rt, std::string("modeButton") + std::to_string(e), p, "",
                 "ModeSelection.selectMode " + std::to_string(e), box({x, -20}, {200, 280}, kDark));
    Object* c = card->object();
    // The open and locked looks cover the card at the same size and start opposite to each other,
    // so one of them is on. The entry number in their names tells the cards' looks apart.
    Object* openLook = panel(rt, "openLook" + std::to_string(e), c,
                             fullDef({200, 280}, {0.15f, 0.35f, 0.25f, 1}, open));
    label(rt, "name", openLook, name, {0, -100}, {190, 40}, 24);
    Object* lockedLook =
        panel(rt, "lockedLook" + std::to_string(e), c, fullDef({200, 280}, kLocked, !open));
    label(rt, "name", lockedLook, name, {0, -100}, {190, 40}, 24);
    label(rt, "locked", lockedLook, "LOCKED", {0, -60}, {190, 30}, 20);
    // Made after both looks, so the bar and the percentage lie over whichever one is on. The
    // results go through the references into the entry's own fields.
    barOut = bar(rt, std::string("completionBar") + std::to_string(e), c, {0, 60}, {170, 16});
    percentOut =
        label(rt, std::string("modePercent") + std::to_string(e), c, "0%", {0, 20}, {190, 40}, 28);
    // The lock bubble is the card's last child.
    Object* bubble = panel(rt, "lockBubble", c,
                           box({0, -30}, {220, 170}, {0.05f, 0.05f, 0.08f, 0.95f}, false), true);
    label(rt, "hint", bubble, hint, {0, -50}, {210, 50}, 17);
    uiButton(rt, "watchVideoToUnlockMode", bubble, "WATCH VIDEO",
             "ModeSelection.watchVideoToUnlockMode", box({0, 10}, {180, 44}, kGreen));
    // The action tells ModeSelection which entry's hint is closing, and the listener hides the
    // bubble object itself.
    uiButton(rt, "closeBubble", bubble, "OK", "ModeSelection.hideLockInt " + std::to_string(e),
             box({0, 60}, {120, 40}, kGrey))
        ->addListener([bubble] { bubble->setActive(false); });
    // Cards must be added in entry order, because buildFourModes picks the lesson card as position
    // 0 and the self-creative card as position 2.
    ms->modeButtons.push_back(c);
}

void buildFourModes(Runtime& rt, UIManager* ui, Object* rows, Object* lessonList) {
    Object* p = ui->modeSelectionPanel;
    auto* ms = p->add<ModeSelection>();
    entryCard(rt, ms, p, 0, "LESSONS", "", ms->lessonModeCompletionBar, ms->lessonModePercent,
              true);
    entryCard(rt, ms, p, 1, "PARKING", "CLEAR 5 AVERAGE LEVELS TO OPEN",
              ms->parkingModeCompletionBar, ms->parkingModePercent, false);
    entryCard(rt, ms, p, 2, "SELF CREATIVE", "CLEAR 5 EXPERT LEVELS TO OPEN",
              ms->selfCreativeCompletionBar, ms->selfModePercent, false);
    entryCard(rt, ms, p, 3, "LICENSE", "CLEAR 5 EXPERT LEVELS TO OPEN",
              ms->licenseModeCompletionBar, ms->licenseModePercent, false);
    // The lesson entry opens the lesson panel with the lesson list in front of the level rows.
    ms->modeButtons[0]->get<Button>()->addListener([rows, lessonList] {
        // The level rows are only hidden, not removed, because the mode screen uses the same panel
        // and switches them back on.
        rows->setActive(false);
        lessonList->setActive(true);
    });
    // The self-creative entry opens the level editor behind the garage's loading screen.
    // The garage lays its loading screen out after these panels: look it up at the tap.
    ms->modeButtons[2]->get<Button>()->addListener([] {
        UIManager* u = UIManager::instance();
        // The locked look does not catch taps, so a locked card's listener can run as well. The
        // entryOpen check keeps such a tap from opening the editor.
        if (!u || !u->loadingPanel || !ModeSelection::entryOpen(2)) return;
        openSelfCreative();
    });
    uiButton(rt, "modeSelectionBack", p, "BACK", "ModeSelection.back",
             box({0, 205}, {200, 56}, kGrey));
    // Made after the cards and set to take touches, so while it is on it lies over them and stops
    // taps within its area.
    ms->popUpDialouge = panel(rt, "popUpDialouge", p,
                              box({0, 0}, {700, 240}, {0.05f, 0.2f, 0.1f, 0.97f}, false), true);
    ms->popUpText = label(rt, "popUpText", ms->popUpDialouge, "", {0, -30}, {680, 60}, 24);
    Object* dlg = ms->popUpDialouge;
    uiButton(rt, "popUpOk", dlg, "OK", "", box({0, 60}, {160, 50}, kGreen))->addListener([dlg] {
        dlg->setActive(false);
    });
}

// ---------------------------------------------------------------- the skip-level offer

void buildSkipOffer(Runtime& rt, UIManager* ui) {
    Object* p = ui->watchVideoUnlockLevelPanel;
    auto* h = p->add<WatchVideoSkipLevelHandler>();
    // Both the hint and the coin button print the handler's own constant, so the price shown
    // follows it. The cast to int keeps decimals out of the text.
    const std::string price =
        std::to_string(static_cast<int>(WatchVideoSkipLevelHandler::kSkipPrice));
    label(rt, "skipHint", p, "SKIP THIS LEVEL FOR " + price + " COINS OR A VIDEO", {0, -120},
          {800, 40}, 26);
    label(rt, "coinsTitle", p, "COINS", {0, -60}, {300, 30}, 22);
    h->Net_Earningtext = label(rt, "Net_Earningtext", p, "0", {0, -20}, {300, 50}, 40);
    Button* coin = uiButton(rt, "ButtonSkipCoin", p, price + " COINS",
                            "WatchVideoSkipLevelHandler.unlockLevelCurrency",
                            box({-160, 80}, {240, 64}, kGold));
    // Gives the coin button a group of its own, separate from the video button, so its look can be
    // changed as a whole.
    coin->object()->add<CanvasGroup>();
    h->ButtonSkipCoin = coin->object();
    uiButton(rt, "skipWithAd", p, "WATCH VIDEO", "WatchVideoSkipLevelHandler.unlockLevelWithAd",
             box({160, 80}, {240, 64}, kGreen));
    uiButton(rt, "noThankSkipLevel", p, "NO THANKS", "WatchVideoSkipLevelHandler.noThankSkipLevel",
             box({0, 180}, {220, 56}, kGrey));
    // The same object as the coin amount label, not a second display.
    h->itemDisplayer = h->Net_Earningtext->object();
}
}  // namespace

void buildModeScreens(Runtime& rt, UIManager* ui) {
    // Nothing is built when even one of these panels is missing, so a later step never meets a
    // half-filled set. UIManager must have its panels assigned before this call.
    if (!ui || !ui->ModePanel || !ui->lessonPanel || !ui->modeSelectionPanel ||
        !ui->parkingLevelsPanel || !ui->licensePanel || !ui->watchVideoUnlockLevelPanel)
        return;
    buildModeScreen(rt, ui);
    // The lesson panel's own title names what its rows hold.
    if (Object* t = ui->lessonPanel->findChild("lessonPanelTitle"))
        if (auto* text = t->get<Text>()) text->text = "SELECT LEVEL";
    // The lesson panel holds the level rows of the three modes and, in front when the driving
    // school opens it, the lesson list.
    Object* rows = panel(rt, "levelRows", ui->lessonPanel, box({0, 0}, {900, 520}, {0, 0, 0, 0}));
    // The rows come before the lesson list so that the list, which has an opaque background,
    // covers them when it is on. It starts off, leaving the rows in view.
    buildLevelSelection(rt, ui, rows);
    Object* lessonList = panel(rt, "lessonModeList", ui->lessonPanel,
                               box({0, 0}, {900, 520}, {0.1f, 0.12f, 0.16f, 1}, false));
    label(rt, "lessonTitle", lessonList, "LESSONS", {0, -220}, {600, 50}, 34);
    // One button per lesson.
    using SL = ModeRules::SchoolList;
    // At least one button is made even when there are no lessons, because the row divides by the
    // count. The component sits on the list object and not on the lesson panel, which already
    // carries the level selection.
    schoolList(rt, lessonList, lessonList->add<LessonMode>(), "LessonMode",
               lessonCount() > 0 ? lessonCount() : 1, "lessonLevel", true, SL::Lesson);
    schoolList(rt, ui->parkingLevelsPanel, ui->parkingLevelsPanel->add<ParkingMode>(),
               "ParkingMode", 30, "parkingLevel", false, SL::Parking);
    schoolList(rt, ui->licensePanel, ui->licensePanel->add<LicenseMode>(), "LicenseMode", 20,
               "licenseLevel", false, SL::License);
    // Comes after the rows and the lesson list because its lesson card captures both.
    buildFourModes(rt, ui, rows, lessonList);
    // The three modes of the mode screen lead to the level rows.
    for (int m = 0; m < 3; ++m)
        if (Object* card = ui->ModePanel->findChild(std::string("mode") + (m == 0   ? "Beginner"
                                                                           : m == 1 ? "Average"
                                                                                    : "Expert")))
            card->get<Button>()->addListener([rows, lessonList] {
                // Undoes what the lesson entry did. Without this, a visit to the lessons would
                // leave their list over the level rows when a mode is chosen next.
                rows->setActive(true);
                lessonList->setActive(false);
            });
    buildSkipOffer(rt, ui);
}

void addRandomTryOffer(Runtime& rt, Object* panelObj, Object* driveBtn, Object* randomButton,
                       const char* driveOp) {
    // Without a panel there is nowhere to put the offer, so nothing is made and a given drive
    // button keeps its state.
    if (!panelObj) return;
    Object* holder = rt.createUi("RandomTryBusScript", panelObj);
    holder->rect.size = {400, 120};
    auto* r = holder->add<RandomTryBusScript>();
    for (int i = 0; i < kVehicleCount; ++i) {
        // One preview per vehicle, all at the same spot and all off. Position i in the list is
        // vehicle i, while the name shown counts from 1.
        Object* prev = panel(rt, "busRend" + std::to_string(i), holder,
                             box({0, 0}, {360, 100}, {0.2f, 0.3f, 0.45f, 1}, false));
        label(rt, "vehicleName", prev, "VEHICLE " + std::to_string(i + 1), {0, 0}, {340, 60}, 34);
        r->busRend.push_back(prev);
    }
    if (!driveBtn)
        driveBtn =
            uiButton(rt, "driveBtn", panelObj, "TRY IT", driveOp, box({0, 120}, {220, 60}, kGreen))
                ->object();
    // Applies to a button passed in as well as to one made here, so a caller's own drive button is
    // switched off too. The driveOp text is used only when the button is made here.
    driveBtn->setActive(false);
    r->driveBtn = driveBtn;
    r->randomButton = randomButton;
}
