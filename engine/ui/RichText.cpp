/*
 * Splits label text into runs of equal style in one pass over the bytes. Plain bytes gather in a
 * buffer; an accepted tag first flushes that buffer under the old style, then pushes or pops the
 * stack for its kind. Separate stacks let tags of different kinds close in any order.
 */
#include "engine/ui/RichText.h"

#include <cctype>
#include <cstdlib>

namespace eng {

bool RichText::ParseHexColor(const std::string& s, Color& out) {
    // The length test comes first, so an empty string never reaches s[0]. On failure out is left
    // as it was.
    if ((s.size() != 7 && s.size() != 9) || s[0] != '#') return false;
    for (size_t i = 1; i < s.size(); ++i)
        if (!std::isxdigit(static_cast<unsigned char>(s[i]))) return false;
    auto byte = [&](size_t at) { return static_cast<int>(std::strtol(s.substr(at, 2).c_str(), nullptr, 16)); };
    out = Color::FromBytes(byte(1), byte(3), byte(5), s.size() == 9 ? byte(7) : 255);
    return true;
}

std::vector<TextRun> RichText::Parse(const std::string& text, Color color, int size, bool bold, bool rich) {
    std::vector<TextRun> runs;
    struct Style {
        Color color;
        bool bold;
        int size;
    };
    // The bottom entry of each stack is the caller's style and is never popped, so back() is valid
    // throughout. Only the color of these entries is read.
    std::vector<Style> colors{{color, bold, size}};  // each stack keeps its own tag kind
    std::vector<bool> bolds{bold};
    std::vector<int> sizes{size};
    std::string cur;
    auto flush = [&] {
        if (cur.empty()) return;
        TextRun r{cur, colors.back().color, bolds.back(), sizes.back()};
        // Joins text whose style did not really change: "a<b></b>b" gives the single run "ab".
        if (!runs.empty() && runs.back().color == r.color && runs.back().bold == r.bold && runs.back().size == r.size)
            runs.back().text += cur;
        else
            runs.push_back(r);
        cur.clear();
    };
    size_t i = 0;
    while (i < text.size()) {
        if (rich && text[i] == '<') {
            size_t close = text.find('>', i);
            if (close != std::string::npos) {
                std::string tag = text.substr(i + 1, close - i - 1);
                bool handled = true;
                if (tag.rfind("color=", 0) == 0) {
                    Color c;
                    if (ParseHexColor(tag.substr(6), c)) {
                        flush();
                        colors.push_back({c, false, 0});
                    } else handled = false;
                } else if (tag == "/color" && colors.size() > 1) {
                    flush();
                    colors.pop_back();
                } else if (tag == "b") {
                    flush();
                    bolds.push_back(true);
                } else if (tag == "/b" && bolds.size() > 1) {
                    flush();
                    bolds.pop_back();
                } else if (tag.rfind("size=", 0) == 0) {
                    char* end = nullptr;
                    long n = std::strtol(tag.c_str() + 5, &end, 10);
                    // The whole value must be a number from 1 to 1000. "size=12px" stops at the p
                    // and is shown as typed.
                    if (end && *end == '\0' && tag.size() > 5 && n > 0 && n <= 1000) {
                        flush();
                        sizes.push_back(static_cast<int>(n));
                    } else handled = false;
                } else if (tag == "/size" && sizes.size() > 1) {
                    flush();
                    sizes.pop_back();
                } else {
                    handled = false;
                }
                if (handled) {
                    i = close + 1;
                    continue;
                }
            }
        }
        // Only one byte is taken after a rejected tag, so a good tag further on is still found: in
        // "a < b <b>c" the first "<" is plain text and "<b>" still works.
        cur += text[i++];
    }
    flush();
    return runs;
}

}  // namespace eng
