#pragma once
// Lays UI text out in pixels and draws it into a picture: rich-text runs, the
// fallback font for glyphs the main font lacks, word wrapping (Chinese text breaks
// between any two characters), horizontal alignment of the lines, and an outline.
#include <string>
#include <vector>

#include "engine/render/RgbaImage.h"
#include "engine/ui/RichText.h"

namespace eng {

struct TextStyle {
    std::string fontFile;       // empty: the display font
    std::string fallbackFile;   // empty: the fallback font
    float pixelsPerUnit = 1;    // run sizes (canvas units) to pixels
    float wrapWidth = 0;        // pixels; 0: no wrapping
    float lineSpacing = 1;
    float align = 0;            // 0 left, 0.5 centre, 1 right
    Color outlineColor = Color::Black();
    int outlinePixels = 0;
};

class TextLayout {
public:
    struct Piece {
        std::string text;
        std::string font;
        int pixelSize = 0;
        bool bold = false;
        Color color;
        float x = 0;
    };
    struct Line {
        std::vector<Piece> pieces;
        float width = 0, ascent = 0, height = 0, y = 0;  // y: top of the line
    };
    std::vector<Line> lines;
    // Of the block, pixels (outline not included): the widest line as drawn, and the
    // line skips or the lowest ink, whichever reaches further down.
    float width = 0, height = 0;
    // A word wider than the wrap width was cut between two of its letters.
    bool brokeWord = false;

    static TextLayout Build(const std::vector<TextRun>& runs, const TextStyle& style);
    // The block drawn on transparent, padded by the outline on every side.
    RgbaImage Render(const TextStyle& style) const;
    static std::vector<uint32_t> DecodeUtf8(const std::string& s);
    static void AppendUtf8(std::string& out, uint32_t cp);
    // Scripts written without spaces: every character is a place to break.
    static bool BreaksAnywhere(uint32_t cp);
};

}  // namespace eng
