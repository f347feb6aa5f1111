#pragma once
// A component's fields and operations by name. One description serves the scene layouts (button
// bindings), the headless script interpreter and the window's inspector.
#include <functional>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/Math.hpp"

class Object;
class Component;

class Describe {
  public:
    enum class Kind {
        Int,
        Float,
        Bool,
        String,
        Vec3,
        Color,
        Object,
        Component,
        ObjectList,
        FloatList,
        IntList,
        Enum
    };
    struct Field {
        std::string name;
        Kind kind;
        void* ptr = nullptr;  // int*, float*, bool*, std::string*, Vec3*, Color*,
                              // Object**, std::vector<Object*>*, std::vector<float>*
        std::function<Component*()> component;            // Kind::Component
        const std::vector<std::string>* names = nullptr;  // Kind::Enum: value names by number
    };
    // Several: the op takes `params` in order (a message and a sign, say).
    enum class ArgKind { None, Int, Float, String, Enum, Several };
    struct Param {
        ArgKind kind = ArgKind::Int;                      // Int, Float, String or Enum
        const std::vector<std::string>* names = nullptr;  // Enum
    };
    struct Arg {  // one parsed argument: i for Int and Enum, f for Float, s for String
        int i = 0;
        float f = 0;
        std::string s;
    };
    struct Op {
        std::string name;
        ArgKind arg = ArgKind::None;
        std::function<void()> call0;
        std::function<void(int)> callInt;
        std::function<void(float)> callFloat;
        std::function<void(const std::string&)> callString;
        const std::vector<std::string>* names = nullptr;  // ArgKind::Enum
        std::vector<Param> params{};                      // ArgKind::Several
        std::function<void(const std::vector<Arg>&)> callSeveral{};
    };

    void field(const char* n, int& v) { fields.push_back({n, Kind::Int, &v, {}}); }
    void field(const char* n, float& v) { fields.push_back({n, Kind::Float, &v, {}}); }
    void field(const char* n, bool& v) { fields.push_back({n, Kind::Bool, &v, {}}); }
    void field(const char* n, std::string& v) { fields.push_back({n, Kind::String, &v, {}}); }
    void field(const char* n, Vec3& v) { fields.push_back({n, Kind::Vec3, &v, {}}); }
    void field(const char* n, Color& v) { fields.push_back({n, Kind::Color, &v, {}}); }
    void field(const char* n, Object*& v) { fields.push_back({n, Kind::Object, &v, {}}); }
    void field(const char* n, std::vector<Object*>& v) {
        fields.push_back({n, Kind::ObjectList, &v, {}});
    }
    void field(const char* n, std::vector<float>& v) {
        fields.push_back({n, Kind::FloatList, &v, {}});
    }
    void field(const char* n, std::vector<int>& v) { fields.push_back({n, Kind::IntList, &v, {}}); }
    // An enumeration stored as an int; scripts read and write it by name or number.
    template <class E>
    requires std::is_enum_v<E> &&
        (sizeof(E) == sizeof(int)) void field(const char* n, E& v,
                                              const std::vector<std::string>& names) {
        fields.push_back({n, Kind::Enum, &v, {}, &names});
    }
    template <class T>
    requires std::is_base_of_v<Component, T>
    void field(const char* n, T*& v) {
        fields.push_back({n, Kind::Component, nullptr, [&v]() -> Component* { return v; }});
    }

    void op(const char* n, std::function<void()> f) {
        ops.push_back({n, ArgKind::None, std::move(f), {}, {}, {}});
    }
    void opInt(const char* n, std::function<void(int)> f) {
        ops.push_back({n, ArgKind::Int, {}, std::move(f), {}, {}});
    }
    void opFloat(const char* n, std::function<void(float)> f) {
        ops.push_back({n, ArgKind::Float, {}, {}, std::move(f), {}});
    }
    void opString(const char* n, std::function<void(const std::string&)> f) {
        ops.push_back({n, ArgKind::String, {}, {}, {}, std::move(f)});
    }

    void opEnum(const char* n, const std::vector<std::string>& names, std::function<void(int)> f) {
        Op o{n, ArgKind::Enum, {}, std::move(f), {}, {}, &names, {}, {}};
        ops.push_back(std::move(o));
    }
    void opSeveral(const char* n, std::vector<Param> params,
                   std::function<void(const std::vector<Arg>&)> f) {
        Op o{n, ArgKind::Several, {}, {}, {}, {}, nullptr, std::move(params), std::move(f)};
        ops.push_back(std::move(o));
    }

    const Field* findField(const std::string& n) const;
    const Op* findOp(const std::string& n) const;

    std::vector<Field> fields;
    std::vector<Op> ops;
};

// The description of one component (built on demand; cheap enough for scripts and clicks).
Describe describeOf(Component& c);
// Text form of a field's value, as the inspector and `print` show it.
std::string fieldText(const Describe::Field& f);
// Calls an operation with its argument given as text; false when the argument does not parse.
// An op of several arguments takes them separated by spaces.
bool callOp(const Describe::Op& op, const std::string& arg);
// Calls an operation with its arguments one by one (a String op joins them with spaces); on a
// count or parse problem returns false with *err saying which argument and what it expects.
bool callOpArgs(const Describe::Op& op, const std::vector<std::string>& args, std::string* err);
// An enumeration value by name or by number (any number: callers decide what an unnamed one
// does). False when the text is neither.
bool parseEnumArg(const std::vector<std::string>& names, const std::string& text, int* out);
// Writes a plain field (Int, Float, Bool, String, Vec3, Color, Enum) from text; false with *err
// when the field cannot be written or the text does not fit it.
bool writeField(const Describe::Field& f, const std::string& text, std::string* err);
