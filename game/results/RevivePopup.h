#pragma once
// The revive offer: it scales in, then freezes the game (time scale 0) and counts five
// seconds down with a tick a fifth. Reviving needs a rewarded advert; the no-thanks
// button appears after two seconds; running out declines unless a revive was asked for.
// Whatever is tapped when, the callback runs once, the count-down dies with the popup
// and the game is never left frozen once it has closed.
#include <functional>

#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/widgets/BasePopup.h"

class RevivePopup : public BasePopup {
    GLOAM_COMPONENT_DERIVED(RevivePopup, BasePopup)
public:
    static constexpr float kCountdownSeconds = 5.0f;
    static constexpr float kNoThanksDelay = 2.0f;
    static constexpr float kNoThanksScaleSeconds = 0.5f;
    static constexpr float kCloseAllowedAfter = 0.5f;

    eng::Ref<eng::Image> imagefill;
    eng::Ref<eng::Text> secondsText;  // the whole seconds left, in the ring
    eng::Ref<eng::Node> btnNoThanks;
    bool allowClickClose = false;
    std::function<void(bool)> callback;
    eng::Ref<eng::Node> nativeAd;
    eng::Ref<eng::Tween> sequence;
    bool isRevive = false;

    static void Reflect(eng::TypeBuilder<RevivePopup>& t);

    void OnOpen(std::function<void(bool)> cb);
    // No thanks, and the end of the count-down.
    void OnExit();
    void OnReviverButtonClick();
    // Grants the revive as a completed advert would (tests, scenarios).
    void Accept();
    // The count-down is running (the game is frozen under it).
    bool Counting() const { return counting_; }
    int Ticks() const { return ticks_; }
    // The seconds the ring shows: what is left of the count-down, rounded up.
    static int SecondsLeft(float progress);

    void OnDisable() override;

private:
    void OnShown(int generation);
    void StopCountdown();
    void Finish(bool revived);
    int generation_ = 0;
    int ticks_ = 0;
    bool counting_ = false;
};
