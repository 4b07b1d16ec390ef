/*
 * Animates the start-up bar and hands control on when it is full. Run shows the container and the
 * advert, then starts a tween whose completion swaps the adverts, calls the caller's function and
 * hides the container.
 */
#include "game/menu/LoadingScreen.h"

#include "engine/core/Log.h"
#include "engine/core/TypeBuilder.h"
#include "engine/tween/Tweens.h"
#include "game/services/Bridge.h"
#include "game/widgets/NativeAdHolder.h"

GLOAM_DEFINE_COMPONENT(LoadingScreen)

void LoadingScreen::Reflect(eng::TypeBuilder<LoadingScreen>& t) {
    t.Field("container", &LoadingScreen::container)
        .Field("slider", &LoadingScreen::slider)
        .Field("duration", &LoadingScreen::duration)
        .Field("nativeAd", &LoadingScreen::nativeAd);
}

void LoadingScreen::Start() {
    // Run may already have started the bar before Start comes, and its progress must not be set
    // back to zero.
    if (auto* s = slider.Get(); s && !IsRunning()) s->SetFillAmount(0);
    NativeAdHolder::Fetch(nativeAd);
}

float LoadingScreen::Progress() const {
    const eng::Image* s = slider.Get();
    return s ? s->fillAmount : 0.0f;
}

void LoadingScreen::Run(std::function<void()> onCompleteLoadingScreen) {
    if (auto* c = container.Get()) c->SetActive(true);
    if (Bridge* bridge = Bridge::Instance()) bridge->ShowMRecAd();
    eng::Image* s = slider.Get();
    eng::Ref<eng::Image> bar(s);
    eng::Ref<LoadingScreen> self(this);
    // The tween starts from the current fill, yet takes the full kSeconds whatever is left.
    // Without a slider it still runs, so the completion step is still reached.
    bar_ = &eng::Tweens::Value(s ? s->fillAmount : 0.0f, 1, kSeconds, [bar](float v) {
                if (auto* img = bar.Get()) img->SetFillAmount(v);
            })
                .SetEase(animationCurve)
                .SetTarget(node())
                .OnComplete([self, onCompleteLoadingScreen] {
                    if (Bridge* bridge = Bridge::Instance()) {
                        bridge->HideMRecAd();
                        bridge->ShowFirstInterstitialAd();
                    }
                    if (onCompleteLoadingScreen) onCompleteLoadingScreen();
                    // Looked up only after the callback, which may have destroyed this screen.
                    if (LoadingScreen* l = self.Get()) {
                        l->bar_.Reset();
                        if (auto* c = l->container.Get()) c->SetActive(false);
                    }
                });
}
