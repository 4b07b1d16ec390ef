/*
 * Parses a colour from JSON, either hex text or a list of numbers. The output is assigned only
 * once the whole value has been read, so a failed parse leaves the caller's colour as it was.
 */
#include "engine/core/FieldTraits.h"

#include <cctype>

namespace eng {

namespace {
int Hex(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
}
}  // namespace

// Colours are "#rrggbb", "#rrggbbaa" or [r, g, b(, a)] in 0..1.
bool ParseColor(const json& j, Color& out, std::string& err) {
    if (j.is_string()) {
        std::string s = j.get<std::string>();
        if (!s.empty() && s[0] == '#' && (s.size() == 7 || s.size() == 9)) {
            int bytes[4] = {0, 0, 0, 255};
            // Each step reads two digits after the '#'. In "#ff8000", i = 0, 2, 4 gives 255, 128,
            // 0, and the fourth byte keeps its preset 255, which is opaque.
            for (size_t i = 0; i + 1 < s.size(); i += 2) {
                int hi = Hex(s[i + 1]), lo = Hex(s[i + 2]);
                if (hi < 0 || lo < 0) {
                    err = "bad colour '" + s + "'";
                    return false;
                }
                bytes[i / 2] = hi * 16 + lo;
            }
            out = Color::FromBytes(bytes[0], bytes[1], bytes[2], bytes[3]);
            return true;
        }
        err = "bad colour '" + s + "' (expected #rrggbb or #rrggbbaa)";
        return false;
    }
    if (j.is_array() && (j.size() == 3 || j.size() == 4)) {
        // A list of three leaves alpha at 1.
        float c[4] = {1, 1, 1, 1};
        for (size_t i = 0; i < j.size(); ++i)
            if (!ReadFloat(j[i], c[i])) {
                err = "expected [r, g, b, a] numbers";
                return false;
            }
        out = {c[0], c[1], c[2], c[3]};
        return true;
    }
    err = "expected a colour (#rrggbb or [r, g, b, a])";
    return false;
}

}  // namespace eng
