/*
 * Decides whether a won level leads to a rating request, in three steps: OnLevelWon filters the
 * win, CheckRateStatus tests and records it after a short delay, and ShowRatePopup opens the popup
 * after another. The last level that asked and the has-rated flag live in stored settings and not
 * in the component.
 */
#include "game/results/RateController.h"

#include "engine/core/Log.h"
#include "engine/core/TypeBuilder.h"
#include "engine/platform/Prefs.h"
#include "engine/tween/Tweens.h"
#include "game/meta/SectionSettings.h"
#include "game/results/RatePopup.h"

GLOAM_DEFINE_COMPONENT(RateController)

void RateController::Reflect(eng::TypeBuilder<RateController>& t) { t.Field("ratePopup", &RateController::ratePopup); }

bool RateController::HasRate() { return SectionSettings::GetBool(kHasRateKey, false); }
void RateController::SetHasRate(bool v) { SectionSettings::SetBool(kHasRateKey, v); }
// Reads 0 when nothing is stored, which lies below the first level that asks.
int RateController::RateLevel() { return eng::Prefs::GetInt(kRateLevelKey, 0); }
void RateController::SetRateLevel(int v) { eng::Prefs::SetInt(kRateLevelKey, v); }

bool RateController::IsRateLevel(int level) { return level == 6 || level == 16 || level == 36; }

void RateController::Awake() { RegisterSingleton(); }

void RateController::OnDestroy() { Unregister(); }

void RateController::OnLevelWon(int level, bool firstWin) {
    // A replayed level asks nothing: the request belongs to the moment of progress.
    if (!firstWin || !IsRateLevel(level)) return;
    RateController* rc = Instance();
    if (!rc) return;
    eng::Ref<RateController> self(rc);
    eng::Tweens::DelayedCall(kCheckDelay, [self, level] {
        if (RateController* r = self.Get()) r->CheckRateStatus(level);
    }).SetTarget(rc->node());
}

void RateController::CheckRateStatus(int level) {
    // With 6 stored, level 6 stops here and level 16 goes on.
    if (!IsRateLevel(level) || RateLevel() >= level || HasRate()) return;
    // Saved before the popup is shown, so a request cut off during the delay still counts as made.
    SetRateLevel(level);
    eng::Log::Info("rate") << "asking for a rating after level " << level;
    eng::Ref<RateController> self(this);
    eng::Tweens::DelayedCall(kShowDelay, [self] {
        if (RateController* r = self.Get()) r->ShowRatePopup();
    }).SetTarget(node());
}

void RateController::ShowRatePopup() {
    if (RatePopup* p = ratePopup.Get()) p->OnOpen();
    else eng::Log::Warn("rate") << "no rating popup in this scene";
}
