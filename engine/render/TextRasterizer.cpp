/*
 * Turns a UTF-8 string into white-on-transparent RGBA pixels, or only measures it, with SDL_ttf.
 * Both paths first pick a font file, the caller's or the default one, and open it through
 * FontCache at the wanted pixel size. When no font opens or the text is empty, measuring returns
 * false with both sizes zero and rendering returns an empty image.
 */
#include "engine/render/TextRasterizer.h"

#include <SDL2/SDL_ttf.h>

#include <cstring>
#include <filesystem>

#include "engine/core/Log.h"
#include "engine/render/FontCache.h"

namespace eng {

namespace {

TTF_Font* OpenFont(const std::string& requested, int size) {
    const std::string& file = requested.empty() ? TextRasterizer::DefaultFontFile() : requested;
    if (file.empty()) {
        Log::Once(LogLevel::Warn, "render", "no font found for text; labels are not drawn");
        return nullptr;
    }
    return FontCache::Open(file, size, "render");
}

}  // namespace

const std::string& TextRasterizer::DefaultFontFile() {
    // Runs on the first call only and is kept for the whole process, so a font installed later
    // goes unnoticed. List order is order of preference.
    static const std::string file = [] {
        const char* candidates[] = {
            "/usr/share/fonts/truetype/quicksand/Quicksand-Bold.ttf",
            "/usr/share/fonts/truetype/comfortaa/Comfortaa-Bold.ttf",
            "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf",
        };
        std::error_code ec;
        for (const char* c : candidates)
            if (std::filesystem::exists(c, ec)) return std::string(c);
        return std::string();
    }();
    return file;
}

bool TextRasterizer::Measure(const std::string& utf8, int pixelSize, int& w, int& h, const std::string& fontFile) {
    w = h = 0;
    TTF_Font* f = OpenFont(fontFile, pixelSize);
    if (!f || utf8.empty()) return false;
    return TTF_SizeUTF8(f, utf8.c_str(), &w, &h) == 0;
}

RgbaImage TextRasterizer::Render(const std::string& utf8, int pixelSize, const std::string& fontFile) {
    TTF_Font* f = OpenFont(fontFile, pixelSize);
    if (!f || utf8.empty()) return {};
    SDL_Surface* s = TTF_RenderUTF8_Blended(f, utf8.c_str(), SDL_Color{255, 255, 255, 255});
    if (!s) return {};
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(s);
    if (!rgba) return {};
    RgbaImage img(rgba->w, rgba->h);
    SDL_LockSurface(rgba);
    // Copied row by row because SDL may pad surface rows: pitch can exceed w * 4, while the
    // image's rows are tightly packed.
    for (int y = 0; y < rgba->h; ++y)
        std::memcpy(&img.pixels[static_cast<size_t>(y) * rgba->w * 4],
                    static_cast<const uint8_t*>(rgba->pixels) + static_cast<size_t>(y) * rgba->pitch,
                    static_cast<size_t>(rgba->w) * 4);
    SDL_UnlockSurface(rgba);
    SDL_FreeSurface(rgba);
    return img;
}

void TextRasterizer::Shutdown() { FontCache::Shutdown(); }

}  // namespace eng
