/*
 * Switches between the menu, the level list and play, and is the way other code opens popups, buys
 * the ad removal and changes coins, hints and power-ups. uiState records the current screen: each
 * switch uses it to close the old screen, opens the new one, updates it, and then clears or loads
 * the level. Purchases end in UpdateUIRelatedIAP, which passes the stored flags on to the screens.
 * Coins are stored first and counted up on screen later, with coinsInFlight_ holding the
 * difference. Popups missing from a scene are tolerated, mostly through ComingSoon.
 */
#include "game/screens/UIController.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/TypeBuilder.h"
#include "engine/tween/Tweens.h"
#include "game/meta/SectionSettings.h"
#include "game/meta/Wallet.h"
#include "game/meta/SoundManager.h"
#include "game/puzzle/GameController.h"
#include "game/rooms/RoomPopup.h"
#include "game/rooms/RoomShopPopup.h"
#include "game/services/Bridge.h"
#include "game/services/Product_ID.h"
#include "game/services/PurchaseFlags.h"
#include "game/services/StoreGrants.h"
#include "game/shop/BonusPopup.h"
#include "game/coins/CoinContainer.h"
#include "game/coins/CoinFly.h"
#include "game/menu/ComingSoonPopup.h"
#include "game/rewards/DailyPopup.h"
#include "game/coins/FlyViewManager.h"
#include "game/shop/GifPopup.h"
#include "game/shop/OptimalChoicePopup.h"
#include "game/shop/ShopCoinPopup.h"
#include "game/shop/ShopPopup.h"
#include "game/hud/GamePlay.h"
#include "game/levelselect/ListLevel.h"
#include "game/menu/LoadingScreen.h"
#include "game/rewards/LuckySpin.h"
#include "game/menu/MainMenu.h"
#include "game/menu/NoInternetPopup.h"
#include "game/results/RevivePopup.h"
#include "game/results/WinPopup.h"
#include "game/beat/ListLevel.h"

GLOAM_DEFINE_COMPONENT(UIController)

void UIController::Reflect(eng::TypeBuilder<UIController>& t) {
    t.Field("gamePlay", &UIController::gamePlay)
        .Field("mainMenu", &UIController::mainMenu)
        .Field("listLevel", &UIController::listLevel)
        .Field("winPopup", &UIController::winPopup)
        .Field("revivePopup", &UIController::revivePopup)
        .Field("shopPopup", &UIController::shopPopup)
        .Field("gifPopup", &UIController::gifPopup)
        .Field("bonusPopup", &UIController::bonusPopup)
        .Field("shopCoinPopup", &UIController::shopCoinPopup)
        .Field("optimalChoicePopup", &UIController::optimalChoicePopup)
        .Field("noInternetPopup", &UIController::noInternetPopup)
        .Field("loading", &UIController::loading)
        .Field("comingSoonPopup", &UIController::comingSoonPopup)
        .Field("dailyPopup", &UIController::dailyPopup)
        .Field("luckySpin", &UIController::luckySpin)
        .Field("roomPopup", &UIController::roomPopup)
        .Field("_fadeScreen", &UIController::_fadeScreen)
        .Field("panelPopup", &UIController::panelPopup)
        .Field("coinContainer", &UIController::coinContainer)
        .Field("FlyViewManager", &UIController::FlyViewManager);
}

namespace {
// Takes a pointer to the member, so the list is looked up after the sound manager is known to
// exist. Without one there is no music and no error.
void PlayList(const std::vector<eng::SoundPath> SoundManager::*list) {
    if (auto* sm = SoundManager::Existing()) sm->PlayBackgroundSound(sm->*list, true);
}
}  // namespace

// The store hooks set here are static and outlive any one controller. They capture nothing and
// look up Instance when called, and OnDestroy takes them away again.
void UIController::Awake() {
    Instance = this;
    uiState = UIState::Main;
    CoinFly::Reset();
    // A payment the store hands over with no screen waiting (one the game stopped
    // under) still changes what the purchase buttons should show.
    StoreGrants::onTaken = [](const std::string&) {
        if (auto* ui = UIController::Instance) ui->UpdateUIRelatedIAP();
    };
    // A payment left with the store (nothing can be saved this run): the player hears why.
    StoreGrants::onLeftPending = [](const std::string&) {
        if (auto* hud = GamePlay::Instance) hud->ShowToast(eng::Tr("purchase_finishes_when_saved"));
    };
}

// The boot mode picks the first screen: Loading goes through the loading screen, Menu opens the
// menu directly, and any other value opens nothing. The network watch starts in each case.
void UIController::Start() {
    // The store may answer after this controller is gone, so the callback holds a reference and
    // checks it.
    eng::Ref<UIController> self(this);
    if (Bridge* bridge = Bridge::Instance())
        bridge->OnIAPInitializedEvent([self] {
            eng::Log::Info("ui") << "OnIAPInitializedEvent";
            if (auto* ui = self.Get()) ui->UpdateUIRelatedIAP();
        });
    if (boot == Boot::Loading) RunStartUp();
    else if (boot == Boot::Menu) ShowMain();
    StartRoutine(NetworkWatch());
}

void UIController::OnDestroy() {
    // If another controller has taken Instance, the store hooks are its own by now and must stay.
    if (Instance == this) {
        Instance = nullptr;
        StoreGrants::onTaken = nullptr;
        StoreGrants::onLeftPending = nullptr;
    }
}

void UIController::RunStartUp() {
    eng::Ref<UIController> self(this);
    // The menu stays hidden until ShowMain opens it, so it doesn't show while the loading screen
    // runs.
    if (auto* m = mainMenu.Get()) m->node()->SetActive(false);
    if (auto* l = loading.Get()) {
        l->Run([self] {
            if (auto* ui = self.Get()) ui->ShowMain();
        });
        return;
    }
    ShowMain();
}

eng::Routine UIController::NetworkWatch() {
    for (;;) {
        CheckInternetConnection();
        // The first check runs at once and the wait follows. It counts real time, so a paused or
        // slowed game is still checked.
        co_await eng::WaitForSecondsRealtime(kNetworkCheckSeconds);
    }
}

// Compares the network with whether the notice is open and acts when they disagree. Repeated
// checks with the same answer therefore don't open or close it again.
void UIController::CheckInternetConnection() {
    NoInternetPopup* notice = noInternetPopup.Get();
    if (!notice) return;
    const bool online = NoInternetPopup::NetworkReachable();
    if (online && notice->IsOpen()) notice->OnClose();
    else if (!online && !notice->IsOpen()) notice->OnOpen();
}

void UIController::ShowMain() {
    PlayList(&SoundManager::listMusicMainMenu);
    // uiState still names the screen being left, so this must come before it is overwritten below.
    // Coming from Main there is no other screen to close.
    if (uiState == UIState::GamePlay) {
        if (auto* hud = gamePlay.Get()) hud->OnClose();
    } else if (uiState == UIState::SelectLevel) {
        if (auto* l = listLevel.Get()) l->OnClose();
    }
    // The result popup belongs to the level that is being cleared.
    if (auto* w = winPopup.Get(); w && w->node()->ActiveSelf()) w->OnClose();
    if (auto* m = mainMenu.Get()) m->OnOpen();
    if (auto* c = coinContainer.Get()) c->Show();
    uiState = UIState::Main;
    // The level goes last, after the HUD and the result popup that belong to it have closed.
    if (auto* gc = GameController::Instance) gc->ClearLevel();
}

// The same steps as ShowMain, with the level list as the target: close what uiState names, close
// the result popup, open the list, then clear the level.
void UIController::ShowLevel() {
    PlayList(&SoundManager::listMusicSelectLevel);
    if (uiState == UIState::GamePlay) {
        if (auto* hud = gamePlay.Get()) hud->OnClose();
    } else if (uiState == UIState::Main) {
        if (auto* m = mainMenu.Get()) m->OnClose();
    }
    if (auto* w = winPopup.Get(); w && w->node()->ActiveSelf()) w->OnClose();
    if (auto* l = listLevel.Get()) l->OnOpen(false, false);
    if (auto* c = coinContainer.Get()) c->Show();
    uiState = UIState::SelectLevel;
    if (auto* gc = GameController::Instance) gc->ClearLevel();
}

void UIController::ShowGamePlay() {
    PlayList(&SoundManager::listMusicGamePlay);
    if (uiState == UIState::Main) {
        if (auto* m = mainMenu.Get()) m->OnClose();
    } else if (uiState == UIState::SelectLevel) {
        if (auto* l = listLevel.Get()) l->OnClose();
    }
    if (auto* hud = gamePlay.Get()) hud->OnOpen();
    if (auto* c = coinContainer.Get()) c->Hide();
    uiState = UIState::GamePlay;
    // Loading comes after the HUD is open and uiState says GamePlay, so code run by the load that
    // asks which screen is up gets the right answer.
    if (auto* gc = GameController::Instance) gc->LoadLevel();
}

void UIController::StartFadeScreen(std::function<void()> callback) {
    // A count rather than a flag: with two fades under way, the first to finish leaves it at 1.
    ++fading_;
    eng::Ref<UIController> self(this);
    auto finish = [self, callback] {
        UIController* ui = self.Get();
        // If the controller is destroyed during the fade, the callback is dropped with it.
        if (!ui) return;
        ui->EndFadeScreen();
        // Lowered before the callback, so a callback that starts the next fade finds this one
        // already counted out.
        --ui->fading_;
        if (callback) callback();
    };
    eng::CanvasGroup* cover = _fadeScreen.Get();
    if (!cover) {
        // No cover in this scene (tests, tools): the callback still runs, a moment later.
        eng::Tweens::DelayedCall(0.15f, finish, true);
        return;
    }
    cover->node()->SetActive(true);
    eng::Ref<eng::CanvasGroup> cref(cover);
    eng::Tweens::Value(cover->alpha, 1, 0.15f, [cref](float a) {
        if (auto* g = cref.Get()) g->alpha = a;
    })
        .SetEase(eng::Ease::Flash)
        .SetUpdate(true)
        .OnComplete(finish);
}

void UIController::EndFadeScreen() {
    eng::CanvasGroup* c = _fadeScreen.Get();
    if (!c) return;
    eng::Ref<eng::CanvasGroup> cref(c);
    eng::Tweens::Value(c->alpha, 0, 0.1f, [cref](float a) {
        if (auto* g = cref.Get()) g->alpha = a;
    })
        .SetEase(eng::Ease::Flash)
        .SetUpdate(true)
        .OnComplete([cref] {
            // Being transparent isn't enough: an active cover still takes taps, so it is switched
            // off when the fade ends.
            if (auto* g = cref.Get()) g->node()->SetActive(false);
        });
}

// Takes the cover away at once, with no tween and without running a callback.
void UIController::DropFadeScreen() {
    fading_ = 0;
    if (eng::CanvasGroup* c = _fadeScreen.Get()) {
        c->alpha = 0;
        c->node()->SetActive(false);
    }
}

void UIController::FadeOutPanel() {
    if (!panelPopup.Get()) return;
    StartRoutine(PanelFade());
}

// Fades the panel from its present alpha to 0 in about 0.2 s, then deactivates it. From alpha 1
// with frames of 0.05 s, t grows by 0.25 and alpha goes 0.75, 0.5, 0.25, 0.
eng::Routine UIController::PanelFade() {
    eng::Ref<eng::CanvasGroup> panel = panelPopup;
    const float a0 = panel.Get() ? panel->alpha : 0.0f;
    float t = 0;
    while (t < 1) {
        co_await eng::NextFrame();
        t += eng::Time::deltaTime() / 0.2f;
        // Looked up again after each wait, since the panel may have been destroyed between frames.
        eng::CanvasGroup* g = panel.Get();
        if (!g) co_return;
        // The last step usually overshoots. At t = 1.15 the clamp gives alpha 0, where the bare
        // formula would give a negative value.
        g->alpha = a0 * (1 - std::min(t, 1.0f));
    }
    if (auto* g = panel.Get()) g->node()->SetActive(false);
}

// The receipts are processed before the flags are read, so the buttons follow the latest
// purchases. The pack branch just adds: when neither pack is owned, nothing that was granted
// earlier is taken back here.
void UIController::UpdateUIRelatedIAP() {
    PurchaseFlags::UpdateFromReceipts();
    RemoveAdsButtonState();
    if (SectionSettings::IsBonus() || SectionSettings::IsOptimalChoice()) {
        if (auto* m = mainMenu.Get()) m->UpdateButtonBonusStatus();
        if (auto* room = roomPopup.Get()) room->UnlockBonusCellItem();
        // The room shop has no field in this controller and is found through its Instance.
        if (auto* rides = RoomShopPopup::Instance) rides->UnlockBonusVehicles();
    }
    if (auto* shop = shopPopup.Get()) shop->UpdateUIBonus();
}

void UIController::RemoveAdsButtonState() {
    const bool removeAds = SectionSettings::RemoveAds();
    if (auto* m = mainMenu.Get()) m->RemoveAdsButtonState(removeAds);
    if (auto* g = gamePlay.Get()) g->RemoveAdsButtonState(removeAds);
    if (auto* l = listLevel.Get()) l->RemoveAdsButtonState(removeAds);
    if (auto* s = shopPopup.Get()) s->RemoveAdsButtonState(removeAds);
}

void UIController::PurchaseRemoveAds(std::function<void()> onCompleted) {
    Bridge* bridge = Bridge::Instance();
    // Without a bridge nothing is bought and onCompleted is not called.
    if (!bridge) return;
    eng::Ref<UIController> self(this);
    bridge->PurchaseProduct(Product_ID::NO_ADS, [self, onCompleted] {
        // Stored before the controller is checked: the player has paid, so the purchase counts
        // even if this screen is gone by now.
        SectionSettings::SetRemoveAds(true);
        if (auto* ui = self.Get()) ui->RemoveAdsButtonState();
        if (Bridge* b = Bridge::Instance()) b->SetNoAds();
        if (onCompleted) onCompleted();
    });
}

void UIController::OpenRevive(std::function<void(bool)> callback) {
    if (auto* r = revivePopup.Get()) {
        r->OnOpen(std::move(callback));
        return;
    }
    // Without the popup there is nobody to accept: the offer is declined.
    if (callback) callback(false);
}

void UIController::ShowGif() {
    if (auto* g = gifPopup.Get()) g->OnOpen();
}

void UIController::OpenShop() {
    if (auto* s = shopPopup.Get()) s->OnOpen();
    else ComingSoon("The shop");
}

void UIController::OpenBonus() {
    if (auto* b = bonusPopup.Get()) b->OnOpen();
    else ComingSoon("The bonus pack");
}

void UIController::OpenRoomPopup(bool openGameplayWhenClose) {
    RoomPopup* room = roomPopup.Get();
    if (!room) return ComingSoon("Room decoration");
    room->OnOpen();
    // Set after OnOpen, so this caller's choice stands whatever opening the popup does.
    room->SetOpenGameplayWhenClose(openGameplayWhenClose);
}

// Without a room popup the answer is false, the same as for a room with items still locked.
bool UIController::IsRoomUnlockAll() const {
    const RoomPopup* room = roomPopup.Get();
    return room && room->IsUnlockAll();
}

void UIController::OpenOptimalChoicePopup() {
    if (auto* o = optimalChoicePopup.Get()) o->OnOpen();
    else ComingSoon("The optimal-choice pack");
}

void UIController::OpenBeatModeList() {
    // This is the beat mode's own ListLevel, a different class from the one behind the listLevel
    // field, and it is found through its Instance.
    if (auto* list = VamboMusicBeat::ListLevel::Instance) list->OnOpen();
    else ComingSoon("The beat mode");
}

void UIController::ComingSoon(const std::string& what) {
    if (auto* p = comingSoonPopup.Get()) p->Open(what);
    else eng::Log::Info("ui") << what << " is not in this version yet";
}

// Every payout and price goes through the wallet, one store transaction each; the
// wallet also counts what was earned, whichever door the coins came in by.
void UIController::OnCoinChanged(int value, bool isUpdateCoinText) {
    // The balance changes even when the counter is told to wait. StartFlyViewCoin passes false so
    // that the text catches up when the icons land.
    Wallet::AddCoins(value);
    if (isUpdateCoinText)
        if (auto* c = coinContainer.Get()) c->UpdateCoinText(ShownCoin());
}

// With 300 coins and 200 just won, the store holds 500 and 200 are in flight, so the counter shows
// 300. It shows 500 once they land.
int UIController::ShownCoin() const { return SectionSettings::Coin() - coinsInFlight_; }

void UIController::ShowCoinShop() {
    if (auto* s = shopCoinPopup.Get()) s->OnOpen();
    else ComingSoon("The coin shop");
}

void UIController::StartFlyViewCoin(eng::Vec3 startPosition, int coinEarned, std::function<void()> onCompleteFly,
                                    eng::Camera* targetCamera) {
    // Stored before the first icon leaves: quitting mid-flight loses nothing.
    OnCoinChanged(coinEarned, false);
    // The amount is in the wallet by now; the flight is for show and must not add it again.
    FlyStoredCoins(startPosition, coinEarned, std::move(onCompleteFly), targetCamera);
}

// Expects coins that are already stored. With 300 in the wallet and 50 that were not added, the
// counter would drop to 250 until the icons landed.
void UIController::FlyStoredCoins(eng::Vec3 startPosition, int coinEarned, std::function<void()> onCompleteFly,
                                  eng::Camera* targetCamera) {
    // Counts flights, while coinsInFlight_ sums their coins. The first decides when the counter is
    // released, the second what it shows.
    ++flyingCoins_;
    // In the air before the counter shows them: it shows the balance without them.
    const int shown = std::max(coinEarned, 0);
    // A negative amount counts as 0. The callback below takes off this same value, so the sum
    // comes back to where it was.
    coinsInFlight_ += shown;
    ::FlyViewManager* fly = FlyViewManager.Get();
    CoinContainer* counter = coinContainer.Get();
    // Each flight holds the counter, but it is released once, when the last flight under way has
    // ended.
    if (counter) counter->HoldForFly();
    if (fly && counter) {
        fly->storeObjParent = counter->node();
        fly->storeSth = counter->_coinText;
        fly->targetTrans = counter->_coinIcon;
        fly->SetTargetCamera(targetCamera);
        fly->flyObjParent = fly->node();
    }
    eng::Ref<UIController> self(this);
    auto done = [self, shown, onCompleteFly] {
        UIController* ui = self.Get();
        if (!ui) return;
        // Taken off before the text is updated, or ShownCoin would still leave out the coins that
        // have just landed.
        ui->coinsInFlight_ -= shown;
        if (auto* c = ui->coinContainer.Get()) c->UpdateCoinText(ui->ShownCoin());
        eng::Tweens::DelayedCall(kFlyTailSeconds, [self, onCompleteFly] {
            UIController* u = self.Get();
            if (!u) return;
            // Lowered after the tail, not on landing. If a second flight starts during the first
            // one's tail, the count goes from 2 to 1 and the counter stays held until the second
            // has finished too.
            if (--u->flyingCoins_ == 0)
                if (auto* c = u->coinContainer.Get()) c->ReleaseFly();
            // The caller's step runs after the tail, and not at all if the controller was
            // destroyed on the way.
            if (onCompleteFly) onCompleteFly();
        }, true);
    };
    // The cap limits the icons, not the coins: a win larger than kMaxFlyCoins is still counted in
    // full. Without a fly manager the landing step runs at once, so the text, the release and the
    // callback still follow.
    if (fly) fly->Collect(std::min(shown, kMaxFlyCoins), startPosition, done);
    else done();
}

// The change is stored first and the HUD button refreshed afterwards. Without a HUD the hints are
// still saved.
void UIController::OnHintChanged(int value) {
    Wallet::AddHints(value);
    if (auto* hud = gamePlay.Get()) hud->UpdateUIButtonHint();
}

// Works like OnHintChanged, for the power-ups and their button.
void UIController::OnPowerUpChanged(int value) {
    Wallet::AddPowerUps(value);
    if (auto* hud = gamePlay.Get()) hud->UpdateUIButtonPowerUp();
}
