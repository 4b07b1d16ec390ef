/*
 * Fades nodes in and out and builds the short texts of counters, scores and times. FadeHide and
 * FadeShow walk a node's sprites and skeletons and start one tween for each through the two
 * single-component fades, which hold weak references so that a component may vanish midway. The
 * text functions keep no state; the two counter formats share one threshold table and differ only
 * in decimals.
 */
#include "game/shared/Utils.h"

#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/Node.h"
#include "engine/core/Random.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tweens.h"
#include "game/meta/DateTime.h"

void Utils::FadeSpriteRenderer(eng::SpriteRenderer* renderer, float duration, bool fadeIn,
                               std::function<void()> onDone, bool realTime) {
    if (!renderer) {
        if (onDone) onDone();
        return;
    }
    // The colour is captured once and written back with a new alpha on every step, so a tint set
    // by other code during the fade is overwritten.
    eng::Color rgb = renderer->color;
    float from = renderer->color.a;
    if (fadeIn) {
        from = 0;
        // Alpha drops to 0 before the node is activated, otherwise the sprite could appear at its
        // old alpha first.
        renderer->color = rgb.WithAlpha(0);
        renderer->node()->SetActive(true);
    }
    eng::Ref<eng::SpriteRenderer> ref(renderer);
    eng::Tweens::Value(from, fadeIn ? 1.0f : 0.0f, duration, [ref, rgb](float a) {
        if (ref) ref->color = rgb.WithAlpha(a);
    }).SetUpdate(realTime).OnComplete([onDone = std::move(onDone)] {
        if (onDone) onDone();
    });
}

void Utils::FadeSkeletonAnimation(eng::SkeletonAnimation* skeleton, float duration, bool fadeIn,
                                  std::function<void()> onDone, bool realTime) {
    eng::Ref<eng::SkeletonAnimation> ref(skeleton);
    // Unlike the sprite fade, fading out starts from 1 whatever the current alpha is. A null
    // skeleton is accepted too: the tween runs its full time and onDone comes at the end, not at
    // once.
    eng::Tweens::Value(fadeIn ? 0.0f : 1.0f, fadeIn ? 1.0f : 0.0f, duration, [ref](float a) {
        if (ref) ref->SetAlpha(a);
    }).SetUpdate(realTime).OnComplete([onDone = std::move(onDone)] {
        if (onDone) onDone();
    });
}

void Utils::FadeHide(eng::Node* object, float duration, bool realTime) {
    if (!object) return;
    eng::Ref<eng::Node> target(object);
    // Every fade below gets this same callback. The first to finish deactivates the node and the
    // others then find it inactive, so it is switched off once.
    auto hide = [target] {
        if (target && target->ActiveSelf()) target->SetActive(false);
    };
    auto sprites = object->GetComponentsInChildren<eng::SpriteRenderer>();
    auto skeletons = object->GetComponentsInChildren<eng::SkeletonAnimation>();
    for (eng::SpriteRenderer* r : sprites) FadeSpriteRenderer(r, duration, false, hide, realTime);
    for (eng::SkeletonAnimation* s : skeletons) FadeSkeletonAnimation(s, duration, false, hide, realTime);
    // Nothing to fade is still a hide: the node goes when the fade would have ended.
    if (sprites.empty() && skeletons.empty()) eng::Tweens::DelayedCall(duration, hide, realTime).SetTarget(object);
}

void Utils::FadeShow(eng::Node* object, float duration) {
    if (!object) return;
    // Shown first so the renderers it brings to life are the ones that fade in; nothing
    // is drawn in between, so the first frame shows them at alpha 0.
    object->SetActive(true);
    for (eng::SpriteRenderer* r : object->GetComponentsInChildren<eng::SpriteRenderer>()) {
        r->color.a = 0;
        FadeSpriteRenderer(r, duration, true);
    }
    for (eng::SkeletonAnimation* s : object->GetComponentsInChildren<eng::SkeletonAnimation>()) {
        // FadeSkeletonAnimation sets alpha only from its tween callback, so the starting value is
        // put in place here.
        s->SetAlpha(0);
        FadeSkeletonAnimation(s, duration, true);
    }
}

// ---- text ---------------------------------------------------------------------------

namespace {

// n / divisor with `decimals` (0 or 1) decimals, halves away from zero, a trailing
// ".0" dropped: the number format "0.#" (or "0.") of the counters. n is not negative
// here (the thresholds only let large positive numbers through).
std::string Scaled(int64_t n, int64_t divisor, int decimals, const char* suffix) {
    int64_t scale = decimals ? 10 : 1;
    // In two steps, so numbers near the top of the range do not overflow.
    int64_t whole = n / divisor, rest = n % divisor;
    // Counts in tenths when a decimal is wanted. For 12345 with divisor 1000, whole is 12 and rest
    // 345, so units = 120 + (3450 + 500) / 1000 = 123, printed as "12.3". With no decimals it is
    // 12 + (345 + 500) / 1000 = 12.
    int64_t units = whole * scale + (rest * scale + divisor / 2) / divisor;
    std::string out = std::to_string(units / scale);
    if (decimals && units % scale != 0) out += "." + std::to_string(units % scale);
    return out + suffix;
}

std::string Counter(int64_t n, int decimals) {
    struct Step {
        int64_t from, divisor;
        const char* suffix;
    };
    // Ordered from largest to smallest because the first threshold reached wins. The last step
    // begins at 10,000 although it divides by 1,000, so 9,999 is still written in full. Negative
    // numbers reach no threshold and are printed as they are.
    static const Step steps[] = {{1'000'000'000'000, 1'000'000'000'000, "L"},
                                 {1'000'000'000, 1'000'000'000, "B"},
                                 {1'000'000, 1'000'000, "M"},
                                 {10'000, 1'000, "K"}};
    for (const Step& s : steps)
        if (n >= s.from) return Scaled(n, s.divisor, decimals, s.suffix);
    return std::to_string(n);
}

std::string TwoDigits(int v) {
    if (v < 0) return "00";
    return v < 10 ? "0" + std::to_string(v) : std::to_string(v);
}

}  // namespace

std::string Utils::FormatNumber(int64_t n) { return Counter(n, 1); }
std::string Utils::FormatNumber1(int64_t n) { return Counter(n, 0); }

std::string Utils::GetStringScore(int n) {
    if (n < 0) return "00000";
    std::string digits = std::to_string(n);
    // 42 becomes "00042"; a score of six digits or more is returned whole, since 5 minus its
    // length would wrap around as an unsigned value.
    return digits.size() < 5 ? std::string(5 - digits.size(), '0') + digits : digits;
}

// Minutes are not carried into hours: 3725 seconds gives "62:05". For a negative time both the
// quotient and the remainder are zero or below, so it reads "00:00".
std::string Utils::TimeString(int seconds) { return TwoDigits(seconds / 60) + ":" + TwoDigits(seconds % 60); }

int64_t Utils::TimeStemp(const DateTime& t) {
    // Dividing the ticks per second by 1000 gives the ticks per millisecond; the part below a
    // millisecond is cut off, not rounded.
    return (t.Ticks() - DateTime::kUnixEpochTicks) / (DateTime::kTicksPerSecond / 1000);
}
int64_t Utils::TimeStempSeconds(const DateTime& t) {
    return (t.Ticks() - DateTime::kUnixEpochTicks) / DateTime::kTicksPerSecond;
}

std::string Utils::GetRandomString(int length) {
    static constexpr char kChars[] = "0123456789abcdefghijklmnopqrstuvwxyz";
    std::string out;
    // The bounds stop at 35, the index of "z", which keeps the array's terminating zero at 36 out
    // of the result. A length of zero or less gives an empty string.
    for (int i = 0; i < length; ++i) out += kChars[eng::Random::Range(0, 35)];
    return out;
}

std::string Utils::GetString(const std::vector<std::string>& list) {
    std::string out;
    // "a" and "b" become "a,b,", with the last comma kept, and an empty list gives an empty
    // string. Commas inside an entry are not escaped.
    for (const std::string& s : list) out += s + ",";
    return out;
}
