/*
 * Drives one rating request from opening to closing: OnOpen resets the stars and fades the popup
 * in, a tapped star image is turned into an index, and both a low choice and the rate button end
 * in OnClose. stars_ holds the current choice and gates the rate button, while closing_ locks the
 * stars once a low choice has started the close. If the win popup is up at the same time, its
 * medium-rectangle advert is hidden for as long as the request stands.
 */
#include "game/results/RatePopup.h"

#include "engine/core/Log.h"
#include "engine/core/TypeBuilder.h"
#include "engine/tween/Tweens.h"
#include "game/puzzle/PuzzleFx.h"
#include "game/services/Bridge.h"
#include "game/results/RateController.h"
#include "game/screens/UIController.h"
#include "game/results/WinPopup.h"

GLOAM_DEFINE_COMPONENT(RatePopup)

void RatePopup::Reflect(eng::TypeBuilder<RatePopup>& t) {
    t.Field("_container", &RatePopup::_container)
        .Field("btnX", &RatePopup::btnX)
        .Field("starButtons", &RatePopup::starButtons)
        .Field("starOn", &RatePopup::starOn)
        .Field("starOff", &RatePopup::starOff)
        .Field("btnRate", &RatePopup::btnRate)
        .Field("panel", &RatePopup::panel);
}

namespace {
// Tests the whole hierarchy and not just the node's own flag, so a win popup under a hidden parent
// counts as closed.
bool WinOpen() {
    UIController* ui = UIController::Instance;
    WinPopup* w = ui ? ui->winPopup.Get() : nullptr;
    return w && w->node()->ActiveInHierarchy();
}
}  // namespace

// OnOpen calls this before switching the node on, so the previous choice is not seen. The close
// and rate buttons are hidden by scale, which lets a plain scale tween bring them in later.
void RatePopup::SetUp() {
    for (auto& s : starButtons)
        if (eng::Image* img = s.Get()) {
            img->SetSprite(starOff.path);
            img->node()->SetLocalScale({1, 1, 1});
        }
    if (eng::Node* x = btnX.Get()) x->SetLocalScale({0, 0, 1});
    if (eng::Node* r = btnRate.Get()) r->SetLocalScale({0, 0, 1});
    stars_ = 0;
    closing_ = false;
}

void RatePopup::OnOpen() {
    SetUp();
    node()->SetActive(true);
    // The dimming panel behind the request (it fades out on its own when it closes).
    if (UIController* ui = UIController::Instance)
        if (eng::CanvasGroup* dim = ui->panelPopup.Get()) {
            // A fade-out from an earlier close may still be running and would fight the fade-in
            // over alpha.
            eng::TweenManager::KillTarget(dim->node());
            dim->node()->SetActive(true);
            eng::Ref<eng::CanvasGroup> ref(dim);
            dim->alpha = 0;
            eng::Tweens::Value(0, 1, kFadeSeconds, [ref](float a) {
                if (auto* g = ref.Get()) g->alpha = a;
            })
                .SetUpdate(true)
                .SetTarget(dim->node());
        }
    if (eng::CanvasGroup* g = _container.Get()) {
        eng::TweenManager::KillTarget(g->node());
        g->alpha = 0;
        eng::Ref<eng::CanvasGroup> ref(g);
        eng::Tweens::Value(0, 1, kFadeSeconds, [ref](float a) {
            if (auto* c = ref.Get()) c->alpha = a;
        })
            .SetUpdate(true)
            .SetTarget(g->node());
    }
    if (eng::Node* p = panel.Get()) {
        eng::TweenManager::KillTarget(p);
        p->SetLocalScale({0.7f, 0.7f, 1});
        eng::Tweens::Scale(p, eng::Vec3{1, 1, 1}, 0.4f).SetEase(eng::Ease::OutBack).SetUpdate(true).SetTarget(p);
    }
    PuzzleFx::PlaySound("sfx_GIFT_POPUP");
    if (eng::Node* x = btnX.Get()) {
        eng::Ref<eng::Node> ref(x);
        // The close button grows in only after a second, and the Ref is checked because its node
        // may be gone by then.
        eng::Tweens::DelayedCall(kCloseButtonDelay, [ref] {
            if (eng::Node* n = ref.Get()) eng::Tweens::Scale(n, eng::Vec3{1, 1, 1}, 0.25f).SetUpdate(true).SetTarget(n);
        }, true).SetTarget(node());
    }
    if (WinOpen()) ShowWinAdverts(false);
}

// An image that is not in the list falls through and changes nothing.
void RatePopup::OnStarClicked(eng::Image* star) {
    for (size_t i = 0; i < starButtons.size(); ++i)
        if (starButtons[i].Get() == star) {
            OnStarClicked(int(i));
            return;
        }
}

void RatePopup::OnStarClicked(int index) {
    // Taps are ignored while a low choice is closing the popup, so it cannot be raised during
    // those 0.3 seconds.
    if (closing_ || index < 0 || index >= int(starButtons.size())) return;
    stars_ = index + 1;
    for (size_t i = 0; i < starButtons.size(); ++i) {
        eng::Image* img = starButtons[i].Get();
        if (!img) continue;
        const bool on = int(i) <= index;
        img->SetSprite(on ? starOn.path : starOff.path);
        if (!on) continue;
        // The stars light up left to right with a little hop each.
        eng::Node* n = img->node();
        // A quick second tap can land in mid-hop; without the kill and the reset the new hop would
        // start from, and return to, a swollen star.
        eng::TweenManager::KillTarget(n);
        n->SetLocalScale({1, 1, 1});
        // Up and back takes 0.2 seconds, and each star starts 0.05 after the one to its left: the
        // fourth begins at 0.15 and settles at 0.35.
        eng::Tweens::Scale(n, eng::Vec3{1.3f, 1.3f, 1}, 0.1f)
            .SetDelay(0.05f * float(i))
            .SetLoops(2, eng::LoopType::Yoyo)
            .SetUpdate(true)
            .SetTarget(n);
    }
    PuzzleFx::PlaySound("sfx_ui_select");
    // Index 3 is the fourth star. This branch leaves closing_ unset, so the player can still
    // change the choice.
    if (index >= 3) {
        if (eng::Node* r = btnRate.Get()) {
            eng::TweenManager::KillTarget(r);
            eng::Tweens::Scale(r, eng::Vec3{1.25f, 1.25f, 1}, 0.25f).SetEase(eng::Ease::OutBack).SetUpdate(true).SetTarget(r);
        }
        return;
    }
    // Takes back a rate button that an earlier, higher choice brought up.
    if (eng::Node* r = btnRate.Get()) r->SetLocalScale({0, 0, 1});
    closing_ = true;
    eng::Ref<RatePopup> self(this);
    eng::Tweens::DelayedCall(kLowRatingCloseDelay, [self] {
        if (RatePopup* p = self.Get()) p->OnClose();
    }, true).SetTarget(node());
}

void RatePopup::OnRateButtonClick() {
    // The same threshold as index 3 above, counted from one.
    if (stars_ < 4) return;
    eng::Log::Error("rate") << "Rate";
    RateController::SetHasRate(true);
    if (Bridge* bridge = Bridge::Instance()) bridge->OpenRate();
    OnClose();
}

void RatePopup::OnClose() {
    // A second close must not fade the dimming panel or bring the advert back again.
    if (!node()->ActiveSelf()) return;
    if (UIController* ui = UIController::Instance) ui->FadeOutPanel();
    if (eng::Node* x = btnX.Get()) x->SetLocalScale({0, 0, 1});
    if (eng::Node* r = btnRate.Get()) r->SetLocalScale({0, 0, 1});
    if (eng::CanvasGroup* g = _container.Get()) {
        eng::TweenManager::KillTarget(g->node());
        g->alpha = 0;
    }
    node()->SetActive(false);
    if (WinOpen()) ShowWinAdverts(true);
}

void RatePopup::ShowWinAdverts(bool show) {
    Bridge* bridge = Bridge::Instance();
    if (!bridge) return;
    if (show) bridge->ShowMRecAd();
    else bridge->HideMRecAd();
}
