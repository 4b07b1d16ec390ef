/*
 * Keeps two caches keyed by sprite path: parsed pictures, and rasters of them at rounded scales.
 * Raster() takes the picture from Find(), rounds the scale with Bucket(), renders only on a miss
 * and then evicts the oldest rasters. The state is reached through S(), which empties both caches
 * once the asset root has changed, so a pointer from Find() lasts only until that or Clear().
 * Rasters are shared, so one still held by a caller survives eviction.
 */
#include "engine/render/SpriteLibrary.h"

#include <cmath>
#include <deque>
#include <map>
#include <unordered_map>

#include "engine/core/AssetRoot.h"
#include "engine/core/Log.h"

namespace eng {

namespace {

struct State {
    std::filesystem::path root;
    std::unordered_map<std::string, std::unique_ptr<SvgSprite>> sprites;  // nullptr: known missing
    std::map<std::pair<std::string, float>, std::shared_ptr<const RgbaImage>> rasters;
    // Keys of `rasters` in order of insertion. A cache hit does not move its key, so eviction goes
    // by age, not by last use.
    std::deque<std::pair<std::string, float>> rasterOrder;
    size_t rasterBytes = 0;
};

State& S() {
    static State s;
    // Tests and tools point the root elsewhere; pictures from the old root must not answer.
    if (s.root != AssetRoot::Get()) {
        s.sprites.clear();
        s.rasters.clear();
        s.rasterOrder.clear();
        s.rasterBytes = 0;
        s.root = AssetRoot::Get();
    }
    return s;
}

}  // namespace

const SvgSprite* SpriteLibrary::Find(const std::string& path) {
    State& s = S();
    auto it = s.sprites.find(path);
    if (it != s.sprites.end()) return it->second.get();
    std::unique_ptr<SvgSprite> loaded;
    if (path.empty()) {
        // An empty sprite field simply draws nothing.
    } else if (auto file = AssetRoot::Resolve(path, ".svg")) {
        loaded = SvgSprite::Load(*file);
    } else {
        Log::Once(LogLevel::Warn, "render", "missing sprite '" + path + "' (no " + path + ".svg under " +
                                                AssetRoot::Get().string() + "); it is not drawn");
    }
    const SvgSprite* raw = loaded.get();
    // Failures are stored as well, so a missing or unreadable file is not tried again until the
    // caches are emptied.
    s.sprites.emplace(path, std::move(loaded));
    return raw;
}

bool SpriteLibrary::Exists(const std::string& path) {
    return !path.empty() && AssetRoot::Resolve(path, ".svg").has_value();
}

float SpriteLibrary::Bucket(float ppu) {
    if (!(ppu > 0) || !std::isfinite(ppu)) return 1.0f;
    // Rounds log2 up to the next quarter: 100 gives 6.64, then 6.75, so about 107.6. The small
    // subtraction keeps a scale already on a step, such as 64, from being pushed to the next one
    // by float error.
    float step = std::ceil(std::log2(ppu) * 4.0f - 1e-4f) / 4.0f;
    return std::exp2(step);
}

std::shared_ptr<const RgbaImage> SpriteLibrary::Raster(const std::string& path, float ppu) {
    const SvgSprite* sprite = Find(path);
    if (!sprite) return nullptr;
    State& s = S();
    float bucket = Bucket(ppu);
    auto key = std::make_pair(path, bucket);
    if (auto it = s.rasters.find(key); it != s.rasters.end()) return it->second;
    auto img = std::make_shared<const RgbaImage>(sprite->Rasterize(bucket));
    s.rasterBytes += img->pixels.size();
    s.rasters.emplace(key, img);
    s.rasterOrder.push_back(key);
    // The newest raster is at the back and is kept even when it exceeds the budget alone.
    while (s.rasterBytes > kRasterBudgetBytes && s.rasterOrder.size() > 1) {
        auto old = s.rasterOrder.front();
        s.rasterOrder.pop_front();
        if (auto it = s.rasters.find(old); it != s.rasters.end()) {
            s.rasterBytes -= it->second->pixels.size();
            s.rasters.erase(it);
        }
    }
    return img;
}

RgbaImage SpriteLibrary::Rasterize(const std::string& path, float ppu) {
    const SvgSprite* sprite = Find(path);
    return sprite ? sprite->Rasterize(ppu) : RgbaImage{};
}

void SpriteLibrary::Clear() {
    State& s = S();
    s.sprites.clear();
    s.rasters.clear();
    s.rasterOrder.clear();
    s.rasterBytes = 0;
}

size_t SpriteLibrary::CachedRasterBytes() { return S().rasterBytes; }

}  // namespace eng
