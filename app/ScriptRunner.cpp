/*
 * Plays a line-by-line script against a game host and counts passed and failed checks. A line is
 * cut into words, and the first word picks a built-in command or, failing that, one registered
 * from outside. The tick loop executes lines until one asks for time to pass, by waiting frames or
 * leaving a per-frame task, and the host runs a frame between ticks. Game values are reached by
 * dotted paths, which the reading and writing walkers follow through component fields and object
 * properties. A script error stops the run, while a failed expectation is only counted; both make
 * the final result 1.
 */
#include "app/ScriptRunner.hpp"

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include "app/GameHost.hpp"
#include "engine/Describe.hpp"
#include "engine/Input.hpp"
#include "engine/Prefs.hpp"
#include "engine/Runtime.hpp"
#include "engine/Widgets.hpp"
#include "engine/WorldLight.hpp"

namespace {
// The table lives inside the function so that it exists at the first call, even one made while
// other globals are still being built.
std::map<std::string, ScriptRunner::Command>& commands() {
    static std::map<std::string, ScriptRunner::Command> m;
    return m;
}
// Looked up before the built-in subjects of `expect`, so a kind registered as "scene" would take
// that word over. Commands go the other way round: there the built-in one wins.
std::map<std::string, ScriptRunner::Expectation>& expectations() {
    static std::map<std::string, ScriptRunner::Expectation> m;
    return m;
}

// The step a headless run gives the host. `wait` and `hold` turn seconds into frames with the same
// 60, so the two must change together.
constexpr float kFrame = 1.0f / 60.0f;

// The whole text must be a number: "1.5x" fails because strtod stops at the x. strtod also reads
// "inf" and "nan", so a caller that needs a finite value checks for that itself. *out is left
// alone on failure.
bool parseFloat(const std::string& s, double* out) {
    // With no characters strtod stops at the terminator straight away, which would pass the test
    // below as a 0.
    if (s.empty()) return false;
    char* end = nullptr;
    double v = std::strtod(s.c_str(), &end);
    if (*end) return false;
    *out = v;
    return true;
}

bool parseInt(const std::string& s, int* out) {
    if (s.empty()) return false;
    char* end = nullptr;
    // strtol sets errno on overflow but does not clear it on success, so an old ERANGE would make
    // a good number look too large.
    errno = 0;
    // Base 10 is fixed, so "010" is ten, and "0x10" is refused because reading stops at the x.
    long v = std::strtol(s.c_str(), &end, 10);
    // A value the store cannot hold would be written cut down to something else.
    if (*end || errno == ERANGE || v < INT_MIN || v > INT_MAX) return false;
    *out = static_cast<int>(v);
    return true;
}

// The pieces of `s` between each `sep`; spaces are dropped when asked, paths keep theirs.
std::vector<std::string> splitOn(const std::string& s, char sep, bool dropSpaces) {
    // The result has at least one piece, even for empty text, so callers may read the first piece
    // without asking. "a,,b" gives three pieces, the middle one empty.
    std::vector<std::string> out;
    std::string cur;
    for (char c : s) {
        if (c == sep) {
            out.push_back(cur);
            cur.clear();
        } else if (!dropSpaces || c != ' ') {
            cur += c;
        }
    }
    // No separator follows the last piece, so it is added here, also when empty: "1," gives two
    // pieces.
    out.push_back(cur);
    return out;
}

std::vector<std::string> splitComma(const std::string& s) {
    return splitOn(s, ',', true);
}

// Numbers compare within the tolerance, lists of numbers ("1,2,3") element by element, everything
// else as text.
bool sameValue(const std::string& seen, const std::string& want, double tol) {
    // Both sides are split first. With tolerance 0.0001, "0.50, 1" equals "0.5,1", while "1,a"
    // against "1.0,a" meets a piece that is no number and falls back to comparing the texts, which
    // differ.
    auto a = splitComma(seen), b = splitComma(want);
    if (a.size() == b.size()) {
        bool numeric = true;
        for (size_t i = 0; i < a.size() && numeric; ++i) {
            double x, y;
            if (!parseFloat(a[i], &x) || !parseFloat(b[i], &y))
                numeric = false;
            else if (std::fabs(x - y) > tol)
                return false;
        }
        // Once the pieces have matched as numbers their spelling no longer matters: "1" equals
        // "1.0".
        if (numeric) return true;
    }
    return seen == want;
}

// %g keeps six significant digits, so 1234567 becomes 1.23457e+06. Expectations compare this
// rounded text, and a tolerance finer than that has nothing to work on.
std::string num(double v) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%g", v);
    return buf;
}

std::string vecText(Vec3 v) {
    return num(v.x) + "," + num(v.y) + "," + num(v.z);
}
std::string vec2Text(Vec2 v) {
    return num(v.x) + "," + num(v.y);
}

// Serves the "did you mean" hints only; the lookup itself is in objectProperty. A property added
// there needs its name here as well, or it will not be suggested.
const std::vector<std::string>& objectPropertyNames() {
    static const std::vector<std::string> names = {
        "active", "activeSelf", "name",         "tag",   "position", "yaw",   "childCount",
        "text",   "fill",       "interactable", "alpha", "size",     "scale", "anchoredPosition"};
    return names;
}

// Counts the single-character inserts, deletions and replacements that turn a into b, keeping just
// two rows of the table. prev[j] is the cost of turning the part of a handled so far into the
// first j characters of b. Two swapped letters cost 2: "spede" to "speed".
size_t editDistance(const std::string& a, const std::string& b) {
    std::vector<size_t> prev(b.size() + 1), cur(b.size() + 1);
    // From an empty start, j characters take j inserts.
    for (size_t j = 0; j <= b.size(); ++j) prev[j] = j;
    for (size_t i = 1; i <= a.size(); ++i) {
        cur[0] = i;
        for (size_t j = 1; j <= b.size(); ++j) {
            size_t sub = prev[j - 1] + (a[i - 1] == b[j - 1] ? 0 : 1);
            cur[j] = std::min({prev[j] + 1, cur[j - 1] + 1, sub});
        }
        // The finished row becomes prev, which is why the answer is read from prev. With an empty
        // a the loop does not run and the answer is the length of b.
        std::swap(prev, cur);
    }
    return prev[b.size()];
}

// " (did you mean \"x\"?)" for the candidate nearest to a mistyped name, when one is near enough
// to be what was meant.
std::string nearest(const std::string& wrong, const std::vector<std::string>& candidates) {
    // Only a strictly smaller distance replaces the best, so on a tie the candidate listed first
    // is suggested.
    const std::string* best = nullptr;
    size_t bestD = std::string::npos;
    for (const std::string& c : candidates) {
        size_t d = editDistance(wrong, c);
        if (d < bestD) {
            bestD = d;
            best = &c;
        }
    }
    // Two edits are allowed for short names and a third of the length for longer ones: 2 for a
    // 5-letter name, 4 for a 12-letter one.
    size_t limit = std::max<size_t>(2, wrong.size() / 3);
    // A distance of 0 means the word itself is in the list, for instance "text" asked of an object
    // that shows no text; suggesting the same word again would help nobody.
    if (!best || bestD == 0 || bestD > limit) return "";
    return " (did you mean \"" + *best + "\"?)";
}

// Paths that end on a component may also name a property of its object, so those callers want the
// object's names offered too. `click` takes real fields only and leaves them out.
std::vector<std::string> fieldNames(const Describe& d, bool withObjectProperties) {
    std::vector<std::string> out;
    for (const auto& f : d.fields) out.push_back(f.name);
    if (withObjectProperties)
        for (const auto& n : objectPropertyNames()) out.push_back(n);
    return out;
}

std::vector<std::string> opNames(const Describe& d) {
    std::vector<std::string> out;
    for (const auto& o : d.ops) out.push_back(o.name);
    return out;
}

// The words that may follow an object in a path: its properties, then the type names of its
// components. A null object still gives the property names.
std::vector<std::string> objectWords(const Object* o) {
    std::vector<std::string> out = objectPropertyNames();
    if (o)
        for (const auto& c : o->components()) out.push_back(c->typeName());
    return out;
}

// A picture's scale: the rectangle's (x may be negative, mirrored) with the depth of the object.
std::string scaleText(const Object* o) {
    if (o->isUi)
        return num(o->rect.scale.x) + "," + num(o->rect.scale.y) + "," + num(o->localScale.z);
    return vecText(o->localScale);
}

// What ".active", ".text", ".fill", ".interactable", ".position", ".name", ".yaw" mean on an
// object.
bool objectProperty(Object* o, const std::string& prop, std::string* value) {
    // Answered before the null check, so an object that is gone reads as not active instead of as
    // an error.
    if (prop == "active") {
        *value = o && o->activeInHierarchy() ? "true" : "false";
        return true;
    }
    // False here and below means "not a property of this object", after which readPath tries the
    // name as a component type or reports it.
    if (!o) return false;
    if (prop == "activeSelf")
        *value = o->activeSelf() ? "true" : "false";
    else if (prop == "name")
        *value = o->name;
    else if (prop == "tag")
        *value = o->tag;
    else if (prop == "position")
        *value = vecText(o->position());
    else if (prop == "yaw")
        *value = num(o->rotation().yawDegrees());
    else if (prop == "childCount")
        *value = std::to_string(o->childCount());
    else if (prop == "text") {
        // The object's own Text wins over one in its children, so the caption of a button can be
        // read through the button's object.
        auto* t = o->get<Text>();
        if (!t) t = o->getInChildren<Text>(true);
        if (!t) return false;
        *value = t->text;
    } else if (prop == "fill") {
        auto* im = o->get<Image>();
        if (!im) return false;
        *value = num(im->fillAmount);
    } else if (prop == "interactable") {
        auto* b = o->get<Button>();
        if (!b) return false;
        *value = b->interactable ? "true" : "false";
    } else if (prop == "alpha") {
        // An object without a CanvasGroup reads as 1. The text, fill and interactable properties
        // differ: without their component they do not exist.
        auto* g = o->get<CanvasGroup>();
        *value = num(g ? g->alpha : 1.0f);
    } else if (prop == "size") {
        *value = vec2Text(o->rect.size);
    } else if (prop == "scale") {
        *value = scaleText(o);
    } else if (prop == "anchoredPosition") {
        *value = vec2Text(o->rect.anchoredPosition);
    } else {
        return false;
    }
    return true;
}
// Reads between minN and maxN numbers separated by commas. `out` must have room for maxN values
// and may be partly filled when the result is false; *n is set on success only.
bool parseNumbers(const std::string& text, size_t minN, size_t maxN, float* out, size_t* n) {
    auto parts = splitComma(text);
    if (parts.size() < minN || parts.size() > maxN) return false;
    for (size_t i = 0; i < parts.size(); ++i) {
        double v;
        // parseFloat lets infinity and not-a-number through, and neither may reach an object's
        // position or size.
        if (!parseFloat(parts[i], &v) || !std::isfinite(v)) return false;
        out[i] = static_cast<float>(v);
    }
    *n = parts.size();
    return true;
}

// Writes what "set object.NAME.prop" may change on an object; false when prop is not one of them.
// *err for a value that does not fit.
bool writeObjectProperty(Object* o, const std::string& prop, const std::string& text,
                         std::string* err, bool* known) {
    *known = true;
    // Three is the largest count asked for below; a property with more parts needs a larger array.
    float v[3];
    size_t n = 0;
    if (prop == "active" || prop == "activeSelf") {
        // The comma expression stores the message and yields false. *known stays true, which tells
        // the caller that the name was right and this message is the one to show.
        if (text != "true" && text != "false") return (*err = prop + " takes true or false", false);
        o->setActive(text == "true");
        return true;
    }
    if (prop == "size" || prop == "anchoredPosition") {
        // Both properties are pairs in the object's rect, so the conditional below picks which of
        // the two is assigned to.
        if (!parseNumbers(text, 2, 2, v, &n)) return (*err = prop + " takes x,y", false);
        (prop == "size" ? o->rect.size : o->rect.anchoredPosition) = {v[0], v[1]};
        return true;
    }
    if (prop == "scale") {
        if (!parseNumbers(text, 2, 3, v, &n)) return (*err = "scale takes x,y or x,y,z", false);
        // The scale is held in two places and both are written, so scaleText reads the new value
        // back whether or not the object is UI. With two numbers the depth stays: "2,2" on a depth
        // of 1 gives 2,2,1.
        o->rect.scale = {v[0], v[1]};
        o->localScale = {v[0], v[1], n == 3 ? v[2] : o->localScale.z};
        return true;
    }
    if (prop == "position") {
        if (!parseNumbers(text, 3, 3, v, &n)) return (*err = "position takes x,y,z", false);
        o->setPosition({v[0], v[1], v[2]});
        return true;
    }
    *known = false;
    // Properties that can be read but not set, such as yaw or childCount, end here too.
    return false;
}

// "Type.field[idx].prop" -> {"Type", "field[idx]", "prop"}.
std::vector<std::string> splitPath(const std::string& path) {
    // Spaces stay because object names may hold them, as in "object.Main Menu.active".
    return splitOn(path, '.', false);
}

// Takes a trailing "[idx]" off a path part; false leaves `name` whole, for the error message.
bool takeIndex(std::string* name, int* index) {
    // Without a bracket *index is not touched, so the caller's -1 goes on meaning "no index
    // given". "items[3]" becomes "items" and 3; "items[]" fails because parseInt refuses empty
    // text.
    const auto lb = name->find('[');
    if (lb == std::string::npos) return true;
    const auto rb = name->find(']', lb);
    if (rb == std::string::npos || !parseInt(name->substr(lb + 1, rb - lb - 1), index))
        return false;
    *name = name->substr(0, lb);
    return true;
}

// Where a path starts: "object.NAME" is the object of that name (null when none has it), anything
// else the live component of that type (null when there is none). Returns the index of the part
// after the start.
size_t pathStart(Runtime& r, const std::vector<std::string>& parts, Object** obj,
                 Component** comp) {
    // Callers must have checked the number of parts: at least two, and for an object path three,
    // so that a property follows the name. The returned 2 or 1 also tells them which kind of start
    // it was, and so which of the two pointers to test for null.
    if (parts[0] == "object") {
        *obj = r.find(parts[1], true);
        return 2;
    }
    *comp = r.resolve(parts[0]);
    return 1;
}
}  // namespace

// Registering a name again replaces the earlier command. A name that builtin() handles does not
// get as far as this table.
void ScriptRunner::addCommand(const std::string& name, Command c) {
    commands()[name] = std::move(c);
}
// The expectation reports a failed check through its detail text and a badly written line through
// its error text; expect() tells the two apart by the error text being non-empty.
void ScriptRunner::addExpectation(const std::string& kind, Expectation e) {
    expectations()[kind] = std::move(e);
}

ScriptRunner::ScriptRunner(GameHost& host) : host_(host) {}

// Asked of the host at each use rather than kept, since it is null until a game has been booted.
// Callers check it.
Runtime* ScriptRunner::runtime() {
    return host_.runtime();
}

// On failure the script loaded before, if there was one, stays as it was. The path becomes the
// script's name, so messages read "path:line:".
bool ScriptRunner::loadFile(const std::string& path, std::string* err) {
    std::ifstream in(path);
    if (!in) {
        if (err) *err = path + ": cannot be read";
        return false;
    }
    std::stringstream ss;
    ss << in.rdbuf();
    loadText(ss.str(), path);
    return true;
}

// Starts again at the first line but keeps the counts, so several scripts played by one runner add
// up. It does not clear an earlier script error either: such a runner stays stopped.
void ScriptRunner::loadText(const std::string& text, const std::string& name) {
    name_ = name;
    lines_.clear();
    std::istringstream in(text);
    std::string l;
    while (std::getline(in, l)) lines_.push_back(l);
    pc_ = 0;
}

// Cuts a line at blanks. Quotes keep blanks inside a word, and a backslash inside quotes takes the
// next character as it is. For example, say "x \"y\"" # note gives two words: say, and x "y" with
// its inner quotes.
std::vector<std::string> ScriptRunner::tokenize(const std::string& line, std::string* err) {
    std::vector<std::string> out;
    std::string cur;
    // `any` records that a word has begun even when it has no characters yet, so that "" counts as
    // an empty argument instead of vanishing.
    bool quoted = false, any = false;
    for (size_t i = 0; i < line.size(); ++i) {
        char c = line[i];
        if (quoted) {
            if (c == '"')
                quoted = false;
            else if (c == '\\' && i + 1 < line.size())
                cur += line[++i];
            else
                cur += c;
        } else if (c == '"') {
            quoted = true;
            any = true;
        } else if (c == '#') {
            // A # outside quotes ends the line even in the middle of a word: wait 1#x gives wait
            // and 1.
            break;
        } else if (c == ' ' || c == '\t' || c == '\r') {
            // The carriage return counts as a blank, so files with Windows line ends give the same
            // words.
            if (any) out.push_back(cur);
            cur.clear();
            any = false;
        } else {
            cur += c;
            any = true;
        }
    }
    if (quoted && err) *err = "unterminated quote";
    if (any) out.push_back(cur);
    return out;
}

// Setting aborted_ ends the loop in tick(), and finish() counts it as one more failure. The line
// number is that of the line taken last, so it also holds for an error raised by a task that line
// started.
void ScriptRunner::scriptError(const std::string& message) {
    std::fprintf(stderr, "%s:%d: script error: %s\n", name_.c_str(), line_, message.c_str());
    aborted_ = true;
}

// The script carries on, so one run can report several failed expectations.
void ScriptRunner::failExpectation(const std::string& message) {
    ++failed_;
    std::fprintf(stderr, "%s:%d: FAILED: %s\n", name_.c_str(), line_, message.c_str());
}

// True asks the caller to run one frame and call again; false means the script has ended or was
// stopped. Pending frames come first, then a running task, then the next line, so a line does not
// start before the one above it is done.
bool ScriptRunner::tick() {
    while (!aborted_) {
        if (waitFrames_ > 0) {
            // Counts the frame the caller is about to run: with 3 pending, three ticks return true
            // and the fourth goes on to the next line.
            --waitFrames_;
            return true;
        }
        if (task_) {
            // A task that returns true needs another frame. When it returns false the next line
            // starts within the same tick, without an extra frame.
            if (task_()) return true;
            task_ = nullptr;
            continue;
        }
        if (pc_ >= lines_.size()) return false;
        // Stored before the line is cut up, so an unterminated quote is reported with the right
        // number, counted from 1.
        line_ = static_cast<int>(pc_) + 1;
        std::string terr;
        Args a = tokenize(lines_[pc_++], &terr);
        if (!terr.empty()) {
            scriptError(terr);
            return false;
        }
        // Blank lines and comment lines cost no frame.
        if (a.empty()) continue;
        execute(a);
    }
    return false;
}

// The result suits a process exit code: 0 only when no expectation failed and no script error
// occurred. A script error shows up as one failure in the printed total.
int ScriptRunner::finish() {
    std::printf("%d passed, %d failed\n", passed_, failed_ + (aborted_ ? 1 : 0));
    std::fflush(stdout);
    return (failed_ > 0 || aborted_) ? 1 : 0;
}

// The script goes first and the frame follows, so opening lines such as `boot` act before the
// first frame, and no frame is run after the script ends.
int ScriptRunner::runHeadless() {
    while (tick()) host_.frame(kFrame);
    return finish();
}

// Built-in commands are tried first. `known` separates "not one of mine", which sends the word to
// the registered table, from "mine, but it failed", which goes straight to the error below.
void ScriptRunner::execute(const Args& a) {
    std::string err;
    bool known = false;
    if (builtin(a, &err, &known)) return;
    if (!known) {
        auto it = commands().find(a[0]);
        if (it == commands().end()) {
            scriptError("unknown command \"" + a[0] + "\"");
            return;
        }
        if (it->second(*this, a, &err)) return;
    }
    // A command may fail without a message, as `profile NAME` does when the host cannot open it;
    // the general text stands in then.
    scriptError(err.empty() ? "bad arguments for \"" + a[0] + "\"" : err);
}

// True means the line was carried out. False with *known true is an error in that line, false with
// *known false a word for the registered commands.
bool ScriptRunner::builtin(const Args& a, std::string* err, bool* known) {
    const std::string& c = a[0];
    *known = true;
    // n counts the command word itself, hence n - 1 in the message.
    auto need = [&](size_t n) {
        if (a.size() < n) {
            *err = "\"" + c + "\" needs " + std::to_string(n - 1) + " argument(s)";
            return false;
        }
        return true;
    };
    auto needGame = [&]() {
        if (!runtime()) {
            *err = "\"" + c + "\" needs a running game: boot first";
            return false;
        }
        return true;
    };
    if (c == "profile") {
        if (!need(2)) return false;
        // "fresh" is a word of the command, so it cannot be used as the name of a profile.
        if (a[1] == "fresh") return host_.freshProfile() || (*err = host_.lastError(), false);
        return host_.openProfile(a[1]);
    }
    if (c == "pref") {
        if (!need(4)) return false;
        // Values may be stored before a profile was chosen; a fresh one is then made to hold them.
        if (!host_.prefs()) host_.freshProfile();
        Prefs& p = *host_.prefs();
        if (a[1] == "int") {
            int v;
            if (!parseInt(a[3], &v)) return (*err = "not an integer: " + a[3], false);
            p.setInt(a[2], v);
        } else if (a[1] == "float") {
            double v;
            if (!parseFloat(a[3], &v)) return (*err = "not a number: " + a[3], false);
            p.setFloat(a[2], static_cast<float>(v));
        } else if (a[1] == "string") {
            p.setString(a[2], a[3]);
        } else {
            return (*err = "pref type must be int, float or string", false);
        }
        return true;
    }
    if (c == "online") {
        if (!need(2)) return false;
        if (a[1] != "true" && a[1] != "false") return (*err = "online true|false", false);
        if (!host_.fakeDevice()) return (*err = "online needs the headless device", false);
        host_.fakeDevice()->reach =
            a[1] == "true" ? Reachability::ViaLocalAreaNetwork : Reachability::NotReachable;
        return true;
    }
    if (c == "ram") {
        int mb;
        if (!need(2) || !parseInt(a[1], &mb)) return (*err = "ram MB", false);
        if (!host_.fakeDevice()) return (*err = "ram needs the headless device", false);
        host_.fakeDevice()->systemMB = mb;
        return true;
    }
    if (c == "boot") {
        if (!host_.boot(a.size() > 1 ? a[1] : ""))
            return (*err = "boot failed: " + host_.lastError(), false);
        return true;
    }
    if (c == "load") {
        if (!need(2) || !needGame()) return false;
        // Checked first so that a mistyped scene name stops the script at this line.
        if (!runtime()->hasScene(a[1])) return (*err = "no scene named \"" + a[1] + "\"", false);
        runtime()->loadScene(a[1]);
        // Gives the load a frame to take effect before the next line looks at the scene.
        waitFrames(1);
        return true;
    }
    // Must stay ahead of the plain `wait` below, which would try to read "frames" as a number of
    // seconds and refuse it.
    if (c == "wait" && a.size() > 1 && a[1] == "frames") {
        int n;
        if (a.size() != 3 || !parseInt(a[2], &n) || n < 0) return (*err = "wait frames N", false);
        if (!needGame()) return false;
        waitFrames(n);
        return true;
    }
    if (c == "wait") {
        double s;
        if (!need(2) || !parseFloat(a[1], &s) || s < 0) return (*err = "wait SECONDS", false);
        if (!needGame()) return false;
        // Seconds become whole frames: 0.5 gives 30, 0.01 gives 1 and 0.005 gives 0. Since frames
        // are counted, `timescale` does not change how many go by.
        waitFrames(static_cast<int>(std::lround(s * 60.0)));
        return true;
    }
    if (c == "frames") {
        int n;
        if (!need(2) || !parseInt(a[1], &n) || n < 0) return (*err = "frames N", false);
        if (!needGame()) return false;
        waitFrames(n);
        return true;
    }
    if (c == "timescale") {
        double s;
        if (!need(2) || !parseFloat(a[1], &s) || !needGame())
            return (*err = "timescale VALUE", false);
        runtime()->clock.timeScale = static_cast<float>(s);
        return true;
    }
    if (c == "call") {
        if (!need(2) || !needGame()) return false;
        auto dot = a[1].find('.');
        if (dot == std::string::npos) return (*err = "call Type.operation [ARGS]", false);
        std::string type = a[1].substr(0, dot), opName = a[1].substr(dot + 1);
        Component* comp = runtime()->resolve(type);
        if (!comp) return (*err = "no live " + type, false);
        // `op` points into this description, so the description must live until the operation has
        // been called.
        Describe d = describeOf(*comp);
        const Describe::Op* op = d.findOp(opName);
        if (!op)
            return (
                *err = type + " has no operation \"" + opName + "\"" + nearest(opName, opNames(d)),
                false);
        // An operation offered with and without a sign: the number of arguments picks the form.
        const size_t given = a.size() - 2;
        // Picks the form by argument count: with a bare and a one-argument form of the same name,
        // no words choose the first and one word the second. A text argument accepts several
        // words. When nothing fits, `op` remains the one found by name and callOpArgs decides.
        for (const Describe::Op& o : d.ops) {
            if (o.name != opName) continue;
            const bool fits = o.arg == Describe::ArgKind::Several  ? o.params.size() == given
                              : o.arg == Describe::ArgKind::None   ? given == 0
                              : o.arg == Describe::ArgKind::String ? given >= 1
                                                                   : given == 1;
            if (fits) {
                op = &o;
                break;
            }
        }
        std::string cerr;
        if (!callOpArgs(*op, Args(a.begin() + 2, a.end()), &cerr))
            return (*err = type + "." + cerr, false);
        return true;
    }
    if (c == "set") {
        // Exactly three words, so a value with spaces has to be quoted.
        if (a.size() != 3) return (*err = "set Type.field VALUE", false);
        if (!needGame()) return false;
        return writePath(a[1], a[2], err);
    }
    if (c == "click") {
        if (!need(2) || !needGame()) return false;
        std::string perr;
        // Stays null wherever the path leads to something without a Button, so one check further
        // down covers a missing object, a null field and a wrong kind of field.
        Button* b = nullptr;
        // "click Type.field" or "click NAME" (any live object with a button)
        auto dot = a[1].find('.');
        if (dot != std::string::npos) {
            Component* comp = runtime()->resolve(a[1].substr(0, dot));
            if (!comp) return (*err = "no live " + a[1].substr(0, dot), false);
            Describe d = describeOf(*comp);
            const Describe::Field* f = d.findField(a[1].substr(dot + 1));
            if (!f)
                return (
                    *err = "no field " + a[1] + nearest(a[1].substr(dot + 1), fieldNames(d, false)),
                    false);
            // A field may hold an object or a component. Either way it is the Button on that
            // object which gets pressed, so the field need not be a Button itself.
            Object* o = nullptr;
            if (f->kind == Describe::Kind::Object) o = *static_cast<Object**>(f->ptr);
            if (f->kind == Describe::Kind::Component && f->component())
                o = f->component()->object();
            if (o) b = o->get<Button>();
        } else if (Object* o = runtime()->find(a[1], true)) {
            b = o->get<Button>();
        }
        if (!b) return (*err = a[1] + " is not a button", false);
        // A button that refuses the click is a failed check, not a script error, so the script
        // goes on. A click that works counts as a passed check.
        if (b->click())
            pass();
        else
            failExpectation("click " + a[1] + ": the button is not shown or not interactable");
        // Gives the click's effects a frame before the next line looks at them.
        waitFrames(1);
        return true;
    }
    if (c == "key") {
        Key k;
        if (!need(3) || !keyFromName(a[1], k) || (a[2] != "down" && a[2] != "up"))
            return (*err = "key NAME down|up", false);
        if (!needGame()) return false;
        // No frame passes here, so several keys can change within the same frame. A key put down
        // stays down until a line lets it up.
        runtime()->input.setKey(k, a[2] == "down");
        return true;
    }
    if (c == "hold") {
        Key k;
        double s;
        if (!need(3) || !keyFromName(a[1], k) || !parseFloat(a[2], &s))
            return (*err = "hold NAME SECONDS", false);
        if (!needGame()) return false;
        runtime()->input.setKey(k, true);
        int frames = static_cast<int>(std::lround(s * 60.0));
        // The lambda counts down its own copy of `frames`, and the next line waits until it is
        // done. With 3 frames it returns true three times and releases the key on the fourth call.
        // A time that rounds to zero or less releases it at once.
        runEachFrame([this, k, frames]() mutable {
            if (frames-- > 0) {
                // The runtime is asked for again on each call instead of being captured, because
                // the game may be gone before the time is up.
                if (runtime()) runtime()->input.setKey(k, true);
                return true;
            }
            if (runtime()) runtime()->input.setKey(k, false);
            return false;
        });
        return true;
    }
    if (c == "print") {
        if (!need(2) || !needGame()) return false;
        std::string v, perr;
        // A path that cannot be read is a script error here, whereas `expect` counts most such
        // paths as a failed check.
        if (!readPath(a[1], &v, &perr)) return (*err = perr, false);
        std::printf("%s = %s\n", a[1].c_str(), v.c_str());
        return true;
    }
    if (c == "expect") return expect(a, err);
    *known = false;
    return false;
}

// Walks the path one part per turn. While comp is set the next part is a field of that component;
// otherwise it is a property or a component of obj. "object.Door.Button.interactable" finds the
// object Door, steps to its Button, then reads the last word from it.
bool ScriptRunner::readPath(const std::string& path, std::string* value, std::string* err,
                            bool* unknownName) {
    if (unknownName) *unknownName = false;
    Runtime* r = runtime();
    if (!r) return (*err = "no running game", false);
    const std::vector<std::string> parts = splitPath(path);
    if (parts.size() < 2) return (*err = "expected Type.field", false);

    // "object NAME.prop": look an object up by name.
    if (parts[0] == "object" && parts.size() < 3) return (*err = "object.NAME.property", false);
    Object* obj = nullptr;
    Component* comp = nullptr;
    const size_t next = pathStart(*r, parts, &obj, &comp);
    if (next == 2 && !obj) {
        // Agrees with objectProperty: an object that does not exist is not active, so a script can
        // check that something has gone.
        if (parts[2] == "active") return (*value = "false", true);
        return (*err = "no object named " + parts[1], false);
    }
    if (next == 1 && !comp) return (*err = "no live " + parts[0], false);
    for (size_t i = next; i < parts.size(); ++i) {
        std::string name = parts[i];
        // -1 stands for "no index given" in the list cases below.
        int index = -1;
        if (!takeIndex(&name, &index)) return (*err = "bad index in " + name, false);
        if (comp) {
            // Described anew each turn because comp changes along the way; the field found points
            // into this description and is used only within the turn.
            Describe d = describeOf(*comp);
            const Describe::Field* f = d.findField(name);
            if (!f) {
                // Not a field of the component: maybe a property of its object.
                if (objectProperty(comp->object(), name, value))
                    return i + 1 == parts.size() || (*err = "cannot go past " + name, false);
                // Only this failure is marked, because it points to a misspelt name. A missing
                // component or a null on the way may simply be the state the game is in.
                if (unknownName) *unknownName = true;
                return (*err = std::string(comp->typeName()) + " has no field \"" + name + "\"" +
                               nearest(name, fieldNames(d, true)),
                        false);
            }
            bool last = i + 1 == parts.size();
            switch (f->kind) {
                case Describe::Kind::Object:
                    // The field may be null. The walk still goes on, since "active" of a null
                    // object is a valid question with the answer false; other names then end in
                    // the "null before" error.
                    obj = *static_cast<Object**>(f->ptr);
                    comp = nullptr;
                    break;
                case Describe::Kind::Component: {
                    Component* c2 = f->component();
                    // By default the path moves to the component's object, so properties such as
                    // "active" can follow. If the component has a field with the next name, it
                    // stays on the component, and that field wins over an object property of the
                    // same name.
                    obj = c2 ? c2->object() : nullptr;
                    comp = nullptr;
                    if (c2 && !last) {
                        // A component field may go on into its own fields (".text" of a Text).
                        Describe d2 = describeOf(*c2);
                        if (d2.findField(parts[i + 1])) comp = c2;
                    }
                    break;
                }
                case Describe::Kind::ObjectList: {
                    auto* v = static_cast<std::vector<Object*>*>(f->ptr);
                    // Without an index a list can be read as a whole or asked for its count; going
                    // further needs one element.
                    if (index < 0) {
                        if (last) return (*value = fieldText(*f), true);
                        if (parts[i + 1] == "count")
                            return (*value = std::to_string(v->size()), true);
                        return (*err = name + " needs an index", false);
                    }
                    if (index >= static_cast<int>(v->size()))
                        return (*err = name + " has no index " + std::to_string(index), false);
                    obj = (*v)[index];
                    comp = nullptr;
                    break;
                }
                case Describe::Kind::FloatList:
                case Describe::Kind::IntList:
                    // With an index one number is read; without one the case falls through and the
                    // whole list is given as text.
                    if (index >= 0) {
                        if (f->kind == Describe::Kind::FloatList) {
                            auto* v = static_cast<std::vector<float>*>(f->ptr);
                            if (index >= static_cast<int>(v->size()))
                                return (*err = "index out of range", false);
                            *value = num((*v)[index]);
                        } else {
                            auto* v = static_cast<std::vector<int>*>(f->ptr);
                            if (index >= static_cast<int>(v->size()))
                                return (*err = "index out of range", false);
                            *value = std::to_string((*v)[index]);
                        }
                        return true;
                    }
                    [[fallthrough]];
                default:
                    if (!last) return (*err = name + " has no parts", false);
                    *value = fieldText(*f);
                    return true;
            }
            // A path that ends on an object, a component or a list element reads as the object's
            // name, or as "null", which a script can expect like other text.
            if (last) {
                *value = obj ? obj->name : "null";
                return true;
            }
            continue;
        }
        // On an object: a property, or a component of it by type name.
        if (objectProperty(obj, name, value)) {
            if (i + 1 != parts.size()) return (*err = "cannot go past " + name, false);
            return true;
        }
        // "active" was answered above even for null, so what arrives here without an object cannot
        // be read.
        if (!obj) return (*err = "null before " + name, false);
        comp = obj->getByTypeName(name);
        if (!comp) {
            return (*err = obj->name + " has no property or component \"" + name + "\"" +
                           nearest(name, objectWords(obj)),
                    false);
        }
        // A path ending in a component type reads as the object's name, which is enough to check
        // that the component is there.
        if (i + 1 == parts.size()) return (*value = obj->name, true);
    }
    return (*err = "incomplete path " + path, false);
}

// Walks like readPath but is stricter: a missing object or a null on the way is an error even for
// "active", and a list on the way needs an index. Only the last part is written, to a field or to
// an object property.
bool ScriptRunner::writePath(const std::string& path, const std::string& value, std::string* err) {
    Runtime* r = runtime();
    if (!r) return (*err = "no running game", false);
    const std::vector<std::string> parts = splitPath(path);
    if (parts.size() < 2) return (*err = "set Type.field VALUE", false);
    if (parts[0] == "object" && parts.size() < 3)
        return (*err = "set object.NAME.property VALUE", false);
    Object* obj = nullptr;
    Component* comp = nullptr;
    const size_t next = pathStart(*r, parts, &obj, &comp);
    if (next == 2 && !obj) return (*err = "no object named " + parts[1], false);
    if (next == 1 && !comp) return (*err = "no live " + parts[0], false);
    for (size_t i = next; i < parts.size(); ++i) {
        const bool last = i + 1 == parts.size();
        std::string name = parts[i];
        int index = -1;
        if (!takeIndex(&name, &index)) return (*err = "bad index in " + name, false);
        if (comp) {
            Describe d = describeOf(*comp);
            const Describe::Field* f = d.findField(name);
            if (!f) {
                // The component's own fields come first; only a last part that is none of them is
                // tried as a property of its object.
                if (last && comp->object()) {
                    bool known = false;
                    if (writeObjectProperty(comp->object(), name, value, err, &known)) return true;
                    // The name was right but the value did not fit, and *err already says what it
                    // takes.
                    if (known) return false;
                }
                // Object names are suggested only for the last part, the one place where they
                // would have been accepted.
                return (*err = std::string(comp->typeName()) + " has no field \"" + name + "\"" +
                               nearest(name, fieldNames(d, last)),
                        false);
            }
            if (last) return writeField(*f, value, err);
            if (f->kind == Describe::Kind::Object) {
                obj = *static_cast<Object**>(f->ptr);
            } else if (f->kind == Describe::Kind::Component) {
                Component* c2 = f->component();
                obj = c2 ? c2->object() : nullptr;
                // There is a next part, since a last one was written above. If it names a field of
                // the component, `continue` keeps comp and skips the step to the object below.
                if (c2 && describeOf(*c2).findField(parts[i + 1])) {
                    comp = c2;
                    continue;
                }
            } else if (f->kind == Describe::Kind::ObjectList) {
                auto* v = static_cast<std::vector<Object*>*>(f->ptr);
                // The test for a negative index also catches a list named without one, which
                // arrives as -1.
                if (index < 0 || index >= static_cast<int>(v->size()))
                    return (*err = name + " needs an index below " + std::to_string(v->size()),
                            false);
                obj = (*v)[index];
            } else {
                return (*err = name + " has no parts", false);
            }
            // From here the path stands on an object. Null is refused at once because the object
            // branch below uses obj without checking.
            comp = nullptr;
            if (!obj) return (*err = name + " is null", false);
            continue;
        }
        if (last) {
            bool known = false;
            if (writeObjectProperty(obj, name, value, err, &known)) return true;
            if (known) return false;
            return (*err = obj->name + " has no property \"" + name + "\" to set" +
                           nearest(name, objectPropertyNames()),
                    false);
        }
        comp = obj->getByTypeName(name);
        if (!comp)
            return (*err = obj->name + " has no component \"" + name + "\"" +
                           nearest(name, objectWords(obj)),
                    false);
    }
    return (*err = "incomplete path " + path, false);
}

// False means the line itself is wrong and stops the script; a value that differs is recorded and
// still returns true. Order matters: the tolerance is cut off first, then registered kinds are
// tried, then the fixed subjects, and what is left is read as a path.
bool ScriptRunner::expect(const Args& a, std::string* err) {
    if (a.size() < 3) return (*err = "expect WHAT VALUE", false);
    Runtime* r = runtime();
    double tol = 1e-4;
    // A copy, because the "within" pair is removed from it. Registered expectations also get the
    // shortened list and do not see the tolerance.
    Args args = a;
    if (args.back() == "within") return (*err = "within needs a TOLERANCE", false);
    // Five words are the least that can hold a subject, a value and a tolerance: expect A.b 3
    // within 0.5 is cut to three words, and a seen 2.6 then passes because it is 0.4 away.
    if (args.size() >= 5 && args[args.size() - 2] == "within") {
        if (!parseFloat(args.back(), &tol) || tol < 0) return (*err = "within TOLERANCE", false);
        args.resize(args.size() - 2);
    }
    // A word left over after the value would otherwise be dropped without a word.
    auto arity = [&](size_t n, const char* usage) {
        if (args.size() == n) return true;
        *err = usage;
        return false;
    };
    const std::string& what = args[1];
    // Tried before the runtime is checked, so a registered kind that needs a running game has to
    // test for it itself.
    if (auto it = expectations().find(what); it != expectations().end()) {
        std::string detail;
        std::string e2;
        bool ok = it->second(*this, args, &detail, &e2);
        if (!e2.empty()) return (*err = e2, false);
        if (ok)
            pass();
        else
            failExpectation(detail);
        return true;
    }
    std::string seen, want;
    if (what == "scene") {
        if (!arity(3, "expect scene NAME")) return false;
        if (!r) return (*err = "no running game", false);
        seen = r->activeScene();
        want = args[2];
    } else if (what == "pref") {
        if (!arity(5, "expect pref int|float|string KEY VALUE")) return false;
        if (!host_.prefs()) return (*err = "no profile", false);
        Prefs& p = *host_.prefs();
        const std::string& key = args[3];
        want = args[4];
        if (args[2] == "int")
            seen = std::to_string(p.getInt(key));
        else if (args[2] == "float")
            seen = num(p.getFloat(key));
        else if (args[2] == "string")
            seen = p.getString(key);
        else
            return (*err = "pref type must be int, float or string", false);
        // String prefs must match exactly, so "1.0" is not "1"; the other two types compare as
        // numbers within the tolerance.
        if (args[2] == "string" ? seen == want : sameValue(seen, want, tol)) {
            pass();
        } else {
            failExpectation("pref " + key + " is " + seen + ", expected " + want +
                            (p.typeOf(key) == Prefs::Type::None ? " (absent)" : ""));
        }
        return true;
    } else if (what == "timescale") {
        if (!arity(3, "expect timescale VALUE")) return false;
        if (!r) return (*err = "no running game", false);
        seen = num(r->clock.timeScale);
        want = args[2];
    } else if (what == "light") {  // the light the world is drawn in
        if (!arity(3, "expect light day|dusk|night")) return false;
        if (!r) return (*err = "no running game", false);
        TimeOfDay t;
        // Checks the expected word, so that a misspelt one is a script error and not a check that
        // can never pass.
        if (!timeOfDayFromName(args[2], &t))
            return (*err = "light must be day, dusk or night", false);
        seen = timeOfDayName(currentTimeOfDay());
        want = args[2];
    } else if (what == "volume") {
        if (!arity(3, "expect volume VALUE")) return false;
        if (!r) return (*err = "no running game", false);
        seen = num(r->audio.masterVolume());
        want = args[2];
    } else if (what == "sound") {  // expect sound CLIP COUNT: how often a clip was started
        if (!arity(4, "expect sound CLIP COUNT")) return false;
        if (!r) return (*err = "no running game", false);
        seen = std::to_string(r->audio.playCount(args[2]));
        want = args[3];
    } else if (what == "url") {  // expect url TEXT: the last address the game opened
        if (!arity(3, "expect url TEXT")) return false;
        if (!host_.fakeDevice()) return (*err = "expect url needs the headless device", false);
        auto& u = host_.fakeDevice()->openedUrls;
        seen = u.empty() ? "" : u.back();
        want = args[2];
    } else {
        if (!r) return (*err = "no running game", false);
        std::string perr;
        bool unknown = false;
        if (!readPath(what, &seen, &perr, &unknown)) {
            // A misspelt field would fail whatever the game does, so it stops the script. Other
            // unreadable paths depend on the game's state and count as a failed check.
            if (unknown) return (*err = what + ": " + perr, false);
            failExpectation(what + ": " + perr);
            return true;
        }
        want = args[2];
        // Words left over belong to the value, so text need not be quoted: expect
        // object.Title.text Game over wants "Game over". They are joined by single spaces, so text
        // with wider gaps does need quotes.
        for (size_t i = 3; i < args.size(); ++i) want += " " + args[i];
    }
    // Shared end of the subjects that only filled in `seen` and `want`; the pref and registered
    // branches have already reported and returned.
    if (sameValue(seen, want, tol))
        pass();
    else
        failExpectation(what + " is \"" + seen + "\", expected \"" + want + "\"");
    return true;
}
