/*
 * Decides whether the current level calls for a rating request, keeping the last level asked at
 * and the rated mark in Prefs.
 */
#include "game/ui/RateController.h"

#include <algorithm>

#include "engine/platform/Prefs.h"
#include "engine/tween/Tweens.h"
#include "game/puzzle/GameController.h"
#include "game/ui/UIController.h"

bool RateController::HasRate() { return eng::Prefs::GetInt("HasRateKey", 0) != 0; }
void RateController::SetHasRate(bool v) { eng::Prefs::SetInt("HasRateKey", v ? 1 : 0); }
int RateController::RateLevel() { return eng::Prefs::GetInt("RateLevelKey", 0); }
void RateController::SetRateLevel(int v) { eng::Prefs::SetInt("RateLevelKey", v); }

void RateController::CheckRateStatus() {
    const int level = GameController::currentLevelID;
    if (std::find(kRateLevels.begin(), kRateLevels.end(), level) == kRateLevels.end()) return;
    if (RateLevel() >= level || HasRate()) return;
    // Stored before the popup opens, so the level counts as asked even if no controller is there
    // to show it. With 6 stored, another win on 6 stops above, while 16 passes and is stored in
    // turn.
    SetRateLevel(level);
    eng::Tweens::DelayedCall(kShowDelay, [] { ShowRatePopup(); });
}

void RateController::ShowRatePopup() {
    if (auto* ui = UIController::Instance) ui->OpenRatePopup();
}
