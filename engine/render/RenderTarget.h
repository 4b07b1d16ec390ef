#pragma once
// Where frames go. Window: an SDL renderer on the game window (hardware when there
// is one, software otherwise). Offscreen: the software renderer on a memory surface,
// which needs no display at all (headless screenshots, tests, benchmarks). Null:
// nothing is drawn (plain headless runs). The same frame code drives all three.
#include <SDL2/SDL.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/render/DrawList.h"
#include "engine/render/RgbaImage.h"
#include "engine/render/TextureCache.h"

namespace eng {

enum class RenderBackend { Null = 0, Offscreen = 1, Window = 2 };

class RenderTarget {
public:
    static std::unique_ptr<RenderTarget> CreateNull();
    // nullptr (with a log line) when SDL cannot make the surface or renderer.
    static std::unique_ptr<RenderTarget> CreateOffscreen(int width, int height);
    static std::unique_ptr<RenderTarget> CreateForWindow(SDL_Window* window);
    ~RenderTarget();
    RenderTarget(const RenderTarget&) = delete;
    RenderTarget& operator=(const RenderTarget&) = delete;

    RenderBackend Backend() const { return backend_; }
    bool Draws() const { return renderer_ != nullptr; }
    SDL_Renderer* Sdl() const { return renderer_; }
    TextureCache* Textures() const { return textures_.get(); }
    // Output size in pixels (a high-density window has more pixels than its size).
    int Width() const;
    int Height() const;
    // Offscreen: a new surface of this size (textures are kept). Others: no effect.
    void Resize(int width, int height);
    // Call before drawing a frame (a window drawn in software follows its size). A
    // window's frame is recorded from here on; it is drawn by FinishFrame.
    void BeginFrame();
    // A window: draws what changed since the frame before (nothing, some rectangles,
    // or all of it). Present and ReadPixels call it for a frame still recording.
    void FinishFrame();
    // A window: shows what FinishFrame drew, and only that; nothing when nothing changed.
    void Present();
    // The next window frame is drawn and shown whole (the window was exposed).
    void Invalidate();
    // Rectangles the last window frame drew (empty: the picture stayed as it was).
    const std::vector<SDL_Rect>& Drawn() const { return drawn_; }

    // The picture last drawn. Offscreen reads its surface; a window reads back its
    // back buffer, which is only valid before Present.
    RgbaImage ReadPixels();
    const char* RendererName() const;

private:
    RenderTarget() = default;
    RenderBackend backend_ = RenderBackend::Null;
    SDL_Surface* surface_ = nullptr;
    // A window drawn by our own rasteriser: the window and its current picture.
    SDL_Window* window_ = nullptr;
    SDL_Surface* windowSurface_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    std::unique_ptr<TextureCache> textures_;
    DrawList frame_;
    std::vector<SDL_Rect> drawn_;
    bool showWhole_ = true;  // the window's picture must be shown whole at the next present
};

}  // namespace eng
