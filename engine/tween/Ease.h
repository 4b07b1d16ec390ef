#pragma once
// Easing curves. Evaluate(ease, t) maps t in [0, 1] to progress, 0 at 0 and 1 at 1
// (elastic, back and flash may leave [0, 1] on the way).
namespace eng {

enum class Ease {
    Linear,
    InSine, OutSine, InOutSine,
    InQuad, OutQuad, InOutQuad,
    InCubic, OutCubic, InOutCubic,
    InQuart, OutQuart, InOutQuart,
    InQuint, OutQuint, InOutQuint,
    InExpo, OutExpo, InOutExpo,
    InCirc, OutCirc, InOutCirc,
    InElastic, OutElastic, InOutElastic,
    InBack, OutBack, InOutBack,
    InBounce, OutBounce, InOutBounce,
    Flash, InFlash, OutFlash, InOutFlash,
};

// Defaults: back overshoot 1.70158; elastic amplitude 1 and period 0.3 (0 = default);
// flash: overshoot is the number of flashes (default 1 when 0), period in [-1, 1]
// shapes them (0 = even, positive = fading toward the end, negative = toward the start).
constexpr float kDefaultOvershoot = 1.70158f;

float EaseEvaluate(Ease ease, float t, float overshootOrAmplitude = kDefaultOvershoot, float period = 0.0f);
const char* EaseName(Ease ease);
bool EaseFromName(const char* name, Ease& out);

}  // namespace eng
