/*
 * Packs string lists and int lists into the text forms the settings store keeps, and unpacks them.
 * Base64 carries the binary part: the whole of an int list, but only the type byte and entry
 * lengths of a string list, whose entries follow as plain text. Since lengths count UTF-16 units
 * while the text is UTF-8, both encoder and decoder measure with SequenceOf and must agree on it.
 */
#include "game/meta/PrefsListCodec.h"

#include "game/meta/Base64.h"

namespace {

// Bytes of the UTF-8 sequence starting with `lead` and the UTF-16 units it stands for.
// A stray byte counts as one unit, as a replacement character would.
void SequenceOf(unsigned char lead, size_t& bytes, size_t& units) {
    // Sequences of one to three bytes are one UTF-16 unit; four-byte ones lie beyond U+FFFF and
    // need a surrogate pair, hence two.
    units = 1;
    if (lead < 0x80) bytes = 1;
    else if ((lead & 0xE0) == 0xC0) bytes = 2;
    else if ((lead & 0xF0) == 0xE0) bytes = 3;
    else if ((lead & 0xF8) == 0xF0) bytes = 4, units = 2;
    else bytes = 1;
}

// Advances `pos` over `units` UTF-16 units of `text`; false when the text ends first
// or the count stops inside a surrogate pair.
bool Advance(std::string_view text, size_t& pos, size_t units) {
    while (units > 0) {
        if (pos >= text.size()) return false;
        size_t bytes, u;
        SequenceOf(static_cast<unsigned char>(text[pos]), bytes, u);
        if (u > units) return false;
        // A sequence cut off by the end of the text is clipped, so `pos` never passes the end and
        // substr stays in range.
        if (pos + bytes > text.size()) bytes = text.size() - pos;
        pos += bytes;
        units -= u;
    }
    return true;
}

void SetWhy(std::string* why, const char* text) {
    if (why) *why = text;
}

}  // namespace

size_t PrefsListCodec::CharacterCount(std::string_view utf8) {
    size_t count = 0;
    for (size_t pos = 0; pos < utf8.size();) {
        size_t bytes, units;
        SequenceOf(static_cast<unsigned char>(utf8[pos]), bytes, units);
        // This may step past the end on a cut-off sequence; the loop then stops, and the sequence
        // still counts as it does in Advance.
        pos += bytes;
        count += units;
    }
    return count;
}

std::optional<std::string> PrefsListCodec::EncodeStringList(const std::vector<std::string>& entries) {
    std::vector<uint8_t> header;
    header.reserve(entries.size() + 1);
    header.push_back(kStringListType);
    std::string body;
    for (const std::string& e : entries) {
        size_t n = CharacterCount(e);
        // The length must fit one header byte, so a single oversized entry rejects the whole list.
        if (n > kMaxEntryLength) return std::nullopt;
        header.push_back(static_cast<uint8_t>(n));
        body += e;
    }
    // {"ab", "c"} has the header bytes 3, 2, 1 and becomes "AwIB|abc"; an empty list becomes
    // "Aw==|".
    return Base64::Encode(header) + "|" + body;
}

std::optional<std::vector<std::string>> PrefsListCodec::DecodeStringList(std::string_view text, std::string* why) {
    // The shortest header (the type byte alone) is four Base64 characters.
    size_t bar = text.find('|');
    // '|' is not in the Base64 alphabet, so the first one ends the header, and entries may contain
    // '|' themselves.
    if (bar == std::string_view::npos || bar < 4) {
        SetWhy(why, "no header before '|'");
        return std::nullopt;
    }
    auto header = Base64::Decode(text.substr(0, bar));
    if (!header || header->empty()) {
        SetWhy(why, "the header is not Base64");
        return std::nullopt;
    }
    if ((*header)[0] != kStringListType) {
        SetWhy(why, "the header's type byte is not a string list");
        return std::nullopt;
    }
    std::string_view body = text.substr(bar + 1);
    std::vector<std::string> out;
    out.reserve(header->size() - 1);
    size_t pos = 0;
    for (size_t i = 1; i < header->size(); ++i) {
        // Entries have no separators: each starts where the one before it stopped, and a zero
        // length gives an empty string.
        size_t start = pos;
        if (!Advance(body, pos, (*header)[i])) {
            SetWhy(why, "the entry lengths run past the end of the text");
            return std::nullopt;
        }
        out.emplace_back(body.substr(start, pos - start));
    }
    return out;
}

std::string PrefsListCodec::EncodeIntList(const std::vector<int>& entries) {
    std::vector<uint8_t> bytes;
    bytes.reserve(1 + entries.size() * 4);
    bytes.push_back(kIntListType);
    for (int v : entries) {
        uint32_t u = static_cast<uint32_t>(v);
        // Lowest byte first, whatever the machine's own byte order: 258 is stored as 2, 1, 0, 0
        // and -1 as four bytes of 255.
        for (int k = 0; k < 4; ++k) bytes.push_back(static_cast<uint8_t>(u >> (8 * k)));
    }
    return Base64::Encode(bytes);
}

std::optional<std::vector<int>> PrefsListCodec::DecodeIntList(std::string_view text, std::string* why) {
    auto bytes = Base64::Decode(text);
    if (!bytes) {
        SetWhy(why, "not Base64");
        return std::nullopt;
    }
    // The emptiness test comes first because size() - 1 would wrap on zero bytes, and the type
    // byte is read next. A type byte alone is a valid empty list.
    if (bytes->empty() || (bytes->size() - 1) % 4 != 0) {
        SetWhy(why, "the byte count is not a type byte plus whole 4-byte entries");
        return std::nullopt;
    }
    if ((*bytes)[0] != kIntListType) {
        SetWhy(why, "the type byte is not an int list");
        return std::nullopt;
    }
    std::vector<int> out;
    out.reserve((bytes->size() - 1) / 4);
    for (size_t i = 1; i + 3 < bytes->size(); i += 4) {
        uint32_t u = uint32_t((*bytes)[i]) | (uint32_t((*bytes)[i + 1]) << 8) | (uint32_t((*bytes)[i + 2]) << 16) |
                     (uint32_t((*bytes)[i + 3]) << 24);
        out.push_back(static_cast<int>(u));
    }
    return out;
}
