#pragma once
// The two list forms of the settings store. Saved games depend on them byte for byte:
//
//   string list: Base64(3, len0, len1, ...) + "|" + entry0 + entry1 + ...
//                lengths count UTF-16 code units ("characters"), 0..255 each
//   int list:    Base64(1, then every entry as 4-byte little-endian signed)
//
// Decoding returns nullopt for text that cannot be one of these forms; the caller logs
// and reads an empty list.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class PrefsListCodec {
public:
    static constexpr uint8_t kStringListType = 3;
    static constexpr uint8_t kIntListType = 1;
    static constexpr size_t kMaxEntryLength = 255;

    // nullopt when an entry is longer than 255 characters: such a list is not written.
    static std::optional<std::string> EncodeStringList(const std::vector<std::string>& entries);
    static std::optional<std::vector<std::string>> DecodeStringList(std::string_view text, std::string* why = nullptr);

    static std::string EncodeIntList(const std::vector<int>& entries);
    static std::optional<std::vector<int>> DecodeIntList(std::string_view text, std::string* why = nullptr);

    // Length of UTF-8 text in UTF-16 code units, the unit the string-list header counts.
    static size_t CharacterCount(std::string_view utf8);
};
