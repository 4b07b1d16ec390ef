/*
 * Creates tweens for node movement, scale, rotation, curves and delayed calls, and hands each to
 * the manager, which owns it from then on. The returned reference is for setting the tween up
 * further before a tick starts it. Node tweens work through handles as well as being bound with
 * SetTarget(): the binding is checked in Advance(), which a sequence does not call on its
 * children, so there the handles are what keeps a lost node from being used.
 */
#include "engine/tween/Tweens.h"

#include <cmath>

#include "engine/core/Ref.h"

namespace eng {

namespace {
// Tweens act through handles so a tween never touches a freed node, even in the
// tick where the node is destroyed.
template <class Fn> auto Guard(Node* n, Fn fn) {
    return [ref = Ref<Node>(n), fn](auto v) {
        if (Node* node = ref.Get()) fn(node, v);
    };
}
}  // namespace

Tweener<float>& Tweens::Value(float from, float to, float duration, std::function<void(float)> onValue) {
    auto& t = To<float>([from] { return from; }, std::move(onValue), to, duration);
    t.From(from);
    return t;
}

Tweener<Vec3>& Tweens::Move(Node* n, Vec3 end, float duration) {
    Ref<Node> ref(n);
    // Read when the tween starts, so it leaves from where the node is after any delay.
    auto& t = To<Vec3>([ref] { return ref ? ref->Position() : Vec3{}; },
                       Guard(n, [](Node* node, Vec3 v) { node->SetPosition(v); }), end, duration);
    t.SetTarget(n);
    return t;
}

Tweener<float>& Tweens::MoveX(Node* n, float end, float duration) {
    Ref<Node> ref(n);
    // The other axes are read afresh at each step, so MoveX() and MoveY() can run on one node
    // together.
    auto& t = To<float>([ref] { return ref ? ref->Position().x : 0.0f; },
                        Guard(n, [](Node* node, float v) { Vec3 p = node->Position(); p.x = v; node->SetPosition(p); }),
                        end, duration);
    t.SetTarget(n);
    return t;
}

Tweener<float>& Tweens::MoveY(Node* n, float end, float duration) {
    Ref<Node> ref(n);
    auto& t = To<float>([ref] { return ref ? ref->Position().y : 0.0f; },
                        Guard(n, [](Node* node, float v) { Vec3 p = node->Position(); p.y = v; node->SetPosition(p); }),
                        end, duration);
    t.SetTarget(n);
    return t;
}

Tweener<Vec3>& Tweens::LocalMove(Node* n, Vec3 end, float duration) {
    Ref<Node> ref(n);
    auto& t = To<Vec3>([ref] { return ref ? ref->LocalPosition() : Vec3{}; },
                       Guard(n, [](Node* node, Vec3 v) { node->SetLocalPosition(v); }), end, duration);
    t.SetTarget(n);
    return t;
}

Tweener<float>& Tweens::LocalMoveX(Node* n, float end, float duration) {
    Ref<Node> ref(n);
    auto& t = To<float>(
        [ref] { return ref ? ref->LocalPosition().x : 0.0f; },
        Guard(n, [](Node* node, float v) { Vec3 p = node->LocalPosition(); p.x = v; node->SetLocalPosition(p); }), end,
        duration);
    t.SetTarget(n);
    return t;
}

Tweener<float>& Tweens::LocalMoveY(Node* n, float end, float duration) {
    Ref<Node> ref(n);
    auto& t = To<float>(
        [ref] { return ref ? ref->LocalPosition().y : 0.0f; },
        Guard(n, [](Node* node, float v) { Vec3 p = node->LocalPosition(); p.y = v; node->SetLocalPosition(p); }), end,
        duration);
    t.SetTarget(n);
    return t;
}

Tweener<Vec3>& Tweens::Scale(Node* n, Vec3 end, float duration) {
    Ref<Node> ref(n);
    auto& t = To<Vec3>([ref] { return ref ? ref->LocalScale() : Vec3{1, 1, 1}; },
                       Guard(n, [](Node* node, Vec3 v) { node->SetLocalScale(v); }), end, duration);
    t.SetTarget(n);
    return t;
}

namespace {
Tweener<float>& RotateImpl(Node* n, float end, float duration, RotateMode mode, bool local) {
    Ref<Node> ref(n);
    auto get = [ref, local] { return ref ? (local ? ref->LocalRotation() : ref->Rotation()) : 0.0f; };
    auto set = Guard(n, [local](Node* node, float v) { local ? node->SetLocalRotation(v) : node->SetRotation(v); });
    float from = get();
    float target = end;
    // Going from 350 to 10 gives a difference of 20 and a target of 370, so the node turns 20
    // degrees forward instead of 340 back. The difference is taken from the angle at creation.
    if (mode == RotateMode::Fast) target = from + Mathf::DeltaAngle(from, end);
    auto& t = Tweens::To<float>(get, set, target, duration);
    t.SetTarget(n);
    return t;
}
}  // namespace

Tweener<float>& Tweens::Rotate(Node* n, float end, float duration, RotateMode mode) {
    return RotateImpl(n, end, duration, mode, false);
}

Tweener<float>& Tweens::LocalRotate(Node* n, float end, float duration, RotateMode mode) {
    return RotateImpl(n, end, duration, mode, true);
}

Vec3 Tweens::CatmullRom(const std::vector<Vec3>& pts, float t) {
    if (pts.empty()) return {};
    if (pts.size() == 1) return pts[0];
    // Four points make three segments of equal time, whatever their length: t 0.5 scales to 1.5,
    // which is segment 1 at u 0.5. At t 1 the index is held to the last segment with u 1, which
    // gives the last point.
    int segments = static_cast<int>(pts.size()) - 1;
    float scaled = Mathf::Clamp01(t) * static_cast<float>(segments);
    int i = std::min(static_cast<int>(scaled), segments - 1);
    float u = scaled - static_cast<float>(i);
    // Neighbours beyond either end repeat the end point, so the first and last segments also have
    // four points to work with.
    auto at = [&](int k) { return pts[static_cast<size_t>(std::clamp(k, 0, segments))]; };
    Vec3 p0 = at(i - 1), p1 = at(i), p2 = at(i + 1), p3 = at(i + 2);
    float u2 = u * u, u3 = u2 * u;
    // At u 0 this reduces to p1 and at u 1 to p2, so the curve passes through its points.
    return (p1 * 2.0f + (p2 - p0) * u + (p0 * 2.0f - p1 * 5.0f + p2 * 4.0f - p3) * u2 +
            (p1 * 3.0f - p0 - p2 * 3.0f + p3) * u3) *
           0.5f;
}

Tweener<float>& Tweens::Path(Node* n, std::vector<Vec3> waypoints, float duration, bool local) {
    Ref<Node> ref(n);
    // Shared, because std::function may copy the setter and each copy must see the same list.
    auto points = std::make_shared<std::vector<Vec3>>();
    auto& t = To<float>([] { return 0.0f; },
                        [ref, points, waypoints, local](float u) {
                            Node* node = ref.Get();
                            if (!node) return;
                            // Filled on the first step, after any delay, so the curve starts where
                            // the node is then; later loops keep that start.
                            if (points->empty()) {
                                points->push_back(local ? node->LocalPosition() : node->Position());
                                points->insert(points->end(), waypoints.begin(), waypoints.end());
                            }
                            Vec3 p = u >= 1.0f ? points->back() : CatmullRom(*points, u);
                            local ? node->SetLocalPosition(p) : node->SetPosition(p);
                        },
                        1.0f, duration);
    t.From(0.0f);
    t.SetTarget(n);
    return t;
}

Tweener<float>& Tweens::PunchScale(Node* n, Vec3 amount, float duration, int vibrato, float elasticity) {
    Ref<Node> ref(n);
    // Taken at creation, not when the tween starts, and is the scale the punch returns to.
    auto base = std::make_shared<Vec3>(n ? n->LocalScale() : Vec3{1, 1, 1});
    auto& t = To<float>([] { return 0.0f; },
                        [ref, base, amount, vibrato, elasticity](float u) {
                            Node* node = ref.Get();
                            if (!node) return;
                            float decay = 1.0f - u;
                            // vibrato counts half swings: with 10, u 0.05 is the first peak, where
                            // decay leaves 0.95 of amount at elasticity 1.
                            float wave = std::sin(u * kPi * 2.0f * static_cast<float>(std::max(1, vibrato)) * 0.5f);
                            float k = u >= 1.0f ? 0.0f : wave * decay * std::max(0.0f, elasticity);
                            node->SetLocalScale(*base + amount * k);
                        },
                        1.0f, duration);
    t.From(0.0f).SetEase(Ease::Linear);
    t.SetTarget(n);
    return t;
}

// An empty sequence has no length and completes on its first tick, so it must be filled before
// then.
Sequence& Tweens::CreateSequence() { return TweenManager::Add(std::make_unique<Sequence>()); }

namespace {
class DelayedCallTween : public Tween {
public:
    explicit DelayedCallTween(float delay) { duration_ = delay < 0 ? 0 : delay; }
protected:
    void Apply(float, bool, int) override {}
};
}  // namespace

Tween& Tweens::DelayedCall(float delay, std::function<void()> fn, bool ignoreTimeScale) {
    auto& t = TweenManager::Add(std::make_unique<DelayedCallTween>(delay));
    t.SetUpdate(ignoreTimeScale);
    t.SetEase(Ease::Linear);
    // Complete() or Kill(true) runs fn early and a plain Kill() drops it; a delay of 0 still waits
    // for the next tick.
    t.OnComplete(std::move(fn));
    return t;
}

}  // namespace eng
