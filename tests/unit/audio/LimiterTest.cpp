#include "engine/audio/Limiter.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

namespace eng {
namespace {

// The limiter as it reads sample by sample: what every block must come out as,
// however the limiter takes its short cuts.
void LimitSampleBySample(std::vector<float>& s, float& env, float thr, float rel) {
    for (size_t i = 0; i < s.size() / 2; ++i) {
        float l = s[2 * i], r = s[2 * i + 1];
        if (!std::isfinite(l) || !std::isfinite(r)) l = r = 0;  // a broken frame goes out silent
        float p = std::max(std::fabs(l), std::fabs(r));
        env = p > env ? p : p + (env - p) * rel;
        if (env > thr) {
            l *= thr / env;
            r *= thr / env;
        }
        s[2 * i] = std::clamp(l, -1.0f, 1.0f);
        s[2 * i + 1] = std::clamp(r, -1.0f, 1.0f);
    }
}

TEST(Limiter, EveryBlockComesOutAsTheSampleBySampleLimiterWouldMakeIt) {
    // Quiet music, bursts over the threshold and their release, a sample exactly on
    // the threshold, a broken sample and an infinite one, in blocks of several sizes.
    const float thr = 0.98f, rel = std::exp(-1.0f / (0.12f * 48000.0f));
    std::vector<float> in(2 * 48000);
    for (size_t i = 0; i < in.size() / 2; ++i) {
        float t = float(i) / 48000.0f;
        float loud = (i / 3000) % 4 == 1 ? 1.6f : 0.45f;
        in[2 * i] = loud * std::sin(6.283f * 220.0f * t);
        in[2 * i + 1] = loud * std::sin(6.283f * 330.0f * t + 1.0f);
    }
    in[2 * 20000] = thr;
    in[2 * 30001 + 1] = std::numeric_limits<float>::quiet_NaN();
    in[2 * 40002] = -std::numeric_limits<float>::infinity();

    std::vector<float> want = in;
    float env = 0;
    LimitSampleBySample(want, env, thr, rel);
    for (float v : want) ASSERT_TRUE(std::isfinite(v) && std::fabs(v) <= 1.0f);

    for (int64_t block : {1, 7, 256, 1024}) {
        Limiter lim(thr, 0.12f, 48000);
        std::vector<float> got = in;
        for (int64_t done = 0; done < int64_t(got.size() / 2); done += block)
            lim.Process(got.data() + 2 * done, std::min<int64_t>(block, int64_t(got.size() / 2) - done));
        for (size_t i = 0; i < got.size(); ++i)
            ASSERT_EQ(got[i], want[i]) << "block " << block << ", sample " << i;
    }
}

}  // namespace
}  // namespace eng
