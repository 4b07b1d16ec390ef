/*
 * Plays the end of a won level: Show hooks up the buttons once, shrinks them to nothing and hands
 * over to OnOpen, which picks an item to offer, zooms camera and level and then reveals the
 * buttons in a chain of tweens. OnOpen and Hide both raise generation_, and the reveal compares it
 * with the number it was given at its start and again at its last step, so a chain from an earlier
 * opening neither begins nor ends in a later one. The button actions pass the player on to
 * GameController, UIController or a rewarded advert.
 */
#include "game/results/PopupWin.h"

#include "engine/core/Random.h"
#include "engine/core/TypeBuilder.h"
#include "engine/render/Camera.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/Tweens.h"
#include "game/meta/SectionSettings.h"
#include "game/puzzle/GameController.h"
#include "game/puzzle/Level.h"
#include "game/services/Bridge.h"
#include "game/widgets/BaseButton.h"
#include "game/screens/UIController.h"

GLOAM_DEFINE_COMPONENT(PopupWin)

void PopupWin::Reflect(eng::TypeBuilder<PopupWin>& t) {
    t.Field("btnReplay", &PopupWin::btnReplay)
        .Field("btnLevels", &PopupWin::btnLevels)
        .Field("btnNext", &PopupWin::btnNext)
        .Field("btnBuyItem", &PopupWin::btnBuyItem)
        .Field("imgbuy", &PopupWin::imgbuy)
        .Field("crossAds", &PopupWin::crossAds);
}

namespace {
// Kills the node's running tweens before setting the scale, since a reveal still in progress would
// write its own value over it.
template <class T> void ScaleNow(const eng::Ref<T>& c, float s) {
    if (T* b = c.Get()) {
        eng::TweenManager::KillTarget(b->node());
        b->node()->SetLocalScale({s, s, 1});
    }
}
// The listener holds a Ref and looks the popup up at each click, so a click that comes after the
// popup is gone does nothing.
template <class T> void Listen(const eng::Ref<T>& c, PopupWin* popup, void (PopupWin::*fn)()) {
    if (T* b = c.Get()) {
        eng::Ref<PopupWin> self(popup);
        b->onClick.AddListener([self, fn] {
            if (PopupWin* p = self.Get()) (p->*fn)();
        });
    }
}
void Interstitial() {
    if (Bridge* b = Bridge::Instance()) b->ShowInterstitialAd(false);
}
}  // namespace

void PopupWin::Wire() {
    // Show calls this each time, and a second round of AddListener would make one click run its
    // action twice.
    if (wired_) return;
    wired_ = true;
    Listen(btnReplay, this, &PopupWin::OnReplay);
    Listen(btnNext, this, &PopupWin::OnNext);
    Listen(btnLevels, this, &PopupWin::OnLevels);
    Listen(btnBuyItem, this, &PopupWin::OnBuyItem);
}

void PopupWin::Show(int reward) {
    Wire();
    coinReward = reward;
    // Scaled to zero before the node is switched on, so the buttons do not flash up at the size
    // the last opening left them.
    ScaleNow(btnReplay, 0);
    ScaleNow(btnLevels, 0);
    ScaleNow(btnNext, 0);
    ScaleNow(btnBuyItem, 0);
    node()->SetActive(true);
    OnOpen();
}

// Sets currentItemType and ItemId as a pair that OnBuyItem reads later. With both lists filled the
// type is drawn at random; with one empty the other is taken, so three hands and no skins give
// type 0 and an index from 0 to 2. With both empty the type becomes -1, and ItemId keeps its old
// value and means nothing.
void PopupWin::PickItem() {
    auto hands = GameController::GetListHandTypeInActive();
    auto skins = GameController::GetListSkinTypeInActive();
    if (hands.empty() && skins.empty()) {
        currentItemType = -1;
        if (auto* b = btnBuyItem.Get()) b->node()->SetActive(false);
        return;
    }
    if (!hands.empty() && !skins.empty()) currentItemType = eng::Random::Range(0, 1);
    else currentItemType = hands.empty() ? 1 : 0;
    if (currentItemType == 0)
        ItemId = static_cast<int>(hands[static_cast<size_t>(eng::Random::Range(0, static_cast<int>(hands.size()) - 1))]);
    else
        ItemId = static_cast<int>(skins[static_cast<size_t>(eng::Random::Range(0, static_cast<int>(skins.size()) - 1))]);
    // Needed on each opening, because an earlier one may have switched the button off, for want of
    // an item or after the item was granted.
    if (auto* b = btnBuyItem.Get()) b->node()->SetActive(true);
}

void PopupWin::OnOpen() {
    PickItem();
    // If this opening gets 1 and Hide then makes it 2, a reveal that arrives late still carries 1
    // and returns.
    const int gen = ++generation_;
    eng::Ref<PopupWin> self(this);
    auto reveal = [self, gen] {
        PopupWin* p = self.Get();
        if (!p || p->generation_ != gen) return;
        // Replay, levels and next one after the other, then the promotion and the offer.
        auto scale = [](eng::Node* n) -> eng::Tween& {
            return eng::Tweens::Scale(n, 1.0f, kRevealSeconds).SetUpdate(true).SetTarget(n);
        };
        eng::Node* r = p->btnReplay.Get() ? p->btnReplay->node() : nullptr;
        eng::Node* l = p->btnLevels.Get() ? p->btnLevels->node() : nullptr;
        eng::Node* n = p->btnNext.Get() ? p->btnNext->node() : nullptr;
        eng::Node* buy = p->btnBuyItem.Get() ? p->btnBuyItem->node() : nullptr;
        auto last = [self, gen, buy] {
            PopupWin* q = self.Get();
            // Checked again because the three buttons before this step take up to 0.75 seconds,
            // time enough for the popup to be hidden.
            if (!q || q->generation_ != gen) return;
            if (auto* slot = q->crossAds.Get()) slot->SetActive(true);
            if (buy && q->currentItemType >= 0) eng::Tweens::Scale(buy, 1.0f, kRevealSeconds).SetUpdate(true).SetTarget(buy);
        };
        // The steps are written last to first, since each lambda captures the one that follows it.
        // A missing button passes straight on, so the chain still reaches the offer.
        auto third = [n, scale, last] {
            if (n) scale(n).OnComplete(last);
            else last();
        };
        auto second = [l, scale, third] {
            if (l) scale(l).OnComplete(third);
            else third();
        };
        if (r) scale(r).OnComplete(second);
        else second();
    };
    GameController* gc = GameController::Instance;
    Level* level = gc ? gc->currentLevel() : nullptr;
    // The same zoom as the win popup's, onto the finish: a lift of 200 world units on
    // top would take the camera far off the level.
    if (eng::Camera* cam = eng::Camera::main(); cam && level && level->targetPos.Get()) {
        eng::Vec3 c = cam->node()->Position(), t = level->targetPos->Position();
        // Scaling a level that sits at the world origin by 1.2 moves a finish at (2, 3) to (2.4,
        // 3.6), so the camera's target is multiplied as well. Its z comes from the camera itself:
        // -10 becomes -12.
        eng::Tweens::Move(cam->node(), {t.x * kZoom, t.y * kZoom, c.z * kZoom}, kZoomSeconds);
    }
    // The reveal waits for the zoom to end; without a level there is no tween to call it, so it
    // runs at once.
    if (level) eng::Tweens::Scale(level->node(), kZoom, kZoomSeconds).OnComplete(reveal);
    else reveal();
    Interstitial();
}

void PopupWin::Hide() {
    // Puts a reveal that is still waiting for the zoom out of date.
    ++generation_;
    if (auto* slot = crossAds.Get()) slot->SetActive(false);
    node()->SetActive(false);
}

void PopupWin::OnReplay() {
    Hide();
    if (auto* gc = GameController::Instance) gc->OnReplay();
    Interstitial();
}

void PopupWin::OnNext() {
    Hide();
    if (auto* gc = GameController::Instance) {
        gc->PlayNextAfterWin();
    }
    Interstitial();
}

void PopupWin::OnLevels() {
    if (auto* ui = UIController::Instance) ui->ShowLevel();
    Hide();
}

void PopupWin::OnBuyItem() {
    Bridge* bridge = Bridge::Instance();
    if (bridge) bridge->SendEventToFirebase("Item_Reward_Win");
    if (currentItemType < 0 || !bridge) return;
    // Copied now, because the popup may open again and pick another item before the advert pays
    // out.
    const int type = currentItemType, id = ItemId;
    eng::Ref<PopupWin> self(this);
    bridge->ShowRewardedAd([self, type, id] {
        GameController* gc = GameController::Instance;
        if (!gc) return;
        if (type == 0) gc->ChangeHandType(static_cast<HandType>(id));
        else gc->ChangeSkinType(static_cast<SkinType>(id));
        // The item is granted even if the popup is gone by then; only hiding the button needs it.
        if (PopupWin* p = self.Get())
            if (auto* b = p->btnBuyItem.Get()) b->node()->SetActive(false);
    });
}
