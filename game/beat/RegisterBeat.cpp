// The beat mode's part of the program: its component types and its level folder.
#include "engine/core/TypeInfo.h"
#include "engine/resources/Resources.h"
#include "game/RegisterGame.h"
#include "game/beat/AlertShowAdsPopup.h"
#include "game/beat/BeatAutoPlay.h"
#include "game/beat/BeatItemGameplay.h"
#include "game/beat/BeatItemView.h"
#include "game/beat/GameController.h"
#include "game/beat/GamePlay.h"
#include "game/beat/InputManager.h"
#include "game/beat/Level.h"
#include "game/beat/LevelCellView.h"
#include "game/beat/ListLevel.h"
#include "game/beat/ObjectPoolDespawn.h"
#include "game/beat/ObjectPoolManager.h"

void RegisterBeat() {
    using namespace VamboMusicBeat;
    // The names below resolve to the VamboMusicBeat classes through the using directive. The
    // program also has GameController, GamePlay and Level outside that namespace, so including
    // their headers here would make these lines ambiguous. The list is written by hand: a new beat
    // component needs its own Add line and its header included above.
    eng::TypeRegistry::Add<BeatItemView>();
    eng::TypeRegistry::Add<BeatItemGameplay>();
    eng::TypeRegistry::Add<Level>();
    eng::TypeRegistry::Add<InputManager>();
    eng::TypeRegistry::Add<GameController>();
    eng::TypeRegistry::Add<GamePlay>();
    eng::TypeRegistry::Add<ListLevel>();
    eng::TypeRegistry::Add<LevelCellView>();
    eng::TypeRegistry::Add<AlertShowAdsPopup>();
    eng::TypeRegistry::Add<ObjectPoolManager>();
    eng::TypeRegistry::Add<ObjectPoolDespawn>();
    eng::TypeRegistry::Add<BeatAutoPlay>();
    // The folder is spelled VambaLevels, unlike the namespace; keep the string as it is.
    eng::Resources::ClaimFolder("prefab", "VambaLevels");
}
