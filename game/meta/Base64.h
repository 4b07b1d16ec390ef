#pragma once
// Standard Base64 (RFC 4648 alphabet, '=' padding), as the settings store's list forms
// use it. Decoding is strict about the alphabet and the padding but, like the reader
// that wrote our older saves, lets ASCII whitespace through.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class Base64 {
public:
    static std::string Encode(const std::vector<uint8_t>& bytes);
    // nullopt when the text is not valid Base64.
    static std::optional<std::vector<uint8_t>> Decode(std::string_view text);
};
