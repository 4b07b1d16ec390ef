/*
 * Splits reference text into a node id and an optional component type, checking each part on the
 * way. Parse fills its output only after every check has passed, so a failed parse leaves it
 * untouched and puts the reason in err.
 */
#include "engine/resources/RefAddress.h"

#include <cctype>

namespace eng {

bool RefAddress::IsValidId(std::string_view id) {
    if (id.empty()) return false;
    // The cast matters: isalnum is undefined for the negative values a plain char can have.
    for (char c : id)
        if (!std::isalnum(static_cast<unsigned char>(c)) && c != '_' && c != '-' && c != '.') return false;
    return true;
}

bool RefAddress::Parse(std::string_view text, RefAddress& out, std::string& err) {
    auto bad = [&](const std::string& why) {
        err = "bad reference '" + std::string(text) + "': " + why;
        return false;
    };
    if (text.empty() || text[0] != '#') return bad("it must start with '#' (\"#id\" or \"#id/Component\")");
    std::string_view rest = text.substr(1);
    size_t slash = rest.find('/');
    std::string_view idPart = rest.substr(0, slash);
    std::string_view typePart = slash == std::string_view::npos ? std::string_view() : rest.substr(slash + 1);
    if (slash != std::string_view::npos && typePart.empty()) return bad("no component type after '/'");
    if (typePart.find('/') != std::string_view::npos) return bad("only one '/Component' part is allowed");
    size_t start = 0;
    // Checks each level by itself: "n1:marker" tests "n1", then "marker". "n1:" leaves an empty
    // last piece and fails.
    while (true) {
        size_t colon = idPart.find(':', start);
        std::string_view piece = idPart.substr(start, colon == std::string_view::npos ? std::string_view::npos : colon - start);
        if (!IsValidId(piece)) return bad("'" + std::string(piece) + "' is not an id");
        if (colon == std::string_view::npos) break;
        start = colon + 1;
    }
    out.id = std::string(idPart);
    out.type = std::string(typePart);
    return true;
}

}  // namespace eng
