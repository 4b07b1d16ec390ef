#pragma once
// The rating request: five stars to pick from. Four or five stars bring up the rate
// button, which leads to the store page; fewer close the request without it.
#include <vector>

#include "engine/core/Reflect.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"

class RatePopup : public eng::Component {
    GLOAM_COMPONENT(RatePopup)
public:
    static constexpr float kFadeSeconds = 0.5f;
    static constexpr float kCloseButtonDelay = 1.0f;
    static constexpr float kLowRatingCloseDelay = 0.3f;

    eng::Ref<eng::CanvasGroup> _container;
    eng::Ref<eng::Node> btnX;
    std::vector<eng::Ref<eng::Image>> starButtons;  // left to right
    eng::SpritePath starOn, starOff;
    eng::Ref<eng::Node> btnRate;
    eng::Ref<eng::Node> panel;

    static void Reflect(eng::TypeBuilder<RatePopup>& t);

    void Show() { OnOpen(); }
    void OnOpen();
    void SetUp();
    void OnStarClicked(eng::Image* star);
    void OnStarClicked(int index);  // 0-based, left to right
    void OnRateButtonClick();
    void OnClose();
    bool IsOpen() const { return node()->ActiveSelf(); }
    int Stars() const { return stars_; }

private:
    void ShowWinAdverts(bool show);
    int stars_ = 0;
    bool closing_ = false;
};
