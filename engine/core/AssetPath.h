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
struct SpriteTag {};
struct SoundTag {};
struct PrefabTag {};
struct SkeletonTag {};
struct FontTag {};
using SpritePath = AssetPath<SpriteTag>;
using SoundPath = AssetPath<SoundTag>;
using PrefabPath = AssetPath<PrefabTag>;
using SkeletonPath = AssetPath<SkeletonTag>;
using FontPath = AssetPath<FontTag>;

}  // namespace eng
