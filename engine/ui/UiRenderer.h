#pragma once
// Draws every screen-space canvas of a scene over whatever is in the target: canvases
// in ascending sorting order, each tree depth first (parents under children, siblings
// in order), clipped by RectMask, faded by canvas groups.
#include <SDL2/SDL.h>

namespace eng {

class Scene;
class TextureCache;

class UiRenderer {
public:
    // `width` and `height` are the target's pixels; the UI is laid out in screen
    // pixels and scaled when the two differ (a high-density window).
    static int Draw(const Scene& scene, SDL_Renderer* renderer, TextureCache& textures, int width, int height);
    // Call before destroying a renderer the UI has drawn into.
    static void ForgetRenderer(SDL_Renderer* renderer);
};

}  // namespace eng
