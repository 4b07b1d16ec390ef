#pragma once
// Where resources live on disk. Resource paths ("Sounds/sfx_hint", "Levels/level_12")
// are relative to this root and carry no extension; loaders add the one they read.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace eng {

class AssetRoot {
public:
    static void Set(const std::filesystem::path& root);
    static const std::filesystem::path& Get();
    // Disk file for a resource path with the given extension (".json", ".svg"), or
    // nothing when it does not exist. Paths that try to climb out of the root ("..",
    // absolute paths) resolve to nothing.
    static std::optional<std::filesystem::path> Resolve(std::string_view resourcePath, std::string_view extension);
    static bool IsSafeResourcePath(std::string_view resourcePath);
};

}  // namespace eng
