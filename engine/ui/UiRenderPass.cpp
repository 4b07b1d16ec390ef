// Puts the canvases on screen: after the last camera of a frame has drawn the world,
// the UI is drawn over it into the same target (so screenshots show it too).
#include <algorithm>

#include "engine/core/Scene.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderContext.h"
#include "engine/render/SceneRenderer.h"
#include "engine/ui/UiRenderer.h"

namespace eng {

void RegisterUiRenderPass() {
    SceneRenderer::AddCameraPass([](RenderContext& ctx, Camera& cam) {
        Scene* scene = cam.scene();
        if (!scene) return;
        // Cameras draw in depth order; the overlay goes with the last one only.
        Camera* last = nullptr;
        for (Camera* c : scene->FindObjectsOfType<Camera>())
            if (c->enabled() && (!last || c->depth >= last->depth)) last = c;
        if (last != &cam) return;
        UiRenderer::Draw(*scene, ctx.sdl(), ctx.textures(), ctx.width(), ctx.height());
    });
}

}  // namespace eng
