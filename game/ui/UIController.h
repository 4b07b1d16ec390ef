#pragma once
// The interface hub: which top-level screen shows, the screen fade, and the popups
// the puzzle opens (win, revive, gift). Popups live for the whole run and are
// activated and deactivated, never created per use.
#include <functional>

#include "engine/core/Reflect.h"
#include "engine/ui/CanvasGroup.h"
#include "game/ui/UIState.h"

class GamePlay;
class RevivePopup;
class WinPopup;

class UIController : public eng::Component {
    GLOAM_COMPONENT(UIController)
public:
    static inline UIController* Instance = nullptr;

    UIState uiState = UIState::Main;
    eng::Ref<GamePlay> gamePlay;
    eng::Ref<WinPopup> winPopup;
    eng::Ref<RevivePopup> revivePopup;
    eng::Ref<eng::CanvasGroup> _fadeScreen;
    eng::Ref<eng::Node> mainMenu;

    static void Reflect(eng::TypeBuilder<UIController>& t);

    void Awake() override;
    void OnDestroy() override;

    void ShowMain();
    void ShowLevel();
    void ShowGamePlay();
    // Covers the screen, runs `callback` the moment it is opaque, uncovers.
    void StartFadeScreen(std::function<void()> callback);
    bool IsFading() const { return fading_ > 0; }
    void OpenRevive(std::function<void(bool)> callback);
    void ShowGif();
    void OpenShop();
    void OnHintChanged(int delta);
    void OnPowerUpChanged(int delta);

private:
    int fading_ = 0;
};
