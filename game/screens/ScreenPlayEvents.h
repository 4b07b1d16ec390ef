#pragma once
// The screens' side of PlayEvents: each call goes to the screen that shows it (the HUD,
// the UIController and its popups) when that screen is up, and does nothing otherwise.
#include "engine/ui/Words.h"
#include "game/puzzle/PlayEvents.h"

class ScreenPlayEvents : public PlayEvents {
public:
    // The one the game registers (RegisterGame).
    static ScreenPlayEvents& Shared();

    void LevelLoading() override;
    void PlayerTouched() override;
    void ShowLevelNumber(const eng::Words& text) override;
    void ShowLevelTitle(const eng::Words& text, bool fresh) override;
    void ShowHud() override;
    void HideHud() override;
    bool HudBars(eng::Rect& top, eng::Rect& bottom) const override;
    void ShowNotice(const eng::Words& text, float seconds) override;

    bool EnterPlay() override;
    bool OnPlayScreen() const override;
    bool OnTitleScreen() const override;
    bool FadeAround(std::function<void()> between) override;

    void OpenWin() override;
    bool AskRevive(std::function<void(bool)> answer) override;
    void OfferGift() override;
};
