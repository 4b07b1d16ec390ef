#pragma once
// The native-advert holders of the screens (loading screen, win, revive and room
// popups): a node carrying the native-ad SDK's view, whose paid events go to the
// advert manager's revenue tracking.
//
//   popup->nativeAd = NativeAdHolder::Attach(node);   // when the screen is built
//   NativeAdHolder::Fetch(nativeAd);                  // when it opens
#include "engine/core/Ref.h"

namespace eng {
class Node;
}

class NativeAdHolder {
public:
    // Puts the view on `node` (once) and returns the node.
    static eng::Node* Attach(eng::Node* node);
    // Asks the holder's view for a fresh advert; nothing without a holder.
    static void Fetch(const eng::Ref<eng::Node>& holder);
};
