#pragma once
// What a renderer component needs to draw for one camera: the SDL renderer, the
// texture cache, and the mapping from world units to target pixels (origin at the
// top-left, y down, as SDL wants it).
#include <SDL2/SDL.h>

#include <vector>

#include "engine/core/Math.h"

namespace eng {

class TextureCache;
class SoftRasterizer;
struct SoftTexture;

class RenderContext {
public:
    RenderContext(SDL_Renderer* renderer, TextureCache& textures, int width, int height, Vec2 cameraPosition,
                  float orthographicSize);

    SDL_Renderer* sdl() const { return renderer_; }
    TextureCache& textures() const { return textures_; }
    int width() const { return width_; }
    int height() const { return height_; }
    float PixelsPerUnit() const { return ppu_; }
    // World rectangle the camera sees.
    Rect ViewRect() const;
    SDL_FPoint ToPixel(Vec2 world) const {
        return {width_ * 0.5f + (world.x - camera_.x) * ppu_ + offset_.x,
                height_ * 0.5f - (world.y - camera_.y) * ppu_ + offset_.y};
    }
    // A pixel shift of the whole picture (the vibration shake).
    void SetPixelOffset(Vec2 o) { offset_ = o; }

    static SDL_Color ToSdl(Color c);

    // Triangles in pixel space; `texture` nullptr draws plain colour (vertex colours).
    void DrawGeometry(SDL_Texture* texture, const std::vector<SDL_Vertex>& vertices, const std::vector<int>& indices);
    // The same, checked triangles drawn at once (or as a window's recorded frame replays them).
    static void DrawGeometryNow(SDL_Renderer* renderer, TextureCache& textures, SDL_Texture* texture,
                                const SDL_Vertex* vertices, int vertexCount, const int* indices, int indexCount);
    // True when a pixel-space box touches the target, so off-screen work is skipped.
    bool PixelBoxVisible(float minX, float minY, float maxX, float maxY) const {
        return maxX >= 0 && maxY >= 0 && minX <= width_ && minY <= height_;
    }
    bool VerticesVisible(const SDL_Vertex* v, size_t n) const;

    // Overlay helpers (debug shapes, the vibration pulse), in world units or pixels.
    void DrawWorldLine(Vec2 a, Vec2 b, float pixelWidth, Color color);
    void DrawWorldCircle(Vec2 center, float radius, float pixelWidth, Color color);
    void FillPixelRect(float x, float y, float w, float h, Color color);

    int DrawCalls() const { return drawCalls_; }

private:
    static void DrawSoft(SDL_Renderer* renderer, SoftRasterizer& soft, const SoftTexture* texture,
                         const SDL_Vertex* vertices, int vertexCount, const int* indices, int indexCount);
    SDL_Renderer* renderer_;
    TextureCache& textures_;
    int width_, height_;
    Vec2 camera_;
    float ppu_;
    Vec2 offset_{};
    int drawCalls_ = 0;
    std::vector<SDL_Vertex> scratch_;
    std::vector<int> scratchQuad_;
};

}  // namespace eng
