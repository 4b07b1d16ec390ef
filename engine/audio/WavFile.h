#pragma once
// RIFF/WAVE reading and writing. Reading goes through SDL: PCM 8/16/24/32-bit, 32-bit
// float, ADPCM and A-/mu-law, any channel count (mixed to stereo) and any rate
// (converted to the mixer's). Anything malformed gives an error text and no samples,
// never a crash.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"

namespace eng {

class WavFile {
public:
    // Interleaved stereo at 48 kHz, or nothing with `error` set.
    static std::optional<std::vector<float>> Decode(const std::vector<uint8_t>& bytes, std::string& error);
    static std::optional<std::vector<float>> Read(const std::filesystem::path& file, std::string& error);
    // 16-bit PCM stereo at the mixer rate. False (with `error`) when the file cannot be written.
    static bool Write(const std::filesystem::path& file, const AudioClip& clip, std::string& error);
    static std::vector<uint8_t> Encode(const AudioClip& clip);
};

}  // namespace eng
