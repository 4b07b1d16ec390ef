#pragma once
// The interface hub: which top-level screen shows (title, level select, play), the
// screen fade, the purchase-related buttons, the hint and power-up counters, and the
// network watch with its offline notice. Popups live for the whole run and are
// activated and deactivated, never created per use.
#include <functional>
#include <string>

#include "engine/core/Reflect.h"
#include "engine/ui/CanvasGroup.h"
#include "game/screens/UIState.h"

namespace eng {
class Camera;
}
class CoinContainer;
class BonusPopup;
class ComingSoonPopup;
class DailyPopup;
class FlyViewManager;
class GamePlay;
class GifPopup;
class ListLevel;
class LoadingScreen;
class LuckySpin;
class MainMenu;
class NoInternetPopup;
class OptimalChoicePopup;
class RevivePopup;
class RoomPopup;
class ShopCoinPopup;
class ShopPopup;
class WinPopup;

class UIController : public eng::Component {
    GLOAM_COMPONENT(UIController)
public:
    static inline UIController* Instance = nullptr;
    static constexpr float kNetworkCheckSeconds = 3.0f;

    // What the controller does at its first frame: the loading bar then the title
    // screen (a plain start), the title screen at once (--skip-loading), or nothing
    // (tools and `--level N`, which enter play themselves).
    enum class Boot { Loading, Menu, None };

    eng::Ref<GamePlay> gamePlay;
    eng::Ref<MainMenu> mainMenu;
    eng::Ref<ListLevel> listLevel;
    eng::Ref<WinPopup> winPopup;
    eng::Ref<RevivePopup> revivePopup;
    eng::Ref<ShopPopup> shopPopup;
    eng::Ref<GifPopup> gifPopup;
    eng::Ref<BonusPopup> bonusPopup;
    eng::Ref<ShopCoinPopup> shopCoinPopup;
    eng::Ref<OptimalChoicePopup> optimalChoicePopup;
    eng::Ref<NoInternetPopup> noInternetPopup;
    eng::Ref<LoadingScreen> loading;
    // Stands in for the screens of later versions (room, daily reward, lucky spin, ...).
    eng::Ref<ComingSoonPopup> comingSoonPopup;
    eng::Ref<DailyPopup> dailyPopup;
    eng::Ref<LuckySpin> luckySpin;
    eng::Ref<RoomPopup> roomPopup;
    UIState uiState = UIState::Main;
    eng::Ref<eng::CanvasGroup> _fadeScreen;
    eng::Ref<eng::CanvasGroup> panelPopup;
    Boot boot = Boot::None;
    eng::Ref<CoinContainer> coinContainer;
    eng::Ref<::FlyViewManager> FlyViewManager;
    // Coins flown by one payout at most; a bigger payout shows as this many.
    static constexpr int kMaxFlyCoins = 25;
    // How long after its last landing a coin fly still counts as running.
    static constexpr float kFlyTailSeconds = 0.5f;

    static void Reflect(eng::TypeBuilder<UIController>& t);

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    void ShowMain();
    void ShowLevel();
    void ShowGamePlay();
    // Covers the screen, runs `callback` the moment it is opaque, uncovers.
    void StartFadeScreen(std::function<void()> callback);
    void EndFadeScreen();
    bool IsFading() const { return fading_ > 0; }
    // Puts the screen fade away at once, its pending callbacks dropped: for a tool that
    // clears every tween and loads a level again in the same game.
    void DropFadeScreen();
    void FadeOutPanel();
    void UpdateUIRelatedIAP();
    void RemoveAdsButtonState();
    void PurchaseRemoveAds(std::function<void()> onCompleted);
    // Every change of the balance goes through here: stored at once, counted into the
    // game controller's earnings when positive, and shown at once when asked.
    void OnCoinChanged(int value, bool isUpdateCoinText = true);
    // Stores `coinEarned` coins at once and flies them from `startPosition` (a point in
    // UI node space: the position of the button or object they come from) into the
    // counter, whose text shows the new balance when the last icon lands.
    // `onCompleteFly` runs half a second after that. `targetCamera` (default: the main
    // camera) is the view CollectInCenter and the pointer positions are read in.
    void StartFlyViewCoin(eng::Vec3 startPosition, int coinEarned, std::function<void()> onCompleteFly = {},
                          eng::Camera* targetCamera = nullptr);
    // The fly alone, for coins already in the balance (a store purchase's, stored with
    // its transaction): the counter shows them arriving.
    void FlyStoredCoins(eng::Vec3 startPosition, int coinEarned, std::function<void()> onCompleteFly = {},
                        eng::Camera* targetCamera = nullptr);
    // True from the start of a coin fly until half a second after its end; counts the
    // flights, so two overlapping ones keep it true until both are over.
    bool IsFlyingCoin() const { return flyingCoins_ > 0; }
    // The balance the counter should show: the stored one less coins still in the air.
    int ShownCoin() const;
    // The counter's plus button.
    void ShowCoinShop();
    void OnHintChanged(int value);
    void OnPowerUpChanged(int value);
    void OpenRevive(std::function<void(bool)> callback);
    void ShowGif();
    void OpenShop();
    void OpenBonus();
    void ComingSoon(const std::string& what);
    // The room popup; `openGameplayWhenClose` when the win popup opens it.
    void OpenRoomPopup(bool openGameplayWhenClose);
    bool IsRoomUnlockAll() const;
    // The screens the result popups lead to. Until they are built each says so in the
    // coming-soon panel, over whatever is showing.
    void OpenOptimalChoicePopup();
    void OpenBeatModeList();
    void CheckInternetConnection();
    // The loading bar, then the title screen.
    void RunStartUp();

private:
    eng::Routine NetworkWatch();
    eng::Routine PanelFade();
    int fading_ = 0;
    int flyingCoins_ = 0;
    int coinsInFlight_ = 0;
};
