/*
 * Moves one icon along its current flight. Either FlyTo() fills a fresh Flight and overwrites
 * coFly_, which drops the callback of the flight it replaces; Update() then advances it each frame
 * until its time is up, places the icon on the end point and runs the callback.
 */
#include "game/coins/ObjFly.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Time.h"
#include "engine/core/TypeBuilder.h"

GLOAM_DEFINE_COMPONENT(ObjFly)

void ObjFly::Reflect(eng::TypeBuilder<ObjFly>&) {}

namespace {
// Cubic ease-out over t / duration (not clamped: the curve's last frame can overshoot a
// hair, and the arrival puts the icon exactly on the target anyway).
float EaseOut(float t, float duration) {
    if (duration <= 0) return 1;
    // Fast at first, slow at the end: halfway through, u is -0.5 and the result is 0.875.
    float u = t / duration - 1;
    return u * u * u + 1;
}
eng::Vec2 Lerp(eng::Vec2 a, eng::Vec2 b, float s) { return a + (b - a) * s; }
}  // namespace

// With origin and start at (540, 960) and a target at (940, 1860), t is (400, 900): an odd index
// gives (900, 1560), an even one (780, 1560).
eng::Vec2 ObjFly::ControlPoint(eng::Vec2 from, eng::Vec2 to, int index, eng::Vec2 origin) {
    eng::Vec2 o = from - origin, t = to - origin;
    eng::Vec2 c;
    c.x = (index % 2 != 0) ? t.x * kSideFactor : (t.x + o.x) * kMiddleFactor;
    c.y = (o.y + t.y) * kRiseFactor;
    return c + origin;
}

void ObjFly::FlyTo(eng::Ref<eng::Node> target, float duration, std::function<void()> callBack, int index) {
    Flight f;
    f.kind = Kind::Curve;
    f.duration = duration;
    f.from = node()->Position().xy();
    f.target = target;
    // With no target the curve ends where it starts, and the callback still runs after the
    // duration.
    eng::Vec2 to = target.Get() ? target->Position().xy() : f.from;
    f.end = {to.x, to.y, node()->Position().z};
    f.control = ControlPoint(f.from, to, index, origin);
    f.callBack = std::move(callBack);
    *coFly_ = std::move(f);
}

void ObjFly::FlyTo(eng::Vec3 position, float duration, std::function<void()> callBack) {
    Flight f;
    f.kind = Kind::Straight;
    f.duration = duration;
    f.from = node()->Position().xy();
    f.end = position;
    f.callBack = std::move(callBack);
    *coFly_ = std::move(f);
}

void ObjFly::Update() {
    Flight& f = *coFly_;
    if (f.kind == Kind::None) return;
    eng::Node* n = node();
    const float z = n->Position().z;
    if (f.kind == Kind::Curve) {
        // The counter may move (a screen resize): the end follows it every frame.
        if (auto* target = f.target.Get()) f.end = {target->Position().x, target->Position().y, z};
    }
    // Checked before time is added, so a duration of 0 arrives on the first update.
    if (f.t >= f.duration) {
        n->SetPosition(f.kind == Kind::Curve ? eng::Vec3{f.end.x, f.end.y, z} : f.end);
        auto done = std::move(f.callBack);
        // Cleared before the callback, which may start a new flight or destroy this icon; nothing
        // touches the flight after the call.
        f = Flight{};
        if (done) done();
        return;
    }
    f.t += eng::Time::unscaledDeltaTime();
    if (f.kind == Kind::Curve) {
        float s = EaseOut(f.t, f.duration);
        eng::Vec2 to = f.end.xy();
        eng::Vec2 p = Lerp(Lerp(f.from, f.control, s), Lerp(f.control, to, s), s);
        n->SetPosition({p.x, p.y, z});
    } else {
        float s = std::clamp(EaseOut(f.t, f.duration), 0.0f, 1.0f);
        eng::Vec2 p = Lerp(f.from, f.end.xy(), s);
        n->SetPosition({p.x, p.y, z});
    }
}
