#pragma once
// Cars from above: one body plan per vehicle of the garage (and the same plans, picked by size,
// for traffic and parked cars), with wheels that turn, lights that follow the driver and marks
// the car collects. Tyre marks live here too, because they outlast the frame that made them.
#include <cstdint>
#include <deque>
#include <unordered_map>

#include "app/RendererWorld.hpp"

class Shape;

struct CarLook {
    int plan = -1;  // garage vehicle index 0..10; -1: picked by the car's size
    Color body{0.6f, 0.6f, 0.62f, 1};
    float steerDeg = 0;  // front wheels, positive right
    bool brake = false, reversing = false, leftBlink = false, rightBlink = false;
    bool lightsOn = false;              // dipped beams and tail lamps, at dusk and night
    Color rim{0.32f, 0.32f, 0.34f, 1};  // the wheels' hubs: a fitted set's colour
    float rimShare = 0.45f;             // how much of the tyre the hub covers, by the set's style
    int dents = 0;                      // hits taken this run
    uint32_t seed = 0;                  // where the dents fall
};

// The number of body plans, one per garage vehicle.
int carPlanCount();
// The plan a car of this size (metres) looks most like.
int carPlanForSize(float width, float length);

// Parts of the drawing, so fitted extras can go between them.
void drawCarUnderBody(LookPen& pen, const LookFrame& f, float hw, float hl, const CarLook& c);
void drawCarBody(LookPen& pen, const LookFrame& f, float hw, float hl, const CarLook& c);
void drawCarTop(LookPen& pen, const LookFrame& f, float hw, float hl, const CarLook& c);
// All three.
void drawCar(LookPen& pen, const LookFrame& f, float hw, float hl, const CarLook& c);

// What the world's state says about a vehicle body shape: false when s is not a driven vehicle.
bool vehicleLook(const Shape& s, CarLook* out);

// Dark streaks left by tyres that lock or slide; a short-lived trail of bounded size per car.
class TyreMarks {
  public:
    // Called once per drawn frame for a driven car: its rear wheels in world metres (x, z).
    void note(uint64_t carId, Vec2 leftRear, Vec2 rightRear, bool marking, double now);
    // Every mark still fading, through toOut (world metres to output pixels).
    template <class ToOut>
    void draw(LookPen& pen, ToOut toOut, float widthPx, double now);
    void forget(double now);  // drops cars not seen for a while
    size_t size() const;

    static constexpr size_t kPerCar = 160;  // segments a car keeps
    static constexpr double kLife = 6.0;    // seconds a mark takes to fade

  private:
    struct Segment {
        Vec2 a, b;  // one wheel's way over one frame
        double t;
    };
    struct Trail {
        std::deque<Segment> segs;
        Vec2 lastL, lastR;
        bool had = false;
        double seen = 0;
    };
    std::unordered_map<uint64_t, Trail> trails_;
};

template <class ToOut>
void TyreMarks::draw(LookPen& pen, ToOut toOut, float widthPx, double now) {
    for (auto& [id, tr] : trails_)
        for (const Segment& s : tr.segs) {
            float age = static_cast<float>((now - s.t) / kLife);
            if (age >= 1) continue;
            Vec2 a = toOut(s.a), b = toOut(s.b);
            Vec2 d = b - a;
            float len = d.length();
            if (len < 0.01f) continue;
            Vec2 n{-d.y / len * widthPx * 0.5f, d.x / len * widthPx * 0.5f};
            pen.poly({a + n, b + n, b - n, a - n}, {0.05f, 0.05f, 0.06f, 0.45f * (1 - age)});
        }
}
