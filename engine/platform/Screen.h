#pragma once
// Screen size in pixels and density. The window (or the headless run) sets it; a
// change bumps the version so layouts know to recompute.
#include <cstdint>

namespace eng {

class Screen {
public:
    static int width() { return width_; }
    static int height() { return height_; }
    static float dpi() { return dpi_; }
    static uint32_t version() { return version_; }
    static void Set(int w, int h, float dpi = 0) {
        if (w < 1) w = 1;
        if (h < 1) h = 1;
        if (w != width_ || h != height_ || (dpi > 0 && dpi != dpi_)) ++version_;
        width_ = w;
        height_ = h;
        if (dpi > 0) dpi_ = dpi;
    }

private:
    static inline int width_ = 540;
    static inline int height_ = 960;
    static inline float dpi_ = 160;
    static inline uint32_t version_ = 1;
};

}  // namespace eng
