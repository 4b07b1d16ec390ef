#pragma once
// Draws a scene into a render target: every enabled camera in depth order (each
// clearing to its background or not), the renderers on its culling mask sorted by
// sorting layer, order in layer and creation, then the extra passes registered per
// camera (the UI toolkit's canvases), then the debug overlay.
#include <functional>

#include "engine/core/Math.h"

namespace eng {

class Scene;
class Camera;
class RenderContext;
class RenderTarget;

class SceneRenderer {
public:
    struct Stats {
        int cameras = 0;
        int renderers = 0;  // drawn, summed over cameras
        int drawCalls = 0;
    };
    // Runs after a camera's renderers, with that camera's context.
    using CameraPass = std::function<void(RenderContext&, Camera&)>;
    static int AddCameraPass(CameraPass pass);
    static void RemoveCameraPass(int id);

    // `pixelOffset` shifts the whole picture (the vibration shake).
    static Stats Render(Scene& scene, RenderTarget& target, Vec2 pixelOffset = {});
    // The colour a target shows when its scene has no camera.
    static constexpr Color kNoCameraColor = Color(224 / 255.0f, 224 / 255.0f, 224 / 255.0f, 1);
};

}  // namespace eng
