#pragma once
// Plain text to a picture with SDL_ttf, for labels drawn in the world (the art
// sheet, debug captions). The UI toolkit's Text builds on the same fonts.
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
    // Closes every font (the cache UI text shares too) and stops the font renderer.
    static void Shutdown();
};

}  // namespace eng
