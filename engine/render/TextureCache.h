#pragma once
// GPU-side (or software-renderer-side) copies of pictures for one SDL renderer:
// sprites by (path, scale bucket), text labels, and a plain white texture for
// untextured shapes. Owned by the render target; dies with its renderer.
// An offscreen target also gives its surface: then every texture made here keeps a
// premultiplied copy, and RenderContext draws through our own rasteriser.
#include <SDL2/SDL.h>

#include <array>
#include <map>
#include <string>
#include <memory>
#include <tuple>
#include <unordered_map>
#include <unordered_set>

#include "engine/core/Math.h"
#include "engine/render/RgbaImage.h"
#include "engine/render/SoftRasterizer.h"

namespace eng {

class DrawList;

struct SpriteTexture {
    SDL_Texture* texture = nullptr;
    int width = 0, height = 0;         // pixels
    // Copied from the picture, so the entry never points into a cleared sprite library.
    Vec2 worldSize{1, 1};
    Vec2 pivot{0.5f, 0.5f};
    std::array<float, 4> border{0, 0, 0, 0};  // user units: left, top, right, bottom
    uint64_t lastUsed = 0;
};

class TextureCache {
public:
    explicit TextureCache(SDL_Renderer* renderer) : renderer_(renderer) {}
    ~TextureCache();
    TextureCache(const TextureCache&) = delete;
    TextureCache& operator=(const TextureCache&) = delete;

    // nullptr for an empty or missing sprite (logged once by the sprite library).
    const SpriteTexture* Sprite(const std::string& path, float pixelsPerWorldUnit);
    // The sprite at exactly w x h pixels, so a quad of that size is copied pixel for
    // pixel (the software renderer's fast path, and crisp on any renderer).
    const SpriteTexture* SpriteSized(const std::string& path, int w, int h);
    const SpriteTexture* Text(const std::string& text, int pixelSize, const std::string& font);
    SDL_Texture* White();
    // A new texture from a picture; the caller owns it (and it has no software copy).
    SDL_Texture* Upload(const RgbaImage& img);
    // A picture that changes while it shows (a video): kept here for `owner` (a number
    // the caller picked, never reused) at w x h, its pixels refreshed from `argb` (rows
    // of 32-bit ARGB, opaque) when `changed` or when the texture is new. Released once
    // its owner stops drawing it for a while.
    SDL_Texture* Stream(uint64_t owner, int w, int h, const uint8_t* argb, bool changed);

    // Draw into `surface` with our own rasteriser from now on (nullptr: through SDL).
    void SetSoftwareTarget(SDL_Surface* surface);
    SoftRasterizer* Soft() const { return soft_.get(); }
    // The software copy of a texture made here; nullptr for any other texture.
    const SoftTexture* SoftPixels(SDL_Texture* texture) const;
    // A texture made here with no transparent pixel at all: drawn at full alpha it
    // needs no blending, which spares a software GL driver a read of every pixel.
    bool IsOpaque(SDL_Texture* texture) const { return opaque_.count(texture) != 0; }

    // While a window records its frame, draws go to this list instead of the target.
    DrawList* Recording() const { return recording_; }
    void SetRecording(DrawList* list) { recording_ = list; }
    // A number that names a texture's picture: a new texture (at a freed one's
    // address, say) has a new one. 0 for nullptr or a texture not made by Upload.
    static uint64_t SerialOf(SDL_Texture* texture);
    // Destroys a texture made by Upload.
    static void DestroyTexture(SDL_Texture* texture);

    // Call once a frame: textures left unused for a while are released.
    void EndFrame();
    void Clear();
    size_t Count() const { return sprites_.size() + sized_.size() + texts_.size(); }
    size_t StreamCount() const { return streams_.size(); }
    static constexpr uint64_t kStreamEvictAfterFrames = 120;

    static constexpr uint64_t kEvictAfterFrames = 600;
    static constexpr size_t kEvictAbove = 256;

private:
    SDL_Texture* Make(const RgbaImage& img);
    void Destroy(SDL_Texture* texture);

    SDL_Renderer* renderer_;
    std::unique_ptr<SoftRasterizer> soft_;
    std::unordered_map<SDL_Texture*, SoftTexture> softPixels_;
    std::unordered_set<SDL_Texture*> opaque_;
    std::map<std::pair<std::string, float>, SpriteTexture> sprites_;
    std::map<std::tuple<std::string, int, int>, SpriteTexture> sized_;
    std::map<std::tuple<std::string, int, std::string>, SpriteTexture> texts_;
    std::map<uint64_t, SpriteTexture> streams_;
    SDL_Texture* white_ = nullptr;
    uint64_t frame_ = 0;
    DrawList* recording_ = nullptr;
};

}  // namespace eng
