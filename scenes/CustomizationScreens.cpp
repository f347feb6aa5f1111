/*
 * Fits a car with the managers and models of its exchangeable parts, and builds the garage panels
 * and the decal palette where they are picked. Both halves read the same CustomizationContent and
 * number items by their place in its lists, so model i on the car and button i on a panel mean the
 * same item. For a part panel the order matters: the panel is found or made, partPanel adds its
 * selection component, and the rows and controls then hand their objects to that component, whose
 * methods the buttons call.
 */
#include "scenes/CustomizationScreens.hpp"

#include <algorithm>
#include <string>
#include <vector>

#include "engine/Object.hpp"
#include "engine/Prefs.hpp"
#include "engine/Runtime.hpp"
#include "engine/Shape.hpp"
#include "engine/Widgets.hpp"
#include "game/customization/CarDecalHandler.hpp"
#include "game/customization/CarDecalManager.hpp"
#include "game/customization/CarDecalUIHandler.hpp"
#include "game/customization/CarPart.hpp"
#include "game/customization/ColorManager.hpp"
#include "game/customization/ColorSelection.hpp"
#include "game/customization/CustomizationContent.hpp"
#include "game/customization/NeonManager.hpp"
#include "game/customization/Selections.hpp"
#include "game/customization/WheelManager.hpp"
#include "game/garage/VehicleCatalog.hpp"
#include "game/garage/VehicleSelection.hpp"
#include "game/shell/PrefKeys.hpp"
#include "game/shell/UIManager.hpp"
#include "scenes/ShellUi.hpp"
#include "scenes/UiBuild.hpp"

namespace {

constexpr Color kGreen{0.2f, 0.8f, 0.3f, 1};
constexpr Color kGrey{0.6f, 0.6f, 0.6f, 1};
constexpr Color kDark{0.25f, 0.27f, 0.32f, 1};

// Turns "wheel" into "Wheel". The shift is applied unchecked, so the first character has to be a
// lower-case ASCII letter; an empty string comes back as it is.
std::string cap(const char* s) {
    std::string r = s;
    if (!r.empty()) r[0] = static_cast<char>(r[0] - 'a' + 'A');
    return r;
}

// One model per item under a holder, hidden until the manager shows one.
Object* itemHolder(Runtime& rt, Object* car, PartKind kind, const PartKindContent& items,
                   Vec3 at = {0, 0, 0}, const std::string& suffix = "") {
    const std::string name = cap(partKindInfo(kind).contentName);
    Object* holder =
        rt.create(partKindInfo(kind).contentName + std::string("Holder") + suffix, car);
    // The holder carries the offset from the car's middle, so the models under it keep their own
    // positions and all sit at the same place.
    holder->localPosition = at;
    for (size_t i = 0; i < items.items.size(); ++i) {
        // The number in the name is the item's index, and the models are created in that order, so
        // child i of the holder is item i.
        Object* o = rt.create(name + suffix + std::to_string(i), holder);
        auto* p = o->add<CarPart>();
        p->kind = kind;
        p->style = items.items[i].style;
        p->color = items.items[i].color;
        o->setActive(false);
    }
    return holder;
}

// Serves the kinds that need one holder at the car's middle. The manager type must have carId,
// totalItems and itemHolder; the count and the models come from the same list, so they agree.
template <class M>
void simpleManager(Runtime& rt, Object* car, PartKind kind, int carId,
                   const CustomizationContent& c) {
    auto* m = car->add<M>();
    m->carId = carId;
    m->totalItems = static_cast<int>(c.kind(kind).items.size());
    m->itemHolder = itemHolder(rt, car, kind, c.kind(kind));
}

// A coloured box, with a text of the same size laid over it when a label is given.
Object* row(Runtime& rt, const std::string& name, Object* parent, Vec2 pos, Vec2 size, Color c,
            const std::string& label = "", int fontSize = 20) {
    UiDef d;
    d.pos = pos;
    d.size = size;
    d.color = c;
    Object* o = uiPanel(rt, name, parent, d);
    if (!label.empty()) {
        UiDef t;
        t.size = size;
        uiText(rt, name + "Text", o, label, t, fontSize);
    }
    return o;
}

// A box that only shows a state, such as a lock or a tick. It lets presses through, because it
// lies over a button that must still receive them.
Object* mark(Runtime& rt, const std::string& name, Object* parent, Vec2 pos, Vec2 size, Color c,
             bool shown) {
    Object* o = row(rt, name, parent, pos, size, c);
    o->get<Image>()->raycastTarget = false;
    o->setActive(shown);
    return o;
}

// A low strip along the foot of the garage for one part panel, left of the play button: the tab
// row above and the strip below leave the car on its stand the middle of the screen.
constexpr float kDockHeight = 180;
// Offsets from the dock's middle, with y growing downward. In a dock reaching from -90 to 90, the
// 90 high items cover -83 to 7, the bar 12 to 20 and the 54 high controls 29 to 83, so nothing
// overlaps.
constexpr float kItemsY = -38;    // the row of items, between the arrows
constexpr float kScrollY = 16;    // the strip's scroll bar, under the items
constexpr float kControlsY = 56;  // price, buy, equip, fitted badge
constexpr float kDockWidth = 940;
constexpr float kArrowX = 425;
// The window ends 380 from the middle, and the 70 wide arrows at 425 begin at 390, so the two stay
// clear of each other. The arrows end at 460, inside the dock's half width of 470.
constexpr float kRowView = 760;  // the window between the arrows

// Works on panels made elsewhere as well as new ones, overriding their place, size and colour. The
// panel must already have an Image. With the pivot on its lower edge, -10 lifts it 10 off the foot
// of the screen.
Object* dock(Object* panel) {
    panel->rect.anchor = kBottom;
    panel->rect.pivot = {0.5f, 1};
    panel->rect.anchoredPosition = {-150, -10};
    panel->rect.size = {kDockWidth, kDockHeight};
    panel->get<Image>()->color = {0.08f, 0.1f, 0.14f, 0.92f};
    // The pressed tab already names the panel.
    if (Object* title = panel->findChild(panel->name + "Title")) title->setActive(false);
    return panel;
}

// A row of buttons seen through a window: the strip's scroll bar slides the row, and a button
// only partly inside the window is put away until it is whole again. A row narrower than its
// window stands centred and never moves.
struct RowShape {
    float view = kRowView;
    float width = 0;  // one button
    float pitch = 0;  // one button and its gap
};

// Places every button for a scroll value from 0 to 1. Eight buttons of 140 with a pitch of 150 are
// 1190 wide; in a window of 740 the value 1 gives an offset of 450, so buttons 3 to 7 show. Three
// such buttons are 440 wide, which gives an offset of -150 and leaves 150 free on either side.
void slideRow(Object* row, const RowShape& r, float value) {
    const int n = row->childCount();
    const float content = n > 0 ? (n - 1) * r.pitch + r.width : 0;
    const float offset = content > r.view ? (content - r.view) * std::clamp(value, 0.0f, 1.0f)
                                          : -(r.view - content) * 0.5f;
    for (int i = 0; i < n; ++i) {
        Object* b = row->child(i);
        const float left = i * r.pitch - offset;
        // left is measured from the window's left edge, while the position is that of the button's
        // middle from the window's middle.
        b->rect.anchoredPosition.x = left + r.width * 0.5f - r.view * 0.5f;
        // Half a unit of slack keeps rounding from hiding a button that just fits. This sets the
        // active state on every slide, so a button in a row cannot be hidden for another reason
        // through its own active flag.
        b->setActive(left >= -0.5f && left + r.width <= r.view + 0.5f);
    }
}

// Makes an empty window of the given width. The buttons go in as its children, and followScroll
// places them once they are all there.
Object* buttonRow(Runtime& rt, const std::string& name, Object* parent, Vec2 pos, float height,
                  float view = kRowView) {
    Object* row = rt.createUi(name, parent);
    row->rect.anchoredPosition = pos;
    row->rect.size = {view, height};
    return row;
}

// The row follows its strip's scroll bar; both belong to the same panel and go with it.
void followScroll(Object* row, Object* scroll, const RowShape& r) {
    // Call this after the row's buttons exist, as it counts them. Without a scroll bar the row is
    // placed once at its start, so buttons beyond the window would stay hidden.
    Scrollbar* sb = scroll ? scroll->get<Scrollbar>() : nullptr;
    slideRow(row, r, sb ? sb->value : 0.0f);
    if (!sb) return;
    // The same width as slideRow finds: the last button has no gap after it. The handle's size is
    // the share of the row that is visible, for example 740 of 1190, or about 0.62.
    const float content = row->childCount() * r.pitch - (r.pitch - r.width);
    sb->size = content > r.view ? r.view / content : 1.0f;
    // The shape is captured by value, since the caller's own is a local that is gone by the time
    // the bar moves.
    sb->onValueChanged.push_back([row, r](float v) { slideRow(row, r, v); });
}

Button* button(Runtime& rt, const std::string& name, Object* parent, const std::string& label,
               Vec2 pos, Vec2 size, Color c = {0.95f, 0.75f, 0.1f, 1}) {
    return shellButton(rt, name, parent, label, "", pos, size, c);
}

// The controls every part panel has: arrows, price, buy, equip, fitted badge. The customization
// screen's own back leaves the panel, so the panel has none of its own.
void commonControls(Runtime& rt, Object* panel, PartSelection* s, bool arrows) {
    const std::string n = panel->name;
    if (arrows) {
        s->leftButton =
            button(rt, n + "Left", panel, "<", {-kArrowX, kItemsY}, {70, 90}, kGrey)->object();
        s->rightButton =
            button(rt, n + "Right", panel, ">", {kArrowX, kItemsY}, {70, 90}, kGrey)->object();
        // The listeners keep a bare pointer to the selection component, which sits on the same
        // panel as the buttons.
        s->leftButton->get<Button>()->addListener([s] { s->leftClick(); });
        s->rightButton->get<Button>()->addListener([s] { s->rightClick(); });
    }
    Object* priceBg = row(rt, n + "PriceBg", panel, {-120, kControlsY}, {200, 50}, {0, 0, 0, 0.6f});
    UiDef t;
    t.size = {200, 50};
    uiText(rt, n + "Price", priceBg, "", t, 26);
    // The component gets the text object, not the box around it. The box is named PriceBg and the
    // text Price, and the lookup goes by that name.
    s->priceLabel = priceBg->findChild(n + "Price");
    priceBg->setActive(false);
    // Buy, equip and the fitted badge share one spot, so just one of them should show at a time.
    // The panel starts with the badge up, and with the price, buy and equip hidden.
    s->buyButton =
        button(rt, n + "Buy", panel, "BUY", {110, kControlsY}, {180, 54}, kGreen)->object();
    s->equipButton =
        button(rt, n + "Equip", panel, "EQUIP", {110, kControlsY}, {180, 54}, kGreen)->object();
    s->installed = mark(rt, n + "Installed", panel, {110, kControlsY}, {180, 54},
                        {0.15f, 0.4f, 0.2f, 1}, true);
    UiDef it;
    it.size = {180, 54};
    uiText(rt, n + "InstalledText", s->installed, "INSTALLED", it, 22);
    s->buyButton->get<Button>()->addListener([s] { s->Buy(); });
    s->equipButton->get<Button>()->addListener([s] { s->Equip(); });
    s->buyButton->setActive(false);
    s->equipButton->setActive(false);
}

// Gives the component both a slider and a scroll bar. The slider image is one unit in size and
// fully clear: it is there for its fill amount, and the player sees only the scroll bar.
Object* stripScroll(Runtime& rt, Object* panel, PartSelection* s) {
    UiDef sl;
    sl.size = {1, 1};
    sl.color = {0, 0, 0, 0};
    Image* im = uiImage(rt, panel->name + "Slider", panel, sl);
    im->fillMethod = Image::FillMethod::Horizontal;
    im->fillAmount = 0;
    im->raycastTarget = false;
    s->slider = im->object();
    UiDef bar;
    bar.pos = {0, kScrollY};
    bar.size = {kRowView, 8};
    bar.color = {0.2f, 0.2f, 0.25f, 1};
    Object* sb = uiPanel(rt, panel->name + "Scroll", panel, bar);
    sb->add<Scrollbar>();
    s->horizontalScroll = sb;
    return sb;
}

// Item buttons in a row (sliding with the strip's scroll bar when the kind has a strip).
void itemRow(Runtime& rt, Object* panel, PartSelection* s, const PartKindContent& k, bool lockBadge,
             bool strip) {
    const std::string n = panel->name;
    const int count = static_cast<int>(k.items.size());
    // Five items show at once, so the strip's two places (start, end) show every item.
    const RowShape shape{740, 140, 150};
    Object* items = buttonRow(rt, n + "Row", panel, {0, kItemsY}, 90, shape.view);
    for (int i = 0; i < count; ++i) {
        Button* b =
            button(rt, n + "Item" + std::to_string(i), items, "", {0, 0}, {shape.width, 90}, kDark);
        Object* o = b->object();
        UiDef pic;
        pic.size = {shape.width - 24, 50};
        pic.pos = {0, -8};
        // Item 0 gets a neutral grey instead of the colour in its content entry.
        pic.color = i == 0 ? Color{0.45f, 0.45f, 0.5f, 1} : k.items[i].color;
        // The order of creation fixes the child indexes, so a new child has to come after the
        // picture and the lock.
        Object* inner = uiPanel(rt, n + "ItemPicture" + std::to_string(i), o, pic);  // child 0
        inner->get<Image>()->raycastTarget = false;
        mark(rt, n + "ItemLock" + std::to_string(i), o, {54, -30}, {26, 26}, {0.9f, 0.2f, 0.2f, 1},
             false);  // child 1: lock badge
        UiDef lbl;
        lbl.pos = {0, 30};
        lbl.size = {shape.width, 24};
        // An item without a style name is labelled with its number.
        uiText(rt, n + "ItemName" + std::to_string(i), o,
               k.items[i].style.empty() ? std::to_string(i) : k.items[i].style, lbl, 16);
        if (!lockBadge) o->child(1)->setActive(false);
        b->addListener([s, i] { s->selectItem(i); });
        // Pushed in item order, so the place in itemButtons is the same index that selectItem
        // receives.
        s->itemButtons.push_back(o);
    }
    // Laid out last, when the row is full. With strip false the component is given neither slider
    // nor scroll bar here.
    followScroll(items, strip ? stripScroll(rt, panel, s) : nullptr, shape);
}

// Colour swatches: children 0 swatch, 1 name, 2 lock, 3 highlight frame.
void palette(Runtime& rt, Object* panel, PartSelection* s, const PartKindContent& k, bool strip) {
    const std::string n = panel->name;
    const int count = static_cast<int>(k.items.size());
    // Seven swatches fit the window exactly: six steps of 110 and one of 100 make 760.
    const RowShape shape{kRowView, 100, 110};
    Object* swatches = buttonRow(rt, n + "Row", panel, {0, kItemsY}, 78);
    for (int i = 0; i < count; ++i) {
        Button* b = button(rt, n + "Color" + std::to_string(i), swatches, "", {0, 0},
                           {shape.width, 78}, {0.15f, 0.15f, 0.18f, 1});
        Object* o = b->object();
        UiDef sw;
        sw.size = {shape.width - 16, 62};
        sw.color = k.items[i].color;
        // The first neon entry is shown as plain grey, not in its listed colour. The test reads
        // the kind from the selection component, so that has to be set before the palette is
        // built.
        if (s->style.kind == PartKind::Neon && i == 0) sw.color = {0.3f, 0.3f, 0.32f, 1};
        uiPanel(rt, n + "Swatch" + std::to_string(i), o, sw)->get<Image>()->raycastTarget = false;
        UiDef lbl;
        lbl.size = {shape.width, 20};
        lbl.pos = {0, 28};
        uiText(rt, n + "ColorName" + std::to_string(i), o, i == 0 ? "STOCK" : "", lbl, 12);
        mark(rt, n + "ColorLock" + std::to_string(i), o, {36, -26}, {18, 18}, {0.9f, 0.2f, 0.2f, 1},
             false);
        UiDef fr;
        fr.size = {shape.width + 6, 8};
        // The frame lies as a thin bar just under the swatch button, which ends 39 below its
        // middle.
        fr.pos = {0, 44};
        fr.color = {0.98f, 0.8f, 0.15f, 1};
        Object* frame = uiPanel(rt, n + "Highlight" + std::to_string(i), o, fr);
        frame->get<Image>()->raycastTarget = false;
        frame->setActive(false);
        b->addListener([s, i] { s->selectItem(i); });
        s->itemButtons.push_back(o);
    }
    followScroll(swatches, strip ? stripScroll(rt, panel, s) : nullptr, shape);
}

// Adds the selection component of type S and gives it what comes from the content. It has to run
// before the rows and controls, which need the component it returns.
template <class S>
S* partPanel(Runtime& rt, Object* panel, const CustomizationContent& c, PartKind kind,
             int vehicles) {
    // The scope lasts until the return, so the vehicle count, prices and step are set before the
    // component wakes.
    Runtime::BuildScope scope(rt);
    auto* s = panel->add<S>();
    s->vehicleCount = vehicles;
    s->prices = c.kind(kind).prices;
    s->val = c.sliderStep;
    return s;
}

}  // namespace

// Adds one manager per part kind to the car, each tagged with the vehicle's index. The car needs
// its Shape beforehand, because paint and decals are both handed that body here.
void fitCustomization(Runtime& rt, Object* car, const VehicleModel& spec,
                      const CustomizationContent& c) {
    const int v = spec.index;
    Shape* body = car->get<Shape>();
    auto* paint = car->add<ColorManager>();
    paint->carId = v;
    paint->bodyMaterial = body;
    paint->stockColor = spec.color;
    for (const PartItem& it : c.kind(PartKind::Paint).items) paint->colors.push_back(it.color);
    // A vehicle beyond the end of the defaultColors list gets an empty string.
    paint->defaultHexaColorValue =
        v < static_cast<int>(c.defaultColors.size()) ? c.defaultColors[v] : std::string();

    auto* decal = car->add<CarDecalHandler>();
    decal->carID = v;
    decal->carBodyMesh = body;
    // Settings are stored in pattern order from 0, each with one tint for the garage and one for
    // the levels.
    for (const DecalPattern& p : c.decals) {
        CarDecalSettings s;
        s.mainColor.mainColorGarage = p.garageTint;
        s.mainColor.mainColorGamePlay = p.levelTint;
        s.tiling = {p.tilingX, p.tilingY};
        decal->carDecalSettings.push_back(s);
    }

    // The glow goes first so that it lies under everything else of the car.
    auto* neon = car->add<NeonManager>();
    neon->carId = v;
    neon->totalItems = static_cast<int>(c.kind(PartKind::Neon).items.size());
    for (const PartItem& it : c.kind(PartKind::Neon).items) neon->colors.push_back(it.color);
    neon->parentObject = rt.create("neon", car);
    // Neon has a single glow part and a list of colours, where the other kinds have one model per
    // item. It starts hidden.
    Object* glow = rt.create("neonGlow", neon->parentObject);
    neon->neonMaterial = glow->add<CarPart>();
    neon->neonMaterial->kind = PartKind::Neon;
    neon->neonMaterial->style = "glow";
    glow->setActive(false);

    auto* wheels = car->add<WheelManager>();
    wheels->carId = v;
    wheels->totalItems = static_cast<int>(c.kind(PartKind::Wheel).items.size());
    wheels->defaultWheel = "wheel" + std::to_string(v);
    // Wheels sit 0.12 inside the car's half width and 0.32 of its length from the middle: a width
    // of 2 and a length of 5 give 0.88 and 1.6. Left is -x and rear is -z.
    const float wx = spec.tuning.width * 0.5f - 0.12f, wz = spec.tuning.length * 0.32f;
    const auto& wc = c.kind(PartKind::Wheel);
    // Each corner has its own full set of wheel models, and the suffix keeps their names apart.
    wheels->parentFrontLeftWheel = itemHolder(rt, car, PartKind::Wheel, wc, {-wx, 0, wz}, "FL");
    wheels->parentFrontRightWheel = itemHolder(rt, car, PartKind::Wheel, wc, {wx, 0, wz}, "FR");
    wheels->parentRearLeftWheel = itemHolder(rt, car, PartKind::Wheel, wc, {-wx, 0, -wz}, "RL");
    wheels->parentRearRightWheel = itemHolder(rt, car, PartKind::Wheel, wc, {wx, 0, -wz}, "RR");

    simpleManager<FrontBumperManager>(rt, car, PartKind::FrontBumper, v, c);
    simpleManager<RearBumperManager>(rt, car, PartKind::RearBumper, v, c);
    simpleManager<SidePanelManager>(rt, car, PartKind::SidePanel, v, c);
    simpleManager<RoofScoopManager>(rt, car, PartKind::RoofScoop, v, c);
    simpleManager<WingsManager>(rt, car, PartKind::Wings, v, c);
    simpleManager<SpoilerManager>(rt, car, PartKind::Spoiler, v, c);
    CarDecalManager::ensure(rt, c, c.stockColors);
}

// Builds one docked panel per part kind and then the decal palette. The number of vehicles is
// taken from stockColors, so that list needs one entry for each vehicle.
void buildCustomizationScreens(Runtime& rt, UIManager* ui, Object* canvas,
                               VehicleSelection* selection, const CustomizationContent& c) {
    const int vehicles = static_cast<int>(c.stockColors.size());
    // Item 0 of every kind is free on every vehicle from the first visit, before any panel opens.
    for (int k = 0; k < kPartKindCount; ++k)
        CustomKeys::grantFirstItem(rt.prefs(), static_cast<PartKind>(k), vehicles);
    // Panels for the kinds the garage has no panel of yet. The customization screen's tabs open
    // them (the garage lays the tabs); they are named so that it finds them.
    auto panel = [&](Object*& slot, const std::string& name, const std::string& title) {
        // The slot is a reference, so a panel made here is also stored in the UIManager field it
        // was missing from. A panel that is already there is kept and only docked.
        if (!slot) slot = shellPanel(rt, name, canvas, title, {900, 520}, false, false);
        return dock(slot);
    };
    // These four kinds have no slot in the calls below other than these locals, so their panels
    // are newly made each time and are reached later by name.
    Object* wingsPanel = nullptr;
    Object* sidePanelPanel = nullptr;
    Object* roofScoopPanel = nullptr;
    Object* neonPanel = nullptr;

    {
        Object* p = panel(ui->screenColorPanel, "screenColorPanel", "PAINT");
        auto* s = partPanel<ColorSelection>(rt, p, c, PartKind::Paint, vehicles);
        palette(rt, p, s, c.kind(PartKind::Paint), true);
        commonControls(rt, p, s, true);
    }
    {
        Object* p = panel(ui->frontBumperPanel, "frontBumperPanel", "FRONT BUMPERS");
        auto* s = partPanel<FrontBumperSelection>(rt, p, c, PartKind::FrontBumper, vehicles);
        // Bumpers have neither a strip nor arrows, so their row stands still and has to fit its
        // window.
        itemRow(rt, p, s, c.kind(PartKind::FrontBumper), false, false);
        commonControls(rt, p, s, false);
    }
    {
        Object* p = panel(ui->rearBumperPanel, "rearBumperPanel", "REAR BUMPERS");
        auto* s = partPanel<RearBumperSelection>(rt, p, c, PartKind::RearBumper, vehicles);
        itemRow(rt, p, s, c.kind(PartKind::RearBumper), false, false);
        commonControls(rt, p, s, false);
    }
    {
        Object* p = panel(ui->spoilerPanel, "spoilerPanel", "SPOILERS");
        auto* s = partPanel<SpoilerSelection>(rt, p, c, PartKind::Spoiler, vehicles);
        itemRow(rt, p, s, c.kind(PartKind::Spoiler), true, true);
        commonControls(rt, p, s, true);
    }
    {
        Object* p = panel(ui->wheelPanel, "wheelPanel", "WHEELS");
        auto* s = partPanel<TyreSelection>(rt, p, c, PartKind::Wheel, vehicles);
        itemRow(rt, p, s, c.kind(PartKind::Wheel), false, true);
        commonControls(rt, p, s, true);
    }
    // For kinds stepped through with the arrows alone: there are no item buttons, and the slider
    // that is invisible on the strip panels is here a yellow bar filling from the left over a dark
    // track. At 600 wide it stays well inside the arrows.
    auto arrowPanel = [&](auto* s, Object* p) {
        commonControls(rt, p, s, true);
        UiDef bar;
        bar.pos = {0, kItemsY};
        bar.size = {600, 24};
        bar.color = {0.2f, 0.2f, 0.25f, 1};
        Object* track = uiPanel(rt, p->name + "Track", p, bar);
        UiDef fill;
        fill.size = {600, 24};
        fill.color = {0.98f, 0.8f, 0.15f, 1};
        Image* im = uiImage(rt, p->name + "Slider", track, fill);
        im->fillMethod = Image::FillMethod::Horizontal;
        im->fillAmount = 0;
        im->raycastTarget = false;
        s->slider = im->object();
    };
    {
        Object* p = panel(wingsPanel, "wingsPanel", "WINGS");
        arrowPanel(partPanel<WingsSelection>(rt, p, c, PartKind::Wings, vehicles), p);
    }
    {
        Object* p = panel(sidePanelPanel, "sidePanelPanel", "SIDE PANELS");
        arrowPanel(partPanel<SidePanelSelection>(rt, p, c, PartKind::SidePanel, vehicles), p);
    }
    {
        Object* p = panel(roofScoopPanel, "roofScoopPanel", "ROOF SCOOPS");
        arrowPanel(partPanel<RoofScoopSelection>(rt, p, c, PartKind::RoofScoop, vehicles), p);
    }
    {
        Object* p = panel(neonPanel, "neonPanel", "NEON");
        auto* s = partPanel<NeonSelection>(rt, p, c, PartKind::Neon, vehicles);
        palette(rt, p, s, c.kind(PartKind::Neon), false);
        commonControls(rt, p, s, false);
    }

    // The decal palette of the vehicle-selection screen: along its foot, between the exit and
    // play buttons, its row sliding with the palette's scroll bar.
    Object* screen = ui->selectVehiclePanel ? ui->selectVehiclePanel : canvas;
    UiDef pd;
    pd.anchor = kBottom;
    pd.pivot = {0.5f, 1};
    pd.pos = {-60, -16};
    pd.size = {768, 100};
    pd.color = {0.08f, 0.1f, 0.14f, 0.85f};
    Object* pal = uiPanel(rt, "decalPallete", screen, pd);
    if (selection) selection->decalPallete = pal;
    // This scope lasts to the end of the function, so the handler wakes only after its buttons,
    // arrows and scroll bar are all in place.
    Runtime::BuildScope scope(rt);
    auto* h = pal->add<CarDecalUIHandler>();
    h->vehicleCount = vehicles;
    // One more than there are patterns, because button 0 stands for no pattern. Button i therefore
    // shows pattern i - 1: with six patterns there are seven buttons, and the last shows pattern
    // 5.
    const int count = static_cast<int>(c.decals.size()) + 1;
    // Nine decals fit at once: eight steps of 72 and one button of 64 make 640.
    const RowShape shape{640, 64, 72};
    Object* decals = buttonRow(rt, "decalRow", pal, {0, -6}, 64, shape.view);
    for (int i = 0; i < count; ++i) {
        Color face = i == 0 ? Color::white() : c.decals[i - 1].garageTint;
        Button* b =
            button(rt, "decal" + std::to_string(i), decals, "", {0, 0}, {shape.width, 64}, face);
        Object* o = b->object();
        // Highlight, tick, lock and price are created in this order and all start hidden, so what
        // a button shows at first is its colour alone.
        mark(rt, "decalHighlight" + std::to_string(i), o, {0, 36}, {shape.width + 4, 6},
             {0.98f, 0.8f, 0.15f, 1}, false);
        mark(rt, "decalTick" + std::to_string(i), o, {22, -22}, {16, 16}, kGreen, false);
        mark(rt, "decalLock" + std::to_string(i), o, {-22, -22}, {16, 16}, {0.9f, 0.2f, 0.2f, 1},
             false);
        UiDef lbl;
        lbl.size = {shape.width, 20};
        lbl.pos = {0, 18};
        // Decals up to kLastCoinDecal carry the coin price, and the later ones the word VIDEO.
        Object* price = uiText(rt, "decalLockText" + std::to_string(i), o,
                               i <= CarDecalUIHandler::kLastCoinDecal
                                   ? std::to_string(CarDecalUIHandler::kCoinPrice)
                                   : std::string("VIDEO"),
                               lbl, 12)
                            ->object();
        price->setActive(false);
        b->addListener([h, i] { h->selectColor(i); });
        // Added in order, so the index in colorButtons matches the one given to selectColor.
        h->colorButtons.push_back(o);
    }
    h->leftButton = button(rt, "decalLeft", pal, "<", {-358, -6}, {40, 64}, kGrey)->object();
    h->rightButton = button(rt, "decalRight", pal, ">", {358, -6}, {40, 64}, kGrey)->object();
    h->leftButton->get<Button>()->addListener([h] { h->leftClick(); });
    h->rightButton->get<Button>()->addListener([h] { h->rightClick(); });
    // Offered just above the palette, clear of the car.
    h->buyWithCoinsButton =
        button(rt, "buyWithCoinsButton", pal,
               "BUY " + std::to_string(CarDecalUIHandler::kCoinPrice), {0, -84}, {220, 50}, kGreen)
            ->object();
    // It takes the same place as the coin button, so the two must not show together; both start
    // hidden.
    h->buyWithVideoButton =
        button(rt, "buyWithVideoButton", pal, "WATCH VIDEO", {0, -84}, {220, 50}, kGreen)->object();
    h->buyWithCoinsButton->get<Button>()->addListener([h] { h->Buy(); });
    h->buyWithVideoButton->get<Button>()->addListener([h] { h->watchVideoToUnlockDecal(); });
    h->buyWithCoinsButton->setActive(false);
    h->buyWithVideoButton->setActive(false);
    // The garage's strip scroll bar belongs to this palette: it sits at its foot and goes with it.
    if (Object* bar = ui->horizontalScrollBar) {
        // Moved to its new parent first, since the anchor and position that follow are measured
        // against the palette.
        bar->setParent(pal);
        bar->rect.anchor = kBottom;
        bar->rect.pivot = {0.5f, 1};
        bar->rect.anchoredPosition = {0, -4};
        bar->rect.size = {shape.view, 8};
        h->horizontalScroll = bar;
    }
    // Comes last, as it needs every decal button and the bar taken over above. It lays the row out
    // once and then again whenever the bar moves.
    followScroll(decals, h->horizontalScroll, shape);
}
