/*
 * Maps layer names to numbers, starting from built-in names that Settings/layers.json can add to
 * or override. The table is loaded on first use and again when the resource root changes. Lookups
 * lock gMutex and then go through Table, which does the loading. The lint hook shares the file
 * reader but fills a table of its own, so checking leaves the live one alone.
 */
#include "engine/resources/LayerTable.h"

#include <nlohmann/json.hpp>

#include <fstream>
#include <mutex>

#include "engine/core/JsonFile.h"
#include "engine/core/AssetRoot.h"
#include "engine/core/Log.h"
#include "engine/resources/Resources.h"

namespace eng {

namespace {
std::mutex gMutex;
std::map<std::string, int> gTable;
bool gLoaded = false;
std::string gRoot;

std::map<std::string, int> BuiltIn() { return {{"Default", 0}, {"UI", 5}, {"DontDraw", 8}}; }

// Reads the table file into `table`; problems go to `report` (the lint) or the log.
void ReadTable(const std::filesystem::path& file, std::map<std::string, int>& table, ResourceLoadContext* report) {
    auto problem = [&](const std::string& field, const std::string& what) {
        if (report) report->Error("", field, what);
        else Log::Error("resources") << "Settings/layers.json: " << (field.empty() ? "" : field + ": ") << what;
    };
    std::string unreadable;  // a file that does not parse reads as null and is reported below
    nlohmann::json j = JsonFile::Read(file, unreadable).value_or(nlohmann::json());
    if (!j.is_object()) {
        problem("", "not a JSON object of name: number; the built-in layer names apply");
        return;
    }
    for (auto& [name, value] : j.items()) {
        // A bad entry costs only itself: "UI": 1.5 is reported and UI stays 5, while "UI": 7
        // replaces it.
        if (!value.is_number_integer() || value.get<int>() < 0 || value.get<int>() > LayerTable::kMaxLayer) {
            problem(name, "expected a layer number 0.." + std::to_string(LayerTable::kMaxLayer) + "; ignored");
            continue;
        }
        table[name] = value.get<int>();
    }
}

// Call with gMutex held. Without a settings file the built-in names stand alone.
void LoadLocked() {
    gTable = BuiltIn();
    gLoaded = true;
    gRoot = AssetRoot::Get().string();
    if (auto file = AssetRoot::Resolve("Settings/layers", ".json")) ReadTable(*file, gTable, nullptr);
}

}  // namespace

void RegisterLayerTableLint() {
    Resources::AddLintHook("layer table", {"layers.json"}, {"Settings"}, [](ResourceLoadContext& c) {
        std::map<std::string, int> table;
        ReadTable(c.file, table, &c);
    });
}

// Takes no lock itself: the lookups below already hold gMutex, and locking a std::mutex twice on
// one thread is undefined.
const std::map<std::string, int>& LayerTable::Table() {
    // Follows the resource root, so tests that point it elsewhere see their own table.
    if (!gLoaded || gRoot != AssetRoot::Get().string()) LoadLocked();
    return gTable;
}

std::optional<int> LayerTable::Find(const std::string& name) {
    std::lock_guard lock(gMutex);
    auto& t = Table();
    auto it = t.find(name);
    if (it == t.end()) return std::nullopt;
    return it->second;
}

std::string LayerTable::NameOf(int layer) {
    std::lock_guard lock(gMutex);
    // The map is sorted by name, so if two names share a number the alphabetically first wins:
    // with "Hud" also 5, layer 5 is "Hud", not "UI".
    for (auto& [n, v] : Table())
        if (v == layer) return n;
    return "";
}

std::string LayerTable::KnownNames() {
    std::lock_guard lock(gMutex);
    std::string s;
    for (auto& [n, v] : Table()) s += (s.empty() ? "" : ", ") + n;
    return s;
}

// Needed after the file is edited in place, because Table notices only a changed root.
void LayerTable::Reload() {
    std::lock_guard lock(gMutex);
    LoadLocked();
}

}  // namespace eng
