// The wrong-path side files of the levels (Levels/Checks/level_N.json) are not node
// trees: each lists the tempting lines of its level and the loss each must end in.
//   {"wrongPaths": [{"name": "...", "steps": [scenario steps], "expect": "trap",
//                    "trap": "Lazer"}]}
// The asset check reads them for their shape, so a typo shows before a level check.
#include <optional>
#include <set>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/core/EnumNames.h"
#include "engine/core/JsonFile.h"
#include "engine/resources/Resources.h"
#include "game/checks/RegisterGameChecks.h"
#include "game/objects/TrapType.h"

namespace {

using json = nlohmann::json;

const std::set<std::string> kOutcomes = {"trap", "overstretch", "item-loss", "star-loss", "drop-loss"};

void LintWrongPaths(eng::ResourceLoadContext& c) {
    std::string why;
    std::optional<json> doc = eng::JsonFile::Read(c.file, why);
    if (!doc) return c.Error("", "", why);
    if (!doc->is_object() || !doc->contains("wrongPaths") || !(*doc)["wrongPaths"].is_array())
        return c.Error("", "wrongPaths", "expected {\"wrongPaths\": [...]}");
    for (auto& [key, v] : doc->items())
        if (key != "wrongPaths") c.Error("", key, "unknown key");
    int i = 0;
    for (const json& w : (*doc)["wrongPaths"]) {
        const std::string at = "wrongPaths[" + std::to_string(i++) + "]";
        if (!w.is_object()) {
            c.Error(at, "", "expected an object");
            continue;
        }
        for (auto& [key, v] : w.items())
            if (key != "name" && key != "steps" && key != "expect" && key != "trap") c.Error(at, key, "unknown key");
        if (!w.contains("name") || !w["name"].is_string() || w["name"].get<std::string>().empty())
            c.Error(at, "name", "needs a name");
        if (!w.contains("steps") || !w["steps"].is_array() || w["steps"].empty())
            c.Error(at, "steps", "needs a non-empty list of scenario steps");
        const std::string expect = w.value("expect", std::string());
        if (!kOutcomes.count(expect))
            c.Error(at, "expect", "\"" + expect + "\" is none of trap, overstretch, item-loss, star-loss, drop-loss");
        if (w.contains("trap")) {
            const std::string trap = w["trap"].is_string() ? w["trap"].get<std::string>() : std::string();
            if (expect != "trap") c.Error(at, "trap", "only with \"expect\": \"trap\"");
            int value = 0;
            if (!eng::EnumNames<TrapType>::FromName(trap, value)) c.Error(at, "trap", "\"" + trap + "\" is no trap type");
        }
    }
}

}  // namespace

void RegisterWrongPathLint() {
    eng::Resources::AddLintHook("level wrong paths", {".json"}, {"Levels/Checks"}, LintWrongPaths);
}
