#include "game/shared/TaskUtil.h"

#include <cmath>

#include "engine/render/Camera.h"
#include "engine/ui/RectTransform.h"

namespace {
// Parameters live in the coroutine frame, so the action outlives the caller's copy.
eng::Routine DelayRoutine(std::function<void()> action, float seconds) {
    co_await eng::WaitForSeconds(seconds);
    if (action) action();
}
}  // namespace

float TaskUtil::Round(float value, int digits) {
    float scale = std::pow(10.0f, static_cast<float>(digits));
    // nearbyint follows the current rounding mode, which is round-half-even by default.
    return std::nearbyint(value * scale) / scale;
}

eng::RoutineHandle TaskUtil::Delay(eng::Component* host, std::function<void()> action, float seconds) {
    if (!host) return {};
    return host->StartRoutine(DelayRoutine(std::move(action), seconds));
}

eng::Vec2 TaskUtil::ViewportToCanvasPosition(eng::Vec3 viewportPoint, eng::Vec2 canvasSize, eng::Vec2 canvasPivot) {
    return {viewportPoint.x * canvasSize.x - canvasSize.x * canvasPivot.x,
            viewportPoint.y * canvasSize.y - canvasSize.y * canvasPivot.y};
}

eng::Vec2 TaskUtil::WorldToCanvasPosition(const eng::RectTransform& canvas, const eng::Camera& camera,
                                          eng::Vec3 worldPosition) {
    return ViewportToCanvasPosition(camera.WorldToViewportPoint(worldPosition), canvas.Size(), canvas.pivot);
}
