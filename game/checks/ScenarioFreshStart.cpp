#include "game/checks/ScenarioFreshStart.h"

#include "game/coins/CoinFly.h"
#include "game/meta/Wallet.h"
#include "game/objects/Trap.h"
#include "game/puzzle/GameController.h"
#include "game/rewards/DailyRewardController.h"
#include "game/rooms/RoomPurchase.h"
#include "game/services/Bridge.h"
#include "game/services/StoreGrants.h"

void ScenarioFreshStart::Reset() {
    // Which level plays and how: the values a process starts with.
    GameController::currentLevelID = 1;
    GameController::currentAdsLevelId = 0;
    GameController::currentSpecialLevelId = 0;
    GameController::IsPlaySpecialLevel = false;
    GameController::IsPlayAdsLevel = false;
    GameController::missingLevelLoads = 0;
    GameController::levelSource = nullptr;
    // What this run earned and flew (the room suggestion counts the former).
    Wallet::SetEarnedCoins(0);
    CoinFly::Reset();
    RoomPurchase::spentThisRun = 0;
    // What the services were asked for.
    Bridge::interstitialRequests = 0;
    Bridge::loadLevelEvents = 0;
    Bridge::lastLoadedLevelEvent = 0;
    Bridge::lastOpenedUrl.clear();
    // The record of the last catch is the traps' own; it is read-only from outside,
    // and a new process starts with it empty.
    const_cast<Trap::LastCatch&>(Trap::Last()) = Trap::LastCatch{};
    // A kill point set by one scenario must not fire in the next.
    StoreGrants::onStage = nullptr;
    DailyRewardController::onStage = nullptr;
    RoomPurchase::onStage = nullptr;
}
