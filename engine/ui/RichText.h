#pragma once
// The rich-text tags our labels use: <color=#rrggbb> (or #rrggbbaa), <b>, <size=N>,
// each closed by its </...>. Anything that is not one of these well-formed tags is
// shown as typed, so a stray "<" in a title never swallows the rest of it.
#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace eng {

struct TextRun {
    std::string text;  // UTF-8
    Color color;
    bool bold = false;
    int size = 0;  // canvas units
    bool operator==(const TextRun&) const = default;
};

class RichText {
public:
    static std::vector<TextRun> Parse(const std::string& text, Color color, int size, bool bold, bool rich);
    // "#rrggbb" / "#rrggbbaa"; false for anything else.
    static bool ParseHexColor(const std::string& s, Color& out);
};

}  // namespace eng
