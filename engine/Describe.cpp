/*
 * Turns a component's described fields and operations into text and back. describeOf lets the
 * component fill a Describe, findField or findOp picks an entry by name, and then fieldText prints
 * a field, writeField parses text into it, or callOp and callOpArgs parse arguments and run the
 * operation. Fields work through pointers to the variables they describe, so a write takes effect
 * at once. The parsing helpers report failure by returning false, and values are parsed before a
 * field is written or an operation called, so rejected text changes nothing.
 */
#include "engine/Describe.hpp"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "engine/Component.hpp"
#include "engine/Object.hpp"

// The result points into the fields vector, so it dies with this Describe or when another field is
// added; keep the Describe in a variable while using it. With duplicate names the first registered
// wins.
const Describe::Field* Describe::findField(const std::string& n) const {
    for (auto& f : fields)
        if (f.name == n) return &f;
    return nullptr;
}

// Same lifetime rule as findField: the pointer is good only while ops is unchanged and this
// Describe exists.
const Describe::Op* Describe::findOp(const std::string& n) const {
    for (auto& o : ops)
        if (o.name == n) return &o;
    return nullptr;
}

// The fields hold addresses rather than copies, so the returned description must not be used after
// the variables it describes are gone.
Describe describeOf(Component& c) {
    Describe d;
    c.describe(d);
    return d;
}

// %g keeps six significant digits and drops trailing zeros: 0.5 gives "0.5", 1234567 gives
// "1.23457e+06". Reading the text back can therefore lose precision.
static std::string num(float v) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%g", v);
    return buf;
}

std::string fieldText(const Describe::Field& f) {
    switch (f.kind) {
        case Describe::Kind::Int:
            return std::to_string(*static_cast<int*>(f.ptr));
        case Describe::Kind::Float:
            return num(*static_cast<float*>(f.ptr));
        case Describe::Kind::Bool:
            return *static_cast<bool*>(f.ptr) ? "true" : "false";
        case Describe::Kind::String:
            return *static_cast<std::string*>(f.ptr);
        case Describe::Kind::Vec3: {
            auto* v = static_cast<Vec3*>(f.ptr);
            return num(v->x) + "," + num(v->y) + "," + num(v->z);
        }
        case Describe::Kind::Color: {
            auto* c = static_cast<Color*>(f.ptr);
            return num(c->r) + "," + num(c->g) + "," + num(c->b) + "," + num(c->a);
        }
        case Describe::Kind::Object: {
            Object* o = *static_cast<Object**>(f.ptr);
            return o ? o->name : "null";
        }
        case Describe::Kind::Component: {
            // ptr is null for this kind. The stored function reads the typed pointer at the time
            // of the call and converts it to Component*, which a cast from void* could not do
            // correctly for every derived type.
            Component* c = f.component();
            return c && c->object() ? c->object()->name : "null";
        }
        case Describe::Kind::ObjectList: {
            auto* v = static_cast<std::vector<Object*>*>(f.ptr);
            std::string s = "[";
            for (size_t i = 0; i < v->size(); ++i)
                s += (i ? "," : "") + ((*v)[i] ? (*v)[i]->name : "null");
            return s + "]";
        }
        case Describe::Kind::FloatList: {
            auto* v = static_cast<std::vector<float>*>(f.ptr);
            std::string s = "[";
            for (size_t i = 0; i < v->size(); ++i) s += (i ? "," : "") + num((*v)[i]);
            return s + "]";
        }
        case Describe::Kind::Enum: {
            int v = *static_cast<int*>(f.ptr);
            // A value without a name prints as its number: with three names, 1 gives the second
            // name and 5 gives "5". parseEnumArg accepts both forms back.
            if (f.names && v >= 0 && v < static_cast<int>(f.names->size())) return (*f.names)[v];
            return std::to_string(v);
        }
        case Describe::Kind::IntList: {
            auto* v = static_cast<std::vector<int>*>(f.ptr);
            std::string s = "[";
            for (size_t i = 0; i < v->size(); ++i) s += (i ? "," : "") + std::to_string((*v)[i]);
            return s + "]";
        }
    }
    return "?";
}

namespace {
// from_chars takes no leading spaces or plus sign and reports overflow through ec. It stops at the
// first character that does not fit, so the end check is what rejects "12x"; *out already holds 12
// by then, so callers must ignore it on failure.
bool parseIntText(const std::string& arg, int* out) {
    auto r = std::from_chars(arg.data(), arg.data() + arg.size(), *out);
    return r.ec == std::errc() && r.ptr == arg.data() + arg.size() && !arg.empty();
}

bool parseFloatText(const std::string& arg, float* out) {
    // strtof on empty text leaves end at the terminator, which would pass the check below as a
    // valid 0.
    if (arg.empty()) return false;
    char* end = nullptr;
    float v = std::strtof(arg.c_str(), &end);
    // Leftover text such as "1.5m" is refused, and so are "inf", "nan" and values too large for a
    // float.
    if (*end || !std::isfinite(v)) return false;
    *out = v;
    return true;
}

// Runs of spaces count as one separator and yield no empty pieces: " a  b " gives "a" and "b".
// Blank text gives an empty list.
std::vector<std::string> splitSpaces(const std::string& s) {
    std::vector<std::string> out;
    std::string cur;
    for (char c : s) {
        if (c == ' ') {
            if (!cur.empty()) out.push_back(cur);
            cur.clear();
        } else {
            cur += c;
        }
    }
    if (!cur.empty()) out.push_back(cur);
    return out;
}

// Lists at most six names to keep error messages short; with eight names the text is the first six
// followed by ", ...".
std::string enumChoices(const std::vector<std::string>* names) {
    std::string s;
    if (!names) return s;
    for (size_t i = 0; i < names->size() && i < 6; ++i) s += (i ? ", " : "") + (*names)[i];
    if (names->size() > 6) s += ", ...";
    return s;
}

// One argument of the given kind; *what says what it expects when it does not parse.
bool parseParam(Describe::ArgKind kind, const std::vector<std::string>* names,
                const std::string& text, Describe::Arg* out, std::string* what) {
    switch (kind) {
        case Describe::ArgKind::Int:
            if (parseIntText(text, &out->i)) return true;
            *what = "an integer";
            return false;
        case Describe::ArgKind::Float:
            if (parseFloatText(text, &out->f)) return true;
            *what = "a number";
            return false;
        case Describe::ArgKind::String:
            out->s = text;
            return true;
        case Describe::ArgKind::Enum:
            if (names && parseEnumArg(*names, text, &out->i)) return true;
            *what = "a name (" + enumChoices(names) + ") or a number";
            return false;
        // None and Several are not kinds of a single argument, so they always fail here.
        default:
            *what = "nothing";
            return false;
    }
}
}  // namespace

// Names are tried before numbers, so a name that looks like a number wins over its numeric
// reading. The number is not checked against the size of names.
bool parseEnumArg(const std::vector<std::string>& names, const std::string& text, int* out) {
    for (size_t i = 0; i < names.size(); ++i)
        if (names[i] == text) {
            *out = static_cast<int>(i);
            return true;
        }
    return parseIntText(text, out);
}

bool callOpArgs(const Describe::Op& op, const std::vector<std::string>& args, std::string* err) {
    auto fail = [&](const std::string& m) {
        if (err) *err = m;
        return false;
    };
    if (op.arg == Describe::ArgKind::None) {
        if (!args.empty()) return fail(op.name + " takes no argument");
        op.call0();
        return true;
    }
    // The pieces are joined with one space each, so {"hello", "world"} reaches the operation as
    // "hello world".
    if (op.arg == Describe::ArgKind::String) {
        if (args.empty()) return fail(op.name + " needs an argument");
        std::string joined;
        for (size_t i = 0; i < args.size(); ++i) joined += (i ? " " : "") + args[i];
        op.callString(joined);
        return true;
    }
    if (op.arg == Describe::ArgKind::Several) {
        if (args.size() != op.params.size())
            return fail(op.name + " takes " + std::to_string(op.params.size()) +
                        " argument(s), got " + std::to_string(args.size()));
        // Every argument is parsed before the call, so a bad last one means the operation does not
        // run at all.
        std::vector<Describe::Arg> values(args.size());
        for (size_t i = 0; i < args.size(); ++i) {
            std::string what;
            if (!parseParam(op.params[i].kind, op.params[i].names, args[i], &values[i], &what))
                return fail("argument " + std::to_string(i + 1) + " of " + op.name + " (\"" +
                            args[i] + "\") must be " + what);
        }
        op.callSeveral(values);
        return true;
    }
    // Only Int, Float and Enum get this far, each with exactly one argument.
    if (args.size() != 1)
        return fail(op.name + " takes one argument, got " + std::to_string(args.size()));
    Describe::Arg v;
    std::string what;
    if (!parseParam(op.arg, op.names, args[0], &v, &what))
        return fail("the argument of " + op.name + " (\"" + args[0] + "\") must be " + what);
    // An Enum operation stores its function in callInt, so it shares the Int case. Other kinds
    // cannot reach the default, as parseParam has already refused them.
    switch (op.arg) {
        case Describe::ArgKind::Int:
        case Describe::ArgKind::Enum:
            op.callInt(v.i);
            break;
        case Describe::ArgKind::Float:
            op.callFloat(v.f);
            break;
        default:
            break;
    }
    return true;
}

bool writeField(const Describe::Field& f, const std::string& text, std::string* err) {
    auto fail = [&](const std::string& what) {
        if (err) *err = f.name + " takes " + what + ", not \"" + text + "\"";
        return false;
    };
    switch (f.kind) {
        case Describe::Kind::Int: {
            int v;
            if (!parseIntText(text, &v)) return fail("an integer");
            *static_cast<int*>(f.ptr) = v;
            return true;
        }
        case Describe::Kind::Float: {
            float v;
            if (!parseFloatText(text, &v)) return fail("a number");
            *static_cast<float*>(f.ptr) = v;
            return true;
        }
        case Describe::Kind::Bool:
            // The match is exact: "True" and "1" are refused.
            if (text != "true" && text != "false") return fail("true or false");
            *static_cast<bool*>(f.ptr) = text == "true";
            return true;
        case Describe::Kind::String:
            *static_cast<std::string*>(f.ptr) = text;
            return true;
        case Describe::Kind::Enum: {
            int v;
            if (!f.names || !parseEnumArg(*f.names, text, &v))
                return fail("a name (" + enumChoices(f.names) + ") or a number");
            *static_cast<int*>(f.ptr) = v;
            return true;
        }
        case Describe::Kind::Vec3:
        case Describe::Kind::Color: {
            std::vector<std::string> parts;
            std::string cur;
            for (char c : text) {
                if (c == ',') {
                    parts.push_back(cur);
                    cur.clear();
                } else if (c != ' ') {
                    cur += c;
                }
            }
            // The last part has no comma after it, so it is added here. "1,2,3," thus gives four
            // parts, the last one empty, and is refused for a Vec3 by count and for a Color by
            // parsing.
            parts.push_back(cur);
            size_t n = f.kind == Describe::Kind::Vec3 ? 3 : 4;
            if (parts.size() != n) return fail(n == 3 ? "x,y,z" : "r,g,b,a");
            // Components are gathered here first, so a bad third number does not leave the field
            // half written.
            float v[4];
            for (size_t i = 0; i < n; ++i)
                if (!parseFloatText(parts[i], &v[i])) return fail(n == 3 ? "x,y,z" : "r,g,b,a");
            if (n == 3)
                *static_cast<Vec3*>(f.ptr) = {v[0], v[1], v[2]};
            else
                *static_cast<Color*>(f.ptr) = {v[0], v[1], v[2], v[3]};
            return true;
        }
        default:
            if (err) *err = f.name + " is not a plain value and cannot be set";
            return false;
    }
}

bool callOp(const Describe::Op& op, const std::string& arg) {
    // These kinds need the names or parameter list handled in callOpArgs; its error text is
    // dropped because this function only reports success.
    if (op.arg == Describe::ArgKind::Several || op.arg == Describe::ArgKind::Enum)
        return callOpArgs(op, splitSpaces(arg), nullptr);
    switch (op.arg) {
        // The text is ignored here, whereas callOpArgs refuses extra arguments.
        case Describe::ArgKind::None:
            op.call0();
            return true;
        case Describe::ArgKind::Int: {
            int v = 0;
            auto r = std::from_chars(arg.data(), arg.data() + arg.size(), v);
            if (r.ec != std::errc() || r.ptr != arg.data() + arg.size()) return false;
            op.callInt(v);
            return true;
        }
        case Describe::ArgKind::Float: {
            char* end = nullptr;
            float v = std::strtof(arg.c_str(), &end);
            // The empty check is needed for the same reason as in parseFloatText.
            if (arg.empty() || *end) return false;
            op.callFloat(v);
            return true;
        }
        // The text is passed on unchanged, repeated spaces included, and may be empty.
        case Describe::ArgKind::String:
            op.callString(arg);
            return true;
        default:
            return false;
    }
}
