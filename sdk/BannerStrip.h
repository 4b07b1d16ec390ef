#pragma once
// The test banner and the test medium rectangle of one network (its owner), labelled
// with the network's name. A banner is a strip across the bottom of the screen (the
// collapsible kind has a small handle with which the player closes it);
// the medium rectangle is a 300 x 250 box in the lower half unless the app says where
// it goes (SetMRecPlace), as a real network's position call does. Neither takes taps
// meant for the game beyond its own area.
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Reflect.h"

namespace sdk {

enum class StripKind { Banner, CollapsibleBanner, MRec };

class BannerStrip : public eng::Component {
    GLOAM_COMPONENT(BannerStrip)
public:
    BannerStrip() { Live().push_back(this); }
    BannerStrip(const BannerStrip& o) : eng::Component(o), kind(o.kind), collapsed(o.collapsed), owner(o.owner) {
        Live().push_back(this);
    }
    BannerStrip& operator=(const BannerStrip&) = default;
    ~BannerStrip() override;

    // Shows `owner`'s strip of that kind, titled with `network` (a banner replaces the
    // owner's banner of the other kind; other owners' strips stay).
    static BannerStrip* Show(StripKind kind, const std::string& owner, const std::string& network,
                             eng::Color accent);
    // Every owner's, or only `owner`'s, banner (either kind) or medium rectangle.
    static void Hide(StripKind kind, const std::string& owner = "");
    // Any banner (either kind) or the medium rectangle on screen now (of `owner`).
    static bool IsShowing(StripKind kind, const std::string& owner = "");
    static const char* NodeName(StripKind kind);
    // The top edge, in screen pixels from the bottom, of the banner (either kind) or
    // the medium rectangle on screen now; 0 when none shows. Screens keep what must
    // stay visible above it, as they would with a real banner view's height.
    static float TopEdgePixels(StripKind kind);

    // Where the medium rectangle goes: a box in screen pixels (origin bottom-left). The
    // rectangle keeps its shape, centred in the box, at its own size or smaller where
    // the box is smaller. Applies at once to one on show and to any shown later.
    static void SetMRecPlace(const eng::Rect& screenPixels);
    // Back to the default place.
    static void ClearMRecPlace();

    StripKind kind = StripKind::Banner;
    bool collapsed = false;
    std::string owner;
    // The player closed it with its handle (main thread).
    std::function<void()> onClosedByUser;
    void Collapse();

private:
    // Every strip that exists, in any scene: the screens ask for the banner's top edge
    // every frame, which must not cost a search of the whole scene.
    static std::vector<BannerStrip*>& Live();
    void ApplyPlace();
};

}  // namespace sdk
