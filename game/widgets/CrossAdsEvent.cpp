/*
 * Forwards show and hide requests to the bridge and does nothing when there is none. Both fall
 * back to this node when container is unset, so the hide names the same node as the show.
 */
#include "game/widgets/CrossAdsEvent.h"

#include "engine/core/Node.h"
#include "engine/core/TypeBuilder.h"
#include "game/services/Bridge.h"

GLOAM_DEFINE_COMPONENT(CrossAdsEvent)

void CrossAdsEvent::Reflect(eng::TypeBuilder<CrossAdsEvent>& t) {
    t.Field("container", &CrossAdsEvent::container).Field("sacle", &CrossAdsEvent::sacle);
}

void CrossAdsEvent::ShowCrossAds() {
    if (Bridge* bridge = Bridge::Instance()) bridge->ShowCrossAds(container.Get() ? container.Get() : node(), sacle, 0.5f);
}

void CrossAdsEvent::HideCrossAds() {
    if (Bridge* bridge = Bridge::Instance()) bridge->HideCrossAds(container.Get() ? container.Get() : node());
}
