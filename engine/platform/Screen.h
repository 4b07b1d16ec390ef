#pragma once
// Screen size in pixels and density. The window (or the headless run) sets its size;
// a change bumps the version so layouts know to recompute.
//
// A program may keep its picture within a range of shapes (SetAspectRange): the screen
// is then the largest rectangle of an allowed shape centred in the window, and width()
// and height() answer its size, so cameras, canvases and input all work in it. The
// renderer fills the window beyond it (letterbox or pillarbox) and input drivers move
// window points into it (offsetX / offsetTop).
#include <algorithm>
#include <cmath>
#include <cstdint>

namespace eng {

class Screen {
public:
    static int width() { return width_; }
    static int height() { return height_; }
    static int windowWidth() { return windowWidth_; }
    static int windowHeight() { return windowHeight_; }
    // The screen's left and top edges inside the window, in window pixels.
    static int offsetX() { return (windowWidth_ - width_) / 2; }
    static int offsetTop() { return (windowHeight_ - height_) / 2; }
    static bool Boxed() { return width_ != windowWidth_ || height_ != windowHeight_; }
    static float dpi() { return dpi_; }
    static uint32_t version() { return version_; }
    static float minAspect() { return minAspect_; }
    static float maxAspect() { return maxAspect_; }

    // The window's size; the screen is fitted in it.
    static void Set(int w, int h, float dpi = 0) {
        if (w < 1) w = 1;
        if (h < 1) h = 1;
        windowWidth_ = w;
        windowHeight_ = h;
        if (dpi > 0 && dpi != dpi_) {
            dpi_ = dpi;
            ++version_;
        }
        Fit();
    }

    // Width over height allowed for the screen; a window outside the range is boxed.
    // Bounds that are not positive and finite, or out of order, lift the limit.
    static void SetAspectRange(float lo, float hi) {
        bool ok = std::isfinite(lo) && std::isfinite(hi) && lo > 0 && hi >= lo;
        minAspect_ = ok ? lo : 0.0f;
        maxAspect_ = ok ? hi : 0.0f;
        Fit();
    }

private:
    static void Fit() {
        int w = windowWidth_, h = windowHeight_;
        if (maxAspect_ > 0) {
            float a = static_cast<float>(w) / static_cast<float>(h);
            if (a > maxAspect_) w = std::max(1, static_cast<int>(std::lround(h * maxAspect_)));
            else if (a < minAspect_) h = std::max(1, static_cast<int>(std::lround(w / minAspect_)));
        }
        if (w != width_ || h != height_) ++version_;
        width_ = w;
        height_ = h;
    }

    static inline int width_ = 540;
    static inline int height_ = 960;
    static inline int windowWidth_ = 540;
    static inline int windowHeight_ = 960;
    static inline float minAspect_ = 0;
    static inline float maxAspect_ = 0;
    static inline float dpi_ = 160;
    static inline uint32_t version_ = 1;
};

}  // namespace eng
