/*
 * Turns a level's surfaces, markings and decorations into flat world shapes. buildLevelDressing
 * only copies the three lists into a component; onEnable then asks the scheduler for build, which
 * creates the objects once and remembers it in built. Each ground, marking and decoration shape
 * carries a look name with the prefix surface, mark or decor, beside a colour to fall back on.
 * Markings are drawn at order 1 and decorations at order 2, while a surface brings its own order.
 */
#include "scenes/LevelDressing.hpp"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <utility>
#include <vector>

#include "engine/Describe.hpp"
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
    // An unlisted kind comes out magenta, so a misspelt ground stands out in the level.
    return {0.8f, 0.2f, 0.8f, 1};
}
}  // namespace

// The lists are copied, so the level data need not outlive this call. They are filled after add,
// which works because onEnable only schedules the build.
void buildLevelDressing(Runtime& rt, Object* parent, const LevelDef& l) {
    Object* root = rt.create("dressing", parent);
    auto* d = root->add<LevelDressing>();
    d->surfaces = l.surfaces;
    d->markings = l.markings;
    d->decorations = l.decorations;
}

void LevelDressing::onEnable() {
    // Laid out at the next scheduler phase of this frame, outside the activation walk that is
    // running now; before anything is drawn.
    if (built) return;
    // Two enables before the scheduler runs can queue two builds; the second finds built set and
    // does nothing.
    if (Runtime* rt = Runtime::current())
        rt->scheduler.invoke(this, "build", 0.0f, [this] { build(); });
}

void LevelDressing::describe(Describe& d) {
    d.field("built", built);
    d.op("build", [this] { build(); });
}

void LevelDressing::build() {
    Runtime* rtp = Runtime::current();
    // The describe operation also gets here, so the guard is repeated. Without a runtime, built
    // stays false and a later enable can try again.
    if (built || !rtp) return;
    built = true;
    Runtime& rt = *rtp;
    Object* root = object();
    const LevelDressing& l = *this;
    for (size_t i = 0; i < l.surfaces.size(); ++i) {
        const SurfaceDef& d = l.surfaces[i];
        const bool plain = d.kind == "box" || d.kind == "circle" || d.kind == "line";
        const Shape::Kind k = d.kind == "circle" ? Shape::Kind::Circle
                              : d.kind == "line" ? Shape::Kind::Line
                                                 : Shape::Kind::Box;
        // A plain shape uses its colour field even when the level gave none; a ground uses it only
        // with ownColor.
        Color c = plain || d.ownColor ? d.color : groundColour(d.kind);
        Object* o = worldShape(rt, "surface" + std::to_string(i), root, d.at.pos, d.at.yaw, k,
                               d.size, c, d.order);
        auto* s = o->get<Shape>();
        if (!plain) s->look = "surface." + d.kind;
        if (!d.points.empty()) {
            // The outline is kept about its own middle, so the view can skip it when it is off.
            Vec3 mid{0, 0, 0};
            // Corners (0,0), (4,0), (4,2), (0,2) average to (2,1) and are stored as offsets from
            // there. The largest offset on either axis is 2, so the size becomes a 4 by 4 square
            // that covers the outline.
            for (Vec3 p : d.points) mid = mid + p;
            mid = mid * (1.0f / static_cast<float>(d.points.size()));
            o->localPosition = mid;
            // The points already lie in level coordinates, so the entry's yaw must not turn them
            // again.
            o->localRotation = Quat::identity();
            float reach = 0;
            for (Vec3 p : d.points) {
                s->points.push_back({p.x - mid.x, p.z - mid.z});
                reach = std::max({reach, std::abs(p.x - mid.x), std::abs(p.z - mid.z)});
            }
            s->size = {2 * reach, 2 * reach};
        }
    }
    int n = 0;
    for (const MarkingDef& d : l.markings) {
        const float r = d.at.yaw * 3.14159265f / 180.0f;
        const Vec3 across{std::cos(r) * d.size.x, 0, -std::sin(r) * d.size.x};
        for (int k = 0; k < d.count; ++k) {
            // The row is centred on the entry's place: three bays 3 m wide sit at -3, 0 and 3
            // along its x.
            Vec3 at = d.at.pos + across * (k - (d.count - 1) * 0.5f);
            Object* o = worldShape(rt, "marking" + std::to_string(n++), root, at, d.at.yaw,
                                   Shape::Kind::Box, d.size, d.color, 1);
            auto* s = o->get<Shape>();
            s->look = "mark." + d.kind;
            s->label = d.label;
            s->labelColor = d.color;
            if (d.kind == "arrow" && (d.label == "left" || d.label == "right")) {
                // A turn arrow names its way in the label; it is painted, not written.
                s->look += "." + d.label;
                s->label.clear();
            }
        }
    }
    n = 0;
    for (const DecorationDef& d : l.decorations) {
        std::vector<std::pair<Vec3, float>> spots;  // place and size factor
        if (d.every <= 0) {
            spots.push_back({d.at.pos, 1.0f});
        } else {
            Vec3 run = d.to - d.at.pos;
            float len = std::sqrt(run.x * run.x + run.z * run.z);
            // Rounding down widens the gaps so that the last item lands on the end: 10 m at every
            // 3 gives 3 steps, 4 items, 3.33 m apart. A run shorter than one gap gives a single
            // item.
            int steps = static_cast<int>(len / d.every);
            bool grown = d.kind == "tree" || d.kind == "pine" || d.kind == "bush" ||
                         d.kind == "flowerbed" || d.kind == "hedge";
            for (int k = 0; k <= steps && k < 400; ++k) {
                Vec3 p = d.at.pos + (steps > 0 ? run * (static_cast<float>(k) / steps) : Vec3{});
                float grow = 1;
                if (grown) {
                    // The same row looks the same every time: the wobble comes from its index.
                    uint32_t h = (static_cast<uint32_t>(k) + 1u) * 2654435761u ^
                                 static_cast<uint32_t>(n) * 40503u;
                    // Maps one byte of the hash to -0.5 to 0.5. With a 4 m gap an item shifts by
                    // up to 0.6 m on each axis, and its size factor stays within 0.825 to 1.175.
                    auto u = [&](int shift) { return ((h >> shift) & 0xFF) / 255.0f - 0.5f; };
                    p = p + Vec3{u(0) * d.every * 0.3f, 0, u(8) * d.every * 0.3f};
                    grow = 1 + u(16) * 0.35f;
                }
                spots.push_back({p, grow});
            }
        }
        for (const auto& [at, grow] : spots) {
            Object* o = worldShape(rt, "decoration" + std::to_string(n++), root, at, d.at.yaw,
                                   Shape::Kind::Box, d.size * grow, d.color, 2);
            o->get<Shape>()->look = "decor." + d.kind;
        }
    }
}
