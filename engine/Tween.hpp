#pragma once
// Tweens: a value driven from a start to an end over a duration with an easing, on the scaled or
// the real clock, with an optional completion call. Each tween has an owner and a name; a tween
// whose owner is gone ends without another step or its completion call.
#include <functional>
#include <string>
#include <vector>

#include "engine/Math.hpp"
#include "engine/Owned.hpp"

class Component;
class Object;
class Image;
class CanvasGroup;
class Text;

enum class Ease { Linear, InQuad, OutQuad, InOutQuad, InOutFlash, OutBack, InOutSine };

float applyEase(Ease e, float t);

struct TweenSpec {
    float duration = 1.0f;
    Ease ease = Ease::Linear;
    bool realTime = false;
    float delay = 0.0f;
    int loops = 1;      // -1 loops for ever
    bool yoyo = false;  // alternate direction on every loop
    std::function<void()> onComplete;
};

class Tweens {
  public:
    // The raw form: apply receives the eased progress 0..1.
    uint64_t run(Component* owner, const std::string& name, const TweenSpec& spec,
                 std::function<void(float)> apply);
    uint64_t floatTo(Component* owner, const std::string& name, float from, float to,
                     const TweenSpec& spec, std::function<void(float)> set);
    uint64_t vecTo(Component* owner, const std::string& name, Vec3 from, Vec3 to,
                   const TweenSpec& spec, std::function<void(Vec3)> set);
    uint64_t colorTo(Component* owner, const std::string& name, Color from, Color to,
                     const TweenSpec& spec, std::function<void(Color)> set);
    // Shorthands for the common targets. Targets are looked up by object id at every step, so a
    // target destroyed mid-tween ends the tween instead of being written after its death.
    uint64_t moveTo(Component* owner, const std::string& name, Object* target, Vec3 worldTo,
                    const TweenSpec& spec);
    uint64_t localMoveTo(Component* owner, const std::string& name, Object* target, Vec3 to,
                         const TweenSpec& spec);
    uint64_t anchoredMoveTo(Component* owner, const std::string& name, Object* target, Vec2 to,
                            const TweenSpec& spec);
    uint64_t scaleTo(Component* owner, const std::string& name, Object* target, Vec3 to,
                     const TweenSpec& spec);
    uint64_t rotateTo(Component* owner, const std::string& name, Object* target, Quat to,
                      const TweenSpec& spec);
    uint64_t fillTo(Component* owner, const std::string& name, Image* image, float to,
                    const TweenSpec& spec);
    uint64_t alphaTo(Component* owner, const std::string& name, CanvasGroup* group, float to,
                     const TweenSpec& spec);
    uint64_t imageColorTo(Component* owner, const std::string& name, Image* image, Color to,
                          const TweenSpec& spec);

    void kill(uint64_t id, bool complete = false);
    void cancel(Component* owner, const std::string& name);
    void cancelAll(Component* owner);
    bool isRunning(const Component* owner, const std::string& name) const;
    size_t count() const { return list_.size(); }
    void advance(float scaledDt, float realDt);
    std::vector<std::string> dump() const;
    void clear() { list_.clear(); }

  private:
    struct Entry {
        uint64_t id;
        Component* owner;
        OwnerRef ref;
        std::string name;
        TweenSpec spec;
        std::function<void(float)> apply;
        float elapsed = 0;
        int loopDone = 0;
        bool dead = false;
    };
    bool ownerGone(Entry& e);
    std::vector<Entry> list_;
    uint64_t nextId_ = 1;
    bool advancing_ = false;
};
