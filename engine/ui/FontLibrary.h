#pragma once
// The fonts UI text uses. Fonts/fonts.json under the resource root names each font
// ("Display", "Body", "Fallback") as a list of candidate files, the first existing
// one winning, so the game runs on whatever Debian font packages are installed. A
// Text's font path "Fonts/Display" picks the entry; a .ttf/.otf file under the
// resource root works too. Glyphs the chosen font lacks (Chinese room titles in a
// Latin display font) come from the fallback font.
#include <cstdint>
#include <string>

typedef struct _TTF_Font TTF_Font;

namespace eng {

class FontLibrary {
public:
    // The file for a font path; the display font for an empty or unknown one (an
    // unknown one is logged once).
    static std::string Resolve(const std::string& fontPath);
    static std::string DisplayFile();
    static std::string FallbackFile();
    // An open font at a pixel size, or nullptr (logged once) when it cannot be opened;
    // from the font cache world labels share.
    static TTF_Font* Open(const std::string& file, int pixelSize);
    // Changes whenever the table is read again, so what was resolved before may differ.
    static uint64_t Generation();
    // Drops the table and closes every open font (resource root changed, tests).
    static void Reset();
};

}  // namespace eng
