/*
 * Reads a start value through a getter, blends towards an end value and hands each result to a
 * setter. Startup() fixes the range when the tween first starts, after any delay; Apply() then
 * blends between base_ and goal_, which OnLoopIncrement() moves along for incremental loops.
 */
#pragma once
// A tween of one value through a getter and a setter.
#include <functional>

#include "engine/core/Math.h"
#include "engine/tween/Tween.h"

namespace eng {

// t is not clamped here, so an overshooting ease goes past the end: from 2 to 6 at 1.1 gives 6.4.
inline float TweenLerp(float a, float b, float t) { return a + (b - a) * t; }
inline Vec2 TweenLerp(Vec2 a, Vec2 b, float t) { return a + (b - a) * t; }
inline Vec3 TweenLerp(Vec3 a, Vec3 b, float t) { return a + (b - a) * t; }
inline Color TweenLerp(Color a, Color b, float t) { return Color::Lerp(a, b, t); }
inline float TweenAdd(float a, float b) { return a + b; }
inline Vec2 TweenAdd(Vec2 a, Vec2 b) { return a + b; }
inline Vec3 TweenAdd(Vec3 a, Vec3 b) { return a + b; }
// Channels are not clamped, alpha included, so a sum can exceed 1.
inline Color TweenAdd(Color a, Color b) { return {a.r + b.r, a.g + b.g, a.b + b.b, a.a + b.a}; }
inline float TweenSub(float a, float b) { return a - b; }
inline Vec2 TweenSub(Vec2 a, Vec2 b) { return a - b; }
inline Vec3 TweenSub(Vec3 a, Vec3 b) { return a - b; }
inline Color TweenSub(Color a, Color b) { return {a.r - b.r, a.g - b.g, a.b - b.b, a.a - b.a}; }

template <class T>
class Tweener : public Tween {
public:
    using Getter = std::function<T()>;
    using Setter = std::function<void(T)>;
    Tweener(Getter get, Setter set, T endValue, float duration) : get_(std::move(get)), set_(std::move(set)), end_(endValue) {
        duration_ = duration < 0 ? 0 : duration;
    }
    // Starts from this value instead of the current one.
    Tweener& From(T start) {
        start_ = start;
        hasFrom_ = true;
        return *this;
    }
    T StartValue() const { return start_; }
    // Gives T{} until Startup() has run.
    T EndValue() const { return goal_; }

protected:
    void Startup() override {
        if (!hasFrom_) start_ = get_ ? get_() : T{};
        // A relative end is an offset: start 3 and end 5 give goal 8.
        goal_ = relative_ ? TweenAdd(start_, end_) : end_;
        base_ = start_;
    }
    void OnLoopIncrement(int) override {
        // Incremental loops carry on from where the last loop ended.
        T delta = TweenSub(goal_, base_);
        // After a loop from 0 to 10, the range becomes 10 to 20.
        base_ = goal_;
        goal_ = TweenAdd(goal_, delta);
    }
    void Apply(float t, bool atEnd, int) override {
        if (!set_) return;
        // Skips the easing and its rounding, so the setter gets the exact goal.
        if (atEnd) {
            set_(goal_);
            return;
        }
        set_(TweenLerp(base_, goal_, Eased(t)));
    }

private:
    Getter get_;
    Setter set_;
    T end_;
    T start_{};
    T base_{};
    T goal_{};
    bool hasFrom_ = false;
};

}  // namespace eng
