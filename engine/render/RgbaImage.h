#pragma once
// A CPU-side picture: straight (not premultiplied) RGBA bytes, rows from the top.
// Sprites rasterise into it, screenshots read back into it, and tests look at it.
#include <cstdint>
#include <string>
#include <vector>

namespace eng {

struct Rgba8 {
    uint8_t r = 0, g = 0, b = 0, a = 0;
    bool operator==(const Rgba8&) const = default;
};

struct RgbaImage {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> pixels;  // width * height * 4

    RgbaImage() = default;
    RgbaImage(int w, int h) : width(w), height(h), pixels(static_cast<size_t>(w) * h * 4, 0) {}
    bool empty() const { return width <= 0 || height <= 0; }
    // Row y counts from the top; outside the picture reads as transparent black.
    Rgba8 At(int x, int y) const;
    void Set(int x, int y, Rgba8 c);
    // Bilinear resample (on premultiplied colour, so transparent edges do not go
    // dark). Meant for small changes of size, as between a scale bucket and the
    // exact size a sprite is drawn at.
    RgbaImage Resized(int w, int h) const;
    // Writes a PNG; false (with a log line) when the file cannot be written.
    bool SavePng(const std::string& path) const;
    // Reads a PNG (or any picture SDL_image knows); empty, with a log line, when it cannot.
    static RgbaImage LoadPng(const std::string& path);
};

}  // namespace eng
