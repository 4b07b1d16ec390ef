/*
 * Runs the count-down as a routine that OnOpen starts and OnClose can stop, both through the
 * shared handle countDown_. Left alone, the routine asks Bridge for the interstitial and closes
 * the popup itself.
 */
#include "game/beat/AlertShowAdsPopup.h"

#include <algorithm>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/core/Time.h"
#include "engine/core/TypeBuilder.h"
#include "game/beat/GameController.h"
#include "game/beat/Level.h"
#include "game/services/Bridge.h"

namespace VamboMusicBeat {

GLOAM_DEFINE_COMPONENT_AS(AlertShowAdsPopup, "VamboMusicBeat.AlertShowAdsPopup")

void AlertShowAdsPopup::Reflect(eng::TypeBuilder<AlertShowAdsPopup>& t) {
    t.Field("_container", &AlertShowAdsPopup::_container).Field("_showAdsText", &AlertShowAdsPopup::_showAdsText);
}

void AlertShowAdsPopup::Awake() { Instance = this; }

void AlertShowAdsPopup::OnDestroy() {
    // A newer popup may have taken Instance already, so only the current holder clears it.
    if (Instance == this) Instance = nullptr;
}

void AlertShowAdsPopup::OnOpen() {
    eng::Log::Info("beat") << "Alert Open";
    isOpen_ = true;
    GameController* gc = GameController::Instance;
    if (Level* level = gc ? gc->CurrentLevel.Get() : nullptr) level->MouseUpWhenShowPopup();
    if (eng::CanvasGroup* g = _container.Get()) {
        g->node()->SetActive(true);
        g->alpha = 0;
    }
    // Opening again while a count runs restarts it at 3, so two routines never count together.
    if (*countDown_) StopRoutine(*countDown_);
    *countDown_ = StartRoutine(CountDown());
}

void AlertShowAdsPopup::OnClose() {
    isOpen_ = false;
    if (*countDown_) StopRoutine(*countDown_);
    *countDown_ = {};
    if (eng::CanvasGroup* g = _container.Get()) {
        g->alpha = 0;
        g->node()->SetActive(false);
    }
}

eng::Routine AlertShowAdsPopup::CountDown() {
    // The alert fades in over half a second while the numbers start counting.
    double shown = 0;
    for (int n = kCountFrom; n >= 0; --n) {
        if (eng::Text* t = _showAdsText.Get()) t->SetKey("show_ads_after_n", {std::to_string(n)});
        // Four numbers, 3 to 0, stand at least a second each, so the advert comes after about four
        // seconds. Unscaled time keeps the count going while the game clock is paused.
        const double until = shown + 1.0;
        while (shown < until - 1e-9) {
            co_await eng::NextFrame();
            shown += eng::Time::unscaledDeltaTime();
            if (eng::CanvasGroup* g = _container.Get()) g->alpha = static_cast<float>(std::min(1.0, shown / 0.5));
        }
    }
    if (Bridge* b = Bridge::Instance()) b->ShowInterstitialAd(false);
    *countDown_ = {};
    // The handle was emptied just above, so OnClose does not stop the routine that is calling it.
    OnClose();
}

}  // namespace VamboMusicBeat
