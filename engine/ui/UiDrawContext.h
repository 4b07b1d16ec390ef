#pragma once
// What a UI element needs to draw itself: the SDL renderer of the frame, its texture
// cache, the screen height (SDL counts rows from the top) and the clip in force.
#include <SDL2/SDL.h>

#include <optional>
#include <string>

#include "engine/core/Math.h"
#include "engine/ui/UiMesh.h"

namespace eng {

class Node;
class TextureCache;
class UiTextCache;

class UiDrawContext {
public:
    UiDrawContext(SDL_Renderer* renderer, TextureCache& textures, UiTextCache& texts, int width, int height)
        : renderer_(renderer), textures_(textures), texts_(texts), width_(width), height_(height) {}

    SDL_Renderer* sdl() const { return renderer_; }
    TextureCache& textures() const { return textures_; }
    UiTextCache& texts() const { return texts_; }
    int width() const { return width_; }
    int height() const { return height_; }

    // Draws a mesh given in `node`'s space; `texture` nullptr fills with the colour.
    void DrawMesh(const UiMesh& mesh, const Node& node, SDL_Texture* texture, Color color);
    // Screen-pixel clip (origin bottom-left), or none.
    void SetClip(const std::optional<Rect>& clip);
    int DrawCalls() const { return drawCalls_; }

private:
    SDL_Renderer* renderer_;
    TextureCache& textures_;
    UiTextCache& texts_;
    int width_, height_;
    int drawCalls_ = 0;
    std::optional<Rect> clip_;
};

}  // namespace eng
