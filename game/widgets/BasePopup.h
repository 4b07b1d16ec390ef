#pragma once
// The base of the modal popups (gift, revive, shop, ...): the content scales up with
// an out-expo ease when shown, and the popup goes away a moment after it is closed,
// with the puzzle's touches locked while it shows. Both run on real time, so they
// work while the game is paused.
#include <functional>

#include "engine/core/Reflect.h"
#include "engine/tween/Tween.h"

class BasePopup : public eng::Component {
    GLOAM_COMPONENT(BasePopup)
public:
    static constexpr float kShowSeconds = 0.5f;
    static constexpr float kCloseDelay = 0.125f;

    eng::Ref<eng::Node> container;

    static void Reflect(eng::TypeBuilder<BasePopup>& t);

    virtual void Show(std::function<void()> showComplete = {});
    virtual void OnClose(std::function<void()> nextAction = {});
    // Shown, and no close pending.
    bool IsOpen() const;

private:
    // Each Show or OnClose bumps it; a pending close that finds it moved on does
    // nothing, so a popup reopened just after its close stays open.
    eng::RuntimeOnly<int> serial_;
    eng::RuntimeOnly<bool> open_;
    eng::Ref<eng::Tween> scaleTween_;
};
