#pragma once
// Field types that name a resource by path; the owning layer loads it.
#include <string>

namespace eng {

// A resource named by path ("Sounds/sfx_hint"); the owning layer loads it.
template <class Tag>
struct AssetPath {
    std::string path;
    AssetPath() = default;
    AssetPath(std::string p) : path(std::move(p)) {}
    AssetPath(const char* p) : path(p) {}
    bool empty() const { return path.empty(); }
    bool operator==(const AssetPath&) const = default;
};
// Each tag names its kind, so tools (the asset lint) can tell what a path should be.
struct SpriteTag { static constexpr const char* kFieldType = "sprite path"; };
struct SoundTag { static constexpr const char* kFieldType = "sound path"; };
struct PrefabTag { static constexpr const char* kFieldType = "prefab path"; };
struct SkeletonTag { static constexpr const char* kFieldType = "skeleton path"; };
struct FontTag { static constexpr const char* kFieldType = "font path"; };
using SpritePath = AssetPath<SpriteTag>;
using SoundPath = AssetPath<SoundTag>;
using PrefabPath = AssetPath<PrefabTag>;
using SkeletonPath = AssetPath<SkeletonTag>;
using FontPath = AssetPath<FontTag>;

}  // namespace eng
