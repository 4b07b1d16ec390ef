#pragma once
// Sprites by resource path ("UI/icon_coin" is assets/UI/icon_coin.svg), loaded once
// and rasterised on demand. Pictures are rasterised at a scale bucket at or just
// above the scale asked for (steps of 2^(1/4)), so a camera that zooms a little
// does not rasterise everything again, and the cache stays small.
#include <memory>
#include <string>

#include "engine/render/RgbaImage.h"
#include "engine/render/SvgSprite.h"

namespace eng {

class SpriteLibrary {
public:
    // The loaded picture, or nullptr when the path names no readable SVG under the
    // resource root; that is logged once per path.
    static const SvgSprite* Find(const std::string& path);
    // True when the path resolves to a file (no log line either way).
    static bool Exists(const std::string& path);

    // The scale a picture wanted at `pixelsPerWorldUnit` is rasterised at.
    static float Bucket(float pixelsPerWorldUnit);
    // Cached picture at Bucket(pixelsPerWorldUnit); nullptr for a missing sprite.
    static std::shared_ptr<const RgbaImage> Raster(const std::string& path, float pixelsPerWorldUnit);
    // Uncached, at exactly this scale (tests, the UI sizing a picture to a rect).
    static RgbaImage Rasterize(const std::string& path, float pixelsPerWorldUnit);

    // Forgets every loaded picture (a change of resource root does this by itself).
    static void Clear();
    static size_t CachedRasterBytes();

    // Budget for cached pictures; past it the oldest are dropped.
    static constexpr size_t kRasterBudgetBytes = 64u << 20;
};

}  // namespace eng
