// "Lesson": the lesson intro. A demonstration car drives a short road past the lesson's sign; boxes
// along its path switch its lights, change its speed and swing the camera over to the sign while
// the sign's explanation comes up. Start or skip carries on into "Day", the lesson's practice
// road. Every lesson of content/lessons.json is laid out; the manager shows the one chosen.
#include <spdlog/spdlog.h>

#include <cmath>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/Object.hpp"
#include "engine/Physics.hpp"
#include "engine/Prefs.hpp"
#include "engine/Runtime.hpp"
#include "engine/Shape.hpp"
#include "engine/WaypointMover.hpp"
#include "engine/Widgets.hpp"
#include "game/play/CamLerp.hpp"
#include "game/play/CarActionListner.hpp"
#include "game/play/CutsceneCar.hpp"
#include "game/play/LessonModeCutsceneManager.hpp"
#include "game/shell/PrefKeys.hpp"
#include "scenes/LevelContent.hpp"
#include "scenes/LevelRules.hpp"
#include "scenes/SceneList.hpp"
#include "scenes/ShellUi.hpp"
#include "scenes/UiBuild.hpp"

namespace {
using json = nlohmann::json;
using A = CarActionListner::CarActions;
using K = Shape::Kind;

constexpr float kCamHeight = 30;  // camera points sit this high; the flight works on 3D vectors
constexpr Color kRoad{0.3f, 0.31f, 0.33f, 1};
constexpr Color kWhite{0.95f, 0.95f, 0.95f, 1};
constexpr Color kYellow{1.0f, 0.8f, 0.1f, 0.95f};

// One trigger box on the demonstration car's path. Every box carries a pause and a speed whatever
// its action is, and the 3.5 defaults here match the fallbacks parseLesson passes to number().
struct ActionBox {
    Vec3 pos;
    A action = A::None;
    int cam = 0;  // the lesson's own camera point (0: its sign view)
    float pause = 3.5f;
    float speed = 3.5f;
};

// One entry of the lessons list after parsing. Once parseLesson has returned it, the path holds at
// least two points and the speed is above 0; buildLessonScene relies on both without checking
// again.
struct Lesson {
    std::string key, title, sign, description;
    std::vector<Vec3> path;
    float speed = 6;
    // Parsed like a road point, so its height is 0 here; buildLessonScene lifts the view made from
    // it to kCamHeight.
    Vec3 camPoint;
    std::vector<ActionBox> actions;
    SignDef sign3d;  // type empty: no plate (a light or a crossing tells the lesson)
    bool zebra = false, light = false, sideRoad = false, doubleLine = false;
};

// Thrown by the parse helpers and turned into the error text by loadLessons. "where" is the spot
// in the document, such as lessons[2].actions[0].pos. It does not derive from std::exception, so
// it needs its own catch.
struct Bad {
    std::string where, what;
};

// Turns a two-number list into a ground position: [3, -12] becomes x 3, height 0, z -12. The size
// is tested before the elements are read, so a short list is reported rather than indexed.
Vec3 point(const json& j, const std::string& where) {
    if (!j.is_array() || j.size() != 2 || !j[0].is_number() || !j[1].is_number())
        throw Bad{where, "needs [x, z] in metres"};
    return {j[0].get<float>(), 0, j[1].get<float>()};
}
// Reads a required text; a missing key, another type and an empty string are all refused.
// contains() has to come first because the const operator[] must not be used with an absent key.
std::string text(const json& j, const char* key, const std::string& where) {
    if (!j.contains(key) || !j[key].is_string() || j[key].get<std::string>().empty())
        throw Bad{where + "." + key, "needs a text"};
    return j[key].get<std::string>();
}
// Reads an optional number. The fallback covers an absent key alone: a key that is present with
// null or a string in it is an error, so a typing slip is not silently replaced by the default.
float number(const json& j, const char* key, float fallback, const std::string& where) {
    if (!j.contains(key)) return fallback;
    if (!j[key].is_number()) throw Bad{where + "." + key, "needs a number"};
    return j[key].get<float>();
}
// The match is exact, including case, so "IndicatorsOFF" is accepted and "IndicatorsOff" is
// refused. A new action needs a row here before the lessons can name it.
A actionByName(const std::string& n, const std::string& where) {
    static const std::pair<const char*, A> names[] = {
        {"None", A::None},
        {"RightIndicatorOn", A::RightIndicatorOn},
        {"LeftIndicatorOn", A::LeftIndicatorOn},
        {"IndicatorsOFF", A::IndicatorsOFF},
        {"OnBrakeLights", A::OnBrakeLights},
        {"LerpToCar", A::LerpToCar},
        {"LerpToCamPos", A::LerpToCamPos},
        {"stopForWhile", A::stopForWhile},
        {"Stop", A::Stop},
        {"ChangeSpeed", A::ChangeSpeed},
    };
    for (const auto& [name, a] : names)
        if (n == name) return a;
    throw Bad{where, "unknown action \"" + n + "\""};
}

// Builds one lesson or throws at the first problem; w is the lesson's place in the document and is
// extended for each nested value, so the message points at the exact entry.
Lesson parseLesson(const json& j, const std::string& w) {
    if (!j.is_object()) throw Bad{w, "needs an object"};
    Lesson l;
    l.key = text(j, "key", w);
    l.title = text(j, "title", w);
    l.sign = text(j, "sign", w);
    l.description = text(j, "description", w);
    // Two points are the least that work: buildLessonScene takes the spawn position from the first
    // and the car's heading from the line to the second.
    if (!j.contains("path") || !j["path"].is_array() || j["path"].size() < 2)
        throw Bad{w + ".path", "needs at least two points"};
    for (size_t i = 0; i < j["path"].size(); ++i)
        l.path.push_back(point(j["path"][i], w + ".path[" + std::to_string(i) + "]"));
    l.speed = number(j, "speed", 6, w);
    if (l.speed <= 0) throw Bad{w + ".speed", "must be above 0"};
    if (!j.contains("camPoint")) throw Bad{w + ".camPoint", "missing the sign's camera point"};
    l.camPoint = point(j["camPoint"], w + ".camPoint");
    if (j.contains("actions")) {
        if (!j["actions"].is_array()) throw Bad{w + ".actions", "needs a list"};
        for (size_t i = 0; i < j["actions"].size(); ++i) {
            const json& a = j["actions"][i];
            const std::string wa = w + ".actions[" + std::to_string(i) + "]";
            if (!a.is_object()) throw Bad{wa, "needs an object"};
            ActionBox b;
            if (!a.contains("pos")) throw Bad{wa + ".pos", "missing"};
            b.pos = point(a["pos"], wa + ".pos");
            b.action = actionByName(text(a, "action", wa), wa + ".action");
            b.cam = static_cast<int>(number(a, "cam", 0, wa));
            // The document numbers camera points within the lesson, and there is just the sign
            // view, 0. The index used at run time counts across the lessons and is set in
            // buildLessonScene.
            if (b.cam != 0) throw Bad{wa + ".cam", "a lesson has one camera point, 0"};
            b.pause = number(a, "pause", 3.5f, wa);
            b.speed = number(a, "speed", 3.5f, wa);
            l.actions.push_back(b);
        }
    }
    if (j.contains("scenery")) {
        const json& s = j["scenery"];
        const std::string ws = w + ".scenery";
        if (!s.is_object()) throw Bad{ws, "needs an object"};
        // Without a signType text the type stays empty, and buildScenery then puts up no sign
        // post, even when signAt is given.
        if (s.contains("signType") && s["signType"].is_string())
            l.sign3d.type = s["signType"].get<std::string>();
        if (s.contains("signAt")) l.sign3d.at.pos = point(s["signAt"], ws + ".signAt");
        l.sign3d.limit = number(s, "limit", 0, ws);
        // value() gives false for an absent key, but throws the JSON library's own type error when
        // the key holds something other than a boolean. That lands in the second handler of
        // loadLessons, so its message lacks the lesson's path.
        l.sign3d.leftTurn = s.value("turnLeft", false);
        l.zebra = s.value("zebra", false);
        l.light = s.value("light", false);
        l.sideRoad = s.value("sideRoad", false);
        l.doubleLine = s.value("doubleLine", false);
    }
    return l;
}

// Appends the parsed lessons to out and returns true, or fills error (which may be null) and
// returns false. Lessons read before a bad one stay in out, so a caller should drop the list on
// failure, as registerLessonScene does.
bool loadLessons(const std::string& path, std::vector<Lesson>& out, std::string* error) {
    std::ifstream in(path);
    if (!in) {
        if (error) *error = path + ": cannot be read";
        return false;
    }
    try {
        json doc = json::parse(in);
        // An empty list is refused too, so the scene has at least one lesson and the range printed
        // by its warning, 0 to size - 1, cannot wrap around.
        if (!doc.is_object() || !doc.contains("lessons") || !doc["lessons"].is_array() ||
            doc["lessons"].empty())
            throw Bad{"lessons", "needs a list of at least one lesson"};
        for (size_t i = 0; i < doc["lessons"].size(); ++i)
            out.push_back(parseLesson(doc["lessons"][i], "lessons[" + std::to_string(i) + "]"));
    } catch (const Bad& b) {
        if (error) *error = path + ": " + b.where + ": " + b.what;
        return false;
    } catch (const json::exception& e) {
        if (error) *error = path + ": not valid JSON: " + e.what();
        return false;
    }
    return true;
}

// Keeps the camera's point 0 above the demonstration car, so flying "back to the car" follows it.
class LessonCarPoint : public Component {
    PL_COMPONENT(LessonCarPoint)
  public:
    Object* car = nullptr;
    // Followed in both the fixed and the per-frame update, so the point is brought back over the
    // car after either kind of step.
    void fixedUpdate() override { follow(); }
    void update() override { follow(); }

  private:
    void follow() {
        // Without a car the point stays where it was last placed.
        if (!car) return;
        Vec3 p = car->position();
        object()->setPosition({p.x, kCamHeight, p.z});
    }
};

// Lays one straight box between two points, centred on their midpoint and turned so that its
// length runs along the line.
Object* road(Runtime& rt, Object* parent, const std::string& name, Vec3 from, Vec3 to,
             float width) {
    Vec3 mid = (from + to) * 0.5f;
    float dx = to.x - from.x, dz = to.z - from.z;
    // Half the width sticks out past each end. A 10 m stretch of an 8 m road becomes 18 m long, 4
    // m over at either end, which fills the corner where two stretches meet at an angle.
    float len = std::sqrt(dx * dx + dz * dz) + width;  // overlap at the bends
    // The yaw is measured from +z towards +x, hence dx before dz: a road towards +z gets 0 degrees
    // and one towards +x gets 90.
    float yaw = std::atan2(dx, dz) * 57.29578f;
    return worldShape(rt, name, parent, mid, yaw, K::Box, {width, len}, kRoad, 0);
}

void buildScenery(Runtime& rt, Object* scenery, const Lesson& l) {
    // One road box per pair of neighbouring points. The road is centred 2 m to the -x side of the
    // path, so for a path along x = 0 the 8 m surface reaches from -6 to 2 and the car drives
    // right of its middle when heading +z.
    for (size_t i = 0; i + 1 < l.path.size(); ++i)
        road(rt, scenery, "road" + std::to_string(i), l.path[i] + Vec3{-2, 0, 0},
             l.path[i + 1] + Vec3{-2, 0, 0}, 8);
    if (l.sideRoad) road(rt, scenery, "sideRoad", {-4, 0, -2}, {-30, 0, -2}, 7);
    if (l.doubleLine) {
        worldShape(rt, "lineLeft", scenery, {-0.15f, 0, 0}, 0, K::Line, {0.12f, 60}, kYellow, 1);
        worldShape(rt, "lineRight", scenery, {0.15f, 0, 0}, 0, K::Line, {0.12f, 60}, kYellow, 1);
    }
    // Six stripes 0.7 wide, 1.4 apart, centred from x = -5.5 to 1.5. Together they cover -5.85 to
    // 1.85, just inside the road of a path along x = 0.
    if (l.zebra)
        for (int s = 0; s < 6; ++s)
            worldShape(rt, "zebraStripe" + std::to_string(s), scenery, {-5.5f + s * 1.4f, 0, 0}, 0,
                       K::Box, {0.7f, 3}, kWhite, 1);
    if (l.light) {
        worldShape(rt, "stopLine", scenery, {-2, 0, -4}, 0, K::Box, {8, 0.5f}, kWhite, 1);
        Object* head = worldShape(rt, "lightHead", scenery, {3.5f, 0, -4}, 0, K::Box, {0.9f, 2.5f},
                                  {0.08f, 0.08f, 0.08f, 1}, 2);
        // The first lamp is red and sits at +0.8 on the head; the other two are grey, so the light
        // is drawn showing red. The lamps are children of the head, and their offsets count from
        // its centre.
        const Color lamps[3] = {{1, 0.1f, 0.1f, 1}, {0.3f, 0.3f, 0.3f, 1}, {0.3f, 0.3f, 0.3f, 1}};
        for (int i = 0; i < 3; ++i)
            worldShape(rt, "lamp" + std::to_string(i), head, {0, 0, 0.8f - 0.8f * i}, 0, K::Circle,
                       {0.6f, 0.6f}, lamps[i], 3);
    }
    if (!l.sign3d.type.empty()) {
        Object* post = rt.create("signPost", scenery);
        post->localPosition = l.sign3d.at.pos;
        buildSignPicture(rt, post, l.sign3d);
    }
    for (size_t i = 0; i < l.actions.size(); ++i) {
        const ActionBox& b = l.actions[i];
        // Created directly under the scenery, not in a group of their own, because
        // buildLessonScene looks for the listeners among the scenery's direct children.
        Object* o = rt.create("action" + std::to_string(i), scenery);
        o->localPosition = b.pos;
        auto* box = o->add<BoxCollider>();
        box->size = {6, 1.5f};
        box->isTrigger = true;
        auto* listener = o->add<CarActionListner>();
        listener->carAction = b.action;
        listener->pauseTime = b.pause;
        listener->speedChange = b.speed;
        listener->camIndex = 0;  // set by the caller, which knows the lesson's point index
    }
}

// Builds the car that is shared by the lessons, with its lamps switched off, and hands back its
// controller and its mover through the two reference parameters. The front is +z: the windscreen
// sits at +0.7 and the brake lights at -2.0.
Object* demonstrationCar(Runtime& rt, CutsceneCar*& carOut, WaypointMover*& moverOut) {
    Object* car = worldShape(rt, "CutsceneCar", nullptr, {}, 0, K::Box, {1.9f, 4.2f},
                             {0.15f, 0.45f, 0.85f, 1}, 3);
    car->tag = "Car";
    car->add<Rigidbody>()->isKinematic = true;
    car->add<BoxCollider>()->size = {1.9f, 4.2f};
    worldShape(rt, "windscreen", car, {0, 0, 0.7f}, 0, K::Box, {1.6f, 0.8f},
               {0.7f, 0.85f, 0.95f, 1}, 4);
    auto* mover = car->add<WaypointMover>();
    mover->turnSpeed = 120;
    auto* cc = car->add<CutsceneCar>();
    cc->carSpline = mover;
    // Makes a lamp group at the car's origin with its first lamp and turns it off. Further lamps
    // go under the returned parent, so switching that one object switches the front and rear lamps
    // together.
    auto lights = [&](const std::string& name, float x, float z, Color c) {
        Object* parent = rt.create(name, car);
        worldShape(rt, name + "A", parent, {x, 0, z}, 0, K::Circle, {0.5f, 0.5f}, c, 5);
        parent->setActive(false);
        return parent;
    };
    const Color red{1, 0.1f, 0.1f, 1}, amber{1, 0.6f, 0.05f, 1};
    cc->carBrakesParent = rt.create("carBrakesParent", car);
    worldShape(rt, "brakeLeft", cc->carBrakesParent, {-0.65f, 0, -2.0f}, 0, K::Circle, {0.5f, 0.5f},
               red, 5);
    worldShape(rt, "brakeRight", cc->carBrakesParent, {0.65f, 0, -2.0f}, 0, K::Circle, {0.5f, 0.5f},
               red, 5);
    cc->carBrakesParent->setActive(false);
    cc->carLeftIndicatorParent = lights("carLeftIndicatorParent", -0.95f, 1.9f, amber);
    worldShape(rt, "carLeftIndicatorRear", cc->carLeftIndicatorParent, {-0.95f, 0, -1.9f}, 0,
               K::Circle, {0.5f, 0.5f}, amber, 5);
    cc->carRightIndicatorParent = lights("carRightIndicatorParent", 0.95f, 1.9f, amber);
    worldShape(rt, "carRightIndicatorRear", cc->carRightIndicatorParent, {0.95f, 0, -1.9f}, 0,
               K::Circle, {0.5f, 0.5f}, amber, 5);
    carOut = cc;
    moverOut = mover;
    return car;
}

// Shorthand for a UiDef with the common values filled in; its remaining fields keep their
// defaults.
UiDef def(Vec2 anchor, Vec2 pivot, Vec2 pos, Vec2 size, Color c, bool active = true) {
    UiDef d;
    d.anchor = anchor;
    d.pivot = pivot;
    d.pos = pos;
    d.size = size;
    d.color = c;
    d.active = active;
    return d;
}

// Runs each time the scene is built. The scenery and path of every lesson are created up front and
// the sceneries hidden; the lists given to the manager get one entry per lesson in the same order,
// so one index picks matching path, scenery, spawn, description and sign. Keep those pushes
// together in the loop.
void buildLessonScene(Runtime& rt, const std::vector<Lesson>& lessons) {
    Object* world = rt.create("World");
    worldShape(rt, "Ground", world, {}, 0, K::Box, {200, 200}, {0.22f, 0.45f, 0.2f, 1}, 0);

    CutsceneCar* cc = nullptr;
    WaypointMover* mover = nullptr;
    Object* car = demonstrationCar(rt, cc, mover);

    // The cutscene camera: point 0 rides above the car, then one sign view per lesson.
    Object* camObj = rt.create("camLerp");
    auto* camera = camObj->add<Camera>();
    camera->depth = 10;
    camera->height = 26;
    auto* cam = camObj->add<CamLerp>();
    cam->time2reach = 2.0f;
    Object* camPath = rt.create("camPoints");
    // Must be the first child of camPoints: the boxes' camera indices below are counted from the
    // children already there, and this one takes 0.
    Object* carPoint = rt.create("carPoint", camPath);
    carPoint->add<LessonCarPoint>()->car = car;
    cam->parent = camPath;

    Object* managerObj = rt.create("LessonModeCutsceneManager");
    auto* m = managerObj->add<LessonModeCutsceneManager>();
    m->playerCar = car;
    m->mover = mover;
    Object* paths = rt.create("pathManager");
    for (size_t i = 0; i < lessons.size(); ++i) {
        const Lesson& l = lessons[i];
        const std::string n = std::to_string(i);
        Object* path = rt.create("path" + n, paths);
        for (size_t p = 0; p < l.path.size(); ++p)
            rt.create("point" + std::to_string(p), path)->localPosition = l.path[p];
        m->pathManager.push_back(path);

        Object* scenery = rt.create("cutScene" + n, world);
        buildScenery(rt, scenery, l);
        // Read before the view is created, so it is the index the view is about to get: 1 for the
        // first lesson, 2 for the second, as the car's point holds 0. Any other child added to
        // camPoints shifts the indices with it.
        const int camIndex = static_cast<int>(camPath->children().size());
        Object* view = rt.create("signView" + n, camPath);
        view->localPosition = {l.camPoint.x, kCamHeight, l.camPoint.z};
        // Replaces the placeholder index buildScenery left. Roads, markings and the sign post have
        // no listener and are passed over.
        for (Object* box : scenery->children())
            if (auto* listener = box->get<CarActionListner>())
                listener->camIndex = static_cast<float>(camIndex);
        scenery->setActive(false);
        m->cutScenes.push_back(scenery);

        Object* spawn = rt.create("spawnPosition" + n, paths);
        spawn->localPosition = l.path[0];
        const Vec3 d = l.path[1] - l.path[0];
        // Faces the car along the first stretch of its path, with the same angle convention as
        // road(): a first step towards +x gives 90 degrees.
        spawn->localRotation = Quat::yaw(std::atan2(d.x, d.z) * 57.29578f);
        m->spawnPosition.push_back(spawn);
        m->descriptions.push_back(l.description);
        m->roadSigns.push_back(l.sign);
    }

    // The lesson read here only titles the screen and sets the car's pace; the manager itself
    // picks the path, the scenery and the sign.
    int chosen = static_cast<int>(rt.prefs().getFloat(PrefKeys::selectedLevel));
    const bool known = chosen >= 0 && chosen < static_cast<int>(lessons.size());
    if (!known)
        spdlog::warn("[lesson] \"selectedLevel\" = {} names no lesson (0 to {})", chosen,
                     lessons.size() - 1);
    // Null when the preference names no lesson. The screen is still built then: the title is a
    // bare "LESSON", the mover keeps its own speed and the camera starts above the origin.
    const Lesson* lesson = known ? &lessons[chosen] : nullptr;
    if (lesson) mover->speed = lesson->speed;
    // Starts the camera above the first path point, at the same height as the camera points, so it
    // begins level with them.
    camObj->setPosition(
        {lesson ? lesson->path[0].x : 0, kCamHeight, lesson ? lesson->path[0].z : 0});

    Object* canvas = uiCanvas(rt, "LessonCanvas", 0);
    // Below the banner strip, above the sign panel.
    UiDef top = def(kTop, {0.5f, 0}, {0, 58}, {760, 48}, {0, 0, 0, 0.55f});
    Object* bar = uiPanel(rt, "lessonTitleBar", canvas, top);
    uiText(rt, "lessonTitle", bar,
           lesson ? "LESSON " + std::to_string(chosen + 1) + ": " + lesson->title : "LESSON",
           def({0, 0}, {0, 0}, {}, top.size, Color::white()), 30);

    Object* info =
        uiPanel(rt, "signPanel", canvas,
                def(kRight, {1, 0.5f}, {-20, 10}, {400, 520}, {0.08f, 0.1f, 0.14f, 0.9f}));
    Image* sign = uiImage(rt, "currentRoadSign", info,
                          def(kTop, {0.5f, 0}, {0, 24}, {200, 200}, Color::white()));
    sign->nativeSize = {200, 200};
    sign->raycastTarget = false;
    m->currentRoadSign = sign;
    // Shares its space with the waiting text below: this one covers 240 to 430 from the panel's
    // top and the other 300 to 360. It therefore starts hidden while the waiting text shows.
    m->descriptionText =
        uiText(rt, "descriptionText", info, "",
               def(kTop, {0.5f, 0}, {0, 240}, {360, 190}, Color::white(), false), 24);
    m->dummyLoadingText = uiText(rt, "dummyLoadingText", info, "WATCH THE DEMONSTRATION...",
                                 def(kTop, {0.5f, 0}, {0, 300}, {360, 60}, Color::white()), 24)
                              ->object();
    // Measured from the right edge, this button covers 230 to 430 and the skip button 20 to 210,
    // which leaves a gap of 20 between them. The skip button starts hidden.
    UiDef start = def(kBottomRight, {1, 1}, {-230, -24}, {200, 64}, {0.2f, 0.75f, 0.3f, 1});
    // The handler is given as text, so renaming the manager's class or method is not caught by the
    // compiler here.
    m->startButton = uiButton(rt, "startButton", canvas, "DRIVE IT",
                              "LessonModeCutsceneManager.startLevel", start)
                         ->object();
    UiDef skip = def(kBottomRight, {1, 1}, {-20, -24}, {190, 64}, {0.85f, 0.85f, 0.85f, 1}, false);
    m->skipButton =
        uiButton(rt, "skipButton", canvas, "SKIP", "LessonModeCutsceneManager.skip", skip)
            ->object();

    buildLoadingOverlay(rt);
    buildAudioManager(rt, "levelMusic");
}

int gLessonCount = 0;  // set once at registration, before any scene is built
}  // namespace

// Is 0 until registerLessonScene has succeeded, so ask for it after registration.
int lessonCount() {
    return gLessonCount;
}

// Reads the lessons once and registers the scene. When they cannot be loaded it returns false with
// the reason in error, registers nothing and leaves the count as it was.
bool registerLessonScene(Runtime& rt, const std::string& contentDir, std::string* error) {
    std::vector<Lesson> lessons;
    if (!loadLessons(contentDir + "/lessons.json", lessons, error)) return false;
    gLessonCount = static_cast<int>(lessons.size());
    // The list is captured by copy because the local one is gone when the scene is built later;
    // each build reads that same copy, so changes to the document need a new registration.
    rt.registerScene("Lesson", [lessons](Runtime& r) { buildLessonScene(r, lessons); });
    return true;
}
