#include "game/RegisterGame.h"

#include "engine/core/TypeInfo.h"
#include "game/meta/SoundManager.h"
#include "game/meta/SpecialEventController.h"
#include "game/puzzle/BackgroundCover.h"
#include "game/puzzle/BackgroundFollow.h"
#include "game/puzzle/Balance.h"
#include "game/puzzle/CameraFollow.h"
#include "game/puzzle/CameraUI.h"
#include "game/puzzle/CameraViewportHandle.h"
#include "game/puzzle/Feature.h"
#include "game/puzzle/GameController.h"
#include "game/puzzle/HandController.h"
#include "game/puzzle/HandNode.h"
#include "game/puzzle/HandTutorial.h"
#include "game/puzzle/HandlerTab.h"
#include "game/puzzle/IgnoreCollision.h"
#include "game/puzzle/Items.h"
#include "game/puzzle/Level.h"
#include "game/puzzle/LineUpdate.h"
#include "game/puzzle/LinkLineMove.h"
#include "game/puzzle/Node.h"
#include "game/puzzle/ObjectCheck.h"
#include "game/puzzle/PlayerController.h"
#include "game/puzzle/PlayerView.h"
#include "game/puzzle/PuzzleScene.h"
#include "game/puzzle/Rope.h"
#include "game/puzzle/Sensor.h"
#include "game/puzzle/Test.h"
#include "game/puzzle/Trap.h"
#include "game/ui/GamePlay.h"
#include "game/ui/RevivePopup.h"
#include "game/ui/UIController.h"
#include "game/ui/UnlockRandomItem.h"
#include "game/ui/WinPopup.h"

void RegisterGame() {
    static bool done = false;
    if (done) return;
    done = true;

    // Component types, by the names prefabs and levels use.
    // meta
    eng::TypeRegistry::Add<SoundManager>();
    eng::TypeRegistry::Add<SpecialEventController>();
    // puzzle
    eng::TypeRegistry::Add<Node>();
    eng::TypeRegistry::Add<Level>();
    eng::TypeRegistry::Add<Feature>();
    eng::TypeRegistry::Add<Items>();
    eng::TypeRegistry::Add<Sensor>();
    eng::TypeRegistry::Add<Trap>();
    eng::TypeRegistry::Add<Test>();
    eng::TypeRegistry::Add<Balance>();
    eng::TypeRegistry::Add<ObjectCheck>();
    eng::TypeRegistry::Add<IgnoreCollision>();
    eng::TypeRegistry::Add<HandNode>();
    eng::TypeRegistry::Add<HandController>();
    eng::TypeRegistry::Add<HandlerTab>();
    eng::TypeRegistry::Add<HandTutorial>();
    eng::TypeRegistry::Add<PlayerController>();
    eng::TypeRegistry::Add<PlayerView>();
    eng::TypeRegistry::Add<Rope>();
    eng::TypeRegistry::Add<LineUpdate>();
    eng::TypeRegistry::Add<LinkLineMove>();
    eng::TypeRegistry::Add<CameraFollow>();
    eng::TypeRegistry::Add<CameraUI>();
    eng::TypeRegistry::Add<CameraViewportHandle>();
    eng::TypeRegistry::Add<BackgroundCover>();
    eng::TypeRegistry::Add<BackgroundFollow>();
    eng::TypeRegistry::Add<GameController>();
    // ui
    eng::TypeRegistry::Add<UIController>();
    eng::TypeRegistry::Add<GamePlay>();
    eng::TypeRegistry::Add<WinPopup>();
    eng::TypeRegistry::Add<RevivePopup>();
    eng::TypeRegistry::Add<UnlockRandomItem>();

    RegisterGameResourceFolders();
    PuzzleScene::Register();
}
