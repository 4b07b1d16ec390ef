#pragma once
// Shortcuts that create and start tweens. Every tween made for a node is bound to it
// and dies with it.
//   eng::Tweens::Move(node, {0, 2, 0}, 0.5f).SetEase(eng::Ease::OutBack).OnComplete(...);
//   eng::Tweens::DelayedCall(1.0f, [] { ... });
#include <functional>
#include <vector>

#include "engine/core/Math.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tweener.h"

namespace eng {

enum class RotateMode { Fast, FastBeyond360 };

class Tweens {
public:
    template <class T>
    static Tweener<T>& To(std::function<T()> get, std::function<void(T)> set, T end, float duration);
    static Tweener<float>& Value(float from, float to, float duration, std::function<void(float)> onValue);

    static Tweener<Vec3>& Move(Node* n, Vec3 end, float duration);
    static Tweener<float>& MoveX(Node* n, float end, float duration);
    static Tweener<float>& MoveY(Node* n, float end, float duration);
    static Tweener<Vec3>& LocalMove(Node* n, Vec3 end, float duration);
    static Tweener<float>& LocalMoveX(Node* n, float end, float duration);
    static Tweener<float>& LocalMoveY(Node* n, float end, float duration);
    static Tweener<Vec3>& Scale(Node* n, Vec3 end, float duration);
    static Tweener<Vec3>& Scale(Node* n, float end, float duration) { return Scale(n, Vec3{end, end, end}, duration); }
    // Fast takes the short way round; FastBeyond360 turns by the full difference
    // (with SetRelative: by `end` degrees, also past 360).
    static Tweener<float>& Rotate(Node* n, float endDegrees, float duration, RotateMode mode = RotateMode::Fast);
    static Tweener<float>& LocalRotate(Node* n, float endDegrees, float duration, RotateMode mode = RotateMode::Fast);
    // Through the waypoints on a Catmull-Rom curve that starts at the node's position.
    static Tweener<float>& Path(Node* n, std::vector<Vec3> waypoints, float duration, bool local = false);
    // A value from 0 to 1 along a punch: out to `amount` and back, vibrating.
    static Tweener<float>& PunchScale(Node* n, Vec3 amount, float duration, int vibrato = 10, float elasticity = 1);

    static Sequence& CreateSequence();
    static Tween& DelayedCall(float delay, std::function<void()> fn, bool ignoreTimeScale = false);

    static Vec3 CatmullRom(const std::vector<Vec3>& points, float t);
};

}  // namespace eng

#include "engine/tween/TweenManager.h"

namespace eng {
template <class T>
Tweener<T>& Tweens::To(std::function<T()> get, std::function<void(T)> set, T end, float duration) {
    return TweenManager::Add(std::make_unique<Tweener<T>>(std::move(get), std::move(set), end, duration));
}
}  // namespace eng
