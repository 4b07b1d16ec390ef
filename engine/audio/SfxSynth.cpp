/*
 * Turns a JSON description into finished stereo samples. Render parses the layers, expands them
 * into note jobs and sizes the buffer from the latest note end plus an estimated effect tail.
 * RenderNote then adds each note into that shared, zeroed buffer, the effects run over the whole
 * mix in listed order, and the result is trimmed, faded and scaled to its peak. The parsing
 * helpers report bad input by throwing; Render catches that and returns nothing, with the message
 * in `error`.
 */
#include "engine/audio/SfxSynth.h"

// Effects render at load, per sample and per layer; keep debug builds from turning a
// quick start-up into a slow one.
#if defined(__GNUC__) && !defined(__clang__) && !defined(__OPTIMIZE__)
#pragma GCC optimize("O2")
#endif

#include <algorithm>
#include <cmath>
#include <fstream>

#include <nlohmann/json.hpp>

#include "engine/core/JsonFile.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/SimpleReverb.h"
#include "engine/audio/SvfFilter.h"

namespace eng {

namespace {

using json = nlohmann::json;
constexpr float kRate = AudioClip::kSampleRate;
constexpr float kTwoPi = 6.28318530718f;
constexpr double kMaxSeconds = 20.0;  // a typo in a length must not eat the memory

float MidiToHz(float note) { return 440.0f * std::pow(2.0f, (note - 69.0f) / 12.0f); }

// Correction that rounds off a waveform's jump over one sample on either side, to reduce aliasing.
// t is the phase in 0..1 and dt the phase step per sample. It rises from 0 at 1 - dt to 1 at the
// wrap, then from -1 just after it back to 0 at dt, so a saw passes through 0 instead of leaping
// from 1 to -1.
float PolyBlep(float t, float dt) {
    if (t < dt) { t /= dt; return t + t - t * t - 1; }
    if (t > 1 - dt) { t = (t - 1) / dt; return t * t + t + t + 1; }
    return 0;
}

// One parsed layer. A negative freqEnd means no pitch sweep, and a glide of 0 or less means the
// sweep lasts as long as the note. The other negative ends are placeholders that ParseLayer fills
// in when the layer has an `fm` or `filter` block.
struct Layer {
    std::string wave = "sine";
    float freq = 440, freqEnd = -1, glide = -1;
    bool expCurve = true;
    float start = 0, dur = 0.2f;
    float attack = 0.005f, decay = 0.1f, sustain = 1, release = 0.05f;
    float gain = 1, pan = 0, duty = 0.5f;
    uint32_t seed = 1;
    float vibRate = 0, vibDepth = 0, vibDelay = 0;
    float tremRate = 0, tremDepth = 0;
    std::vector<float> detune;
    float fmRatio = 0, fmIndex = 0, fmIndexEnd = -1;
    bool hasFilter = false;
    SvfFilter::Mode filterMode = SvfFilter::Mode::Lowpass;
    float cutoff = 20000, cutoffEnd = -1, q = 0.707f, lfoRate = 0, lfoOctaves = 0;
};

// A missing key gives the default, but a present key of the wrong type throws rather than falling
// back.
float Num(const json& j, const char* key, float def) {
    auto it = j.find(key);
    if (it == j.end()) return def;
    if (!it->is_number()) throw std::runtime_error(std::string("'") + key + "' must be a number");
    double v = it->get<double>();
    if (!std::isfinite(v)) throw std::runtime_error(std::string("'") + key + "' is not finite");
    return static_cast<float>(v);
}

// Both bounds are allowed values.
float Range(const json& j, const char* key, float def, float lo, float hi) {
    float v = Num(j, key, def);
    if (v < lo || v > hi)
        throw std::runtime_error(std::string("'") + key + "' = " + std::to_string(v) + " is outside " +
                                 std::to_string(lo) + ".." + std::to_string(hi));
    return v;
}

// A missing key gives an empty list, which callers take as "feature off".
std::vector<float> NumList(const json& j, const char* key) {
    std::vector<float> out;
    auto it = j.find(key);
    if (it == j.end()) return out;
    if (!it->is_array()) throw std::runtime_error(std::string("'") + key + "' must be a list of numbers");
    for (auto& v : *it) {
        if (!v.is_number()) throw std::runtime_error(std::string("'") + key + "' must be a list of numbers");
        out.push_back(v.get<float>());
    }
    return out;
}

Layer ParseLayer(const json& j) {
    if (!j.is_object()) throw std::runtime_error("a layer must be an object");
    Layer l;
    if (j.contains("wave")) {
        if (!j["wave"].is_string()) throw std::runtime_error("'wave' must be text");
        l.wave = j["wave"].get<std::string>();
        static const char* kWaves[] = {"sine", "triangle", "square", "saw", "noise", "pink"};
        if (std::find(std::begin(kWaves), std::end(kWaves), l.wave) == std::end(kWaves))
            throw std::runtime_error("unknown wave '" + l.wave + "'");
    }
    // `note` wins when both are given. Below, the sweep target is looked for as noteEnd, then
    // freqEnd, then slide; a slide of 12 from 440 Hz ends at 880.
    l.freq = j.contains("note") ? MidiToHz(Range(j, "note", 69, 0, 140)) : Range(j, "freq", 440, 1, 22000);
    if (j.contains("noteEnd")) l.freqEnd = MidiToHz(Range(j, "noteEnd", 69, 0, 140));
    else if (j.contains("freqEnd")) l.freqEnd = Range(j, "freqEnd", 440, 1, 22000);
    else if (j.contains("slide")) l.freqEnd = l.freq * std::pow(2.0f, Range(j, "slide", 0, -72, 72) / 12.0f);
    l.glide = Range(j, "glide", -1, -1, 30);
    // Anything other than "lin" selects the exponential curve.
    if (j.contains("curve")) l.expCurve = j["curve"] != "lin";
    l.start = Range(j, "start", 0, 0, 30);
    l.dur = Range(j, "dur", 0.2f, 0, 30);
    l.attack = Range(j, "attack", 0.005f, 0, 10);
    l.decay = Range(j, "decay", 0.1f, 0, 10);
    l.sustain = Range(j, "sustain", 1, 0, 1);
    l.release = Range(j, "release", 0.05f, 0, 10);
    l.gain = Range(j, "gain", 1, 0, 10);
    l.pan = Range(j, "pan", 0, -1, 1);
    l.duty = Range(j, "duty", 0.5f, 0.01f, 0.99f);
    // Spreads neighbouring seeds far apart. The + 1 turns seed 0 into state 1, because a xorshift
    // generator that starts at zero stays there.
    l.seed = static_cast<uint32_t>(Range(j, "seed", 1, 0, 1e9f)) * 2654435761u + 1u;
    auto vib = NumList(j, "vibrato");
    // A list with fewer than two entries leaves the vibrato off; tremolo and the filter's lfo
    // follow the same rule.
    if (vib.size() >= 2) { l.vibRate = vib[0]; l.vibDepth = vib[1]; l.vibDelay = vib.size() > 2 ? vib[2] : 0; }
    auto trem = NumList(j, "tremolo");
    if (trem.size() >= 2) { l.tremRate = trem[0]; l.tremDepth = std::clamp(trem[1], 0.0f, 1.0f); }
    l.detune = NumList(j, "detune");
    if (l.detune.size() > 8) throw std::runtime_error("at most 8 'detune' voices");
    if (j.contains("fm")) {
        const json& fm = j["fm"];
        if (!fm.is_object()) throw std::runtime_error("'fm' must be an object");
        l.fmRatio = Range(fm, "ratio", 1, 0, 32);
        l.fmIndex = Range(fm, "index", 0, 0, 50);
        // Defaults to the start index, which keeps the modulation constant; cutoffEnd does the
        // same for the filter.
        l.fmIndexEnd = Range(fm, "indexEnd", l.fmIndex, 0, 50);
    }
    if (j.contains("filter")) {
        const json& f = j["filter"];
        if (!f.is_object()) throw std::runtime_error("'filter' must be an object");
        l.hasFilter = true;
        std::string type = f.value("type", std::string("lowpass"));
        if (type == "highpass") l.filterMode = SvfFilter::Mode::Highpass;
        else if (type == "bandpass") l.filterMode = SvfFilter::Mode::Bandpass;
        else if (type != "lowpass") throw std::runtime_error("unknown filter type '" + type + "'");
        l.cutoff = Range(f, "cutoff", 2000, 10, 24000);
        l.cutoffEnd = Range(f, "cutoffEnd", l.cutoff, 10, 24000);
        l.q = Range(f, "q", 0.707f, 0.1f, 30);
        auto lfo = NumList(f, "lfo");
        if (lfo.size() >= 2) { l.lfoRate = lfo[0]; l.lfoOctaves = lfo[1]; }
    }
    return l;
}

float Envelope(const Layer& l, float t) {
    float level;
    if (t < l.attack) return t / l.attack;
    float td = t - l.attack;
    if (td < l.decay) {
        float u = 1 - td / l.decay;
        level = l.sustain + (1 - l.sustain) * u * u;
    } else {
        level = l.sustain;
    }
    return level;
}

// Renders one note of a layer into `out` (stereo), starting at `start` seconds.
void RenderNote(const Layer& l, float start, float freq, float dur, float noteGain, std::vector<float>& out) {
    const float total = dur + l.release;
    const int64_t n = static_cast<int64_t>(total * kRate);
    const int64_t first = static_cast<int64_t>(start * kRate);
    // Keeps the sweep's interval for every pitch: a layer going from 440 to 880 Hz takes a 220 Hz
    // note to 440.
    const float freqEnd = l.freqEnd > 0 ? l.freqEnd * (freq / l.freq) : freq;
    // The floor keeps t / glide defined for a note of zero length.
    const float glide = l.glide > 0 ? l.glide : std::max(dur, 1e-3f);
    // Constant-power pan: the squares of the two gains add up to 1, so the centre gives about
    // 0.707 to each side and -1 gives 1 and 0.
    const float panL = std::cos((l.pan + 1) * 0.25f * 3.14159265f), panR = std::sin((l.pan + 1) * 0.25f * 3.14159265f);
    std::vector<float> detune = l.detune.empty() ? std::vector<float>{0} : l.detune;
    // Detuned copies add up roughly by power, not amplitude, so four copies are each scaled by
    // 0.5.
    const float unisonNorm = 1.0f / std::sqrt(static_cast<float>(detune.size()));
    std::vector<float> phase(detune.size(), 0.0f), modPhase(detune.size(), 0.0f);
    for (size_t d = 0; d < detune.size(); ++d) phase[d] = static_cast<float>(d) * 0.37f;  // unison copies start apart
    // Restarted for each note, so the notes of a noise layer repeat the same random sequence.
    uint32_t rng = l.seed;
    float pinkB[3] = {0, 0, 0};
    SvfFilter filter(l.filterMode, l.q);
    // Negative until the release begins, then the level it falls from.
    float releaseFrom = -1;

    for (int64_t i = 0; i < n; ++i) {
        int64_t o = first + i;
        if (o < 0) continue;
        // An explicit `length` can be shorter than the notes; what lies beyond the buffer is
        // dropped.
        if (size_t(2 * o + 1) >= out.size()) break;
        float t = static_cast<float>(i) / kRate;
        float u = std::min(t / glide, 1.0f);
        // The exponential curve moves by equal intervals in equal times: halfway from 440 to 880
        // Hz it is at about 622, where the linear one is at 660. Once u reaches 1 the pitch holds
        // at its target.
        float f = l.expCurve ? freq * std::pow(freqEnd / freq, u) : freq + (freqEnd - freq) * u;
        // The sine counts from the end of the delay, so the vibrato sets in from zero without a
        // pitch jump.
        if (l.vibDepth > 0 && t >= l.vibDelay)
            f *= std::pow(2.0f, l.vibDepth * std::sin(kTwoPi * l.vibRate * (t - l.vibDelay)) / 12.0f);
        // Runs over the whole note, release included, as the filter sweep below does.
        float fmIndex = l.fmIndex + (l.fmIndexEnd - l.fmIndex) * std::min(t / std::max(total, 1e-3f), 1.0f);

        float s = 0;
        if (l.wave == "noise" || l.wave == "pink") {
            // One xorshift step; the next line maps the 32-bit state to -1..1.
            rng ^= rng << 13; rng ^= rng >> 17; rng ^= rng << 5;
            float w = static_cast<float>(rng) / 2147483648.0f - 1.0f;
            if (l.wave == "pink") {
                // Three smoothing filters of different speeds, summed with some of the raw noise,
                // approximate pink noise's fall in level towards high frequencies. The last factor
                // brings the sum back down.
                pinkB[0] = 0.99765f * pinkB[0] + w * 0.0990460f;
                pinkB[1] = 0.96300f * pinkB[1] + w * 0.2965164f;
                pinkB[2] = 0.57000f * pinkB[2] + w * 1.0526913f;
                w = (pinkB[0] + pinkB[1] + pinkB[2] + w * 0.1848f) * 0.25f;
            }
            s = w;
        } else {
            for (size_t d = 0; d < detune.size(); ++d) {
                float fd = f * std::pow(2.0f, detune[d] / 1200.0f);
                // Below half a cycle, the two correction zones in PolyBlep, t < dt and t > 1 - dt,
                // cannot overlap.
                float dt = std::min(fd / kRate, 0.49f);
                float p = phase[d];
                if (l.fmRatio > 0 && fmIndex > 0) {
                    // The index is in radians and the phase in cycles, hence the division: an
                    // index of 3 swings the phase by up to 0.48 cycle. The carrier's own phase[d]
                    // stays unmodulated, so the offset never accumulates.
                    p += fmIndex * std::sin(kTwoPi * modPhase[d]) / kTwoPi;
                    // The wave shapes and PolyBlep need a phase in 0..1, and the modulation can
                    // push it out on either side.
                    p -= std::floor(p);
                    modPhase[d] += fd * l.fmRatio / kRate;
                    modPhase[d] -= std::floor(modPhase[d]);
                }
                float v;
                if (l.wave == "sine") v = std::sin(kTwoPi * p);
                else if (l.wave == "triangle") v = 4 * std::fabs(p - 0.5f) - 1;
                else if (l.wave == "saw") v = 2 * p - 1 - PolyBlep(p, dt);
                else {
                    // Phase measured from the falling edge, so PolyBlep can smooth that one too:
                    // with duty 0.25, q2 wraps to 0 just as p reaches 0.25.
                    float q2 = p + (1 - l.duty);
                    q2 -= std::floor(q2);
                    // Centred: a narrow pulse would otherwise carry its mean, 2 * duty - 1, as DC.
                    v = (p < l.duty ? 1.0f : -1.0f) + PolyBlep(p, dt) - PolyBlep(q2, dt) - (2 * l.duty - 1);
                }
                s += v;
                phase[d] += dt;
                phase[d] -= std::floor(phase[d]);
            }
            s *= unisonNorm;
        }
        if (l.hasFilter) {
            float fu = std::min(t / std::max(total, 1e-3f), 1.0f);
            // Sweeps by ratio, like the exponential pitch curve; ParseLayer keeps both cutoffs at
            // 10 Hz or more, so the ratio is defined.
            float c = l.cutoff * std::pow(l.cutoffEnd / l.cutoff, fu);
            if (l.lfoOctaves != 0) c *= std::pow(2.0f, l.lfoOctaves * std::sin(kTwoPi * l.lfoRate * t));
            // Retuned once every 16 samples, 3000 times a second. Sample 0 is included, so the
            // cutoff is set before the first Process.
            if ((i & 15) == 0) filter.SetCutoff(c, kRate);
            s = filter.Process(s);
        }
        float env;
        if (t < dur) env = Envelope(l, t);
        else {
            // Taken once, from the level the note had really reached: a 0.05 s note with a 0.1 s
            // attack releases from 0.5. A note of zero length with a nonzero attack therefore
            // stays silent.
            if (releaseFrom < 0) releaseFrom = Envelope(l, dur);
            float r = 1 - (t - dur) / std::max(l.release, 1e-4f);
            // Squared fall: halfway through the release a quarter of the level is left.
            env = releaseFrom * std::max(r, 0.0f) * std::max(r, 0.0f);
        }
        // Swings the level between 1 and 1 - tremDepth, so tremolo only ever makes a note quieter.
        if (l.tremDepth > 0) env *= 1 - l.tremDepth * 0.5f * (1 + std::sin(kTwoPi * l.tremRate * t));
        s *= env * l.gain * noteGain;
        // Adds rather than assigns, since overlapping notes and layers share the buffer.
        out[2 * size_t(o)] += s * panL;
        out[2 * size_t(o) + 1] += s * panR;
    }
}

void Echo(std::vector<float>& s, float delay, float feedback, float mix) {
    const size_t d = static_cast<size_t>(delay * kRate);
    const size_t frames = s.size() / 2;
    // A delay that rounds down to no frames, or reaches past the end, leaves the sound as it is.
    if (d == 0 || d >= frames) return;
    // Ping-pong: each repeat crosses to the other side and comes back softer.
    std::vector<float> wet(s.size(), 0.0f);
    // Must run forwards, because each wet frame builds on the one a delay earlier. With feedback
    // 0.3, a click on the left comes back as 1 on the right, 0.3 on the left, then 0.09 on the
    // right, all before `mix`.
    for (size_t f = d; f < frames; ++f) {
        size_t p = f - d;
        wet[2 * f] = s[2 * p + 1] + feedback * wet[2 * p + 1];
        wet[2 * f + 1] = s[2 * p] + feedback * wet[2 * p];
    }
    for (size_t i = 0; i < s.size(); ++i) s[i] += wet[i] * mix;
}

}  // namespace

std::optional<std::vector<float>> SfxSynth::Render(const json& desc, std::string& error) {
    try {
        if (!desc.is_object()) throw std::runtime_error("the description must be an object");
        if (!desc.contains("layers") || !desc["layers"].is_array() || desc["layers"].empty())
            throw std::runtime_error("'layers' must be a non-empty list");
        struct NoteJob { const Layer* layer; float start, freq, dur, gain; };
        std::vector<Layer> layers;
        // All layers are parsed before the first job is made: jobs keep pointers into this vector,
        // which growing it would invalidate.
        for (auto& lj : desc["layers"]) layers.push_back(ParseLayer(lj));
        std::vector<NoteJob> jobs;
        double end = 0;
        for (size_t i = 0; i < layers.size(); ++i) {
            const Layer& l = layers[i];
            const json& lj = desc["layers"][i];
            // With `notes`, the layer's own dur is unused and its pitch serves only as the
            // reference for the sweep; each note time counts from the layer's start.
            if (lj.contains("notes")) {
                if (!lj["notes"].is_array()) throw std::runtime_error("'notes' must be a list");
                for (auto& nj : lj["notes"]) {
                    if (!nj.is_array() || nj.size() < 3 || !nj[0].is_number() || !nj[1].is_number() || !nj[2].is_number())
                        throw std::runtime_error("each note must be [time, note, duration, gain?]");
                    float t = nj[0].get<float>(), note = nj[1].get<float>(), d = nj[2].get<float>();
                    float g = nj.size() > 3 && nj[3].is_number() ? nj[3].get<float>() : 1.0f;
                    // Written as a negation so that NaN, which fails every comparison, is rejected
                    // too.
                    if (!(t >= 0 && t < 30 && note >= 0 && note <= 140 && d >= 0 && d < 30))
                        throw std::runtime_error("a note is out of range");
                    jobs.push_back({&l, l.start + t, MidiToHz(note), d, g});
                }
            } else {
                jobs.push_back({&l, l.start, l.freq, l.dur, 1.0f});
            }
        }
        for (auto& jb : jobs) end = std::max(end, double(jb.start + jb.dur + jb.layer->release));

        double tail = 0;
        const json effects = desc.value("effects", json::array());
        if (!effects.is_array()) throw std::runtime_error("'effects' must be a list");
        for (auto& e : effects) {
            if (!e.is_object() || !e.contains("type") || !e["type"].is_string())
                throw std::runtime_error("each effect needs a 'type'");
            std::string type = e["type"];
            if (type == "echo") {
                float fb = Range(e, "feedback", 0.3f, 0, 0.9f);
                // Delay times the number of repeats until they fall below 1%: feedback 0.3 needs
                // 4, so a 0.12 s delay adds 0.48 s. The 0.05 floor still leaves room for two
                // repeats at feedback 0, where log(0) would give none.
                tail += Range(e, "delay", 0.1f, 0.001f, 2) * std::ceil(std::log(0.01f) / std::log(std::max(fb, 0.05f)));
            } else if (type == "reverb") {
                tail += 0.4 + 1.6 * Range(e, "size", 0.5f, 0, 1);
            } else if (type != "drive") {
                throw std::runtime_error("unknown effect '" + type + "'");
            }
        }
        // An explicit length replaces the estimate, whether it cuts the sound or pads it.
        double length = desc.contains("length") ? Range(desc, "length", 1, 0.001f, float(kMaxSeconds)) : end + tail;
        if (length > kMaxSeconds) throw std::runtime_error("the sound would be longer than 20 s");

        std::vector<float> out(size_t(length * kRate) * 2, 0.0f);
        for (auto& jb : jobs) RenderNote(*jb.layer, jb.start, jb.freq, jb.dur, jb.gain, out);

        for (auto& e : effects) {
            std::string type = e["type"];
            if (type == "echo") {
                // Delay and feedback, like the reverb's size, had their ranges checked in the tail
                // pass above, so Num is enough here.
                Echo(out, Num(e, "delay", 0.1f), Num(e, "feedback", 0.3f), Range(e, "mix", 0.3f, 0, 1));
            } else if (type == "reverb") {
                SimpleReverb rv(Num(e, "size", 0.5f), Range(e, "damping", 0.4f, 0, 0.95f), int(kRate));
                rv.Process(out.data(), long(out.size() / 2), Range(e, "mix", 0.25f, 0, 1));
            } else {
                float amount = Range(e, "amount", 2, 0.1f, 50);
                // Makes full scale map to itself, while quieter samples are lifted: at amount 2,
                // 0.5 becomes about 0.79.
                float norm = 1.0f / std::tanh(amount);
                for (float& v : out) v = std::tanh(v * amount) * norm;
            }
        }

        // Cut the silent tail the effect estimate left, then fade the last 5 ms.
        size_t last = out.size();
        while (last >= 2 && std::fabs(out[last - 1]) < 1e-4f && std::fabs(out[last - 2]) < 1e-4f) last -= 2;
        // At least one frame is kept, even when everything is silent.
        if (!desc.contains("length")) out.resize(std::max<size_t>(last, 2));
        size_t fade = std::min<size_t>(out.size() / 2, size_t(0.005f * kRate));
        // Counts back from the end: the very last frame gets gain 0, and the gain rises towards
        // the start of the fade.
        for (size_t i = 0; i < fade; ++i) {
            float g = static_cast<float>(i) / static_cast<float>(fade);
            out[out.size() - 2 - 2 * i] *= g;
            out[out.size() - 1 - 2 * i] *= g;
        }
        // Measured after the fade, so the loudest sample that remains lands on the target. Layer
        // gains thus set the balance and how hard `drive` bites, not the final loudness.
        float peak = 0;
        for (float v : out) peak = std::max(peak, std::fabs(v));
        float target = Range(desc, "peak", 0.8f, 0, 1);
        // Silence is left alone, as there is no peak to divide by.
        if (peak > 1e-6f)
            for (float& v : out) v *= target / peak;
        return out;
    } catch (const std::exception& ex) {
        error = ex.what();
        return std::nullopt;
    }
}

std::optional<std::vector<float>> SfxSynth::RenderFile(const std::filesystem::path& file, std::string& error) {
    std::optional<json> j = JsonFile::Read(file, error);
    if (!j) return std::nullopt;
    return Render(*j, error);
}

}  // namespace eng
