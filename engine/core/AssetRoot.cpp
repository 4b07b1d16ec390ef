/*
 * Keeps one process-wide root folder and turns resource paths into existing files below it.
 * Resolve checks the path's text first and touches the disk only when that passes.
 */
#include "engine/core/AssetRoot.h"

#include <system_error>

namespace eng {

namespace {
std::filesystem::path& RootRef() {
    // Built on first use, so other static initialisers may already ask for the root.
    static std::filesystem::path root = "assets";
    return root;
}
}  // namespace

void AssetRoot::Set(const std::filesystem::path& root) { RootRef() = root; }
const std::filesystem::path& AssetRoot::Get() { return RootRef(); }

bool AssetRoot::IsSafeResourcePath(std::string_view p) {
    if (p.empty() || p.front() == '/' || p.front() == '\\') return false;
    if (p.find('\0') != std::string_view::npos || p.find('\\') != std::string_view::npos) return false;
    size_t start = 0;
    // The <= also visits the part after a final slash, which is empty and passes; "a/.." fails on
    // its second part.
    while (start <= p.size()) {
        size_t end = p.find('/', start);
        if (end == std::string_view::npos) end = p.size();
        std::string_view part = p.substr(start, end - start);
        if (part == ".." || part == ".") return false;
        start = end + 1;
    }
    return true;
}

std::optional<std::filesystem::path> AssetRoot::Resolve(std::string_view resourcePath, std::string_view extension) {
    if (!IsSafeResourcePath(resourcePath)) return std::nullopt;
    std::filesystem::path file = RootRef() / (std::string(resourcePath) + std::string(extension));
    // With an error code, a failed lookup counts as a missing file instead of throwing.
    std::error_code ec;
    if (std::filesystem::is_regular_file(file, ec)) return file;
    return std::nullopt;
}

}  // namespace eng
