#pragma once
// Placed on a screen that has a cross-promotion frame: shows the promotion view in
// `container` (scaled by `sacle`, half a second after the call) and hides it again.
#include "engine/core/Reflect.h"
#include "engine/core/Ref.h"

namespace eng {
class Node;
}

class CrossAdsEvent : public eng::Component {
    GLOAM_COMPONENT(CrossAdsEvent)
public:
    static void Reflect(eng::TypeBuilder<CrossAdsEvent>& t);
    eng::Ref<eng::Node> container;
    float sacle = 1;

    void ShowCrossAds();
    void HideCrossAds();
};
