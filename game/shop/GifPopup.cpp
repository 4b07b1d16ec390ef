/*
 * Rolls a random item, offers it for a rewarded advert and stops the game clock while the player
 * decides. OnOpen either shows the popup or, with currentItemType negative, makes sure the clock
 * runs and nothing stays open. allowClickClose links the steps: it is false while the popup opens,
 * turns true at the moment the clock stops, and both OnExit and OnBuyItem do nothing before that.
 * Each of them sets the time scale back to 1.
 */
#include "game/shop/GifPopup.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/TypeBuilder.h"
#include "engine/tween/Tweens.h"
#include "game/puzzle/PuzzleFx.h"
#include "game/services/Bridge.h"
#include "game/shop/RandomItemPick.h"

GLOAM_DEFINE_COMPONENT(GifPopup)

void GifPopup::Reflect(eng::TypeBuilder<GifPopup>& t) {
    t.Field("btnLoseIt", &GifPopup::btnLoseIt).Field("_icon", &GifPopup::_icon).Field("nativeAd", &GifPopup::nativeAd);
}

void GifPopup::GetItem() {
    RandomItemPick pick = RandomItemPick::Roll();
    currentItemType = pick.currentItemType;
    ItemId = pick.ItemId;
    if (auto* icon = _icon.Get(); icon && !pick.icon.empty()) icon->SetSprite(pick.icon);
}

void GifPopup::OnOpen() {
    GetItem();
    // The gift is given for an advert: with none ready to show (offline, no fill) its
    // one button could give nothing, so the level starts without it.
    Bridge* ready = Bridge::Instance();
    if (currentItemType >= 0 && !(ready && ready->IsRewardedAdReady())) {
        eng::Log::Info("ui") << "gift not offered: no rewarded advert is ready";
        currentItemType = -1;
    }
    if (currentItemType >= 0) {
        hasClick = true;
        eng::Button* lose = btnLoseIt.Get();
        if (lose) {
            // A growth tween left from an earlier opening has this node as its target; unless
            // killed, it would go on scaling the button that is being reset here.
            eng::TweenManager::KillTarget(lose->node());
            lose->node()->SetLocalScale({0, 0, 1});
            lose->SetInteractable(false);
        }
        node()->SetActive(true);
        PuzzleFx::PlaySound("sfx_GIFT_POPUP");
        allowClickClose = false;
        eng::Ref<GifPopup> self(this);
        Show([self] {
            GifPopup* g = self.Get();
            if (!g) return;
            if (eng::Button* b = g->btnLoseIt.Get()) {
                eng::Ref<eng::Button> bref(b);
                // Runs on unscaled time because the clock stops at 0.5 s, long before the 2 s
                // delay is over. The button reaches full size and becomes clickable 2.5 s after
                // this callback.
                eng::Tweens::Scale(b->node(), eng::Vec3{1, 1, 1}, 0.5f)
                    .SetDelay(2.0f)
                    .SetUpdate(true)
                    .SetTarget(b->node())
                    .OnComplete([bref] {
                        if (auto* bb = bref.Get()) bb->SetInteractable(true);
                    });
            }
            eng::Tweens::DelayedCall(
                0.5f,
                [self] {
                    GifPopup* p = self.Get();
                    // If the popup has closed within the half second, stopping the clock now would
                    // freeze the game with nothing on screen to restart it.
                    if (!p || !p->IsOpen()) return;
                    p->allowClickClose = true;
                    eng::Time::SetTimeScale(0);
                },
                true)
                .SetTarget(g->node());
        });
    } else {
        eng::Time::SetTimeScale(1);
        // Nothing was shown: closing would also free hands a drop may have locked.
        if (IsOpen()) OnClose();
    }
    if (Bridge* bridge = Bridge::Instance()) bridge->ShowCollabsibleBannerAd();
}

void GifPopup::OnExit() {
    if (!allowClickClose) return;
    eng::Time::SetTimeScale(1);
    allowClickClose = false;
    if (Bridge* bridge = Bridge::Instance()) bridge->ShowNormalBannerAd();
    OnClose();
}

void GifPopup::OnBuyItem() {
    if (!allowClickClose) return;
    // The clock runs again before the advert is requested. Until the reward arrives the popup
    // stays open and allowClickClose stays true, so declining still works.
    eng::Time::SetTimeScale(1);
    PuzzleFx::PlaySound("sfx_GET_IT_REWARD");
    Bridge* bridge = Bridge::Instance();
    if (bridge && currentItemType >= 0) {
        // The type and id are copied into the callback by value, so the item is granted even when
        // the popup no longer exists.
        RandomItemPick pick;
        pick.currentItemType = currentItemType;
        pick.ItemId = ItemId;
        eng::Ref<GifPopup> self(this);
        bridge->ShowRewardedAd([self, pick] {
            pick.Grant("", "");
            GifPopup* g = self.Get();
            if (!g) return;
            g->allowClickClose = false;
            g->OnClose();
        });
    }
    if (bridge) bridge->SendEventToFirebase("Item_Reward_Popup");
}
