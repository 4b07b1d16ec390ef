/*
 * Reads, writes, scales and stores pictures held as packed rows of four bytes per pixel, in the
 * order R, G, B, A. The methods share one layout with no padding between rows, so a pixel starts
 * at (y * width + x) * 4, and data from an SDL surface has to be repacked on the way in. Resized
 * and LoadPng build a new picture and return an empty one when they cannot, while SavePng reports
 * failure as false.
 */
#include "engine/render/RgbaImage.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include <algorithm>
#include <vector>

#include "engine/core/Log.h"

namespace eng {

// Coordinates outside the picture give a default Rgba8, so a caller may probe past the edges.
// Widening y first keeps the index arithmetic in size_t: in a picture 10 wide, pixel (3, 2) starts
// at byte 92.
Rgba8 RgbaImage::At(int x, int y) const {
    if (x < 0 || y < 0 || x >= width || y >= height) return {};
    const uint8_t* p = &pixels[(static_cast<size_t>(y) * width + x) * 4];
    return {p[0], p[1], p[2], p[3]};
}

// Writes outside the picture are dropped, so shapes may run over its edges.
void RgbaImage::Set(int x, int y, Rgba8 c) {
    if (x < 0 || y < 0 || x >= width || y >= height) return;
    uint8_t* p = &pixels[(static_cast<size_t>(y) * width + x) * 4];
    p[0] = c.r;
    p[1] = c.g;
    p[2] = c.b;
    p[3] = c.a;
}

// Bilinear scaling: each new pixel blends the four source pixels around its centre, with colours
// weighted by alpha.
RgbaImage RgbaImage::Resized(int w, int h) const {
    if (w <= 0 || h <= 0 || empty()) return {};
    if (w == width && h == height) return *this;
    RgbaImage out(w, h);
    float sx = static_cast<float>(width) / w, sy = static_cast<float>(height) / h;
    // Each column's two source columns and weight, worked out once for every row.
    struct Column {
        // Byte offsets within a row, already multiplied by four; tx is the share of the right-hand
        // column.
        size_t x0, x1;
        float tx;
    };
    std::vector<Column> columns(static_cast<size_t>(w));
    for (int x = 0; x < w; ++x) {
        // Maps pixel centres, not corners. Going from 4 columns to 2, x = 0 gives 0.5, an even mix
        // of columns 0 and 1. Going from 2 to 4, x = 0 gives -0.25, which is held at 0, and x = 3
        // gives 1.25, where both columns are clamped to 1.
        float fx = std::max(0.0f, (x + 0.5f) * sx - 0.5f);
        int x0 = std::min(static_cast<int>(fx), width - 1), x1 = std::min(x0 + 1, width - 1);
        columns[static_cast<size_t>(x)] = {static_cast<size_t>(x0) * 4, static_cast<size_t>(x1) * 4, fx - x0};
    }
    for (int y = 0; y < h; ++y) {
        float fy = std::max(0.0f, (y + 0.5f) * sy - 0.5f);
        int y0 = std::min(static_cast<int>(fy), height - 1), y1 = std::min(y0 + 1, height - 1);
        float ty = fy - y0;
        const uint8_t* row0 = &pixels[static_cast<size_t>(y0) * width * 4];
        const uint8_t* row1 = &pixels[static_cast<size_t>(y1) * width * 4];
        uint8_t* dst = &out.pixels[static_cast<size_t>(y) * w * 4];
        for (int x = 0; x < w; ++x, dst += 4) {
            const Column& c = columns[static_cast<size_t>(x)];
            const uint8_t* p00 = row0 + c.x0;
            const uint8_t* p10 = row0 + c.x1;
            const uint8_t* p01 = row1 + c.x0;
            const uint8_t* p11 = row1 + c.x1;
            // Four clear pixels blend to clear, which the new picture already is.
            if ((p00[3] | p10[3] | p01[3] | p11[3]) == 0) continue;
            const float tx = c.tx;
            float acc[4] = {0, 0, 0, 0};
            // Weighting by alpha keeps the hidden colour of clear pixels out of the edges. Half
            // opaque red and half clear black gives red 255 at alpha 128, not a darkened red.
            auto tap = [&acc](const uint8_t* p, float wgt) {
                float a = p[3] * wgt;
                acc[0] += p[0] * a;
                acc[1] += p[1] * a;
                acc[2] += p[2] * a;
                acc[3] += a;
            };
            // The four weights add up to 1, so the summed alpha stays within 0 to 255.
            tap(p00, (1 - tx) * (1 - ty));
            tap(p10, tx * (1 - ty));
            tap(p01, (1 - tx) * ty);
            tap(p11, tx * ty);
            // Guards the division; a pixel with almost no alpha stays clear. Adding 0.5 rounds to
            // nearest, as the cast cuts off the fraction.
            if (acc[3] > 1e-3f) {
                dst[0] = static_cast<uint8_t>(std::clamp(acc[0] / acc[3] + 0.5f, 0.0f, 255.0f));
                dst[1] = static_cast<uint8_t>(std::clamp(acc[1] / acc[3] + 0.5f, 0.0f, 255.0f));
                dst[2] = static_cast<uint8_t>(std::clamp(acc[2] / acc[3] + 0.5f, 0.0f, 255.0f));
                dst[3] = static_cast<uint8_t>(std::clamp(acc[3] + 0.5f, 0.0f, 255.0f));
            }
        }
    }
    return out;
}

bool RgbaImage::SavePng(const std::string& path) const {
    if (empty()) {
        return Log::Fail(LogLevel::Error, "render", "no picture to save as " + path, false);
    }
    // The surface only borrows our bytes; RGBA32 is the byte order R, G, B, A.
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint8_t*>(pixels.data()), width, height, 32,
                                                        width * 4, SDL_PIXELFORMAT_RGBA32);
    if (!s) {
        return Log::Fail(LogLevel::Error, "render", "cannot save " + path + ": " + SDL_GetError(), false);
    }
    int rc = IMG_SavePNG(s, path.c_str());
    // Freed before rc is checked so both outcomes release it; the borrowed pixels stay with this
    // picture.
    SDL_FreeSurface(s);
    if (rc != 0) {
        return Log::Fail(LogLevel::Error, "render", "cannot write " + path + ": " + IMG_GetError(), false);
    }
    return true;
}

RgbaImage RgbaImage::LoadPng(const std::string& path) {
    SDL_Surface* loaded = IMG_Load(path.c_str());
    if (!loaded) {
        Log::Error("render") << "cannot read " << path << ": " << IMG_GetError();
        return {};
    }
    // Whatever layout the file had, such as a palette or no alpha, the copy below can then rely on
    // four bytes per pixel. The result is a separate surface, so the loaded one can go at once.
    SDL_Surface* s = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    if (!s) {
        Log::Error("render") << "cannot convert " << path << ": " << SDL_GetError();
        return {};
    }
    RgbaImage out(s->w, s->h);
    SDL_LockSurface(s);
    // Copied row by row because a surface's pitch may be larger than its width times four, while
    // our rows have no gaps.
    for (int y = 0; y < s->h; ++y)
        std::copy_n(static_cast<const uint8_t*>(s->pixels) + static_cast<size_t>(y) * s->pitch,
                    static_cast<size_t>(s->w) * 4, &out.pixels[static_cast<size_t>(y) * s->w * 4]);
    SDL_UnlockSurface(s);
    SDL_FreeSurface(s);
    return out;
}

}  // namespace eng
