#pragma once
// Shown one second after a win: a panel with the next-level button. It records the
// won level, and leads on to the next level under the screen fade.
#include "engine/core/Reflect.h"

class UnlockRandomItem;

class WinPopup : public eng::Component {
    GLOAM_COMPONENT(WinPopup)
public:
    eng::Ref<eng::Node> nextButton;
    eng::Ref<UnlockRandomItem> _unlockRandomItem;
    bool checkoutSelect = false;
    bool levelIsPass = false;

    static void Reflect(eng::TypeBuilder<WinPopup>& t);

    void OnOpen();
    void OnClose();
    void OnClickNextLevel();
    void OnClickReplayLevel();
    void NextLevel();
    bool IsOpen() const { return node()->ActiveSelf(); }

private:
    bool leaving_ = false;
};
