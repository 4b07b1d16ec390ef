#pragma once
// Our own CPU rasteriser for the offscreen target. SDL's software renderer makes a
// temporary surface for every textured triangle it blends, which puts a rotated
// sprite at tens of microseconds and a busy level well over a frame's budget; this
// one fills spans straight into the target surface.
//
// Textures are kept premultiplied, so blending is one multiply-add per channel and
// tinting never darkens transparent edges. Shared triangle edges follow a strict
// fill rule, so the two halves of a translucent quad never blend a seam twice.
#include <SDL2/SDL.h>

#include <cstdint>
#include <vector>

namespace eng {

struct RgbaImage;

// A picture as the rasteriser samples it: premultiplied ARGB, rows from the top.
struct SoftTexture {
    int width = 0, height = 0;
    std::vector<uint32_t> argb;
    std::vector<uint8_t> opaqueRows;  // 1 where every pixel of the row has alpha 255

    static SoftTexture FromImage(const RgbaImage& img);
};

class SoftRasterizer {
public:
    // `target` must be 32-bit ARGB (the offscreen surface); it is not owned.
    explicit SoftRasterizer(SDL_Surface* target) : target_(target), base_(target) {}
    ~SoftRasterizer();
    SoftRasterizer(const SoftRasterizer&) = delete;
    SoftRasterizer& operator=(const SoftRasterizer&) = delete;

    // Draws from now on land in `rect` of the target (clipped to it, with (0, 0) at its
    // top-left), as SDL's viewport does for its own drawing; nullptr: the whole target.
    void SetViewport(const SDL_Rect* rect);
    // Only pixels inside `rect` (target pixels; nullptr: no clip) are written. Each
    // one gets exactly the value an unclipped draw would give it, so a part of the
    // picture can be drawn again alone.
    void SetClip(const SDL_Rect* rect);

    // Triangles in pixel space with vertex colours and texture coordinates, blended
    // over the target. `texture` nullptr fills with the vertex colours alone.
    void DrawTriangles(const SoftTexture* texture, const SDL_Vertex* vertices, int vertexCount, const int* indices,
                       int indexCount);
    // The texture's `src` rectangle at its own size with its top-left at (x, y),
    // mirrored by `flip`, tinted by `color`.
    void Blit(const SoftTexture& texture, const SDL_Rect& src, int x, int y, SDL_RendererFlip flip, SDL_Color color);

    // The whole target, whatever the viewport.
    SDL_Surface* Target() const { return base_; }
    int Width() const { return target_ ? target_->w : 0; }
    int Height() const { return target_ ? target_->h : 0; }

private:
    void Triangle(const SoftTexture* texture, const SDL_Vertex& a, const SDL_Vertex& b, const SDL_Vertex& c);
    SDL_Surface* target_;
    SDL_Surface* base_;
    SDL_Surface* view_ = nullptr;  // a surface over part of base_'s pixels, owned
    bool clipped_ = false;
    SDL_Rect clip_{};
};

}  // namespace eng
