/*
 * Holds one list of layer names for the whole process, whose order is the draw order, and turns a
 * name into its position there. Lookups go through Names(), which fills the list on first use and
 * again after the asset root has changed, unless Set() has put its own list in place. Both ways of
 * filling it make sure "Default" is present, because empty and unknown names fall back to that
 * layer.
 */
#include "engine/render/SortingLayers.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "engine/core/JsonFile.h"
#include "engine/core/AssetRoot.h"
#include "engine/core/Log.h"

namespace eng {

namespace {

struct Table {
    std::vector<std::string> names;
    std::filesystem::path root;
    bool loaded = false;
    bool overridden = false;
};

Table& T() {
    static Table t;
    return t;
}

std::vector<std::string> LoadTable() {
    auto file = AssetRoot::Resolve("Settings/sorting_layers", ".json");
    if (!file) return SortingLayers::BuiltIn();
    std::string unreadable;  // a file that does not parse reads as null and is reported below
    nlohmann::json j = JsonFile::Read(*file, unreadable).value_or(nlohmann::json());
    std::vector<std::string> names;
    if (j.is_array()) {
        for (auto& v : j)
            if (v.is_string() && !v.get<std::string>().empty()) names.push_back(v.get<std::string>());
    }
    // The loop skips bad entries, so a size mismatch means at least one was found. The whole list
    // is then refused, as dropping one name would shift the positions after it.
    if (names.empty() || names.size() != j.size()) {
        Log::Warn("render") << file->string() << " is not a list of layer names; using the built-in sorting layers";
        return SortingLayers::BuiltIn();
    }
    // A list without the fallback layer gets it at the back: "Sky", "Hud" becomes "Default",
    // "Sky", "Hud".
    if (std::find(names.begin(), names.end(), "Default") == names.end()) names.insert(names.begin(), "Default");
    return names;
}

}  // namespace

const std::vector<std::string>& SortingLayers::BuiltIn() {
    static const std::vector<std::string> names = {"Background", "Default", "Level", "Character", "Foreground",
                                                   "Effects"};
    return names;
}

const std::vector<std::string>& SortingLayers::Names() {
    Table& t = T();
    // A reload assigns into the same vector, so positions taken under an earlier root may no
    // longer match.
    if (!t.overridden && (!t.loaded || t.root != AssetRoot::Get())) {
        t.names = LoadTable();
        t.root = AssetRoot::Get();
        t.loaded = true;
    }
    return t.names;
}

int SortingLayers::DefaultIndex() {
    const auto& n = Names();
    auto it = std::find(n.begin(), n.end(), "Default");
    return it == n.end() ? 0 : static_cast<int>(it - n.begin());
}

int SortingLayers::IndexOf(const std::string& name) {
    const auto& n = Names();
    if (name.empty()) return DefaultIndex();
    auto it = std::find(n.begin(), n.end(), name);
    if (it != n.end()) return static_cast<int>(it - n.begin());
    Log::Once(LogLevel::Warn, "render", "unknown sorting layer '" + name + "'; drawn in 'Default'");
    return DefaultIndex();
}

void SortingLayers::Set(std::vector<std::string> names) {
    Table& t = T();
    t.overridden = !names.empty();
    // With an empty list this makes the next Names() call load again; until then the old names
    // stay stored.
    t.loaded = false;
    if (t.overridden) {
        if (std::find(names.begin(), names.end(), "Default") == names.end()) names.insert(names.begin(), "Default");
        t.names = std::move(names);
    }
}

}  // namespace eng
