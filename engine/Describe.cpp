#include "engine/Describe.hpp"

#include <charconv>
#include <cstdio>

#include "engine/Component.hpp"
#include "engine/Object.hpp"

const Describe::Field* Describe::findField(const std::string& n) const {
    for (auto& f : fields)
        if (f.name == n) return &f;
    return nullptr;
}

const Describe::Op* Describe::findOp(const std::string& n) const {
    for (auto& o : ops)
        if (o.name == n) return &o;
    return nullptr;
}

Describe describeOf(Component& c) {
    Describe d;
    c.describe(d);
    return d;
}

static std::string num(float v) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%g", v);
    return buf;
}

std::string fieldText(const Describe::Field& f) {
    switch (f.kind) {
        case Describe::Kind::Int: return std::to_string(*static_cast<int*>(f.ptr));
        case Describe::Kind::Float: return num(*static_cast<float*>(f.ptr));
        case Describe::Kind::Bool: return *static_cast<bool*>(f.ptr) ? "true" : "false";
        case Describe::Kind::String: return *static_cast<std::string*>(f.ptr);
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
            Component* c = f.component();
            return c && c->object() ? c->object()->name : "null";
        }
        case Describe::Kind::ObjectList: {
            auto* v = static_cast<std::vector<Object*>*>(f.ptr);
            std::string s = "[";
            for (size_t i = 0; i < v->size(); ++i) s += (i ? "," : "") + ((*v)[i] ? (*v)[i]->name : "null");
            return s + "]";
        }
        case Describe::Kind::FloatList: {
            auto* v = static_cast<std::vector<float>*>(f.ptr);
            std::string s = "[";
            for (size_t i = 0; i < v->size(); ++i) s += (i ? "," : "") + num((*v)[i]);
            return s + "]";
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

bool callOp(const Describe::Op& op, const std::string& arg) {
    switch (op.arg) {
        case Describe::ArgKind::None: op.call0(); return true;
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
            if (arg.empty() || *end) return false;
            op.callFloat(v);
            return true;
        }
        case Describe::ArgKind::String: op.callString(arg); return true;
    }
    return false;
}
