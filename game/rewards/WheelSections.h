#pragma once
// The odds of the lucky wheel: one weight per section, the running sums the draw
// reads, and where the wheel stops for a section. Weights need not add up to 1; a
// section of weight 0 is never drawn.
#include <string>
#include <vector>

class WheelSections {
public:
    static constexpr int kSections = 4;
    // How far from a section's centre the wheel may stop, in section widths.
    static constexpr float kStopSpread = 0.4f;

    static std::vector<float> DefaultWeights() { return std::vector<float>(kSections, 0.25f); }
    // The weights when they are four finite numbers, none negative, with a positive
    // sum; otherwise the equal default, and `error` says what was wrong.
    static std::vector<float> Validate(const std::vector<float>& weights, std::string& error);
    static std::vector<float> Cumulative(const std::vector<float>& weights);
    // The section a uniform draw `v` in [0, 1] lands in: the first section of positive
    // weight whose running sum reaches v times the total. 0 when every weight is 0.
    static int Pick(const std::vector<float>& cumulative, float v);
    // The wheel's end angle (degrees) for `section`: its centre, moved by `u` section
    // widths (within the spread) and `turns` whole turns on.
    static float TargetAngle(int section, float anglePerSection, float u, int turns);
    // The section under the pointer at wheel angle `degrees`.
    static int SectionAt(float degrees, float anglePerSection);
};
