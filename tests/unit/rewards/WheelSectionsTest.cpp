// The lucky wheel's odds and where it stops.
#include <gtest/gtest.h>

#include <array>
#include <cmath>

#include "engine/core/Random.h"
#include "game/rewards/WheelSections.h"

namespace {

// Follows a wheel spin from weights to resting angle: Validate accepts or replaces the weights,
// Cumulative and Pick turn a draw into a section, and TargetAngle gives a stop that SectionAt must
// map back to that section. Draw reseeds the shared random generator, so its counts repeat for a
// given seed.
std::array<int, 4> Draw(const std::vector<float>& weights, int spins, uint64_t seed) {
    eng::Random::Seed(seed);
    const std::vector<float> cumulative = WheelSections::Cumulative(weights);
    std::array<int, 4> counts{};
    for (int i = 0; i < spins; ++i) ++counts[size_t(WheelSections::Pick(cumulative, eng::Random::Range(0.0f, 1.0f)))];
    return counts;
}

TEST(WheelSections, ManySeededSpinsFollowTheWeights) {
    struct Row {
        std::vector<float> weights;
    };
    // Weights need not add up to 1: {1, 1, 2, 0} totals 4 and expects shares of 0.25, 0.25, 0.5
    // and 0.
    const Row rows[] = {{{0.25f, 0.25f, 0.25f, 0.25f}}, {{0.4f, 0.3f, 0.2f, 0.1f}}, {{1, 1, 2, 0}}, {{0, 5, 0, 5}}};
    const int spins = 40000;
    for (const Row& r : rows)
        for (uint64_t seed : {1u, 77u}) {
            const std::array<int, 4> counts = Draw(r.weights, spins, seed);
            float total = 0;
            for (float w : r.weights) total += w;
            for (size_t s = 0; s < 4; ++s) {
                const double expected = double(r.weights[s] / total);
                const double seen = double(counts[s]) / spins;
                // Four standard deviations of a binomial share at this many spins.
                const double tolerance = 4 * std::sqrt(expected * (1 - expected) / spins) + 1e-9;
                // For a share of 0.25 the tolerance is about 0.0087. For a share of 0 only the
                // 1e-9 remains.
                EXPECT_NEAR(seen, expected, tolerance) << "section " << s << ", seed " << seed;
                if (r.weights[s] == 0) {
                    EXPECT_EQ(counts[s], 0) << "a section of weight 0 was drawn";
                }
            }
        }
}

TEST(WheelSections, TheEndsOfTheDrawLandOnSectionsThatPay) {
    // Zero weights sit at both ends, so a draw of exactly 0 or 1 would expose a pick that stops on
    // an unpaid edge section.
    const std::vector<float> cumulative = WheelSections::Cumulative({0, 0.5f, 0.5f, 0});
    EXPECT_EQ(WheelSections::Pick(cumulative, 0.0f), 1);
    EXPECT_EQ(WheelSections::Pick(cumulative, 1.0f), 2);
    EXPECT_EQ(WheelSections::Pick(WheelSections::Cumulative({0, 0, 0, 0}), 0.5f), 0);
}

TEST(WheelSections, WeightsOtherThanFourSensibleNumbersAreRefused) {
    struct Row {
        std::vector<float> weights;
        bool refused;
    };
    // A single positive weight is enough, as {0, 0, 0, 3} shows; it is a total of zero that is
    // refused.
    const Row rows[] = {{{0.1f, 0.2f, 0.3f, 0.4f}, false}, {{0.25f, 0.25f, 0.25f, 0.25f, 0.25f}, true},
                        {{0.5f, 0.5f}, true},            {{}, true},
                        {{0.5f, -0.1f, 0.3f, 0.3f}, true}, {{0, 0, 0, 0}, true},
                        {{NAN, 1, 1, 1}, true},            {{0, 0, 0, 3}, false}};
    for (const Row& r : rows) {
        std::string error;
        const std::vector<float> w = WheelSections::Validate(r.weights, error);
        EXPECT_EQ(!error.empty(), r.refused) << error;
        // Refused weights come back as the defaults, so the result can be used either way.
        EXPECT_EQ(w, r.refused ? WheelSections::DefaultWeights() : r.weights);
    }
}

TEST(WheelSections, TheWheelStopsWithinTheSpreadOfItsSectionAfterWholeTurns) {
    eng::Random::Seed(5);
    for (int i = 0; i < 2000; ++i) {
        const int section = eng::Random::Range(0, 3);
        const float u = eng::Random::Range(-WheelSections::kStopSpread, WheelSections::kStopSpread);
        const int turns = eng::Random::Range(10, 14);
        const float z = WheelSections::TargetAngle(section, 90, u, turns);
        // Ten turns are the fewest drawn, so the lowest stop is section 0 at full negative spread:
        // 3600 - 36 = 3564.
        EXPECT_GE(z, 3600 - 0.4f * 90);
        const float offset = std::fmod(z, 360.0f) - 90.0f * float(section);
        // That same stop leaves 324 after the whole turns, which is really 36 degrees before
        // section 0, hence the wrap to -36.
        const float wrapped = offset > 180 ? offset - 360 : offset;
        EXPECT_LE(std::fabs(wrapped), 0.4f * 90 + 1e-3f);
        EXPECT_EQ(WheelSections::SectionAt(z, 90), section);
    }
    // A stray spread past the limit is held to it.
    EXPECT_FLOAT_EQ(WheelSections::TargetAngle(1, 90, 0.9f, 0), 90 + 36);
}

}  // namespace
