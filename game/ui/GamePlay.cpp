/*
 * Drives the HUD shown during play: labels, stock counters, button taps and the banner that goes
 * with each state. Hint and lightning taps spend from the stock in SectionSettings first and turn
 * to a rewarded advert when it is empty. Hint, lightning, skip, shop and replay taps are ignored
 * unless GameController reports a live level. GameController and UIController are reached through
 * their static instances, and delayed or advert callbacks look them up again when they run.
 */
#include "game/ui/GamePlay.h"

#include "engine/core/Log.h"
#include "engine/core/TypeBuilder.h"
#include "engine/tween/Tweens.h"
#include "game/meta/SectionSettings.h"
#include "game/puzzle/GameController.h"
#include "game/puzzle/Level.h"
#include "game/puzzle/PuzzleFx.h"
#include "game/services/Bridge.h"
#include "game/ui/UIController.h"
#include "game/ui/UILabel.h"
#include "game/ui/UnlockRandomItem.h"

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
        .Field("_unlockRandomItem", &GamePlay::_unlockRandomItem);
}

// Publishes this HUD as the shared instance and makes lightning usable again.
void GamePlay::Awake() {
    Instance = this;
    isbroken = false;
}

void GamePlay::OnDestroy() {
    // Clears the pointer only if it is still this HUD, so destroying an old one can't unset its
    // successor.
    if (Instance == this) Instance = nullptr;
}

void GamePlay::SetLabel(eng::Node* label, const std::string& text) { UILabel::Set(label, text); }

void GamePlay::SetLevelText(const std::string& text) {
    // The text is also kept in the member, so it is there even when no label is linked.
    levelText_ = text;
    SetLabel(txtLevel.Get(), text);
}

void GamePlay::SetTitleText(const std::string& text) {
    titleText_ = text;
    SetLabel(txtTitle.Get(), text);
}

// Stocks are read again at each opening, so changes made while the HUD was closed show up.
void GamePlay::OnOpen() {
    node()->SetActive(true);
    if (auto* offer = _unlockRandomItem.Get()) offer->TryGetRandomItem();
    UpdateUIButtonHint();
    UpdateUIButtonPowerUp();
    Bridge::ShowNormalBannerAd();
}

void GamePlay::OnClose() {
    if (auto* gc = GameController::Instance)
        if (Level* lv = gc->currentLevel()) lv->node()->SetActive(false);
    node()->SetActive(false);
    Bridge::ShowCollabsibleBannerAd();
}

// Hides only the top and bottom groups; the HUD's own node stays active. The flag makes a repeated
// call return before it asks for the banner again.
void GamePlay::HideUiGamePlay() {
    if (isHiddenUIGamePlay) return;
    isHiddenUIGamePlay = true;
    if (auto* n = top.Get()) n->SetActive(false);
    if (auto* n = bottom.Get()) n->SetActive(false);
    Bridge::ShowCollabsibleBannerAd();
}

void GamePlay::ShowGamePlay() {
    isHiddenUIGamePlay = false;
    if (auto* n = top.Get()) n->SetActive(true);
    if (auto* n = bottom.Get()) n->SetActive(true);
    Bridge::ShowNormalBannerAd();
}

void GamePlay::UpdateUIButtonHint() {
    int n = SectionSettings::Hint();
    // The badge is the parent of the number text, so switching it off hides the number too.
    eng::Node* badge = _hintNumberText ? _hintNumberText->Parent() : nullptr;
    if (n <= 0) {
        if (auto* a = adsPower.Get()) a->SetActive(true);
        if (badge) badge->SetActive(false);
        hintCounter_.clear();
        return;
    }
    if (auto* a = adsPower.Get()) a->SetActive(false);
    // A stock of 3 reads "x3"; at 0 or below the stored text is emptied and the badge hidden.
    hintCounter_ = "x" + std::to_string(n);
    SetLabel(_hintNumberText.Get(), hintCounter_);
    if (badge) badge->SetActive(true);
}

void GamePlay::UpdateUIButtonPowerUp() {
    int n = SectionSettings::PowerUp();
    eng::Node* badge = _powerNumberText ? _powerNumberText->Parent() : nullptr;
    if (n <= 0) {
        if (auto* a = adsHint.Get()) a->SetActive(true);
        if (badge) badge->SetActive(false);
        powerCounter_.clear();
        return;
    }
    if (auto* a = adsHint.Get()) a->SetActive(false);
    // Follows the hint counter's pattern: 2 charges give "x2", and none gives an empty string.
    powerCounter_ = "x" + std::to_string(n);
    SetLabel(_powerNumberText.Get(), powerCounter_);
    if (badge) badge->SetActive(true);
}

// A missing controller counts as blocked, just like a level that isn't live.
bool GamePlay::BlockClick() const {
    auto* gc = GameController::Instance;
    return !(gc && gc->IsLive());
}

// Shared by the stock and advert paths, so it takes no payment itself. The isHint flag is raised
// before the level data is reloaded, and OnHint follows 0.2 s later on whichever level is current
// by then.
void GamePlay::StartHint() {
    auto* gc = GameController::Instance;
    if (!gc) return;
    PuzzleFx::PlaySound("sfx_hint");
    Bridge::SendEventShowHint(GameController::IsPlaySpecialLevel, GameController::PlayedLevelNumber());
    gc->isHint = true;
    gc->LoadDataLevel(false);
    eng::Tweens::DelayedCall(
        0.2f,
        [] {
            if (auto* g = GameController::Instance)
                if (Level* lv = g->currentLevel()) lv->OnHint();
        },
        true);
}

void GamePlay::OnClickHint() {
    auto* gc = GameController::Instance;
    // With isHint set, another tap returns here before a second hint is spent.
    if (BlockClick() || !gc || gc->isHint) return;
    if (SectionSettings::Hint() > 0) {
        // Going through UIController also redraws the counter; the fallback changes only the
        // stored number.
        if (auto* ui = UIController::Instance) ui->OnHintChanged(-1);
        else SectionSettings::SetHint(SectionSettings::Hint() - 1);
        StartHint();
        return;
    }
    eng::Ref<GamePlay> self(this);
    // Nothing is taken from the stock here; the hint starts from the advert's callback, if the HUD
    // still exists.
    Bridge::ShowRewardedAd("hint", [self] {
        if (auto* g = self.Get()) g->StartHint();
    });
}

void GamePlay::OnClickSkillLingtning() {
    // The isbroken flag is set by both paths below, and further taps are refused while it stays
    // set.
    if (BlockClick() || isbroken) return;
    auto* gc = GameController::Instance;
    if (SectionSettings::PowerUp() > 0) {
        if (auto* ui = UIController::Instance) ui->OnPowerUpChanged(-1);
        else SectionSettings::SetPowerUp(SectionSettings::PowerUp() - 1);
        isbroken = true;
        if (Level* lv = gc ? gc->currentLevel() : nullptr) lv->DoLightning();
        return;
    }
    eng::Ref<GamePlay> self(this);
    Bridge::ShowRewardedAd("lightning", [self] {
        // The HUD and controller are both checked again, since either may have gone while the
        // advert ran.
        GamePlay* g = self.Get();
        auto* c = GameController::Instance;
        if (!g || !c) return;
        g->isbroken = true;
        if (Level* lv = c->currentLevel()) lv->DoLightning();
    });
}

void GamePlay::OnClickSkip() {
    if (BlockClick()) return;
    // On the last level there is nothing to skip to: with 50 levels, a tap on level 50 goes to the
    // main screen without an advert.
    if (GameController::currentLevelID >= SectionSettings::TotalLevel()) {
        if (auto* ui = UIController::Instance) ui->ShowMain();
        return;
    }
    Bridge::ShowRewardedAd("skip", [] {
        if (auto* g = GameController::Instance) g->OnNextLevel();
    });
}

void GamePlay::OnClickNormalLevel() {
    if (!GameController::IsPlaySpecialLevel) return;
    // Cleared before the replay, so that OnReplay already sees normal play selected.
    GameController::IsPlaySpecialLevel = false;
    if (auto* gc = GameController::Instance) gc->OnReplay();
}

void GamePlay::OnClickSelectLevel() {
    if (auto* ui = UIController::Instance) ui->ShowLevel();
    Bridge::ShowInterstitialAd(false);
}

void GamePlay::OnClickShop() {
    if (BlockClick()) return;
    if (auto* ui = UIController::Instance) ui->OpenShop();
}

void GamePlay::OnClickReplay() {
    if (BlockClick()) return;
    auto* gc = GameController::Instance;
    if (!gc) return;
    // With a UIController the replay runs once the fade cover is opaque, hiding the level change;
    // otherwise it happens at once.
    if (auto* ui = UIController::Instance) ui->StartFadeScreen([] {
            if (auto* g = GameController::Instance) g->OnReplay();
        });
    else gc->OnReplay();
}

void GamePlay::OnRemoveAds() { eng::Log::Info("ui") << "remove-ads purchase asked for (the store is not in this build yet)"; }

void GamePlay::RemoveAdsButtonState(bool removeAds) {
    // The state passed in is "adverts removed", so true hides the button.
    if (auto* b = removeAdsButton.Get()) b->SetActive(!removeAds);
}
