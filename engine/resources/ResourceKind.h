#pragma once
// A kind of resource the loader knows: which files hold it and how to read them.
// Layers register their own kinds (sprites, sounds, skeletons, prefabs) with
// eng::Resources, so the loader itself knows no file format.
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

#include "engine/resources/ResourceError.h"

namespace eng {

// What a loader or a lint hook is handed: the file and a place for its problems.
struct ResourceLoadContext {
    std::string resourcePath;     // "Prefabs/Node" (for lint: the file's path without its extension)
    std::filesystem::path file;   // the file on disk
    std::string fileLabel;        // the file relative to the resource root, for messages
    std::vector<ResourceError> errors;

    void Error(std::string nodePath, std::string field, std::string what) {
        errors.push_back({fileLabel, std::move(nodePath), std::move(field), std::move(what)});
    }
};

struct ResourceKind {
    std::string name;                    // "prefab", "sprite" ... (unique)
    std::type_index type = typeid(void); // what Load<T> asks for; void for lint-only kinds
    // Tried in order when a resource path is resolved (".wav" before ".sfx.json").
    std::vector<std::string> extensions;
    // Folders under the root whose files are of this kind (empty: anywhere). Only
    // the lint needs this, to tell which loader a plain ".json" file belongs to.
    std::vector<std::string> folders;
    // Returns the loaded object, or nullptr with errors in the context. An object
    // returned together with errors is dropped: a damaged file never half-loads.
    std::function<std::shared_ptr<void>(ResourceLoadContext&)> load;
    // Optional: checks a file for the asset lint. Without it the lint runs `load`.
    std::function<void(ResourceLoadContext&)> lint;
};

}  // namespace eng
