/*
 * Holds stereo peaks under a threshold by scaling both sides with one gain; the envelope behind
 * that gain carries over between Process calls, so block borders stay smooth.
 */
#include "engine/audio/Limiter.h"

#include <algorithm>
#include <cmath>

namespace eng {

// Per-frame decay factor: the defaults give exp(-1/5760), so the envelope's distance to a lower
// peak shrinks to about 37% in 0.12 s.
Limiter::Limiter(float threshold, float releaseSeconds, int sampleRate)
    : threshold_(threshold), release_(std::exp(-1.0f / (releaseSeconds * static_cast<float>(sampleRate)))) {}

float Limiter::CurrentGain() const { return envelope_ > threshold_ ? threshold_ / envelope_ : 1.0f; }

void Limiter::Process(float* s, int64_t frames) {
    const float thr = threshold_;
    const float rel = release_;
    float env = envelope_;
    for (int64_t i = 0; i < frames; ++i) {
        float l = s[2 * i], r = s[2 * i + 1];
        float peak = std::max(std::fabs(l), std::fabs(r));
        // A NaN from a broken clip must not poison the envelope for ever.
        if (!(peak == peak)) { l = r = peak = 0; }
        env = peak > env ? peak : peak + (env - peak) * rel;
        if (env > thr) {
            float g = thr / env;
            l *= g;
            r *= g;
        }
        s[2 * i] = std::clamp(l, -1.0f, 1.0f);
        s[2 * i + 1] = std::clamp(r, -1.0f, 1.0f);
    }
    envelope_ = env < 1e-9f ? 0 : env;
}

}  // namespace eng
