// Puts the canvases on screen: after the last camera of a frame has drawn the world,
// the UI is drawn over it into the same target (so screenshots show it too).
#include <algorithm>

#include "engine/core/Scene.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderContext.h"
#include "engine/render/SceneRenderer.h"
#include "engine/ui/UiRenderer.h"

namespace {

const int gUiPass = eng::SceneRenderer::AddCameraPass([](eng::RenderContext& ctx, eng::Camera& cam) {
    eng::Scene* scene = cam.scene();
    if (!scene) return;
    // Cameras draw in depth order; the overlay goes with the last one only.
    eng::Camera* last = nullptr;
    for (eng::Camera* c : scene->FindObjectsOfType<eng::Camera>())
        if (c->enabled() && (!last || c->depth >= last->depth)) last = c;
    if (last != &cam) return;
    eng::UiRenderer::Draw(*scene, ctx.sdl(), ctx.textures(), ctx.width(), ctx.height());
});

}  // namespace
