#pragma once
// What a label says: a string-table key with its arguments (the text follows the
// language), or plain text shown as it is (a number, a price, a name the player gave).
// Screen builders take Words, so a screen names its texts by key: Tr("play"),
// Tr("level_n", {"3"}); a bare string stays plain.
#include <cctype>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/ui/StringTable.h"
#include "engine/ui/Text.h"

namespace eng {

struct Words {
    std::string key;
    std::vector<std::string> args;
    std::string plain;

    Words() = default;
    Words(const char* text) : plain(text) {}        // NOLINT: a bare literal is plain text
    Words(std::string text) : plain(std::move(text)) {}  // NOLINT

    bool empty() const { return key.empty() && plain.empty(); }
    // The text in the current language.
    std::string Read() const { return key.empty() ? plain : StringTable::Format(key, args); }
    void ApplyTo(Text& label) const {
        if (key.empty())
            label.SetText(plain);
        else
            label.SetKey(key, args);
    }
};

// The key a text from data is found under: its English words in lower case, joined
// by "_", apostrophes dropped ("ON FOOT" -> "on_foot", "SnowMountain" -> "snow_mountain",
// "Don't wake Dad" -> "dont_wake_dad").
inline std::string KeyNamed(std::string_view english) {
    std::string key;
    bool gap = false;
    char last = 0;
    for (char c : english) {
        if (c == '\'') continue;
        const bool alnum = std::isalnum(static_cast<unsigned char>(c)) != 0;
        const bool upperAfterLower = std::isupper(static_cast<unsigned char>(c)) && std::islower(static_cast<unsigned char>(last));
        if (alnum) {
            if ((gap || upperAfterLower) && !key.empty()) key += '_';
            key += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        }
        gap = !alnum;
        last = c;
    }
    return key;
}

inline Words Tr(std::string key, std::vector<std::string> args = {}) {
    Words w;
    w.key = std::move(key);
    w.args = std::move(args);
    return w;
}

}  // namespace eng
