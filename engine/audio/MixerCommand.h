#pragma once
// One request from the game thread to the mixer, stamped with the sample at which it
// takes effect (0 or a past sample: at the start of the next mixed block).
#include <cstdint>

namespace eng {

struct MixerCommand {
    enum class Type : uint8_t {
        Play,            // start voice `id` with the clip fields below
        Stop,            // ramp voice `id` down, then free it
        SetVolume,       // voice `id` volume = value
        SetMute,         // voice `id` muted = flag
        Seek,            // voice `id` plays from frame `anchor` (not for group members)
        ChannelVolume,   // channel `id` volume = value
        ChannelMute,     // channel `id` muted = flag
        StopChannel,     // stop every voice on channel `id`
        MasterVolume,    // master volume = value
    };

    Type type = Type::Play;
    bool flag = false;      // mute state; for Play: loop
    bool grouped = false;   // Play: `anchor` is the group's start sample
    uint8_t channel = 0;    // Play: channel the voice mixes into
    uint32_t id = 0;        // voice id, or channel index
    uint64_t at = 0;        // sample at which it takes effect
    int64_t anchor = 0;     // Play in a group: group start; Seek: position in frames
    float value = 0;        // volume
    bool muted = false;     // Play: start muted
    const float* data = nullptr;  // Play: clip frames (kept alive by the mixer's owner side)
    int64_t frames = 0;
};

}  // namespace eng
