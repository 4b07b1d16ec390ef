#pragma once
// Loads resources by path ("Levels/level_12", "Prefabs/Node", "Sounds/sfx_hint"),
// rooted at eng::AssetRoot, with a cache:
//
//   std::shared_ptr<eng::Prefab> level = eng::Resources::Load<eng::Prefab>("Levels/level_1");
//   if (!level) return;            // missing or damaged: already logged, once
//   eng::Resources::ReleaseUnused(); // between levels
//
// Each layer registers the kinds it reads (see ResourceKind.h):
//
//   eng::Resources::Register<Sprite>("sprite", {".svg"}, {}, [](eng::ResourceLoadContext& c) { ... });
//
// A missing resource logs one line naming the path; a damaged one logs its errors.
// Both are remembered, so asking again every frame stays quiet and cheap.
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "engine/resources/ResourceKind.h"

namespace eng {

class Resources {
public:
    // Adds a kind, or replaces the one registered under the same name.
    static bool RegisterKind(ResourceKind kind);
    template <class T>
    static bool Register(std::string name, std::vector<std::string> extensions, std::vector<std::string> folders,
                         std::function<std::shared_ptr<T>(ResourceLoadContext&)> load,
                         std::function<void(ResourceLoadContext&)> lint = {}) {
        ResourceKind k;
        k.name = std::move(name);
        k.type = typeid(T);
        k.extensions = std::move(extensions);
        k.folders = std::move(folders);
        k.load = [load = std::move(load)](ResourceLoadContext& c) -> std::shared_ptr<void> { return load(c); };
        k.lint = std::move(lint);
        return RegisterKind(std::move(k));
    }
    // A check for files that nothing loads through here (palettes, settings tables).
    static bool AddLintHook(std::string name, std::vector<std::string> extensions, std::vector<std::string> folders,
                            std::function<void(ResourceLoadContext&)> lint);
    // Lets a kind also own files in another folder ("prefab" in "Room/"). The claim may
    // come before the kind registers; it holds for every later registration of that name.
    static void ClaimFolder(const std::string& kindName, std::string folder);

    // nullptr when the path is missing, unsafe or damaged, or no loader reads T.
    // With `errors`, the reasons are also appended there (a reader nesting one
    // resource in another passes them on).
    template <class T> static std::shared_ptr<T> Load(std::string_view path, std::vector<ResourceError>* errors = nullptr) {
        return std::static_pointer_cast<T>(LoadRaw(typeid(T), path, errors));
    }
    static std::shared_ptr<void> LoadRaw(std::type_index type, std::string_view path, std::vector<ResourceError>* errors);
    // True when a file for this path exists (it may still be damaged).
    template <class T> static bool Exists(std::string_view path) { return ExistsRaw(typeid(T), path); }
    static bool ExistsRaw(std::type_index type, std::string_view path);

    // Drops cached resources nobody holds any more, and the memory of failures (so a
    // fixed file loads on the next ask). Returns how many entries went.
    static size_t ReleaseUnused();
    static void Clear();
    static size_t CachedCount();

    // The kind that owns a file, by its path relative to the root ("Prefabs/Node.json"):
    // the longest matching extension among kinds whose folders contain it.
    static std::optional<ResourceKind> KindForFile(const std::string& relativePath);
    static std::optional<ResourceKind> KindFor(std::type_index type);
    static std::vector<ResourceKind> Kinds();
    // Loads or checks one file the way the lint does, bypassing the cache; the
    // problems land in the context.
    static void Check(const ResourceKind& kind, ResourceLoadContext& context);
};

}  // namespace eng
