/*
 * Keeps decoded samples in whole stereo frames and measures their peak and RMS level over both
 * channels together.
 */
#include "engine/audio/AudioClip.h"

#include <cmath>

namespace eng {

AudioClip::AudioClip(std::string name, std::vector<float> interleavedStereo)
    : name_(std::move(name)), samples_(std::move(interleavedStereo)) {
    // An odd count would leave half a frame the mixer might read past.
    if (samples_.size() % kChannels) samples_.pop_back();
}

std::shared_ptr<const AudioClip> AudioClip::MakeEmpty(std::string name) {
    return std::make_shared<const AudioClip>(std::move(name), std::vector<float>{});
}

float AudioClip::Peak() const {
    float peak = 0;
    for (float s : samples_) peak = std::max(peak, std::fabs(s));
    return peak;
}

// Summed in double so that small squares still count in a long clip. Samples 0.5 and -0.5 give
// 0.5; no samples give 0 instead of 0/0.
float AudioClip::Rms() const {
    if (samples_.empty()) return 0;
    double sum = 0;
    for (float s : samples_) sum += double(s) * s;
    return static_cast<float>(std::sqrt(sum / samples_.size()));
}

}  // namespace eng
