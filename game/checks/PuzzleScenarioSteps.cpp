// Scenario steps of the puzzle:
//
//   {"start": "level", "level": 3}
//       enters play on level 3 the way the main menu's play button does (back to the
//       menu, which closes any popup; the HUD opens and the controller loads
//       "Levels/level_3"), then runs one frame so the level's
//       first-frame set-up has happened. It is a fresh attempt (countLose 0); progress
//       is not touched: set BiggestPlayLevel with a "settings" step first when the
//       scenario cares.
//   "missing_ok": true   a level that does not load is not a failure of the step
//                        (for scenarios about missing level files)
//   "levels": "../resources/Levels"
//                        a folder (relative to the scenario file) whose level_N.json files
//                        stand in for the shipped "Levels/level_N" while this game runs;
//                        levels it lacks still come from the resources. A start without
//                        it plays the shipped levels only.
#include <filesystem>
#include <memory>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/resources/PrefabReader.h"

#include "engine/scenario/StepContext.h"
#include "engine/scenario/StepRegistry.h"
#include "game/meta/SectionSettings.h"
#include "game/puzzle/GameController.h"
#include "game/puzzle/SpecialLevels.h"
#include "game/widgets/BasePopup.h"
#include "game/screens/UIController.h"
#include "game/checks/RegisterGameChecks.h"

namespace {

using json = nlohmann::json;

constexpr int kMaxLevelNumber = 100000;

bool ReadFlag(eng::StepContext& c, const json& step, const char* key, bool& out) {
    out = false;
    auto it = step.find(key);
    if (it == step.end()) return true;
    if (!it->is_boolean()) return c.Fail(std::string("\"") + key + "\" must be true or false");
    out = it->get<bool>();
    return true;
}

// Test levels from `dir`, for this game only: a later scene's controller gets nothing.
void UseLevelFolder(GameController* gc, const std::filesystem::path& dir) {
    eng::Ref<GameController> owner(gc);
    GameController::levelSource = [owner, dir](const std::string& path) -> std::shared_ptr<eng::Prefab> {
        if (!owner.Get() || owner.Get() != GameController::Instance) return nullptr;
        const std::filesystem::path file = dir / (path.substr(path.rfind('/') + 1) + ".json");
        std::error_code ec;
        if (!std::filesystem::is_regular_file(file, ec)) return nullptr;
        std::vector<eng::ResourceError> errors;
        auto prefab = eng::PrefabReader::ReadFile(file, path, file.string(), errors);
        for (const eng::ResourceError& e : errors) eng::Log::Error("scenario") << e.ToString();
        return prefab;
    };
}

// "" when `dir` has no entry for level `n` or holds a level that reads; else why not.
std::string UnreadableLevel(const std::filesystem::path& dir, int n) {
    const std::filesystem::path file = dir / ("level_" + std::to_string(n) + ".json");
    std::error_code ec;
    const auto status = std::filesystem::symlink_status(file, ec);
    if (status.type() == std::filesystem::file_type::not_found) return "";
    const std::string name = "level " + std::to_string(n) + " (" + file.string() + ")";
    if (!std::filesystem::is_regular_file(file, ec)) return name + " is not a file";
    std::vector<eng::ResourceError> errors;
    const std::string path = "Levels/level_" + std::to_string(n);
    if (eng::PrefabReader::ReadFile(file, path, file.string(), errors) && errors.empty()) return "";
    return name + " does not read as a level" + (errors.empty() ? "" : ": " + errors.front().ToString());
}

bool StartStep(eng::StepContext& c, const json& step) {
    const json& what = step["start"];
    if (what.is_string() && (what.get<std::string>() == "game" || what.get<std::string>() == "menu")) {
        // The start-up path a player sees: the loading bar then the title screen
        // ("game"), or the title screen at once ("menu").
        auto* ui = UIController::Instance;
        if (!ui) return c.Fail("this game scene has no UIController");
        if (what.get<std::string>() == "game") ui->RunStartUp();
        else ui->ShowMain();
        c.Frame();
        return true;
    }
    if (!what.is_string() || what.get<std::string>() != "level")
        return c.Fail("\"start\" knows \"game\", \"menu\" and {\"start\": \"level\", \"level\": 3}");
    auto n = step.find("level");
    if (n == step.end() || !n->is_number_integer() || n->get<long long>() < 1 || n->get<long long>() > kMaxLevelNumber)
        return c.Fail("\"level\" must be a level number from 1 to " + std::to_string(kMaxLevelNumber));
    bool missingOk = false;
    if (!ReadFlag(c, step, "missing_ok", missingOk)) return false;
    GameController* gc = GameController::Instance;
    if (!gc) return c.Fail("this game scene has no GameController (is the main scene registered in this build?)");

    GameController::levelSource = nullptr;
    if (auto l = step.find("levels"); l != step.end()) {
        if (!l->is_string() || l->get<std::string>().empty())
            return c.Fail("\"levels\" must be a folder of level_N.json files, relative to the scenario");
        std::filesystem::path dir = l->get<std::string>();
        if (dir.is_relative()) dir = c.ScenarioDir() / dir;
        std::error_code ec;
        if (!std::filesystem::is_directory(dir, ec)) return c.Fail("\"levels\": no folder " + dir.string());
        // The folder's own file for this level, when it has one, is the level: one that
        // does not read is a failure, never a quiet fall back to the shipped level.
        const std::string why = UnreadableLevel(dir, n->get<int>());
        if (!why.empty()) return c.Fail(why);
        UseLevelFolder(gc, dir);
    }

    const int level = n->get<int>();
    bool special = false;
    if (!ReadFlag(c, step, "special", special)) return false;
    if (special && !SpecialLevels::IsListed(level))
        return c.Fail("\"special\": there is no special level " + std::to_string(level));
    GameController::IsPlaySpecialLevel = false;
    GameController::IsPlayAdsLevel = false;
    GameController::currentLevelID = level;
    SectionSettings::SetCurrentLevel(level);
    gc->countLose = 0;
    const int missingBefore = GameController::missingLevelLoads;
    if (auto* ui = UIController::Instance) {
        // A popup an earlier step left open (a gift, a coming-soon panel) goes with the
        // level it belonged to, so it neither pauses nor covers the new one.
        bool closing = false;
        for (BasePopup* popup : c.scene().FindObjectsOfType<BasePopup>())
            if (popup->IsOpen()) {
                popup->OnClose();
                closing = true;
            }
        if (closing)
            for (int i = eng::StepContext::FramesFor(BasePopup::kCloseDelay + 0.05); i > 0; --i) c.Frame();
        // From the main menu, as the player would: whatever was open closes first.
        ui->ShowMain();
        if (!special) ui->ShowGamePlay();
    } else if (!special) {
        gc->LoadLevel();
    }
    if (special) SpecialLevels::Play(level);
    c.Frame();
    if (!missingOk && (GameController::missingLevelLoads != missingBefore || !gc->currentLevel()))
        return c.Fail("level " + std::to_string(level) + " did not load: Levels/level_" + std::to_string(level) +
                      " is missing or damaged (the log line above says which)");
    return true;
}

}  // namespace

void RegisterPuzzleScenarioSteps() {
    eng::StepRegistry::Add("start", StartStep, {"level", "missing_ok", "levels", "special"});
}
