#pragma once
// Renders a sound effect from its description (a .sfx.json file) at load time.
//
// A description is a list of layers mixed together, then a chain of effects:
//   { "peak": 0.8,                       final level (the loudest sample), default 0.8
//     "length": 0.5,                     optional: cut or pad to this many seconds
//     "layers": [ {
//        "wave": "sine|triangle|square|saw|noise|pink",
//        "freq": 440 | "note": 69,       start pitch (Hz or MIDI note)
//        "freqEnd": 880 | "noteEnd": 81 | "slide": 12,   pitch sweep target (slide: semitones)
//        "glide": 0.2, "curve": "exp|lin",               sweep time (default: the note's length)
//        "notes": [[t, note, dur, gain?], ...],          one copy of the layer per note
//        "start": 0, "dur": 0.2,                         when, and how long before the release
//        "attack": 0.005, "decay": 0.1, "sustain": 1, "release": 0.05,
//        "gain": 1, "pan": 0, "duty": 0.5, "seed": 1,
//        "vibrato": [rateHz, semitones, delaySeconds?], "tremolo": [rateHz, depth],
//        "detune": [-7, 7],                               unison copies, in cents
//        "fm": { "ratio": 2, "index": 3, "indexEnd": 0 }, phase modulation (bells, coins)
//        "filter": { "type": "lowpass|highpass|bandpass", "cutoff": 2000, "cutoffEnd": 300,
//                    "q": 0.7, "lfo": [rateHz, octaves] } } ],
//     "effects": [ { "type": "echo", "delay": 0.12, "feedback": 0.3, "mix": 0.3 },
//                  { "type": "reverb", "size": 0.5, "damping": 0.4, "mix": 0.25 },
//                  { "type": "drive", "amount": 2 } ] }
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

namespace eng {

class SfxSynth {
public:
    // Interleaved stereo at 48 kHz, or nothing with `error` naming what was wrong.
    static std::optional<std::vector<float>> Render(const nlohmann::json& description, std::string& error);
    static std::optional<std::vector<float>> RenderFile(const std::filesystem::path& file, std::string& error);
};

}  // namespace eng
