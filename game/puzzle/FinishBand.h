#pragma once
// Fits the finish pad's picture to where a landing really wins. A let-go wins when the
// body comes to rest within the win radius of the pad's point, so on a small step the
// winning ground is the step's top, not the radius' full width at the pad's height.
// At the start the band (the glow) and the pad with its flags are narrowed to the
// stretch of ground below the pad on which a resting body is within the radius.
#include "engine/core/Reflect.h"

class FinishBand : public eng::Component {
    GLOAM_COMPONENT(FinishBand)
public:
    eng::Ref<eng::Node> glow;  // the band, drawn kGlowWidth wide at scale 1
    static constexpr float kGlowWidth = 9.0f;
    static constexpr float kPadWidth = 3.0f;   // the pad and its flags at scale 1
    // How high a resting body's middle sits over the ground it lies on.
    static constexpr float kBodyRest = 0.5f;

    static void Reflect(eng::TypeBuilder<FinishBand>& t);
    void Start() override;

    // The winning stretch [left, right] in world x, measured from the colliders now in
    // the scene; false when no ground under the pad wins (the band is left as drawn).
    bool Measure(float& left, float& right) const;
    float Left() const { return *left_; }
    float Right() const { return *right_; }

private:
    eng::RuntimeOnly<float> left_, right_;
};
