#pragma once
// A state-variable filter (trapezoidal form): stable while the cutoff sweeps every
// sample, which the synth's filter envelopes rely on.
namespace eng {

class SvfFilter {
public:
    enum class Mode { Lowpass, Highpass, Bandpass };
    SvfFilter(Mode mode, float q) : mode_(mode), k_(1.0f / (q > 0.05f ? q : 0.05f)) {}
    void SetCutoff(float hz, float sampleRate);
    float Process(float x);

private:
    Mode mode_;
    float k_;
    float g_ = 0, a1_ = 0, a2_ = 0, a3_ = 0;
    float ic1_ = 0, ic2_ = 0;
};

}  // namespace eng
