#pragma once
// Master peak limiter. Instant attack, smooth release: the envelope never falls below
// the current peak, so threshold / envelope keeps every output sample inside
// [-threshold, threshold] while the gain recovers gently after a loud moment.
#include <cstdint>

namespace eng {

class Limiter {
public:
    explicit Limiter(float threshold = 0.98f, float releaseSeconds = 0.12f, int sampleRate = 48000);

    // In place over interleaved stereo frames.
    void Process(float* interleaved, int64_t frames);
    float CurrentGain() const;
    void Reset() { envelope_ = 0; }

private:
    // True when every sample is a number no louder than the threshold (and 1);
    // `peak` gets the loudest.
    bool PassesUntouched(const float* interleaved, int64_t frames, float& peak) const;

    float threshold_;
    float release_;
    float envelope_ = 0;
};

}  // namespace eng
