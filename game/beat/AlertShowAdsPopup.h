#pragma once
// The count-down before an interstitial in the beat mode: "Show ADS after 3s" down to
// 0s, one second each, then the advert.
#include "engine/core/Reflect.h"
#include "engine/core/Routine.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"

namespace VamboMusicBeat {

class AlertShowAdsPopup : public eng::Component {
    GLOAM_COMPONENT(AlertShowAdsPopup)
public:
    static inline AlertShowAdsPopup* Instance = nullptr;
    static constexpr int kCountFrom = 3;

    eng::Ref<eng::CanvasGroup> _container;
    eng::Ref<eng::Text> _showAdsText;

    static void Reflect(eng::TypeBuilder<AlertShowAdsPopup>& t);

    bool IsOpen() const { return isOpen_; }
    void OnOpen();
    void OnClose();

    void Awake() override;
    void OnDestroy() override;

private:
    eng::Routine CountDown();
    bool isOpen_ = false;
    eng::RuntimeOnly<eng::RoutineHandle> countDown_;
};

}  // namespace VamboMusicBeat
