/*
 * Turns pictures into SDL textures and keeps them under the request that made them, so asking
 * again costs a map lookup. Sprite, SpriteSized and Text stamp their entry with the current frame
 * number and build through Make, which uploads the pixels and records opacity and a software copy
 * under the texture pointer; Destroy removes those records again. EndFrame advances the frame
 * number and evicts by age, so nothing ages unless it is called. A failed sprite or text request
 * is stored too, with a null texture, and is not retried while its entry lasts.
 */
#include "engine/render/TextureCache.h"

#include <algorithm>
#include <cstring>

#include "engine/core/Log.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/render/TextRasterizer.h"

namespace eng {

namespace {
// Starts at 1 because SerialOf answers 0 for a texture that carries no serial, which includes
// those from Stream.
uint64_t nextSerial = 1;
}  // namespace

// SDL frees a renderer's textures along with the renderer, so the cache has to go first.
TextureCache::~TextureCache() { Clear(); }

// The serial rides on the texture itself, so a draw reads it without a lookup.
uint64_t TextureCache::SerialOf(SDL_Texture* texture) {
    if (!texture) return 0;
    return static_cast<uint64_t>(reinterpret_cast<uintptr_t>(SDL_GetTextureUserData(texture)));
}

void TextureCache::DestroyTexture(SDL_Texture* texture) {
    if (!texture) return;
    SDL_DestroyTexture(texture);
}

// Touches neither opaque_ nor softPixels_: a texture from here is released with DestroyTexture,
// one from Make with Destroy.
SDL_Texture* TextureCache::Upload(const RgbaImage& img) {
    if (img.empty() || !renderer_) return nullptr;
    // ARGB8888 is the software renderer's own surface format, so its blits need no
    // conversion; hardware renderers take it natively too.
    SDL_Texture* t = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, img.width,
                                       img.height);
    if (!t) {
        Log::Once(LogLevel::Warn, "render", std::string("cannot create a texture: ") + SDL_GetError());
        return nullptr;
    }
    std::vector<uint32_t> packed(static_cast<size_t>(img.width) * img.height);
    // Bytes R, G, B, A become one 0xAARRGGBB word: hex 10 20 30 FF packs to 0xFF102030. Colour is
    // not multiplied by alpha here, as SDL_BLENDMODE_BLEND does that when drawing.
    for (size_t i = 0; i < packed.size(); ++i) {
        const uint8_t* p = &img.pixels[i * 4];
        packed[i] = (uint32_t(p[3]) << 24) | (uint32_t(p[0]) << 16) | (uint32_t(p[1]) << 8) | uint32_t(p[2]);
    }
    SDL_UpdateTexture(t, nullptr, packed.data(), img.width * 4);
    SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(t, SDL_ScaleModeLinear);
    SDL_SetTextureUserData(t, reinterpret_cast<void*>(static_cast<uintptr_t>(nextSerial++)));
    return t;
}

// Make and Stream keep software copies only while soft_ is set, so set the target before the first
// texture is made; SoftPixels finds nothing for a texture Make built earlier.
void TextureCache::SetSoftwareTarget(SDL_Surface* surface) {
    soft_ = surface ? std::make_unique<SoftRasterizer>(surface) : nullptr;
}

const SoftTexture* TextureCache::SoftPixels(SDL_Texture* texture) const {
    auto it = softPixels_.find(texture);
    return it == softPixels_.end() ? nullptr : &it->second;
}

namespace {
bool Opaque(const RgbaImage& img) {
    for (size_t i = 3; i < img.pixels.size(); i += 4)
        if (img.pixels[i] != 255) return false;
    // An image without pixels passes the loop untested, yet must not count as opaque.
    return !img.pixels.empty();
}
}  // namespace

// Both side tables are keyed by the texture pointer, so a failed upload leaves no trace in them.
SDL_Texture* TextureCache::Make(const RgbaImage& img) {
    SDL_Texture* t = Upload(img);
    if (t && Opaque(img)) opaque_.insert(t);
    if (t && soft_) softPixels_[t] = SoftTexture::FromImage(img);
    return t;
}

void TextureCache::Destroy(SDL_Texture* texture) {
    if (!texture) return;
    // Both records go before the texture is freed: SDL may hand the same address to a new texture,
    // which would otherwise inherit the old opacity and pixels.
    softPixels_.erase(texture);
    opaque_.erase(texture);
    DestroyTexture(texture);
}

// The returned pointer survives later insertions, since std::map does not move its nodes. It ends
// when EndFrame evicts the entry or Clear runs, so don't keep it across frames.
const SpriteTexture* TextureCache::Sprite(const std::string& path, float ppu) {
    if (path.empty()) return nullptr;
    // Scales in the same bucket share one texture, so width and height are those of the bucket's
    // picture, not ppu times the world size.
    auto key = std::make_pair(path, SpriteLibrary::Bucket(ppu));
    if (auto it = sprites_.find(key); it != sprites_.end()) {
        it->second.lastUsed = frame_;
        return it->second.texture ? &it->second : nullptr;
    }
    SpriteTexture entry;
    entry.lastUsed = frame_;
    if (const SvgSprite* sprite = SpriteLibrary::Find(path)) {
        entry.worldSize = sprite->WorldSize();
        entry.pivot = sprite->Pivot();
        entry.border = sprite->Border();
        if (auto img = SpriteLibrary::Raster(path, ppu)) {
            entry.texture = Make(*img);
            entry.width = img->width;
            entry.height = img->height;
        }
    }
    auto [it, _] = sprites_.emplace(key, entry);
    return it->second.texture ? &it->second : nullptr;
}

const SpriteTexture* TextureCache::SpriteSized(const std::string& path, int w, int h) {
    if (path.empty() || w <= 0 || h <= 0) return nullptr;
    // Clamped before the key is built, so requests for 5000x100 and 6000x100 share the 4096x100
    // entry. Read the size from the entry, not from the request.
    w = std::min(w, SvgSprite::kMaxPixels);
    h = std::min(h, SvgSprite::kMaxPixels);
    auto key = std::make_tuple(path, w, h);
    if (auto it = sized_.find(key); it != sized_.end()) {
        it->second.lastUsed = frame_;
        return it->second.texture ? &it->second : nullptr;
    }
    SpriteTexture entry;
    entry.lastUsed = frame_;
    if (const SvgSprite* sprite = SpriteLibrary::Find(path)) {
        entry.worldSize = sprite->WorldSize();
        entry.pivot = sprite->Pivot();
        entry.border = sprite->Border();
        // The larger ratio makes the picture cover both sides: 2x1 world units at 200x150 pixels
        // gives max(100, 150) = 150.
        float ppu = std::max(w / entry.worldSize.x, h / entry.worldSize.y);
        // From the bucket's picture (shared by nearby sizes), resampled by at most a
        // fifth; cheaper than asking the SVG renderer for every size.
        if (auto img = SpriteLibrary::Raster(path, ppu)) {
            entry.texture = Make(img->width == w && img->height == h ? *img : img->Resized(w, h));
            entry.width = w;
            entry.height = h;
        }
    }
    auto [it, _] = sized_.emplace(key, entry);
    return it->second.texture ? &it->second : nullptr;
}

const SpriteTexture* TextureCache::Text(const std::string& text, int pixelSize, const std::string& font) {
    if (text.empty()) return nullptr;
    auto key = std::make_tuple(text, pixelSize, font);
    if (auto it = texts_.find(key); it != texts_.end()) {
        it->second.lastUsed = frame_;
        return it->second.texture ? &it->second : nullptr;
    }
    SpriteTexture entry;
    entry.lastUsed = frame_;
    // With no font the image is empty, Make returns nullptr, and the null entry stops the same
    // label from being rendered again every frame.
    RgbaImage img = TextRasterizer::Render(text, pixelSize, font);
    entry.texture = Make(img);
    entry.width = img.width;
    entry.height = img.height;
    auto [it, _] = texts_.emplace(key, entry);
    return it->second.texture ? &it->second : nullptr;
}

SDL_Texture* TextureCache::White() {
    // Held outside the maps, so EndFrame does not evict it. A failed upload leaves white_ null and
    // the next call tries again.
    if (!white_) {
        RgbaImage img(4, 4);
        for (auto& b : img.pixels) b = 255;
        white_ = Make(img);
    }
    return white_;
}

SDL_Texture* TextureCache::Stream(uint64_t owner, int w, int h, const uint8_t* argb, bool changed) {
    if (!renderer_ || !argb || w <= 0 || h <= 0) return nullptr;
    SpriteTexture& e = streams_[owner];
    if (e.texture && (e.width != w || e.height != h)) {
        // A texture's size is fixed once created, so a new size needs a new texture; the entry
        // itself stays in the map.
        Destroy(e.texture);
        e.texture = nullptr;
    }
    if (!e.texture) {
        e.texture = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, w, h);
        if (!e.texture) {
            // Unlike a missing sprite, a failed stream leaves no entry, so the next call tries
            // again. The reference e is dead from here on.
            streams_.erase(owner);
            Log::Once(LogLevel::Warn, "render", std::string("cannot create a video texture: ") + SDL_GetError());
            return nullptr;
        }
        SDL_SetTextureBlendMode(e.texture, SDL_BLENDMODE_BLEND);
        SDL_SetTextureScaleMode(e.texture, SDL_ScaleModeLinear);
        // Taken on the caller's word that argb is opaque; the pixels are not checked.
        opaque_.insert(e.texture);
        e.width = w;
        e.height = h;
        // A new texture has no picture yet, so it is filled even if the caller reports no change.
        changed = true;
    }
    // Stamped on unchanged frames too, which keeps a paused video alive while it is still drawn.
    e.lastUsed = frame_;
    if (changed) {
        SDL_UpdateTexture(e.texture, nullptr, argb, w * 4);
        if (soft_) {
            // Opaque pixels are their own premultiplied form.
            SoftTexture& st = softPixels_[e.texture];
            st.width = w;
            st.height = h;
            st.argb.resize(static_cast<size_t>(w) * h);
            std::memcpy(st.argb.data(), argb, st.argb.size() * 4);
            st.opaqueRows.assign(static_cast<size_t>(h), 1);
        }
    }
    return e.texture;
}

void TextureCache::EndFrame() {
    ++frame_;
    for (auto it = streams_.begin(); it != streams_.end();) {
        // Streams go by age alone, however few there are: one last used in frame 10 stays at frame
        // 130 and goes at 131.
        if (frame_ - it->second.lastUsed > kStreamEvictAfterFrames) {
            Destroy(it->second.texture);
            it = streams_.erase(it);
        } else {
            ++it;
        }
    }
    // The threshold only starts a sweep. Entries used within kEvictAfterFrames stay, so Count()
    // can remain above it.
    if (Count() <= kEvictAbove) return;
    auto sweep = [this](auto& map) {
        for (auto it = map.begin(); it != map.end();) {
            if (frame_ - it->second.lastUsed > kEvictAfterFrames) {
                Destroy(it->second.texture);
                it = map.erase(it);
            } else {
                ++it;
            }
        }
    };
    sweep(sprites_);
    sweep(sized_);
    sweep(texts_);
}

// Destroy also empties the side tables, so it runs on each entry before the maps are cleared. The
// cache is usable afterwards, and White builds its texture anew.
void TextureCache::Clear() {
    for (auto& [k, e] : sprites_) Destroy(e.texture);
    for (auto& [k, e] : texts_) Destroy(e.texture);
    for (auto& [k, e] : sized_) Destroy(e.texture);
    for (auto& [k, e] : streams_) Destroy(e.texture);
    streams_.clear();
    sized_.clear();
    sprites_.clear();
    texts_.clear();
    Destroy(white_);
    white_ = nullptr;
    softPixels_.clear();
}

}  // namespace eng
