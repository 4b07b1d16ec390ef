#pragma once
// The start-up bar: it fills over 8 seconds under a medium-rectangle advert, then
// shows the first interstitial and hands over to the main menu.
#include <functional>

#include "engine/core/Reflect.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"

class LoadingScreen : public eng::Component {
    GLOAM_COMPONENT(LoadingScreen)
public:
    static constexpr float kSeconds = 8.0f;

    eng::Ref<eng::Node> container;
    eng::Ref<eng::Image> slider;
    eng::Ease animationCurve = eng::Ease::InOutSine;
    // Kept for the layout's sake; the bar always takes kSeconds.
    float duration = 3;
    eng::Ref<eng::Node> nativeAd;

    static void Reflect(eng::TypeBuilder<LoadingScreen>& t);

    void Start() override;
    void Run(std::function<void()> onCompleteLoadingScreen);
    bool IsRunning() const { return bar_.Get() != nullptr; }
    float Progress() const;

private:
    eng::Ref<eng::Tween> bar_;
};
