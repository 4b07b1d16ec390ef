/*
 * Turns normalised time into eased progress and converts easing kinds to and from their names.
 * EaseEvaluate settles both ends first, then picks a formula, leaving bounce, elastic and flash to
 * helpers. Out curves mirror their In curves, and InOut curves join two half-size copies at 0.5.
 * The name table is indexed by the enum's numeric value.
 */
#include "engine/tween/Ease.h"

#include <cmath>
#include <cstring>

#include "engine/core/Math.h"

namespace eng {

namespace {

// Four parabolas with the same steepness. The first climbs to 1 at t = 1/2.75, and the others dip
// to 0.75, 0.9375 and 0.984375 before touching 1 again. At t = 0.5 the second applies: 7.5625 *
// 0.04545² + 0.75 = 0.7656.
float BounceOut(float t) {
    const float n = 7.5625f, d = 2.75f;
    if (t < 1 / d) return n * t * t;
    if (t < 2 / d) { t -= 1.5f / d; return n * t * t + 0.75f; }
    if (t < 2.5f / d) { t -= 2.25f / d; return n * t * t + 0.9375f; }
    t -= 2.625f / d;
    return n * t * t + 0.984375f;
}

float ElasticIn(float t, float amplitude, float period) {
    if (t <= 0) return 0;
    if (t >= 1) return 1;
    if (period == 0) period = 0.3f;
    float s;
    // The shift s places the sine so that the curve reaches exactly 1 at the end. An amplitude
    // below 1 is raised to 1, since asin(1 / amplitude) has no real result there.
    if (amplitude < 1) {
        amplitude = 1;
        s = period / 4;
    } else {
        s = period / (2 * kPi) * std::asin(1 / amplitude);
    }
    t -= 1;
    // With t now between -1 and 0, the power term grows from about 0.001 to 1, so the swings widen
    // toward the end.
    return -(amplitude * std::pow(2.0f, 10 * t) * std::sin((t - s) * (2 * kPi) / period));
}

// Flashes: the value jumps back and forth between the start and the goal `count`
// times, landing on the goal. Within each half-flash the motion uses the base curve
// (linear, in, out, in-out), and `period` lets successive flashes shrink.
float FlashCurve(float t, float count, float period, int shape) {
    if (t <= 0) return 0;
    if (t >= 1) return 1;
    int flashes = static_cast<int>(std::ceil(count <= 0 ? 1 : count));
    float stepDuration = 1.0f / static_cast<float>(flashes);
    // Rounding up puts a boundary time in the segment it ends. With 3 flashes, t = 0.4 falls in
    // segment 2 with local 0.2; that segment runs backward, so a linear shape gives v = 0.8.
    int step = static_cast<int>(std::ceil(t / stepDuration));
    if (step < 1) step = 1;
    float local = (t - (step - 1) * stepDuration) / stepDuration;
    switch (shape) {
        case 1: local = local * local; break;
        case 2: local = 1 - (1 - local) * (1 - local); break;
        case 3: local = local < 0.5f ? 2 * local * local : 1 - std::pow(-2 * local + 2, 2.0f) / 2; break;
        default: break;
    }
    bool towardGoal = (step % 2) == 1;
    // With an odd count the last half-flash arrives at the goal; with an even count
    // the flash returns to the start, so we add a final segment rule: land on 1.
    float v = towardGoal ? local : 1 - local;
    float decay = 1.0f;
    if (period != 0) {
        float progress = static_cast<float>(step - 1) / static_cast<float>(flashes);
        // For 3 flashes, period 1 gives decays of 1, 2/3 and 1/3, and period -1 gives 0, 1/3 and
        // 2/3.
        decay = period > 0 ? 1 - progress * Mathf::Clamp01(period) : 1 - (1 - progress) * Mathf::Clamp01(-period);
    }
    // What decay removes is replaced by plain linear progress, so weak flashes settle on a
    // straight line instead of on the start. In the example above with period 1: 0.8 * 2/3 + 1/3 *
    // 0.4 = 0.667.
    return v * decay + (1 - decay) * t;
}

}  // namespace

float EaseEvaluate(Ease ease, float t, float o, float period) {
    // Makes both ends exact and clamps times outside the range. InExpo's formula alone would give
    // about 0.001 at 0.
    if (t <= 0) return 0;
    if (t >= 1) {
        return 1;
    }
    switch (ease) {
        case Ease::Linear: return t;
        case Ease::InSine: return 1 - std::cos(t * kPi / 2);
        case Ease::OutSine: return std::sin(t * kPi / 2);
        case Ease::InOutSine: return -(std::cos(kPi * t) - 1) / 2;
        case Ease::InQuad: return t * t;
        case Ease::OutQuad: return 1 - (1 - t) * (1 - t);
        // The factor 2 makes the first half reach 0.5 at the middle; the higher powers use 4, 8
        // and 16 for the same reason. Here 0.25 gives 0.125 and 0.75 gives 0.875.
        case Ease::InOutQuad: return t < 0.5f ? 2 * t * t : 1 - std::pow(-2 * t + 2, 2.0f) / 2;
        case Ease::InCubic: return t * t * t;
        case Ease::OutCubic: return 1 - std::pow(1 - t, 3.0f);
        case Ease::InOutCubic: return t < 0.5f ? 4 * t * t * t : 1 - std::pow(-2 * t + 2, 3.0f) / 2;
        case Ease::InQuart: return t * t * t * t;
        case Ease::OutQuart: return 1 - std::pow(1 - t, 4.0f);
        case Ease::InOutQuart: return t < 0.5f ? 8 * t * t * t * t : 1 - std::pow(-2 * t + 2, 4.0f) / 2;
        case Ease::InQuint: return t * t * t * t * t;
        case Ease::OutQuint: return 1 - std::pow(1 - t, 5.0f);
        case Ease::InOutQuint: return t < 0.5f ? 16 * t * t * t * t * t : 1 - std::pow(-2 * t + 2, 5.0f) / 2;
        case Ease::InExpo: return std::pow(2.0f, 10 * t - 10);
        case Ease::OutExpo: return 1 - std::pow(2.0f, -10 * t);
        case Ease::InOutExpo:
            return t < 0.5f ? std::pow(2.0f, 20 * t - 10) / 2 : (2 - std::pow(2.0f, -20 * t + 10)) / 2;
        case Ease::InCirc: return 1 - std::sqrt(1 - t * t);
        case Ease::OutCirc: return std::sqrt(1 - (t - 1) * (t - 1));
        case Ease::InOutCirc:
            return t < 0.5f ? (1 - std::sqrt(1 - 4 * t * t)) / 2
                            : (std::sqrt(1 - std::pow(-2 * t + 2, 2.0f)) + 1) / 2;
        // The same parameter serves as back overshoot, elastic amplitude and flash count. Its
        // default suits only the back curves, so here and in the flash cases that exact value
        // counts as unset and becomes 1.
        case Ease::InElastic: return ElasticIn(t, o == kDefaultOvershoot ? 1.0f : o, period);
        case Ease::OutElastic: return 1 - ElasticIn(1 - t, o == kDefaultOvershoot ? 1.0f : o, period);
        case Ease::InOutElastic: {
            float a = o == kDefaultOvershoot ? 1.0f : o;
            // Must be filled in here, or ElasticIn would replace a zero period with its own 0.3.
            float p = period == 0 ? 0.45f : period;
            return t < 0.5f ? ElasticIn(2 * t, a, p) / 2 : 1 - ElasticIn(2 - 2 * t, a, p) / 2;
        }
        // Dips below 0 before rising: with the default overshoot, t = 0.5 gives about -0.088.
        case Ease::InBack: return t * t * ((o + 1) * t - o);
        case Ease::OutBack: { float u = t - 1; return u * u * ((o + 1) * u + o) + 1; }
        case Ease::InOutBack: {
            // The larger overshoot makes up for halving the output, so the dip stays near -0.1 as
            // in InBack.
            float s = o * 1.525f;
            if (t < 0.5f) { float u = 2 * t; return u * u * ((s + 1) * u - s) / 2; }
            float u = 2 * t - 2;
            return (u * u * ((s + 1) * u + s) + 2) / 2;
        }
        case Ease::InBounce: return 1 - BounceOut(1 - t);
        case Ease::OutBounce: return BounceOut(t);
        case Ease::InOutBounce: return t < 0.5f ? (1 - BounceOut(1 - 2 * t)) / 2 : (1 + BounceOut(2 * t - 1)) / 2;
        case Ease::Flash: return FlashCurve(t, o == kDefaultOvershoot ? 1.0f : o, period, 0);
        case Ease::InFlash: return FlashCurve(t, o == kDefaultOvershoot ? 1.0f : o, period, 1);
        case Ease::OutFlash: return FlashCurve(t, o == kDefaultOvershoot ? 1.0f : o, period, 2);
        case Ease::InOutFlash: return FlashCurve(t, o == kDefaultOvershoot ? 1.0f : o, period, 3);
    }
    // A value outside the enum eases linearly, matching the "Linear" that EaseName returns for it.
    return t;
}

namespace {
// Must keep the order of the Ease enum, because both lookups below convert between index and enum
// value by a plain cast.
const char* const kEaseNames[] = {
    "Linear", "InSine", "OutSine", "InOutSine", "InQuad", "OutQuad", "InOutQuad", "InCubic", "OutCubic",
    "InOutCubic", "InQuart", "OutQuart", "InOutQuart", "InQuint", "OutQuint", "InOutQuint", "InExpo", "OutExpo",
    "InOutExpo", "InCirc", "OutCirc", "InOutCirc", "InElastic", "OutElastic", "InOutElastic", "InBack", "OutBack",
    "InOutBack", "InBounce", "OutBounce", "InOutBounce", "Flash", "InFlash", "OutFlash", "InOutFlash"};
}

const char* EaseName(Ease ease) {
    int i = static_cast<int>(ease);
    return i >= 0 && i < static_cast<int>(sizeof(kEaseNames) / sizeof(kEaseNames[0])) ? kEaseNames[i] : "Linear";
}

// The match is exact, including case. When nothing matches, out keeps its old value; name must not
// be null.
bool EaseFromName(const char* name, Ease& out) {
    for (int i = 0; i < static_cast<int>(sizeof(kEaseNames) / sizeof(kEaseNames[0])); ++i)
        if (std::strcmp(kEaseNames[i], name) == 0) {
            out = static_cast<Ease>(i);
            return true;
        }
    return false;
}

}  // namespace eng
