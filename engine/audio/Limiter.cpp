#include "engine/audio/Limiter.h"

// Runs on the audio callback with the mixer: optimised even in debug builds.
#if defined(__GNUC__) && !defined(__clang__) && !defined(__OPTIMIZE__)
#pragma GCC optimize("O2")
#endif

#include <algorithm>
#include <cmath>
#include <cstring>

namespace eng {

// Per-frame decay factor: the defaults give exp(-1/5760), so the envelope's distance to a lower
// peak shrinks to about 37% in 0.12 s.
Limiter::Limiter(float threshold, float releaseSeconds, int sampleRate)
    : threshold_(threshold), release_(std::exp(-1.0f / (releaseSeconds * static_cast<float>(sampleRate)))) {}

float Limiter::CurrentGain() const { return envelope_ > threshold_ ? threshold_ / envelope_ : 1.0f; }

bool Limiter::PassesUntouched(const float* s, int64_t frames, float& peak) const {
    // On the bits with the sign cleared, the order of non-negative floats is the
    // order of integers and every NaN sits above infinity: one integer maximum (which
    // the compiler vectorises) finds the loudest sample and any broken one at once.
    const int64_t n = 2 * frames;
    int32_t m = 0;
    for (int64_t i = 0; i < n; ++i) {
        int32_t b;
        std::memcpy(&b, s + i, sizeof b);
        b &= 0x7FFFFFFF;
        m = b > m ? b : m;
    }
    const float limit = std::min(threshold_, 1.0f);
    int32_t limitBits;
    std::memcpy(&limitBits, &limit, sizeof limitBits);
    std::memcpy(&peak, &m, sizeof peak);
    return m <= limitBits;
}

void Limiter::Process(float* s, int64_t frames) {
    const float thr = threshold_;
    const float rel = release_;
    float env = envelope_;
    // While the envelope is at or under the threshold no gain is applied, and the
    // envelope can only rise above it by jumping to a louder peak, which replaces
    // it outright. So below the threshold its exact value never reaches the output:
    // a block with no sample over the threshold goes out as it came in, and keeps
    // only an envelope that is still under the threshold (the larger of its loudest
    // sample and the envelope decayed over the block).
    float peak = 0;
    if (env <= thr && PassesUntouched(s, frames, peak)) {
        float decayed = env * std::pow(rel, static_cast<float>(frames));
        env = std::min(thr, std::max(peak, decayed));
        envelope_ = env < 1e-9f ? 0 : env;
        return;
    }
    for (int64_t i = 0; i < frames; ++i) {
        float l = s[2 * i], r = s[2 * i + 1];
        // A NaN or infinity from a broken clip, in either channel, must neither reach
        // the device nor poison the envelope for ever.
        if (!std::isfinite(l) || !std::isfinite(r)) l = r = 0;
        float p = std::max(std::fabs(l), std::fabs(r));
        env = p > env ? p : p + (env - p) * rel;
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
