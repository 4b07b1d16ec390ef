/*
 * Swaps beat levels in and out under one parent node, so that at most one is live at a time. A
 * load settles the number, removes the old level, instantiates the prefab, runs BeatLevelLayout on
 * it and reports the number to the Bridge. The screens reach the controller through Instance,
 * which Awake sets and OnDestroy clears. The level count is static, so it outlives a single
 * controller.
 */
#include "game/beat/GameController.h"

#include <filesystem>

#include "engine/core/AssetRoot.h"
#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/core/Scene.h"
#include "engine/core/TypeBuilder.h"
#include "engine/resources/Prefab.h"
#include "engine/resources/Resources.h"
#include "game/beat/BeatLevelLayout.h"
#include "game/beat/GamePlay.h"
#include "game/beat/Level.h"
#include "game/beat/ObjectPoolManager.h"
#include "game/meta/Vibration.h"
#include "game/services/Bridge.h"
#include "game/shared/ResourcesCache.h"

namespace VamboMusicBeat {

GLOAM_DEFINE_COMPONENT_AS(GameController, "VamboMusicBeat.GameController")

void GameController::Reflect(eng::TypeBuilder<GameController>& t) {
    t.Field("_parent", &GameController::_parent).Field("PoolManager", &GameController::PoolManager);
}

void GameController::Awake() {
    Instance = this;
    Vibration::Init();
}

void GameController::OnDestroy() {
    if (Instance == this) Instance = nullptr;
}

// -1 means not counted yet, so a count of 0 is cached too. Counting stops at the first gap: with
// Level_1, Level_2 and Level_4 on disk it gives 2. A file system error reads as a missing file
// instead of throwing.
int GameController::TotalLevel() {
    if (totalLevel_ >= 0) return totalLevel_;
    int n = 0;
    std::error_code ec;
    const std::filesystem::path dir = eng::AssetRoot::Get() / "VambaLevels";
    while (std::filesystem::exists(dir / ("Level_" + std::to_string(n + 1) + ".json"), ec)) ++n;
    totalLevel_ = n;
    return n;
}

void GameController::LoadLevel(int id) {
    // A level source needs no files on disk, so its total is at least 1 and level 1 can be asked
    // for.
    const int total = levelSource ? std::max(1, TotalLevel()) : TotalLevel();
    if (id <= 0) id = 1;
    // With 5 levels, 0 becomes 1 and 9 becomes 5. With none, id drops to 0 and the check below
    // ends the load, after the old level has already gone.
    if (id > total) id = total;
    DestroyLevel();
    if (id <= 0) {
        eng::Log::Warn("beat") << "no beat levels in VambaLevels/; nothing to load";
        return;
    }
    const std::string path = "VambaLevels/Level_" + std::to_string(id);
    std::shared_ptr<eng::Prefab> prefab = levelSource ? levelSource(path) : ResourcesCache::Load<eng::Prefab>(path);
    eng::Scene* scene = node()->GetScene();
    if (!prefab || !scene) {
        eng::Log::Warn("beat") << "beat level " << path << " did not load; staying on the list";
        return;
    }
    eng::Node* instance = scene->Instantiate(prefab->Root(), _parent.Get() ? _parent.Get() : node());
    instance->name = "Level_" + std::to_string(id);
    loadedInstance = instance;
    CurrentLevel = instance->GetComponent<Level>();
    CurrentLevelID = id;
    if (Level* level = CurrentLevel.Get()) BeatLevelLayout::Build(*level);
    else eng::Log::Warn("beat") << path << " has no beat level on its root";
    if (Bridge* b = Bridge::Instance()) b->SendEventLoadLevel(CurrentLevelID);
}

void GameController::DestroyLevel() {
    eng::Node* old = loadedInstance.Get();
    if (old) {
        // Loops of the old level stop before it goes.
        if (GamePlay::Instance && GamePlay::Instance->IsReloading()) GamePlay::Instance->StopReload();
        // Destroying waits for the frame's end: until then it is switched off, so only
        // one level ever plays or takes touches.
        old->SetActive(false);
        if (eng::Scene* scene = old->GetScene()) scene->Destroy(old);
    }
    // The old node exists until the frame's end, so the refs are cleared by hand, before unused
    // resources are released.
    loadedInstance = nullptr;
    CurrentLevel = nullptr;
    eng::Resources::ReleaseUnused();
}

}  // namespace VamboMusicBeat
