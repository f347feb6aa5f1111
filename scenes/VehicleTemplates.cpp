/*
 * Reads the vehicle, customization and upgrade files and registers one template per vehicle model,
 * from which levels spawn complete cars. A template calls buildVehicle, which assembles the
 * physics body, lights, sensors, sound, cameras and driving interface under one root object, and
 * then applies the upgrades. The Vehicle component on the root is the hub: the builders store
 * pointers to the parts in its fields. A table of widths and lengths is filled at registration, so
 * vehicleFootprint can answer without building a car, but finds nothing before that.
 */
#include "scenes/VehicleTemplates.hpp"

#include <spdlog/spdlog.h>

#include <memory>
#include <vector>

#include "engine/Audio.hpp"
#include "engine/Object.hpp"
#include "engine/Physics.hpp"
#include "engine/Runtime.hpp"
#include "engine/Shape.hpp"
#include "engine/Vehicle.hpp"
#include "engine/Widgets.hpp"
#include "game/customization/CustomizationContent.hpp"
#include "game/editor/CustomizeLevel.hpp"
#include "game/garage/GarageCatalogue.hpp"
#include "game/garage/UpgradeTuning.hpp"
#include "game/garage/VehicleCatalog.hpp"
#include "game/play/TriggeringManager.hpp"
#include "scenes/CustomizationScreens.hpp"
#include "scenes/UiBuild.hpp"

namespace {
// Width and length by vehicle index, as the templates last registered build them.
std::vector<std::pair<int, Vec2>>& footprints() {
    // Made on first use and then kept for the whole run, so its contents are shared by every
    // runtime in the process.
    static std::vector<std::pair<int, Vec2>> table;
    return table;
}

// A picture on the driving interface, in reference pixels; anchor y is down (0 top, 1 bottom).
Object* uiPicture(Runtime& rt, Object* parent, const std::string& name, Vec2 anchor, Vec2 pos,
                  Vec2 size, const std::string& sprite) {
    Object* o = rt.createUi(name, parent);
    o->rect.anchor = anchor;
    o->rect.anchoredPosition = pos;
    o->rect.size = size;
    auto* im = o->add<Image>();
    im->sprite = sprite;
    im->nativeSize = size;
    return o;
}

// Overloads the uiButton of UiBuild: here the parent comes before the name, and the result is the
// object, not the Button. It sets neither a label nor an operation, so presses are connected
// separately through onPress.
Object* uiButton(Runtime& rt, Object* parent, const std::string& name, Vec2 anchor, Vec2 pos,
                 Vec2 size, const std::string& sprite) {
    Object* o = uiPicture(rt, parent, name, anchor, pos, size, sprite);
    o->add<Button>();
    return o;
}

// Also differs from the UiBuild helper by taking the parent first and returning the object;
// callers that need the Text component must fetch it. The text is set bold.
Object* uiText(Runtime& rt, Object* parent, const std::string& name, Vec2 anchor, Vec2 pos,
               Vec2 size, const std::string& text, int fontSize) {
    Object* o = rt.createUi(name, parent);
    o->rect.anchor = anchor;
    o->rect.anchoredPosition = pos;
    o->rect.size = size;
    auto* t = o->add<Text>();
    t->text = text;
    t->fontSize = fontSize;
    t->bold = true;
    return o;
}

// A full-canvas container: groups controls without catching the mouse itself.
Object* uiGroup(Runtime& rt, Object* parent, const std::string& name) {
    // The group has the canvas's full size because its children anchor to its corners; a smaller
    // group would pull the controls inward.
    Object* o = rt.createUi(name, parent);
    o->rect.size = {1280, 720};
    return o;
}

// Positions are in the car's own space: x to the right, z towards the front, measured from the
// centre. Parts made with shown false are the lights, which start dark.
Object* part(Runtime& rt, Object* parent, const std::string& name, Vec3 pos, Vec2 size, Color c,
             bool shown = true) {
    Object* o = worldShape(rt, name, parent, pos, 0, Shape::Kind::Box, size, c, 3);
    o->setActive(shown);
    return o;
}

// Buttons reach the vehicle through its object id, so a press after the car is gone does nothing.
template <class F>
void onPress(Object* button, uint64_t carId, F op) {
    // Each press looks up the runtime, the car and its Vehicle afresh, and a missing one ends the
    // press quietly. A captured Vehicle pointer would dangle once the car is destroyed.
    button->get<Button>()->addListener([carId, op] {
        Runtime* r = Runtime::current();
        Object* car = r ? r->byId(carId) : nullptr;
        if (Vehicle* v = car ? car->get<Vehicle>() : nullptr) op(*v);
    });
}

void buildInterface(Runtime& rt, Object* car, Vehicle& v) {
    // The canvas is a child of the car, so the interface goes when the car goes.
    Object* canvas = rt.createUi("VehicleCanvas", car);
    canvas->rect.size = {1280, 720};
    canvas->add<Canvas>()->sortingOrder = 5;

    // Driving controls, left-hand layout: steering bottom left, pedals bottom right.
    Object* controls = uiGroup(rt, canvas, "controlButtons");
    v.controlButtons = controls;
    // An anchor of {0, 1} is the bottom left corner, so {100, -110} lands at x 100, y 720 - 110 =
    // 610. The arrows, the wheel and the joystick are all built around this corner and none is
    // hidden here; the fields on v give access to each, so one scheme can be shown at a time.
    v.leftButton = uiButton(rt, controls, "leftButton", {0, 1}, {100, -110}, {120, 120}, "btnLeft");
    v.rightButton =
        uiButton(rt, controls, "rightButton", {0, 1}, {240, -110}, {120, 120}, "btnRight");
    v.steeringWheel =
        uiButton(rt, controls, "steeringWheel", {0, 1}, {170, -140}, {220, 220}, "steeringWheel");
    v.joystick =
        uiButton(rt, controls, "joystick", {0, 1}, {170, -140}, {200, 200}, "joystickBase");
    // The knob ignores the mouse, so a press on it reaches the joystick base below.
    uiPicture(rt, v.joystick, "joystickKnob", {0.5f, 0.5f}, {0, 0}, {80, 80}, "joystickKnob")
        ->get<Image>()
        ->raycastTarget = false;
    v.brakeButton =
        uiButton(rt, controls, "brakeButton", {1, 1}, {-250, -100}, {120, 110}, "btnBrake");
    v.gasButton = uiButton(rt, controls, "gasButton", {1, 1}, {-100, -120}, {110, 170}, "btnGas");
    v.handBrakeButton =
        uiButton(rt, controls, "handBrakeButton", {1, 1}, {-270, -215}, {90, 90}, "btnHandBrake");
    v.leftIndicatorButton = uiButton(rt, controls, "leftIndicatorButton", {0.5f, 1}, {-200, -60},
                                     {80, 80}, v.leftIndicatorOffSprite);
    v.rightIndicatorButton = uiButton(rt, controls, "rightIndicatorButton", {0.5f, 1}, {200, -60},
                                      {80, 80}, v.rightIndicatorOffSprite);
    // Only the indicators and the two start prompts get listeners in this method; the steering
    // controls and pedals are just stored on v.
    uint64_t id = car->id();
    onPress(v.leftIndicatorButton, id, [](Vehicle& x) { x.toggleLeftIndicator(); });
    onPress(v.rightIndicatorButton, id, [](Vehicle& x) { x.toggleRightIndicator(); });

    // Dashboard: speed and gear, and the start prompts (shown by the level when it asks), clear of
    // the pedals and the hand brake so a prompt never hides a control.
    Object* dash = uiPicture(rt, canvas, "gauges", {0.5f, 1}, {0, -80}, {300, 120}, "dashboard");
    dash->get<Image>()->raycastTarget = false;
    v.gauges = dash;
    // Anchors inside the dashboard are fractions of its 300 by 120 size: {0.4, 0.45} is the point
    // 120 across and 54 down.
    v.speedText = uiText(rt, dash, "speedText", {0.4f, 0.45f}, {0, 0}, {140, 60}, "0", 44);
    uiText(rt, dash, "speedUnit", {0.4f, 0.8f}, {0, 0}, {140, 24}, "KM/H", 16);
    v.gearText = uiText(rt, dash, "gearText", {0.8f, 0.5f}, {0, 0}, {60, 60}, "P", 36);
    // Both prompts use the same spot, 420 left of and 240 above the bottom right corner, so
    // showing them together would stack them. Each background is made before its button to lie
    // behind it.
    v.ignitionBackground = uiPicture(rt, canvas, "ignitionBackground", {1, 1}, {-420, -240},
                                     {130, 130}, "ignitionBackground");
    v.ignitionButton = uiButton(rt, canvas, "ignitionButton", {1, 1}, {-420, -240}, {100, 100},
                                v.ignitionOffSprite);
    v.seatBeltBackground = uiPicture(rt, canvas, "seatBeltBackground", {1, 1}, {-420, -240},
                                     {130, 130}, "seatBeltBackground");
    v.seatBeltButton = uiButton(rt, canvas, "seatBeltButton", {1, 1}, {-420, -240}, {100, 100},
                                v.seatBeltOffSprite);
    // Ignition goes through CustomizeLevel, while the seat belt press calls the vehicle directly.
    onPress(v.ignitionButton, id, [](Vehicle& x) { CustomizeLevel::ignitionPress(x); });
    onPress(v.seatBeltButton, id, [](Vehicle& x) { x.fastenSeatBelt(); });
    for (Object* o :
         {v.ignitionBackground, v.ignitionButton, v.seatBeltBackground, v.seatBeltButton})
        o->setActive(false);
}

}  // namespace

// Builds one car from the model's base values; upgrades are added afterwards by the template. The
// root carries the tag "Player" and its child "Body" the tag "Car", so code that looks up tags has
// to pick the right one.
Object* buildVehicle(Runtime& rt, const VehicleModel& model, Object* parent) {
    const VehicleTuning& spec = model.tuning;
    Runtime::BuildScope scope(rt);
    const std::string idx = std::to_string(model.index);
    Object* car = rt.create("Car_" + idx, parent);
    car->tag = "Player";
    auto* rb = car->add<Rigidbody>();
    rb->mass = spec.mass;
    rb->drag = 0.05f;
    rb->angularDrag = 0.05f;
    auto* v = car->add<Vehicle>();
    v->applyTuning(spec);
    v->vehicleIndex = model.index;
    auto* shape = car->add<Shape>();
    shape->kind = Shape::Kind::Box;
    shape->size = {spec.width, spec.length};
    shape->color = model.color;
    shape->order = 3;

    const float L = spec.length, W = spec.width;
    part(rt, car, "Windshield", {0, 0, L * 0.12f}, {W * 0.8f, L * 0.16f}, {0.15f, 0.2f, 0.28f, 1});
    // Half the strip's 0.16 depth is added to the rear edge, which keeps it flush inside the body:
    // for a length of 4 the centre is at -1.92 and the strip runs from -2 to -1.84.
    v->brakeLights = part(rt, car, "BrakeLights", {0, 0, -L * 0.5f + 0.08f}, {W * 0.8f, 0.16f},
                          {0.9f, 0.05f, 0.05f, 1}, false);
    const Color amber{1.0f, 0.65f, 0.0f, 1};
    // The 0.3 squares sit inside the front corners by the same rule: for a width of 2 the centre
    // is 0.85 from the middle and the outer edge lies at 1.
    v->leftIndicatorLights =
        part(rt, car, "IndicatorLeft", {-(W * 0.5f - 0.15f), 0, L * 0.5f - 0.15f}, {0.3f, 0.3f},
             amber, false);
    v->rightIndicatorLights =
        part(rt, car, "IndicatorRight", {W * 0.5f - 0.15f, 0, L * 0.5f - 0.15f}, {0.3f, 0.3f},
             amber, false);

    // The body the triggers recognise, and the rear sensor reverse-parking guards look for.
    Object* body = rt.create("Body", car);
    body->tag = "Car";
    body->add<BoxCollider>()->size = {W, L};
    Object* rear = rt.create("ReverseCollider", car);
    rear->tag = "ReverseCollider";
    // The sensor covers the last 0.6 of the body: for a length of 4 it runs from -2 to -1.4. It
    // overlaps the body's collider, and is a trigger rather than a solid box.
    rear->localPosition = {0, 0, -L * 0.5f + 0.3f};
    auto* rearBox = rear->add<BoxCollider>();
    rearBox->size = {W * 0.8f, 0.6f};
    rearBox->isTrigger = true;

    Object* sounds = rt.create("allAudioSource", car);
    sounds->tag = "allAudioSource";
    auto* engine = sounds->add<AudioSource>();
    engine->clip = "engine";
    engine->loop = true;
    engine->volume = 0.6f;
    v->engineSound = engine;

    // Points the cutscene camera flies to (behind, beside, in front), looking at the car.
    Object* path = rt.create("camLerpPostion", car);
    struct Point {
        Vec3 pos;
        float pitch, yaw;
    };
    // Distances grow with the car, so the camera keeps clear of long and wide models. For a length
    // of 4 the first point is at z -9 and height 6, facing forward; the side point is turned -90
    // to face left at the car, and the front point 180 to face back at it.
    const Point points[] = {
        {{0, 6, -L - 5}, 30, 0}, {{W + 5, 3, 0}, 25, -90}, {{0, 4, L + 4}, 25, 180}};
    for (int i = 0; i < 3; ++i) {
        Object* p = rt.create("CamPoint" + std::to_string(i), path);
        p->localPosition = points[i].pos;
        p->localRotation = Quat::euler(points[i].pitch, points[i].yaw, 0);
    }

    // Hits, hurdles and the crash camera of a level run.
    car->add<TriggeringManager>()->camLerpPostion = path;

    Object* camObj = rt.create("VehicleCamera", car);
    auto* cam = camObj->add<Camera>();
    cam->depth = 1;
    cam->followYaw = true;
    auto* follow = camObj->add<VehicleCamera>();
    follow->target = car;
    v->chaseCamera = camObj;

    buildInterface(rt, car, *v);
    // Fittings are added last, when the vehicle's parts exist. Without a registered
    // CustomizationContent the car is built without them.
    if (const auto* fittings = rt.service<CustomizationContent>())
        fitCustomization(rt, car, model, *fittings);
    return car;
}

// Loads all three files before changing the runtime or the footprint table, so a failed load
// leaves the earlier registration as it was. The reason is logged in each case and copied to error
// only if the caller passed one.
bool registerVehicleTemplates(Runtime& rt, const std::string& contentDir, std::string* error) {
    VehicleCatalog catalog;
    std::string why;
    if (!loadVehicleCatalog(contentDir + "/vehicles.json", &catalog, &why)) {
        spdlog::error("[vehicles] {}", why);
        if (error) *error = why;
        return false;
    }
    auto fittings = std::make_shared<CustomizationContent>();
    if (!loadCustomizationContent(contentDir + "/customization.json", *fittings, why)) {
        spdlog::error("[customization] {}", why);
        if (error) *error = why;
        return false;
    }
    // The bought upgrade levels ride on every vehicle a level spawns.
    UpgradeEffects fx;
    if (!loadUpgradeEffects(contentDir + "/upgrades.json", fx, why)) {
        spdlog::error("[vehicles] {}", why);
        if (error) *error = why;
        return false;
    }
    // Stock colours follow the catalogue's order, which need not match the index of a model.
    for (const VehicleModel& s : catalog.models) fittings->stockColors.push_back(s.color);
    // The templates keep the fittings alive as long as the runtime that holds them.
    rt.setService<CustomizationContent>(fittings.get());
    // Emptied first, so registering again replaces the sizes; otherwise old entries would be found
    // before the new ones.
    footprints().clear();
    for (const VehicleModel& s : catalog.models)
        footprints().push_back({s.index, {s.tuning.width, s.tuning.length}});
    // The model and the upgrade effects are captured by value because the originals are locals
    // that end with this call. The body does not use fittings, but its capture must stay: the
    // service holds a bare pointer, and the shared pointers in the templates keep its target
    // alive.
    for (const VehicleModel& s : catalog.models)
        rt.registerTemplate("VPC_Cars/Car_" + std::to_string(s.index),
                            [s, fittings, fx](Runtime& r, Object* parent) {
                                Object* car = buildVehicle(r, s, parent);
                                // Upgrades need the finished car, so they follow buildVehicle. The
                                // effects are those read at registration; a changed file takes
                                // effect after registering again.
                                applyUpgrades(r, *car, s.index, fx);
                                return car;
                            });
    return true;
}

// Gives width in x and length in y, from the model's base tuning. An unknown index returns false
// and leaves *out untouched; a null out only asks whether the vehicle exists.
bool vehicleFootprint(int vehicleIndex, Vec2* out) {
    for (const auto& [index, size] : footprints())
        if (index == vehicleIndex) {
            if (out) *out = size;
            return true;
        }
    return false;
}
