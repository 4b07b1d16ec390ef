#pragma once
// The interface hub: which top-level screen shows (title, level select, play), the
// screen fade, the purchase-related buttons, the hint and power-up counters, and the
// network watch with its offline notice. Popups live for the whole run and are
// activated and deactivated, never created per use.
#include <functional>
#include <string>

#include "engine/core/Reflect.h"
#include "engine/ui/CanvasGroup.h"
#include "game/ui/UIState.h"

class BonusPopup;
class ComingSoonPopup;
class GamePlay;
class GifPopup;
class ListLevel;
class LoadingScreen;
class MainMenu;
class NoInternetPopup;
class OptimalChoicePopup;
class RevivePopup;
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
    UIState uiState = UIState::Main;
    eng::Ref<eng::CanvasGroup> _fadeScreen;
    eng::Ref<eng::CanvasGroup> panelPopup;
    Boot boot = Boot::None;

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
    void FadeOutPanel();
    void UpdateUIRelatedIAP();
    void RemoveAdsButtonState();
    void PurchaseRemoveAds(std::function<void()> onCompleted);
    void OnCoinChanged(int value, bool isUpdateCoinText = true);
    void OnHintChanged(int value);
    void OnPowerUpChanged(int value);
    void OpenRevive(std::function<void(bool)> callback);
    void ShowGif();
    void OpenShop();
    void OpenCoinShop();
    void OpenBonus();
    void ComingSoon(const std::string& what);
    void CheckInternetConnection();
    // The loading bar, then the title screen.
    void RunStartUp();

private:
    eng::Routine NetworkWatch();
    eng::Routine PanelFade();
    int fading_ = 0;
};
