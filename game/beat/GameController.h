#pragma once
// The beat mode's controller: loads beat levels by number ("VambaLevels/Level_" + N)
// under its parent, one at a time, and keeps the mode's state.
#include <functional>
#include <memory>
#include <string>

#include "engine/core/Reflect.h"
#include "game/beat/GameState.h"

namespace eng {
class Prefab;
}

namespace VamboMusicBeat {

class Level;
class ObjectPoolManager;

class GameController : public eng::Component {
    GLOAM_COMPONENT(GameController)
public:
    static inline GameController* Instance = nullptr;
    // Where levels come from (tests put a fixture here); unset: the resources.
    static inline std::function<std::shared_ptr<eng::Prefab>(const std::string& path)> levelSource;

    eng::Ref<eng::Node> _parent;
    eng::Ref<ObjectPoolManager> PoolManager;
    eng::Ref<eng::Node> loadedInstance;
    eng::Ref<Level> CurrentLevel;
    int CurrentLevelID = 0;

    static void Reflect(eng::TypeBuilder<GameController>& t);

    void ChangeState(GameState state) { _gameState = state; }
    bool IsState(GameState state) const { return _gameState == state; }
    GameState State() const { return _gameState; }

    // Numbers below 1 load level 1, numbers past the last authored level load the last.
    void LoadLevel(int id);
    void DestroyLevel();
    void ReloadLevel() { LoadLevel(CurrentLevelID); }
    void NextLevel() { LoadLevel(CurrentLevelID); }

    // How many beat levels ship: Level_1, Level_2, ... up to the first one missing.
    static int TotalLevel();
    static void ForgetTotalLevel() { totalLevel_ = -1; }

    void Awake() override;
    void OnDestroy() override;

private:
    GameState _gameState = GameState::UI;
    static inline int totalLevel_ = -1;
};

}  // namespace VamboMusicBeat
