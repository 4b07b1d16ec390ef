/*
 * Show and OnClose each take a new serial, and their delayed callbacks act only while that serial
 * is still the latest. Show locks the puzzle, resets the content to zero and scales it up; OnClose
 * unlocks at once but hides the node only after kCloseDelay.
 */
#include "game/widgets/BasePopup.h"

#include "engine/core/TypeBuilder.h"
#include "engine/tween/Tweens.h"
#include "game/puzzle/GameController.h"

GLOAM_DEFINE_COMPONENT(BasePopup)

void BasePopup::Reflect(eng::TypeBuilder<BasePopup>& t) { t.Field("container", &BasePopup::container); }

namespace {
eng::Node* Content(BasePopup& p) { return p.container.Get() ? p.container.Get() : p.node(); }
}  // namespace

void BasePopup::Show(std::function<void()> showComplete) {
    int serial = ++*serial_;
    if (auto* gc = GameController::Instance) gc->IsLockHande = true;
    *open_ = true;
    eng::Node* content = Content(*this);
    // An earlier scale-up still running would fight the reset to zero below.
    if (auto* t = scaleTween_.Get()) t->Kill();
    content->SetLocalScale({0, 0, 1});
    node()->SetActive(true);
    eng::Ref<BasePopup> self(this);
    scaleTween_ = &eng::Tweens::Scale(content, eng::Vec3{1, 1, 1}, kShowSeconds)
        .SetEase(eng::Ease::OutExpo)
        .SetUpdate(true)
        .OnComplete([self, serial, showComplete] {
            BasePopup* p = self.Get();
            // A close or a second Show during the half-second ease makes this one stale, and its
            // showComplete is never called.
            if (!p || *p->serial_ != serial) return;
            if (showComplete) showComplete();
        })
        .SetTarget(content);
}

void BasePopup::OnClose(std::function<void()> nextAction) {
    int serial = ++*serial_;
    *open_ = false;
    if (auto* gc = GameController::Instance) gc->IsLockHande = false;
    eng::Ref<BasePopup> self(this);
    eng::Tweens::DelayedCall(
        kCloseDelay,
        [self, serial, nextAction] {
            BasePopup* p = self.Get();
            // For example, OnClose takes serial 2 and a Show within the delay takes 3: this
            // callback then neither runs nextAction nor hides anything.
            if (!p || *p->serial_ != serial) return;
            if (nextAction) nextAction();
            // The next action may have shown this popup again: then it stays.
            if (*p->serial_ != serial) return;
            eng::Node* content = Content(*p);
            if (auto* t = p->scaleTween_.Get()) t->Kill();
            content->SetLocalScale({0, 0, 1});
            p->node()->SetActive(false);
        },
        true);
}

bool BasePopup::IsOpen() const {
    // Turns false as soon as OnClose is called, although the node stays active for the delay.
    return *open_ && node()->ActiveInHierarchy();
}
