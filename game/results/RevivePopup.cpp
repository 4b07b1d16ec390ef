#include "game/results/RevivePopup.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/Time.h"
#include "engine/core/TypeBuilder.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "game/puzzle/PuzzleFx.h"
#include "game/services/Bridge.h"
#include "game/widgets/NativeAdHolder.h"

GLOAM_DEFINE_COMPONENT(RevivePopup)

void RevivePopup::Reflect(eng::TypeBuilder<RevivePopup>& t) {
    t.Field("imagefill", &RevivePopup::imagefill)
        .Field("btnNoThanks", &RevivePopup::btnNoThanks)
        .Field("secondsText", &RevivePopup::secondsText)
        .Field("nativeAd", &RevivePopup::nativeAd);
}

namespace {
void ShowSeconds(const eng::Ref<eng::Text>& label, float progress) {
    if (auto* t = label.Get()) t->text = std::to_string(RevivePopup::SecondsLeft(progress));
}
void NoThanksInteractable(const eng::Ref<eng::Node>& n, bool on) {
    if (eng::Node* node = n.Get())
        if (auto* b = node->GetComponent<eng::Button>()) b->interactable = on;
}
}  // namespace

int RevivePopup::SecondsLeft(float progress) {
    const float left = kCountdownSeconds * (1 - std::clamp(progress, 0.0f, 1.0f));
    // A hair over a whole second still reads as that second.
    return static_cast<int>(std::ceil(left - 1e-3f));
}

void RevivePopup::OnOpen(std::function<void(bool)> cb) {
    StopCountdown();
    const int gen = ++generation_;
    if (eng::Node* no = btnNoThanks.Get()) {
        eng::TweenManager::KillTarget(no);
        no->SetLocalScale({0, 0, 1});
    }
    NoThanksInteractable(btnNoThanks, false);
    callback = std::move(cb);
    allowClickClose = false;
    isRevive = false;
    ticks_ = 0;
    if (auto* fill = imagefill.Get()) fill->SetFillAmount(0);
    ShowSeconds(secondsText, 0);
    eng::Ref<RevivePopup> self(this);
    Show([self, gen] {
        if (auto* r = self.Get()) r->OnShown(gen);
    });
    NativeAdHolder::Fetch(nativeAd);
    if (Bridge* b = Bridge::Instance()) b->ShowCollabsibleBannerAd();
}

void RevivePopup::OnShown(int gen) {
    // A revive taken during the scale-up closed the popup already: nothing to start.
    if (gen != generation_ || !IsOpen() || !callback) return;
    eng::Ref<RevivePopup> self(this);
    eng::Tweens::DelayedCall(kNoThanksDelay, [self, gen] {
        RevivePopup* r = self.Get();
        if (!r || r->generation_ != gen) return;
        if (eng::Node* no = r->btnNoThanks.Get())
            eng::Tweens::Scale(no, 1.0f, kNoThanksScaleSeconds).SetUpdate(true).SetTarget(no).OnComplete([self, gen] {
                if (auto* p = self.Get(); p && p->generation_ == gen) NoThanksInteractable(p->btnNoThanks, true);
            });
    }, true);
    eng::Tweens::DelayedCall(kCloseAllowedAfter, [self, gen] {
        if (auto* r = self.Get(); r && r->generation_ == gen) r->allowClickClose = true;
    }, true);

    counting_ = true;
    eng::Time::SetTimeScale(0);
    // Ticks at the first step, the first step above 0, then as the value passes each
    // fifth: six in all.
    sequence = &eng::Tweens::Value(0, 1, kCountdownSeconds, [self, gen](float v) {
        RevivePopup* r = self.Get();
        if (!r || r->generation_ != gen) return;
        if (auto* fill = r->imagefill.Get()) fill->SetFillAmount(v);
        ShowSeconds(r->secondsText, v);
        if (v > (r->ticks_ - 1) * 0.2f) {
            PuzzleFx::PlaySound("sfx_TIME_COUTDOWN_LOOP");
            ++r->ticks_;
        }
        if (v >= 1 && !r->isRevive) r->OnExit();
    })
        .SetEase(eng::Ease::Flash)
        .SetUpdate(true)
        .SetTarget(node());
}

void RevivePopup::StopCountdown() {
    if (auto* s = sequence.Get()) s->Kill();
    sequence.Reset();
    counting_ = false;
}

void RevivePopup::Finish(bool revived) {
    ++generation_;
    StopCountdown();
    allowClickClose = false;
    eng::Time::SetTimeScale(1);
    auto cb = std::move(callback);
    callback = nullptr;
    BasePopup::OnClose();
    if (!revived)
        if (Bridge* b = Bridge::Instance()) b->ShowNormalBannerAd();
    if (cb) cb(revived);
}

void RevivePopup::OnExit() {
    if (!allowClickClose || !callback) return;
    Finish(false);
}

void RevivePopup::OnReviverButtonClick() {
    if (!callback) return;
    isRevive = true;
    // Asked for: the count-down could no longer decline, and its ticks would go on
    // under the advert. It stands where it is; no-thanks still declines.
    if (auto* s = sequence.Get()) s->Pause();
    eng::Ref<RevivePopup> self(this);
    const int gen = generation_;
    if (Bridge* b = Bridge::Instance()) b->ShowRewardedAd([self, gen] {
        RevivePopup* r = self.Get();
        // Paid for this offer, and it is still waiting: revive. A reward for an offer
        // already declined or timed out grants nothing.
        if (r && r->generation_ == gen && r->callback) r->Finish(true);
    });
}

void RevivePopup::Accept() {
    if (!callback) return;
    Finish(true);
}

void RevivePopup::OnDisable() {
    // Hidden by anything else (a level cleared under it): never leave the game frozen.
    if (counting_) {
        StopCountdown();
        eng::Time::SetTimeScale(1);
    }
}
