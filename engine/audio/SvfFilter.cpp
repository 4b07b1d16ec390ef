/*
 * Filters one sample per call, carrying two state values from sample to sample; SetCutoff must run
 * first, as zero coefficients give silent lowpass output.
 */
#include "engine/audio/SvfFilter.h"

#include <algorithm>
#include <cmath>

namespace eng {

void SvfFilter::SetCutoff(float hz, float sampleRate) {
    // Staying below half the rate keeps tan finite: 48000 Hz caps at 21600.
    float f = std::clamp(hz, 10.0f, sampleRate * 0.45f);
    g_ = std::tan(3.14159265f * f / sampleRate);
    a1_ = 1.0f / (1.0f + g_ * (g_ + k_));
    a2_ = g_ * a1_;
    a3_ = g_ * a2_;
}

float SvfFilter::Process(float x) {
    float v3 = x - ic2_;
    float v1 = a1_ * ic1_ + a2_ * v3;
    float v2 = ic2_ + a2_ * ic1_ + a3_ * v3;
    ic1_ = 2 * v1 - ic1_;
    ic2_ = 2 * v2 - ic2_;
    switch (mode_) {
        case Mode::Lowpass: return v2;
        case Mode::Bandpass: return v1;
        default: return x - k_ * v1 - v2;
    }
}

}  // namespace eng
