/*
 * Adds a simple reverb to interleaved stereo: for each side, four parallel combs build the
 * decaying tail and two all-passes in series blur it, with delay lines that keep their contents
 * between Process calls.
 */
#include "engine/audio/SimpleReverb.h"

#include <algorithm>

namespace eng {

// Size maps to a feedback of 0.7..0.98, below 1 so the tail dies out.
SimpleReverb::SimpleReverb(float size, float damping, int sampleRate)
    : feedback_(0.7f + 0.28f * std::clamp(size, 0.0f, 1.0f)), damp_(std::clamp(damping, 0.0f, 0.95f)) {
    static const int kComb[4] = {1116, 1188, 1277, 1356};
    static const int kPass[2] = {556, 441};
    float scale = sampleRate / 44100.0f;
    for (int side = 0; side < 2; ++side) {
        // Delays are given for 44.1 kHz and scaled; the right side's are 23 samples longer, so the
        // sides differ.
        for (int i = 0; i < 4; ++i) combs_[side][i].buf.assign(size_t((kComb[i] + side * 23) * scale), 0.0f);
        for (int i = 0; i < 2; ++i) passes_[side][i].buf.assign(size_t((kPass[i] + side * 23) * scale), 0.0f);
    }
}

float SimpleReverb::Comb(Line& l, float x) {
    float y = l.buf[l.at];
    // Low-passes the feedback, so highs fade first.
    l.store = y * (1 - damp_) + l.store * damp_;
    l.buf[l.at] = x + l.store * feedback_;
    if (++l.at == l.buf.size()) l.at = 0;
    return y;
}

float SimpleReverb::AllPass(Line& l, float x) {
    float b = l.buf[l.at];
    float y = b - x;
    l.buf[l.at] = x + b * 0.5f;
    if (++l.at == l.buf.size()) l.at = 0;
    return y;
}

void SimpleReverb::Process(float* s, long frames, float mix) {
    for (long i = 0; i < frames; ++i) {
        // Read before either side is overwritten.
        float in = (s[2 * i] + s[2 * i + 1]) * 0.015f;
        for (int side = 0; side < 2; ++side) {
            float acc = 0;
            for (auto& c : combs_[side]) acc += Comb(c, in);
            for (auto& p : passes_[side]) acc = AllPass(p, acc);
            s[2 * i + side] = s[2 * i + side] * (1 - mix * 0.5f) + acc * mix;
        }
    }
}

}  // namespace eng
