#include "engine/render/RenderTarget.h"

#include <algorithm>
#include <cctype>
#include <string>

#include "engine/core/Log.h"
#include "engine/platform/Platform.h"

namespace eng {

namespace {

// The name of the GL driver behind an OpenGL renderer, "" for any other renderer.
// SDL makes the renderer's context current when it creates it.
std::string GlDriverName(SDL_Renderer* renderer) {
    SDL_RendererInfo info{};
    if (!renderer || SDL_GetRendererInfo(renderer, &info) != 0 || !info.name) return {};
    if (std::string(info.name).rfind("opengl", 0) != 0) return {};
    using GetString = const unsigned char* (*)(unsigned int);
    auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
    constexpr unsigned int kGlRenderer = 0x1F01;
    const unsigned char* name = getString ? getString(kGlRenderer) : nullptr;
    return name ? reinterpret_cast<const char*>(name) : "";
}

// A GL driver that rasterises on the CPU itself. It fills our frames (a few large
// blended sprites over the whole window) far slower than our own rasteriser: a
// window showing a level at rest took half a core through it, a quarter without.
bool IsSoftwareGl(const std::string& driver) {
    std::string d = driver;
    for (char& c : d) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return d.find("llvmpipe") != std::string::npos || d.find("softpipe") != std::string::npos ||
           d.find("software") != std::string::npos;
}

bool RasterisableSurface(const SDL_Surface* s) {
    return s && s->format &&
           (s->format->format == SDL_PIXELFORMAT_ARGB8888 || s->format->format == SDL_PIXELFORMAT_RGB888);
}

}  // namespace

std::unique_ptr<RenderTarget> RenderTarget::CreateNull() { return std::unique_ptr<RenderTarget>(new RenderTarget()); }

std::unique_ptr<RenderTarget> RenderTarget::CreateOffscreen(int width, int height) {
    width = std::clamp(width, 1, 8192);
    height = std::clamp(height, 1, 8192);
    std::unique_ptr<RenderTarget> t(new RenderTarget());
    t->backend_ = RenderBackend::Offscreen;
    t->surface_ = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!t->surface_) {
        Log::Error("render") << "cannot make a " << width << "x" << height << " offscreen picture: " << SDL_GetError();
        return nullptr;
    }
    t->renderer_ = SDL_CreateSoftwareRenderer(t->surface_);
    if (!t->renderer_) {
        Log::Error("render") << "cannot start the software renderer: " << SDL_GetError();
        return nullptr;
    }
    t->textures_ = std::make_unique<TextureCache>(t->renderer_);
    t->textures_->SetSoftwareTarget(t->surface_);
    return t;
}

std::unique_ptr<RenderTarget> RenderTarget::CreateForWindow(SDL_Window* window) {
    if (!window) return nullptr;
    std::unique_ptr<RenderTarget> t(new RenderTarget());
    t->backend_ = RenderBackend::Window;
    constexpr Uint32 kGpu = SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC;
    // A GL driver that is software anyway is dropped for our own rasteriser, unless
    // the player asked SDL for a renderer by name. With no GPU device at all it cannot
    // be anything else, so GL is not even loaded (that alone took longer than a bare
    // window's whole first frame).
    const char* asked = SDL_GetHint(SDL_HINT_RENDER_DRIVER);
    const bool choose = !asked || !*asked;
    const bool noGpu = choose && !Platform::HasGpuDevice();
    if (!noGpu) t->renderer_ = SDL_CreateRenderer(window, -1, kGpu);
    const std::string gl = GlDriverName(t->renderer_);
    const bool softwareGl = noGpu || (choose && IsSoftwareGl(gl));
    if (noGpu) {
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
        Log::Info("render") << "no GPU device; drawing with our own rasteriser";
    } else if (softwareGl) {
        SDL_DestroyRenderer(t->renderer_);
        t->renderer_ = nullptr;
        // Keeps SDL from taking the window's picture through GL on its way out.
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
        Log::Info("render") << "the GL driver (" << gl << ") draws in software; drawing with our own rasteriser";
    } else if (!t->renderer_) {
        Log::Info("render") << "no hardware renderer (" << SDL_GetError() << "); drawing in software";
    }
    if (!t->renderer_) {
        // Our rasteriser draws straight into the window's picture: the same pixels
        // headless screenshots have, and far fewer SDL blits.
        t->renderer_ = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
        SDL_Surface* surface = t->renderer_ ? SDL_GetWindowSurface(window) : nullptr;
        if (RasterisableSurface(surface)) {
            t->window_ = window;
            t->windowSurface_ = surface;
        } else if (softwareGl) {
            // A picture our rasteriser cannot write: GL after all.
            if (t->renderer_) SDL_DestroyRenderer(t->renderer_);
            t->renderer_ = SDL_CreateRenderer(window, -1, kGpu);
        }
    }
    if (!t->renderer_) {
        Log::Error("render") << "cannot draw into the window: " << SDL_GetError();
        return nullptr;
    }
    Log::Info("render") << "drawing with the " << t->RendererName() << " renderer";
    t->textures_ = std::make_unique<TextureCache>(t->renderer_);
    if (t->windowSurface_) t->textures_->SetSoftwareTarget(t->windowSurface_);
    return t;
}

RenderTarget::~RenderTarget() {
    textures_.reset();  // textures before their renderer
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (surface_) SDL_FreeSurface(surface_);
}

int RenderTarget::Width() const {
    if (surface_) return surface_->w;
    int w = 0, h = 0;
    if (renderer_) SDL_GetRendererOutputSize(renderer_, &w, &h);
    return std::max(1, w);
}

int RenderTarget::Height() const {
    if (surface_) return surface_->h;
    int w = 0, h = 0;
    if (renderer_) SDL_GetRendererOutputSize(renderer_, &w, &h);
    return std::max(1, h);
}

void RenderTarget::Resize(int width, int height) {
    if (backend_ != RenderBackend::Offscreen) return;
    width = std::clamp(width, 1, 8192);
    height = std::clamp(height, 1, 8192);
    if (surface_ && surface_->w == width && surface_->h == height) return;
    // The software renderer is bound to its surface, so both are made again (and
    // with them the textures, which belong to the renderer).
    auto fresh = CreateOffscreen(width, height);
    if (!fresh) return;
    textures_.reset();
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (surface_) SDL_FreeSurface(surface_);
    surface_ = fresh->surface_;
    renderer_ = fresh->renderer_;
    textures_ = std::move(fresh->textures_);
    fresh->surface_ = nullptr;
    fresh->renderer_ = nullptr;
}

void RenderTarget::BeginFrame() {
    if (backend_ != RenderBackend::Window || !textures_) return;
    if (window_) {
        // A resized window gets a new picture; the rasteriser follows it.
        SDL_Surface* surface = SDL_GetWindowSurface(window_);
        if (surface != windowSurface_) {
            windowSurface_ = RasterisableSurface(surface) ? surface : nullptr;
            textures_->SetSoftwareTarget(windowSurface_);
            Invalidate();
        }
    }
    frame_.Begin(Width(), Height());
    textures_->SetRecording(&frame_);
}

void RenderTarget::FinishFrame() {
    if (!frame_.Recording() || !textures_) return;
    textures_->SetRecording(nullptr);
    // Only a picture of our own lasts from one present to the next; a GPU back
    // buffer is drawn whole whenever anything changed.
    drawn_ = frame_.Finish(renderer_, *textures_, windowSurface_ != nullptr);
}

void RenderTarget::Present() {
    if (!renderer_) return;
    if (backend_ != RenderBackend::Window) {
        SDL_RenderPresent(renderer_);
        return;
    }
    FinishFrame();
    if (windowSurface_) {
        SDL_RenderFlush(renderer_);
        if (showWhole_) SDL_UpdateWindowSurface(window_);
        else if (!drawn_.empty()) SDL_UpdateWindowSurfaceRects(window_, drawn_.data(), static_cast<int>(drawn_.size()));
        showWhole_ = false;
        return;
    }
    if (!drawn_.empty() || showWhole_) SDL_RenderPresent(renderer_);
    showWhole_ = false;
}

void RenderTarget::Invalidate() {
    frame_.Invalidate();
    showWhole_ = true;
}

RgbaImage RenderTarget::ReadPixels() {
    FinishFrame();
    if (!renderer_) return {};
    int w = Width(), h = Height();
    RgbaImage img(w, h);
    if (surface_) {
        // Offscreen: the surface is the picture; no read-back through the renderer,
        // only what SDL may still have queued.
        SDL_RenderFlush(renderer_);
        SDL_LockSurface(surface_);
        for (int y = 0; y < h; ++y) {
            const uint32_t* row =
                reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(surface_->pixels) + y * surface_->pitch);
            uint8_t* dst = &img.pixels[static_cast<size_t>(y) * w * 4];
            for (int x = 0; x < w; ++x) {
                uint32_t p = row[x];
                dst[x * 4 + 0] = static_cast<uint8_t>(p >> 16);
                dst[x * 4 + 1] = static_cast<uint8_t>(p >> 8);
                dst[x * 4 + 2] = static_cast<uint8_t>(p);
                dst[x * 4 + 3] = 255;  // the frame is opaque; the clear sets the alpha byte unevenly
            }
        }
        SDL_UnlockSurface(surface_);
        return img;
    }
    if (SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGBA32, img.pixels.data(), w * 4) != 0) {
        Log::Warn("render") << "cannot read the window's picture: " << SDL_GetError();
        return {};
    }
    for (size_t i = 3; i < img.pixels.size(); i += 4) img.pixels[i] = 255;
    return img;
}

const char* RenderTarget::RendererName() const {
    SDL_RendererInfo info{};
    if (renderer_ && SDL_GetRendererInfo(renderer_, &info) == 0 && info.name) return info.name;
    return "no";
}

}  // namespace eng
