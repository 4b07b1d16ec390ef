#pragma once
// How much ink a picture holds, and how much the font itself draws for a line: a
// label's picture that holds every pixel of its line holds as much ink as the font.
#include <SDL2/SDL_ttf.h>

#include <cstdint>
#include <string>

#include "engine/ui/FontLibrary.h"
#include "engine/ui/TextLayout.h"

namespace uitest {

// Total coverage of a picture (alpha summed over every pixel).
inline double Ink(const eng::RgbaImage& img) {
    double sum = 0;
    for (int y = 0; y < img.height; ++y)
        for (int x = 0; x < img.width; ++x) sum += img.At(x, y).a;
    return sum;
}

// The coverage the font itself draws for one line of text, straight from the font.
inline double FontInk(const std::string& file, int px, bool bold, const std::string& text) {
    TTF_Font* f = eng::FontLibrary::Open(file, px);
    if (!f) return -1;
    TTF_SetFontStyle(f, bold ? TTF_STYLE_BOLD : TTF_STYLE_NORMAL);
    SDL_Surface* s = TTF_RenderUTF8_Blended(f, text.c_str(), SDL_Color{255, 255, 255, 255});
    TTF_SetFontStyle(f, TTF_STYLE_NORMAL);
    if (!s) return -1;
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(s);
    if (!rgba) return -1;
    double sum = 0;
    SDL_LockSurface(rgba);
    for (int y = 0; y < rgba->h; ++y) {
        const uint8_t* row = static_cast<const uint8_t*>(rgba->pixels) + static_cast<size_t>(y) * rgba->pitch;
        for (int x = 0; x < rgba->w; ++x) sum += row[x * 4 + 3];
    }
    SDL_UnlockSurface(rgba);
    SDL_FreeSurface(rgba);
    return sum;
}

}  // namespace uitest
