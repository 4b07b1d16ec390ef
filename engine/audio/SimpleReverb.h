#pragma once
// A small room: four damped combs into two all-passes per side, slightly detuned
// between left and right so mono sounds open up. Used by the effect synth's "reverb".
#include <cstddef>
#include <vector>

namespace eng {

class SimpleReverb {
public:
    SimpleReverb(float size, float damping, int sampleRate);
    // In place over interleaved stereo; `mix` is the wet share.
    void Process(float* interleaved, long frames, float mix);

private:
    struct Line {
        std::vector<float> buf;
        size_t at = 0;
        float store = 0;
    };
    float Comb(Line& l, float x);
    static float AllPass(Line& l, float x);
    Line combs_[2][4];
    Line passes_[2][2];
    float feedback_;
    float damp_;
};

}  // namespace eng
