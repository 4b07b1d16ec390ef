#include "game/puzzle/SpecialLevels.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "game/puzzle/GameController.h"
#include "game/puzzle/PlayEvents.h"

const std::vector<int>& SpecialLevels::Listed() {
    // Every id the progress can offer (GameController::SpecialLevelFor), and 5, which
    // earlier players may have unlocked and won and keep in the shop.
    static const std::vector<int> ids = {2, 5, 8, 12, 14, 20, 127, 136, 142, 163, 167};
    return ids;
}

bool SpecialLevels::IsListed(int id) {
    const auto& l = Listed();
    return std::find(l.begin(), l.end(), id) != l.end();
}

void SpecialLevels::Play(int id) {
    if (!IsListed(id)) {
        eng::Log::Warn("puzzle") << "special level " << id << " does not ship; staying where we are";
        return;
    }
    GameController::IsPlaySpecialLevel = true;
    GameController::IsPlayAdsLevel = false;
    GameController::currentSpecialLevelId = id;
    if (auto* gc = GameController::Instance) gc->countLose = 0;
    PlayEvents* screens = PlayEvents::Current();
    if (!screens || !screens->EnterPlay())
        if (auto* gc = GameController::Instance) gc->LoadLevel();
}
