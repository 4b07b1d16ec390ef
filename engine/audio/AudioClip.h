#pragma once
// A decoded sound: interleaved stereo float frames at the mixer's rate. Clips are
// immutable once built and shared (the bank's cache, voices in the mixer), so the
// audio thread can read them without locks.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace eng {

class AudioClip {
public:
    static constexpr int kSampleRate = 48000;
    static constexpr int kChannels = 2;

    AudioClip(std::string name, std::vector<float> interleavedStereo);

    // The safe stand-in for anything that failed to load: plays nothing.
    static std::shared_ptr<const AudioClip> MakeEmpty(std::string name);

    const std::string& Name() const { return name_; }
    int64_t Frames() const { return static_cast<int64_t>(samples_.size() / kChannels); }
    double Seconds() const { return static_cast<double>(Frames()) / kSampleRate; }
    bool Empty() const { return samples_.empty(); }
    const float* Data() const { return samples_.data(); }
    const std::vector<float>& Samples() const { return samples_; }

    float Peak() const;
    float Rms() const;

private:
    std::string name_;
    std::vector<float> samples_;
};

using ClipPtr = std::shared_ptr<const AudioClip>;

}  // namespace eng
