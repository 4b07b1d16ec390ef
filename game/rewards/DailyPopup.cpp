/*
 * Runs the calendar window and the waiting-reward mark on the menu's button. State flows one way:
 * the controller reads the store and pushes the result into the cells, RewardNoti asks the cells,
 * and the mark and the footer follow that answer. The controller's check therefore has to run
 * before ShowHideNotification and RefreshFooter. Claims travel the other way, from the claim
 * button or from closing, through a cell's ClaimPrize to the controller.
 */
#include "game/rewards/DailyPopup.h"

#include <cmath>
#include <cstdio>

#include "engine/ui/StringTable.h"
#include "engine/core/TypeBuilder.h"
#include "engine/tween/Tweens.h"
#include "game/puzzle/PuzzleFx.h"
#include "game/services/Bridge.h"
#include "game/widgets/BaseButton.h"
#include "game/rewards/DailyRewardController.h"
#include "game/rewards/DailyRewardItem.h"
#include "game/menu/MainMenu.h"
#include "game/screens/UIController.h"
#include "game/shop/UnlockRandomItem.h"

GLOAM_DEFINE_COMPONENT(DailyPopup)

void DailyPopup::Reflect(eng::TypeBuilder<DailyPopup>& t) {
    t.Field("_container", &DailyPopup::_container)
        .Field("DailyRewardController", &DailyPopup::dailyRewardController)
        .Field("_btnNotification", &DailyPopup::_btnNotification)
        .Field("_unlockRandomItem", &DailyPopup::_unlockRandomItem)
        .Field("panel", &DailyPopup::panel)
        .Field("footer", &DailyPopup::footer)
        .Field("claimButton", &DailyPopup::claimButton)
        .Field("claimText", &DailyPopup::claimText)
        .Field("claimFace", &DailyPopup::claimFace);
}

namespace {
// False while there is no UIController or no main menu yet, so callers need no null checks of
// their own.
bool MenuActive() {
    UIController* ui = UIController::Instance;
    MainMenu* m = ui ? ui->mainMenu.Get() : nullptr;
    return m && m->node()->ActiveInHierarchy();
}
}  // namespace

void DailyPopup::OnOpen() {
    if (eng::CanvasGroup* g = _container.Get()) {
        eng::Ref<eng::CanvasGroup> ref(g);
        eng::TweenManager::KillTarget(g->node());
        // Fades from the current alpha, so reopening in the middle of a fade does not jump. The
        // callback holds a Ref because the group may be gone before the tween ends.
        eng::Tweens::Value(g->alpha, 1, kFadeSeconds, [ref](float a) {
            if (auto* c = ref.Get()) c->alpha = a;
        })
            .SetUpdate(true)
            .SetTarget(g->node());
    }
    // Must come before CheckReward: a cell picks its skin only while it is active in the
    // hierarchy, so a check on a hidden window would leave the skin undrawn.
    node()->SetActive(true);
    PuzzleFx::PlaySound("sfx_GIFT_POPUP");
    // The panel pops up and the days follow it one after another.
    if (eng::Node* p = panel.Get()) {
        p->SetLocalScale({0.6f, 0.6f, 1});
        eng::Tweens::Scale(p, eng::Vec3{1, 1, 1}, 0.45f).SetEase(eng::Ease::OutBack).SetUpdate(true).SetTarget(p);
    }
    CheckReward();
    if (DailyRewardController* c = dailyRewardController.Get()) {
        // Cells start 0.06 s apart: the first at 0.12 s, the seventh at 0.12 + 6 * 0.06 = 0.48 s.
        // An empty slot, or a cell without a Body, is skipped before the delay grows and leaves no
        // gap in the rhythm.
        float delay = 0.12f;
        for (auto& r : c->rewards) {
            DailyRewardItem* item = r.Get();
            if (!item) continue;
            // The cell's picture pops, not the cell: the cell's button bounces it.
            eng::Node* cell = item->node()->Find("Body");
            if (!cell) continue;
            eng::TweenManager::KillTarget(cell);
            cell->SetLocalScale({0, 0, 1});
            eng::Tweens::Scale(cell, eng::Vec3{1, 1, 1}, 0.3f)
                .SetEase(eng::Ease::OutBack)
                .SetDelay(delay)
                .SetUpdate(true)
                .SetTarget(cell);
            delay += 0.06f;
        }
    }
    if (UnlockRandomItem* offer = _unlockRandomItem.Get()) offer->TryGetRandomItem();
    if (Bridge* bridge = Bridge::Instance()) {
        if (MenuActive()) bridge->HideMRecAd();
        bridge->ShowCollabsibleBannerAd();
    }
}

void DailyPopup::OnClose() {
    // A second close does nothing, so it cannot claim again or ask for another ad.
    if (!node()->ActiveSelf()) return;
    if (eng::CanvasGroup* g = _container.Get()) {
        // A fade-in still running would write its own alpha over the 0 set here.
        eng::TweenManager::KillTarget(g->node());
        g->alpha = 0;
    }
    // A day still waiting is claimed on the way out: closing never loses it.
    if (DailyRewardController* c = dailyRewardController.Get()) c->ClaimWhenClose();
    // Runs after the claim, so the mark goes out for the day just taken. The window is hidden
    // after both, because the claim's effects look at whether the cell is active.
    ShowHideNotification();
    node()->SetActive(false);
    if (Bridge* bridge = Bridge::Instance()) {
        bridge->ShowInterstitialAd(true);
        if (MenuActive()) bridge->ShowMRecAd();
    }
}

void DailyPopup::CheckReward() {
    if (DailyRewardController* c = dailyRewardController.Get()) c->CheckReward(false);
    ShowHideNotification();
    RefreshFooter();
}

// Answers from the numbers the cells copied at their last UpdateUI, not from the store, so it is
// cheap enough to ask every frame.
bool DailyPopup::RewardNoti() const {
    DailyRewardController* c = dailyRewardController.Get();
    return c && c->AnyClaimable();
}

void DailyPopup::ShowHideNotification() {
    const bool waiting = RewardNoti();
    eng::Node* mark = _btnNotification.Get();
    if (!mark) return;
    // The bob starts only when the mark goes from hidden to shown. Restarting it on every call
    // would snap the scale back to 1 each time.
    const bool was = mark->ActiveSelf();
    mark->SetActive(waiting);
    if (waiting && !was) {
        // The mark bobs so the menu's button asks to be pressed.
        eng::TweenManager::KillTarget(mark);
        mark->SetLocalScale({1, 1, 1});
        eng::Tweens::Scale(mark, eng::Vec3{1.18f, 1.18f, 1}, 0.45f)
            .SetEase(eng::Ease::InOutSine)
            .SetLoops(-1, eng::LoopType::Yoyo)
            .SetUpdate(true)
            .SetTarget(mark);
    }
}

void DailyPopup::OnMenuOpened() {
    CheckReward();
    // Everything is asked again when the delay ends, since the window may have been opened, or the
    // day claimed, in the meantime.
    if (!RewardNoti()) return;
    eng::Ref<DailyPopup> self(this);
    eng::Tweens::DelayedCall(
        kMenuOpenDelay,
        [self] {
            DailyPopup* d = self.Get();
            // The player may have left the title screen meanwhile (play, a screen fade).
            if (!d || d->IsOpen() || !MenuActive() || !d->RewardNoti()) return;
            UIController* ui = UIController::Instance;
            if (ui && ui->IsFading()) return;
            d->OnOpen();
        },
        true)
        .SetTarget(node());
}

void DailyPopup::OnClickClaim() {
    DailyRewardController* c = dailyRewardController.Get();
    if (!c) return;
    // Stops at the first claimable cell, so one press claims at most one day. The mark is not
    // touched here; the next Update notices the difference and corrects it.
    for (auto& r : c->rewards)
        if (DailyRewardItem* item = r.Get(); item && item->CanClaim()) {
            item->ClaimPrize();
            break;
        }
    RefreshFooter();
}

void DailyPopup::Update() {
    // Open across midnight: the next day lights up by itself.
    if (DailyRewardController* c = dailyRewardController.Get()) c->CheckReward(true);
    if (eng::Node* mark = _btnNotification.Get(); mark && mark->ActiveSelf() != RewardNoti()) ShowHideNotification();
    RefreshFooter();
}

// Shows either the waiting day or a countdown. The countdown is held at 0 from below, so it reads
// 00:00:00 until a check makes a cell claimable.
void DailyPopup::RefreshFooter() {
    DailyRewardController* c = dailyRewardController.Get();
    const bool waiting = RewardNoti();
    int seconds = 0;
    if (!waiting && c) seconds = std::max(0, int(std::ceil(c->GetTimeDifference())));
    if (waiting) {
        footerText_ = eng::StringTable::Format("day_is_waiting", {std::to_string(c ? c->availableReward : 1)});
    } else {
        // Within the same second nothing has changed, and the button, its text and its face were
        // set when this second was first shown. A waiting day stores -1, which no countdown
        // equals, so the first pass after a claim gets through.
        if (seconds == shownSeconds_ && !footerText_.empty()) return;
        char buf[64];
        // For example, 3725.2 s left is rounded up to 3726 and shown as 01:02:06.
        std::snprintf(buf, sizeof buf, "%02d:%02d:%02d", seconds / 3600, seconds / 60 % 60, seconds % 60);
        footerText_ = eng::StringTable::Format("next_gift_in", {buf});
    }
    shownSeconds_ = waiting ? -1 : seconds;
    if (eng::Text* t = footer.Get()) t->text = footerText_;
    if (BaseButton* b = claimButton.Get()) b->interactable = waiting;
    if (eng::Text* t = claimText.Get()) t->SetKey(waiting ? "claim" : "tomorrow");
    if (eng::Image* face = claimFace.Get()) face->SetSprite(waiting ? "UI/button_green" : "UI/button_grey");
}
