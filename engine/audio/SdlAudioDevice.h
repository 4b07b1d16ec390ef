#pragma once
// The SDL audio device: 48 kHz float stereo, its callback calls Mixer::Mix.
#include <cstdint>
#include <string>

namespace eng {

class Mixer;

class SdlAudioDevice {
public:
    explicit SdlAudioDevice(Mixer& mixer) : mixer_(mixer) {}
    ~SdlAudioDevice() { Close(); }
    SdlAudioDevice(const SdlAudioDevice&) = delete;
    SdlAudioDevice& operator=(const SdlAudioDevice&) = delete;

    // False (with `error`) when there is no usable device.
    bool Open(int bufferFrames, std::string& error);
    void Close();
    bool IsOpen() const { return device_ != 0; }
    int BufferFrames() const { return bufferFrames_; }

private:
    static void Callback(void* user, uint8_t* stream, int len);
    Mixer& mixer_;
    uint32_t device_ = 0;
    int bufferFrames_ = 0;
    bool ownsSubsystem_ = false;
};

}  // namespace eng
