/*
 * Offers a revive while the game is frozen and reports the answer once through a callback: true
 * for revived, false for declined. OnOpen schedules the freeze and the time limit, and both
 * answers pass through Close, which restores the time scale.
 */
#include "game/ui/RevivePopup.h"

#include "engine/core/Time.h"
#include "engine/core/TypeBuilder.h"
#include "engine/tween/Tweens.h"
#include "game/services/Bridge.h"

GLOAM_DEFINE_COMPONENT(RevivePopup)

void RevivePopup::Reflect(eng::TypeBuilder<RevivePopup>& t) { t.Field("btnNoThanks", &RevivePopup::btnNoThanks); }

void RevivePopup::OnOpen(std::function<void(bool)> cb) {
    callback = std::move(cb);
    allowClickClose = false;
    isRevive = false;
    node()->SetActive(true);
    // Each opening gets its own number, so delays left over from an earlier one find a mismatch
    // and do nothing.
    int gen = ++generation_;
    eng::Ref<RevivePopup> self(this);
    // The popup base's 0.5 s scale-up, then the freeze and the count-down.
    eng::Tweens::DelayedCall(
        0.5f,
        [self, gen] {
            RevivePopup* r = self.Get();
            if (!r || r->generation_ != gen || !r->IsOpen()) return;
            eng::Time::SetTimeScale(0);
            eng::Tweens::DelayedCall(0.5f, [self, gen] {
                if (auto* p = self.Get(); p && p->generation_ == gen) p->allowClickClose = true;
            }, true);
            // Counted from opening: frozen at 0.5 s, closable at 1 s, declined at 5.5 s unless a
            // revive was asked for.
            eng::Tweens::DelayedCall(5.0f, [self, gen] {
                RevivePopup* p = self.Get();
                if (p && p->generation_ == gen && p->IsOpen() && !p->isRevive) p->OnExit();
            }, true);
        },
        true);
}

void RevivePopup::Close() {
    // Invalidates the delays still pending for this opening.
    ++generation_;
    eng::Time::SetTimeScale(1);
    node()->SetActive(false);
}

void RevivePopup::OnExit() {
    if (!allowClickClose) return;
    allowClickClose = false;
    // The callback is moved out before closing, so it can open the popup again without its new
    // callback being lost.
    auto cb = std::move(callback);
    callback = nullptr;
    Close();
    if (Bridge* bridge = Bridge::Instance()) bridge->ShowNormalBannerAd();
    if (cb) cb(false);
}

void RevivePopup::OnReviverButtonClick() {
    // Set before the advert starts, so the countdown can't decline the offer while it plays.
    isRevive = true;
    eng::Ref<RevivePopup> self(this);
    if (Bridge* bridge = Bridge::Instance()) bridge->ShowRewardedAd([self] {
        if (auto* r = self.Get()) r->Accept();
    });
}

void RevivePopup::Accept() {
    // A second call finds the popup closed and can't report twice.
    if (!IsOpen()) return;
    auto cb = std::move(callback);
    callback = nullptr;
    Close();
    if (cb) cb(true);
}
