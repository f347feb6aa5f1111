#include "scenes/LevelDressing.hpp"

#include <algorithm>
#include <cmath>

#include "engine/Runtime.hpp"
#include "engine/Shape.hpp"
#include "scenes/UiBuild.hpp"

namespace {
// The plain colour of each ground, which is also what a renderer without its drawing shows.
Color groundColour(const std::string& kind) {
    if (kind == "asphalt") return {0.24f, 0.245f, 0.26f, 1};
    if (kind == "road") return {0.2f, 0.2f, 0.215f, 1};
    if (kind == "pavement") return {0.62f, 0.61f, 0.58f, 1};
    if (kind == "grass") return {0.3f, 0.52f, 0.26f, 1};
    if (kind == "gravel") return {0.55f, 0.5f, 0.43f, 1};
    if (kind == "concrete") return {0.58f, 0.58f, 0.56f, 1};
    return {0.8f, 0.2f, 0.8f, 1};
}
}  // namespace

void buildLevelDressing(Runtime& rt, Object* parent, const LevelDef& l) {
    Object* root = rt.create("dressing", parent);
    for (size_t i = 0; i < l.surfaces.size(); ++i) {
        const SurfaceDef& d = l.surfaces[i];
        const bool plain = d.kind == "box" || d.kind == "circle" || d.kind == "line";
        const Shape::Kind k = d.kind == "circle" ? Shape::Kind::Circle
                              : d.kind == "line" ? Shape::Kind::Line
                                                 : Shape::Kind::Box;
        Color c = plain || d.ownColor ? d.color : groundColour(d.kind);
        Object* o = worldShape(rt, "surface" + std::to_string(i), root, d.at.pos, d.at.yaw, k,
                               d.size, c, d.order);
        auto* s = o->get<Shape>();
        if (!plain) s->look = "surface." + d.kind;
        if (!d.points.empty()) {
            // The outline is kept about its own middle, so the view can skip it when it is off.
            Vec3 mid{0, 0, 0};
            for (Vec3 p : d.points) mid = mid + p;
            mid = mid * (1.0f / static_cast<float>(d.points.size()));
            o->localPosition = mid;
            o->localRotation = Quat::identity();
            float reach = 0;
            for (Vec3 p : d.points) {
                s->points.push_back({p.x - mid.x, p.z - mid.z});
                reach = std::max({reach, std::abs(p.x - mid.x), std::abs(p.z - mid.z)});
            }
            s->size = {2 * reach, 2 * reach};
        }
    }
    for (size_t i = 0; i < l.markings.size(); ++i) {
        const MarkingDef& d = l.markings[i];
        Object* o = worldShape(rt, "marking" + std::to_string(i), root, d.at.pos, d.at.yaw,
                               Shape::Kind::Box, d.size, d.color, 1);
        auto* s = o->get<Shape>();
        s->look = "mark." + d.kind;
        s->label = d.label;
        if (d.kind == "arrow" && (d.label == "left" || d.label == "right")) {
            // A turn arrow names its way in the label; it is painted, not written.
            s->look += "." + d.label;
            s->label.clear();
        }
        s->labelColor = d.color;
    }
    for (size_t i = 0; i < l.decorations.size(); ++i) {
        const DecorationDef& d = l.decorations[i];
        Object* o = worldShape(rt, "decoration" + std::to_string(i), root, d.at.pos, d.at.yaw,
                               Shape::Kind::Box, d.size, d.color, 2);
        o->get<Shape>()->look = "decor." + d.kind;
    }
}
