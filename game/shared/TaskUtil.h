#pragma once
// Small helpers the screens and effects share: rounding for display, a game-time
// delayed call hosted by a component, and placing UI over a world point.
#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Routine.h"

namespace eng {
class Camera;
class RectTransform;
}  // namespace eng

class TaskUtil {
public:
    // Rounds to `digits` decimals; halves go to the even neighbour (2.5 -> 2 at 0 digits).
    static float Round(float value, int digits);

    // Calls `action` (when set) after `seconds` of game time, on a routine of `host`,
    // so it is dropped when the host is destroyed or disabled first.
    static eng::RoutineHandle Delay(eng::Component* host, std::function<void()> action, float seconds);

    // The anchored position on `canvas` (its root rect transform) over `worldPosition`
    // as `camera` sees it.
    static eng::Vec2 WorldToCanvasPosition(const eng::RectTransform& canvas, const eng::Camera& camera,
                                           eng::Vec3 worldPosition);
    // The same from a viewport point (0..1 on each axis) and the canvas's size and pivot.
    static eng::Vec2 ViewportToCanvasPosition(eng::Vec3 viewportPoint, eng::Vec2 canvasSize, eng::Vec2 canvasPivot);
};
