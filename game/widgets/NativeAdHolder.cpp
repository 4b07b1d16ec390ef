/*
 * Attach reuses or adds the view and wires its paid event; Fetch later requests an advert through
 * it.
 */
#include "game/widgets/NativeAdHolder.h"

#include "engine/core/Node.h"
#include "game/services/AdsManager.h"
#include "sdk/NativeAdView.h"

eng::Node* NativeAdHolder::Attach(eng::Node* node) {
    if (!node) return nullptr;
    auto* view = node->GetComponent<sdk::NativeAdView>();
    if (!view) view = node->AddComponent<sdk::NativeAdView>();
    // Assigned anew on every Attach, so repeats do not stack handlers. The manager is looked up
    // when the event fires.
    view->onPaid = [](long long micros, const std::string& currency) {
        if (TALMIRO::AdsManager* ads = TALMIRO::AdsManager::Existing()) ads->ImmersiveAdsHandleAdPaidEvent(micros, currency);
    };
    return node;
}

void NativeAdHolder::Fetch(const eng::Ref<eng::Node>& holder) {
    eng::Node* n = holder.Get();
    if (auto* view = n ? n->GetComponent<sdk::NativeAdView>() : nullptr) view->Fetch();
}
