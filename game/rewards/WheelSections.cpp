/*
 * Turns section weights into a draw and a resting angle. Validate replaces an unusable set with
 * the default, Cumulative makes the running sums, and Pick searches those sums with a uniform
 * value. TargetAngle converts the picked section to degrees, and SectionAt reads a section back
 * from an angle. Nothing is stored here, so the caller keeps the sums between draws.
 */
#include "game/rewards/WheelSections.h"

#include <cmath>

std::vector<float> WheelSections::Validate(const std::vector<float>& weights, std::string& error) {
    error.clear();
    if (weights.size() != size_t(kSections)) {
        error = "the wheel has " + std::to_string(kSections) + " sections but " + std::to_string(weights.size()) +
                " weights were given";
        return DefaultWeights();
    }
    float sum = 0;
    for (float w : weights) {
        if (!std::isfinite(w) || w < 0) {
            error = "a wheel weight is negative or not a number";
            return DefaultWeights();
        }
        sum += w;
    }
    if (!(sum > 0)) {
        error = "every wheel weight is 0";
        return DefaultWeights();
    }
    return weights;
}

std::vector<float> WheelSections::Cumulative(const std::vector<float>& weights) {
    std::vector<float> out(weights.size());
    float sum = 0;
    for (size_t i = 0; i < weights.size(); ++i) out[i] = sum += weights[i];
    return out;
}

int WheelSections::Pick(const std::vector<float>& cumulative, float v) {
    if (cumulative.empty()) return 0;
    const float total = cumulative.back();
    if (!(total > 0)) return 0;
    const float x = v * total;
    int lastPositive = 0;
    float prev = 0;
    for (size_t i = 0; i < cumulative.size(); ++i) {
        // A weight of 0 leaves the running sum unchanged, so that section is passed over even at v
        // = 0. Weights 0, 1, 1, 2 give sums 0, 1, 2, 4; v = 0.5 makes x = 2, which is section 2.
        const bool positive = cumulative[i] > prev;
        prev = cumulative[i];
        if (!positive) continue;
        lastPositive = int(i);
        if (x <= cumulative[i]) return int(i);
    }
    return lastPositive;
}

float WheelSections::TargetAngle(int section, float anglePerSection, float u, int turns) {
    if (u < -kStopSpread) u = -kStopSpread;
    if (u > kStopSpread) u = kStopSpread;
    return anglePerSection * float(section) + u * anglePerSection + float(turns) * 360.0f;
}

int WheelSections::SectionAt(float degrees, float anglePerSection) {
    if (!(anglePerSection > 0)) return 0;
    const int n = int(std::lround(360.0f / anglePerSection));
    float a = std::fmod(degrees, 360.0f);
    if (a < 0) a += 360.0f;
    // Sections are centred on multiples of the width, hence the added half. At 90 degrees each,
    // 350 gives floor(4.39) = 4, which wraps to section 0.
    int s = int(std::floor(a / anglePerSection + 0.5f)) % n;
    return s;
}
