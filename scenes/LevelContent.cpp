#include "scenes/LevelContent.hpp"

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

using nlohmann::json;

namespace {
struct Bad {
    std::string where, what;
};

float num(const json& j, const std::string& where) {
    if (!j.is_number()) throw Bad{where, "expected a number"};
    return j.get<float>();
}

Vec3 vec(const json& j, const std::string& where) {
    // [x, z] on the ground or [x, y, z]
    if (!j.is_array() || (j.size() != 2 && j.size() != 3)) throw Bad{where, "expected [x, z] or [x, y, z]"};
    if (j.size() == 2) return {num(j[0], where + "[0]"), 0, num(j[1], where + "[1]")};
    return {num(j[0], where + "[0]"), num(j[1], where + "[1]"), num(j[2], where + "[2]")};
}

Vec2 size2(const json& j, const std::string& where) {
    if (!j.is_array() || j.size() != 2) throw Bad{where, "expected [width, length]"};
    Vec2 v{num(j[0], where + "[0]"), num(j[1], where + "[1]")};
    if (v.x <= 0 || v.y <= 0) throw Bad{where, "sizes must be positive"};
    return v;
}

PlaceDef place(const json& j, const std::string& where) {
    if (!j.is_object()) throw Bad{where, "expected an object with pos and yaw"};
    PlaceDef p;
    if (!j.contains("pos")) throw Bad{where, "missing pos"};
    p.pos = vec(j["pos"], where + ".pos");
    if (j.contains("yaw")) p.yaw = num(j["yaw"], where + ".yaw");
    return p;
}

Color color(const json& j, const std::string& where) {
    if (!j.is_array() || (j.size() != 3 && j.size() != 4)) throw Bad{where, "expected [r, g, b] or [r, g, b, a]"};
    Color c{num(j[0], where), num(j[1], where), num(j[2], where), j.size() == 4 ? num(j[3], where) : 1.0f};
    return c;
}
}  // namespace

bool loadLevelFile(const std::string& path, LevelFile& out, std::string* error) {
    out = {};
    out.path = path;
    std::ifstream in(path);
    if (!in) {
        if (error) *error = path + ": cannot be read";
        return false;
    }
    std::stringstream ss;
    ss << in.rdbuf();
    json doc = json::parse(ss.str(), nullptr, false);
    if (doc.is_discarded()) {
        if (error) *error = path + ": not valid JSON";
        return false;
    }
    try {
        if (!doc.is_object() || !doc.contains("levels") || !doc["levels"].is_array())
            throw Bad{"levels", "expected an array of levels"};
        const json& levels = doc["levels"];
        for (size_t i = 0; i < levels.size(); ++i) {
            std::string w = "levels[" + std::to_string(i) + "]";
            const json& l = levels[i];
            if (!l.is_object()) throw Bad{w, "expected an object"};
            LevelDef def;
            def.name = l.value("name", "");
            if (!l.contains("start")) throw Bad{w, "missing start"};
            def.start = place(l["start"], w + ".start");
            if (l.contains("spots")) {
                if (!l["spots"].is_array()) throw Bad{w + ".spots", "expected an array"};
                for (size_t s = 0; s < l["spots"].size(); ++s) {
                    std::string ws = w + ".spots[" + std::to_string(s) + "]";
                    const json& sj = l["spots"][s];
                    SpotDef sd;
                    sd.at = place(sj, ws);
                    if (sj.contains("size")) sd.size = size2(sj["size"], ws + ".size");
                    if (sj.contains("reverse")) {
                        if (!sj["reverse"].is_boolean()) throw Bad{ws + ".reverse", "expected true or false"};
                        sd.reverse = sj["reverse"].get<bool>();
                    }
                    def.spots.push_back(sd);
                }
            }
            if (l.contains("props")) {
                if (!l["props"].is_array()) throw Bad{w + ".props", "expected an array"};
                for (size_t p = 0; p < l["props"].size(); ++p) {
                    std::string wp = w + ".props[" + std::to_string(p) + "]";
                    const json& pj = l["props"][p];
                    PropDef pd;
                    pd.at = place(pj, wp);
                    if (pj.contains("kind")) pd.kind = pj["kind"].get<std::string>();
                    if (pj.contains("tag")) pd.tag = pj["tag"].get<std::string>();
                    if (pj.contains("size")) pd.size = size2(pj["size"], wp + ".size");
                    if (pj.contains("color")) pd.color = color(pj["color"], wp + ".color");
                    def.props.push_back(pd);
                }
            }
            if (l.contains("route")) {
                if (!l["route"].is_array()) throw Bad{w + ".route", "expected an array"};
                for (size_t r = 0; r < l["route"].size(); ++r) {
                    std::string wr = w + ".route[" + std::to_string(r) + "]";
                    const json& rj = l["route"][r];
                    if (!rj.is_object()) throw Bad{wr, "expected an object"};
                    RoutePoint rp;
                    if (!rj.contains("pos")) throw Bad{wr, "missing pos"};
                    rp.pos = vec(rj["pos"], wr + ".pos");
                    if (rj.contains("speed")) rp.speedKmh = num(rj["speed"], wr + ".speed");
                    if (rj.contains("reverse")) rp.reverse = rj["reverse"].get<bool>();
                    def.route.push_back(rp);
                }
            }
            out.levels.push_back(std::move(def));
        }
    } catch (const Bad& b) {
        if (error) *error = path + ": " + b.where + ": " + b.what;
        return false;
    } catch (const json::exception& e) {
        if (error) *error = path + ": " + e.what();
        return false;
    }
    return true;
}
