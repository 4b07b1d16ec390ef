#pragma once
// Scales the theme background so it covers the main camera's whole view, again
// whenever the screen or the view size changes (a window can be resized).
#include "engine/core/Reflect.h"

class BackgroundCover : public eng::Component {
    GLOAM_COMPONENT(BackgroundCover)
public:
    // The theme pictures' authored size in world units.
    eng::Vec2 pictureSize{12.0f, 21.0f};

    static void Reflect(eng::TypeBuilder<BackgroundCover>& t);

    // The scale at which a picture of `picture` covers a view of this orthographic
    // size on this screen, with a small margin so no edge shows while it follows.
    static float CoverScale(eng::Vec2 picture, float orthoSize, int screenW, int screenH);

    void Start() override;
    void LateUpdate() override;

private:
    void Fit();
    eng::RuntimeOnly<uint32_t> screenVersion_;
    eng::RuntimeOnly<float> orthoSize_;
};
