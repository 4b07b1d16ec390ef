#pragma once
// The older, simpler win popup, kept beside WinPopup (no flow opens it): the camera and
// level zoom, then replay, levels and next come in one after the other, and a rewarded
// advert can buy a random hand or arm skin the player does not own.
#include "engine/core/Reflect.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

class BaseButton;

class PopupWin : public eng::Component {
    GLOAM_COMPONENT(PopupWin)
public:
    static constexpr float kZoom = 1.2f;
    static constexpr float kZoomSeconds = 0.5f;
    static constexpr float kRevealSeconds = 0.25f;

    eng::Ref<BaseButton> btnReplay, btnLevels, btnNext;
    eng::Ref<eng::Button> btnBuyItem;
    eng::Ref<eng::Image> imgbuy;
    eng::Ref<eng::Node> crossAds;
    int currentItemType = -1;  // -1 none, 0 a hand skin, 1 an arm skin
    int ItemId = 0;
    int coinReward = 0;

    static void Reflect(eng::TypeBuilder<PopupWin>& t);

    void Show(int reward);
    void OnOpen();
    void Hide();
    // The buttons' actions (wired on the first Show).
    void OnReplay();
    void OnNext();
    void OnLevels();
    void OnBuyItem();

private:
    void Wire();
    void PickItem();
    bool wired_ = false;
    int generation_ = 0;
};
