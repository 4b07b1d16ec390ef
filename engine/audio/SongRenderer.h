#pragma once
// Renders a song (a .song.json file) through FluidSynth with the General MIDI
// soundfont into a clip, once, at load.
//
//   { "tempo": 120, "beatsPerBar": 4, "bars": 16,
//     "loop": true,            the tail that rings past the end is folded onto the start,
//                              so the clip repeats without a seam; its length stays
//                              exactly bars * beatsPerBar beats
//     "peak": 0.7,             loudest sample after rendering
//     "tracks": [ { "channel": 0, "program": 73, "bank": 0, "volume": 100, "pan": 64,
//                   "reverb": 40, "chorus": 0,
//                   "patterns": { "a": { "beats": 8, "notes": [[beat, key, beats, velocity], ...] } },
//                   "play": ["a", "a", "b", "-8"],   patterns one after another ("-8": rest 8 beats)
//                   "notes": [[beat, key, beats, velocity], ...] } ] }   absolute notes
// Channel 9 is the drum kit (General MIDI channel 10).
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include <atomic>

namespace eng {

class SongRenderer {
public:
    static constexpr const char* kDefaultSoundFont = "/usr/share/sounds/sf2/TimGM6mb.sf2";

    static void SetSoundFont(std::filesystem::path file);
    static const std::filesystem::path& SoundFont();

    // Interleaved stereo at 48 kHz, or nothing with `error` saying what was wrong. A
    // render stops early, with the error "cancelled", once `cancel` turns true.
    static std::optional<std::vector<float>> Render(const nlohmann::json& song, std::string& error,
                                                    const std::atomic<bool>* cancel = nullptr);
    static std::optional<std::vector<float>> RenderFile(const std::filesystem::path& file, std::string& error,
                                                        const std::atomic<bool>* cancel = nullptr);
    // Length in frames the song will have (beats at its tempo), or -1 when it is invalid.
    static int64_t LengthFrames(const nlohmann::json& song);
};

}  // namespace eng
