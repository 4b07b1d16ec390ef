#pragma once
// Keeps a full-screen rect's bottom edge on the top of the banner advert while one
// shows, so a screen laid out inside it (its bottom row, its play button) stands on the
// banner instead of under it, as a phone screen does with a banner view docked below.
#include "engine/core/Reflect.h"

class BannerInset : public eng::Component {
    GLOAM_COMPONENT(BannerInset)
public:
    static void Reflect(eng::TypeBuilder<BannerInset>& t);
    void LateUpdate() override;
    // The inset now, in the parent's units (0 without a banner).
    float Inset() const { return *inset_; }

private:
    eng::RuntimeOnly<float> inset_;
};
