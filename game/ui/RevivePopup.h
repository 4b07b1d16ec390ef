#pragma once
// The revive offer: freezes the game and counts five seconds down; reviving needs a
// rewarded advert, declining (or the count-down running out) hands the loss back.
#include <functional>

#include "engine/core/Reflect.h"

class RevivePopup : public eng::Component {
    GLOAM_COMPONENT(RevivePopup)
public:
    eng::Ref<eng::Node> btnNoThanks;
    bool allowClickClose = false;
    bool isRevive = false;
    std::function<void(bool)> callback;

    static void Reflect(eng::TypeBuilder<RevivePopup>& t);

    void OnOpen(std::function<void(bool)> cb);
    void OnExit();
    void OnReviverButtonClick();
    // Grants the revive as a completed advert would (tests, and the desktop's
    // stand-in for the advert).
    void Accept();
    bool IsOpen() const { return node()->ActiveSelf(); }

private:
    void Close();
    int generation_ = 0;
};
