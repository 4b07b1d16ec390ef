/*
 * Drives the HUD shown during a level: its buttons, counters, banner clearance and toast. A tap on
 * hint or lightning first passes BlockClick(), then tries to spend a stored item, and falls back
 * to a rewarded advert through WatchAdvertFor(); skip goes to the advert directly. Three pieces of
 * state guard those paths: latched_ stops a second advert of the same kind, attempt_ ties a reward
 * to the current opening of the HUD, and isbroken holds back another lightning strike. Delayed
 * callbacks look their objects up again when they run, since the level or the HUD may have changed
 * by then.
 */
#include "game/hud/GamePlay.h"

#include <functional>

#include "engine/core/Log.h"
#include "engine/core/TypeBuilder.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/meta/SectionSettings.h"
#include "game/meta/Wallet.h"
#include "game/puzzle/GameController.h"
#include "game/puzzle/Level.h"
#include "game/puzzle/PuzzleFx.h"
#include "game/services/AdsManager.h"
#include "game/services/Bridge.h"
#include "game/screens/UIController.h"
#include "game/widgets/UILabel.h"
#include "game/shop/UnlockRandomItem.h"

GLOAM_DEFINE_COMPONENT(GamePlay)

void GamePlay::Reflect(eng::TypeBuilder<GamePlay>& t) {
    t.Field("txtLevel", &GamePlay::txtLevel)
        .Field("txtTitle", &GamePlay::txtTitle)
        .Field("top", &GamePlay::top)
        .Field("bottom", &GamePlay::bottom)
        .Field("adsHint", &GamePlay::adsHint)
        .Field("_hintNumberText", &GamePlay::_hintNumberText)
        .Field("adsPower", &GamePlay::adsPower)
        .Field("_powerNumberText", &GamePlay::_powerNumberText)
        .Field("removeAdsButton", &GamePlay::removeAdsButton)
        .Field("_unlockRandomItem", &GamePlay::_unlockRandomItem)
        .Field("replayButton", &GamePlay::replayButton)
        .Field("hintButton", &GamePlay::hintButton)
        .Field("powerButton", &GamePlay::powerButton)
        .Field("skipButton", &GamePlay::skipButton)
        .Field("selectLevelButton", &GamePlay::selectLevelButton)
        .Field("shopButton", &GamePlay::shopButton)
        .Field("normalLevelButton", &GamePlay::normalLevelButton)
        .Field("toast", &GamePlay::toast);
}

void GamePlay::Awake() {
    Instance = this;
    isbroken = false;
}

void GamePlay::OnDestroy() {
    // Cleared only if it still points here, so destroying an old HUD doesn't unhook a newer one
    // that has already taken over in Awake().
    if (Instance == this) Instance = nullptr;
}

void GamePlay::Update() {
    KeepBottomAboveBanner();
    // A latch lasts while its advert is out; an advert closed early frees it again.
    if (!latched_[0] && !latched_[1] && !latched_[2]) return;
    TALMIRO::AdsManager* ads = TALMIRO::AdsManager::Existing();
    if (ads && ads->IsShowingFullScreenAd()) return;
    for (bool& l : latched_) l = false;
}

void GamePlay::KeepBottomAboveBanner() {
    // While a banner shows, the bottom bar stands on it rather than under it.
    eng::Node* bar = bottom.Get();
    eng::Node* parent = bar ? bar->Parent() : nullptr;
    auto* rt = bar ? bar->GetComponent<eng::RectTransform>() : nullptr;
    if (!rt || !parent) return;
    TALMIRO::AdsManager* ads = TALMIRO::AdsManager::Existing();
    float px = ads ? ads->BannerTopPixels() : 0.0f;
    float lift = 0;
    // Subtracting the converted zero point cancels the parent's own offset and leaves just the
    // height in its units: under a parent scaled by 2, a banner of 100 pixels gives a lift of 50.
    if (px > 0) lift = parent->InverseTransformPoint(eng::Vec2{0, px}).y - parent->InverseTransformPoint(eng::Vec2{}).y;
    // Written as a negation so that a NaN also becomes 0.
    if (!(lift > 0)) lift = 0;
    // This runs every frame, so the position is written only when it changes.
    if (rt->anchoredPosition.y != lift) rt->anchoredPosition.y = lift;
}

void GamePlay::SetLabel(eng::Node* label, const eng::Words& text) { UILabel::Set(label, text); }

void GamePlay::SetLevelText(const eng::Words& text) {
    levelText_ = text.Read();
    SetLabel(txtLevel.Get(), text);
}

void GamePlay::SetTitleText(const eng::Words& text) {
    titleText_ = text.Read();
    SetLabel(txtTitle.Get(), text);
}

void GamePlay::OnOpen() {
    node()->SetActive(true);
    // The counters and the remove-ads button are read again from the settings at each opening, as
    // they may have changed while the HUD was closed.
    RemoveAdsButtonState(SectionSettings::RemoveAds());
    if (auto* offer = _unlockRandomItem.Get()) offer->TryGetRandomItem();
    UpdateUIButtonHint();
    UpdateUIButtonPowerUp();
    if (Bridge* bridge = Bridge::Instance()) bridge->ShowNormalBannerAd();
}

void GamePlay::OnClose() {
    // Whatever advert is still out pays nothing to the next level.
    ++attempt_;
    for (bool& l : latched_) l = false;
    // The level object is hidden along with the HUD, not destroyed here.
    if (auto* gc = GameController::Instance)
        if (Level* lv = gc->currentLevel()) lv->node()->SetActive(false);
    node()->SetActive(false);
    if (Bridge* bridge = Bridge::Instance()) bridge->ShowCollabsibleBannerAd();
}

void GamePlay::HideUiGamePlay() {
    // A repeated call stops here, so the collapsible banner is requested once per hiding;
    // ShowGamePlay() clears the flag.
    if (isHiddenUIGamePlay) return;
    isHiddenUIGamePlay = true;
    if (auto* n = top.Get()) n->SetActive(false);
    if (auto* n = bottom.Get()) n->SetActive(false);
    if (Bridge* bridge = Bridge::Instance()) bridge->ShowCollabsibleBannerAd();
}

void GamePlay::ShowGamePlay() {
    isHiddenUIGamePlay = false;
    if (auto* n = top.Get()) n->SetActive(true);
    if (auto* n = bottom.Get()) n->SetActive(true);
    if (Bridge* bridge = Bridge::Instance()) bridge->ShowNormalBannerAd();
}

void GamePlay::UpdateUIButtonHint() {
    int n = SectionSettings::Hint();
    // The badge is the number's parent node, so hiding it hides the number with its backing.
    eng::Node* badge = _hintNumberText ? _hintNumberText->Parent() : nullptr;
    if (n <= 0) {
        // Despite its name, adsPower is the advert mark that goes with the hint count; adsHint
        // goes with the power-up count below.
        if (auto* a = adsPower.Get()) a->SetActive(true);
        if (badge) badge->SetActive(false);
        hintCounter_.clear();
        return;
    }
    if (auto* a = adsPower.Get()) a->SetActive(false);
    hintCounter_ = "x" + std::to_string(n);
    SetLabel(_hintNumberText.Get(), hintCounter_);
    if (badge) badge->SetActive(true);
}

void GamePlay::UpdateUIButtonPowerUp() {
    int n = SectionSettings::PowerUp();
    eng::Node* badge = _powerNumberText ? _powerNumberText->Parent() : nullptr;
    if (n <= 0) {
        // The advert badge promises a strike: it shows only where there is one to make.
        if (auto* a = adsHint.Get()) a->SetActive(LightningUsable());
        if (badge) badge->SetActive(false);
        powerCounter_.clear();
        return;
    }
    if (auto* a = adsHint.Get()) a->SetActive(false);
    powerCounter_ = "x" + std::to_string(n);
    SetLabel(_powerNumberText.Get(), powerCounter_);
    if (badge) badge->SetActive(true);
}

// True means the tap must be ignored, which is also the answer when there is no controller.
bool GamePlay::BlockClick() const {
    auto* gc = GameController::Instance;
    // The hands lock the moment the attempt's end is decided (both finish nodes held, a
    // hand let go in empty space); from then on the level only plays its end out, and a
    // restart or a hint would throw a win away.
    return !(gc && gc->IsLive() && !gc->IsLockHande);
}

void GamePlay::StartHint() {
    auto* gc = GameController::Instance;
    if (!gc) return;
    PuzzleFx::PlaySound("sfx_hint");
    if (Bridge* bridge = Bridge::Instance()) bridge->SendEventShowHint(GameController::IsPlaySpecialLevel, GameController::PlayedLevelNumber());
    // Set before the reload, so it already holds while the level loads, and OnClickHint() turns
    // away further taps as long as it stays set.
    gc->isHint = true;
    gc->LoadDataLevel(false);
    eng::Tweens::DelayedCall(
        0.2f,
        [] {
            // The level is looked up when the delay ends, not captured now, because the reload
            // above may have replaced it.
            if (auto* g = GameController::Instance)
                if (Level* lv = g->currentLevel()) lv->OnHint();
        },
        true);
}

void GamePlay::OnClickHint() {
    auto* gc = GameController::Instance;
    if (BlockClick() || !gc || gc->isHint) return;
    // Taken in one transaction: the other copy of the game may have spent the last one.
    if (Wallet::UseHint()) {
        UpdateUIButtonHint();
        StartHint();
        return;
    }
    eng::Ref<GamePlay> self(this);
    // The advert pays for the hint itself rather than adding one to the wallet, so the counter
    // needs no update on this path.
    WatchAdvertFor(Paid::Hint, [self] {
        if (auto* g = self.Get()) g->StartHint();
    });
}

void GamePlay::OnClickSkillLingtning() {
    if (BlockClick() || isbroken) return;
    auto* gc = GameController::Instance;
    Level* level = gc ? gc->currentLevel() : nullptr;
    // Nothing to strike: the power-up is not spent (its button shows disabled).
    if (!level || !level->HasLightningTargets()) return;
    // The checks for a target and for isbroken come before this line because UsePowerUp() spends
    // the item, and nothing below gives it back.
    if (Wallet::UsePowerUp()) {
        UpdateUIButtonPowerUp();
        // Set before RefreshButtons(), which reads it through LightningUsable() and so disables
        // the power button.
        isbroken = true;
        level->DoLightning();
        RefreshButtons();
        return;
    }
    eng::Ref<GamePlay> self(this);
    WatchAdvertFor(Paid::Lightning, [self] {
        GamePlay* g = self.Get();
        auto* c = GameController::Instance;
        // Tested again because the strike may have been used between the tap and the reward.
        if (!g || !c || g->isbroken) return;
        g->isbroken = true;
        if (Level* lv = c->currentLevel()) lv->DoLightning();
        g->RefreshButtons();
    });
}

// Runs reward only after a rewarded advert reports success for the same attempt. Each kind has its
// own latch, so a pending hint advert blocks another hint advert but not one for skip. With no
// advert ready, NoVideo() is called and no latch is set.
void GamePlay::WatchAdvertFor(Paid what, std::function<void()> reward) {
    if (Latched(what)) return;
    Bridge* bridge = Bridge::Instance();
    if (!bridge || !bridge->IsRewardedAdReady()) {
        NoVideo();
        return;
    }
    // Raised before the advert is requested: if the callback ran at once, setting it afterwards
    // would leave the latch up.
    latched_[static_cast<int>(what)] = true;
    // The attempt is the level object that was live at the tap, and this HUD's count
    // of closings: a reward for a level since replaced or left is dropped.
    auto* gc = GameController::Instance;
    eng::Ref<Level> level(gc ? gc->currentLevel() : nullptr);
    const int attempt = attempt_;
    eng::Ref<GamePlay> self(this);
    bridge->ShowRewardedAd([self, level, attempt, what, reward = std::move(reward)] {
        GamePlay* g = self.Get();
        if (!g) return;
        // Released before the attempt is checked, so a dropped reward doesn't keep the button
        // blocked.
        g->latched_[static_cast<int>(what)] = false;
        auto* c = GameController::Instance;
        // The level must exist as well as match, or two missing levels would compare as equal and
        // pass for the same attempt.
        const bool sameAttempt = c && g->attempt_ == attempt && level.Get() && c->currentLevel() == level.Get() && c->IsLive();
        if (!sameAttempt) {
            eng::Log::Info("ui") << "advert reward for an attempt that is over: nothing granted";
            return;
        }
        reward();
    });
}

void GamePlay::OnClickSkip() {
    if (BlockClick()) return;
    // On the last level there is nothing to skip to, so the tap leads to the main screen without
    // an advert.
    if (GameController::currentLevelID >= SectionSettings::TotalLevel()) {
        if (auto* ui = UIController::Instance) ui->ShowMain();
        return;
    }
    WatchAdvertFor(Paid::Skip, [] {
        if (auto* g = GameController::Instance) g->OnNextLevel();
    });
}

void GamePlay::OnClickNormalLevel() {
    if (!GameController::IsPlaySpecialLevel) return;
    GameController::IsPlaySpecialLevel = false;
    if (auto* gc = GameController::Instance) gc->OnReplay();
}

void GamePlay::OnClickSelectLevel() {
    // The level screen opens first, then the interstitial is requested.
    if (auto* ui = UIController::Instance) ui->ShowLevel();
    if (Bridge* bridge = Bridge::Instance()) bridge->ShowInterstitialAd(false);
}

void GamePlay::OnClickShop() {
    if (BlockClick()) return;
    if (auto* ui = UIController::Instance) ui->OpenShop();
}

void GamePlay::OnClickReplay() {
    auto* gc = GameController::Instance;
    if (!gc) return;
    // Holds no pointer to the controller and looks it up when called, since the fade may run it
    // later.
    std::function<void()> replay = [] {
        if (auto* g = GameController::Instance) g->OnReplay();
    };
    // Tested ahead of BlockClick(), so a HUD without a level still answers the replay button.
    if (!gc->currentLevel() && !gc->IsPlaying) {
        // Past the last level that ships there is nothing to restart: play the last one.
        int last = gc->LastShippedLevelBefore(GameController::currentLevelID);
        // Zero or less means no level to go back to, and the tap does nothing.
        if (last <= 0) return;
        replay = [last] {
            if (auto* g = GameController::Instance) g->PlayLevel(last);
        };
    } else if (BlockClick()) {
        return;
    }
    // The fade gets the action to run; without a UIController it runs immediately.
    if (auto* ui = UIController::Instance) ui->StartFadeScreen(replay);
    else replay();
}

void GamePlay::OnRemoveAds() {
    if (auto* ui = UIController::Instance) ui->PurchaseRemoveAds({});
}

void GamePlay::RemoveAdsButtonState(bool removeAds) {
    if (auto* b = removeAdsButton.Get()) b->SetActive(!removeAds);
}

// Shared by the power button and its advert mark, so both follow the same conditions.
bool GamePlay::LightningUsable() const {
    auto* gc = GameController::Instance;
    Level* level = gc ? gc->currentLevel() : nullptr;
    return level && !isbroken && level->HasLightningTargets();
}

void GamePlay::RefreshButtons() {
    auto* gc = GameController::Instance;
    Level* level = gc ? gc->currentLevel() : nullptr;
    auto enable = [](eng::Ref<eng::Button>& ref, bool on) {
        eng::Button* b = ref.Get();
        // Colours are touched only when the state changes, so repeated calls cost little and leave
        // the icons as they are.
        if (!b || b->interactable == on) return;
        b->SetInteractable(on);
        // The icon and the badges dim with the face.
        eng::Color tint = on ? eng::Color::White() : b->disabledColor;
        for (auto* img : b->node()->GetComponentsInChildren<eng::Image>(true))
            if (img->node() != b->node()) img->color = eng::Color{tint.r, tint.g, tint.b, on ? 1.0f : 0.6f};
    };
    enable(hintButton, level != nullptr);
    enable(skipButton, level != nullptr);
    enable(powerButton, LightningUsable());
    // The advert mark also depends on LightningUsable(), so it is refreshed together with the
    // button.
    UpdateUIButtonPowerUp();
    // Back to the numbered level only means something on a special level.
    if (auto* b = normalLevelButton.Get()) b->node()->SetActive(GameController::IsPlaySpecialLevel);
    if (eng::Node* t = txtTitle.Get())
        if (auto* rt = t->GetComponent<eng::RectTransform>())
            rt->sizeDelta.x = -2 * (GameController::IsPlaySpecialLevel ? kSpecialTitleInset : kTitleInset);
}

bool GamePlay::ToastShown() const {
    eng::Node* n = toast.Get();
    return n && n->ActiveSelf() && !toastText_.empty();
}

void GamePlay::ShowToast(const eng::Words& text, float seconds) {
    eng::Node* n = toast.Get();
    toastText_ = text.Read();
    eng::Log::Info("ui") << "toast: " << toastText_;
    // Without a toast node the message is still logged and kept in toastText_, but ToastShown()
    // stays false.
    if (!n) return;
    if (auto* label = n->GetComponentInChildren<eng::Text>(true)) text.ApplyTo(*label);
    n->SetActive(true);
    auto* group = n->GetComponent<eng::CanvasGroup>();
    // A completed fade leaves the alpha at 0, so the next message must restore it to be visible.
    if (group) group->alpha = 1;
    // A newer message restarts the clock; the older one's fade then does nothing.
    int serial = ++toastSerial_;
    eng::Ref<GamePlay> self(this);
    eng::Tweens::DelayedCall(
        seconds,
        [self, serial] {
            GamePlay* g = self.Get();
            // If a second toast raises the serial from 1 to 2, the first one's timer still holds 1
            // and stops here, leaving the new message up.
            if (!g || g->toastSerial_ != serial) return;
            eng::Node* t = g->toast.Get();
            auto* cg = t ? t->GetComponent<eng::CanvasGroup>() : nullptr;
            // With no CanvasGroup to fade, the toast disappears at once.
            if (!cg) {
                if (t) t->SetActive(false);
                g->toastText_.clear();
                return;
            }
            eng::Ref<eng::CanvasGroup> cref(cg);
            eng::Tweens::Value(1, 0, 0.25f, [cref](float a) {
                if (auto* c = cref.Get()) c->alpha = a;
            })
                .SetUpdate(true)
                .OnComplete([self, serial] {
                    GamePlay* g2 = self.Get();
                    // Checked again at the end of the fade: a message shown during that quarter
                    // second must not be hidden or have its text cleared.
                    if (!g2 || g2->toastSerial_ != serial) return;
                    if (eng::Node* t2 = g2->toast.Get()) t2->SetActive(false);
                    g2->toastText_.clear();
                });
        },
        true);
}
