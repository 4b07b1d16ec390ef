#pragma once
// Plain text to a picture with SDL_ttf, for labels drawn in the world (the art
// sheet, debug captions). The UI toolkit's Text builds on the same fonts.
#include <functional>
#include <string>

#include "engine/render/RgbaImage.h"

namespace eng {

class TextRasterizer {
public:
    // White text (tint it when drawing) on transparent; empty when no font opens.
    // `fontFile` empty: the default font.
    static RgbaImage Render(const std::string& utf8, int pixelSize, const std::string& fontFile = {});
    // Width and height the text would take, without drawing it.
    static bool Measure(const std::string& utf8, int pixelSize, int& w, int& h, const std::string& fontFile = {});
    // The first of the fonts we look for that exists on this machine, or empty.
    static const std::string& DefaultFontFile();
    static void Shutdown();
    // Runs before the font renderer stops, so other font caches can close their fonts first.
    static void OnShutdown(std::function<void()> hook);
};

}  // namespace eng
