/*
 * Turns a JSON song into interleaved stereo floats by playing its notes through FluidSynth faster
 * than real time. RenderFile reads the text, asks SongCache first, and only on a miss parses,
 * calls Render and stores the result. Render checks the song and collects sorted note events, sets
 * up a synth, renders between events, then folds or trims the tail and scales to the wanted peak.
 * The helpers report bad input by throwing, and Render turns that into its error text. The
 * soundfont path is one static value without a lock, so set it before renders start on other
 * threads.
 */
#include "engine/audio/SongRenderer.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <memory>
#include <mutex>
#include <sstream>

#include <nlohmann/json.hpp>

#include "engine/core/JsonFile.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/SongCache.h"
#include "engine/audio/SynthApi.h"
#include "engine/core/Log.h"

namespace eng {

namespace {

using json = nlohmann::json;
constexpr int kRate = AudioClip::kSampleRate;
// Rendered past the song's end so that releases and reverb can die away: 2.5 s is 120000 frames at
// 48 kHz.
constexpr double kTailSeconds = 2.5;
// Tied to SongCache::kMostSamples, which holds 256 s of stereo. The longest result without looping
// is 240 + 2.5 s, which fits; raising this beyond 253.5 would make Load reject such songs as
// damaged.
constexpr double kMaxSeconds = 240;

// One note edge on the song's timeline. order is 1 for a note-on and 0 for a note-off, and Render
// uses it both as the sort key and to choose the synth call; velocity matters only for note-ons.
struct Event {
    int64_t frame;
    int order;  // note-offs sort before note-ons on the same frame, so repeats retrigger
    int channel, key, velocity;
};

std::filesystem::path& FontRef() {
    static std::filesystem::path p = SongRenderer::kDefaultSoundFont;
    return p;
}

// FluidSynth numbers its levels from the most severe upward, so this test passes panics and
// errors.
void FluidLog(int level, const char* message, void*) {
    if (level <= FLUID_ERR) Log::Warn("audio") << "fluidsynth: " << message;
}

// FluidSynth may be built with OpenMP, whose default team (one thread per core, spinning
// while idle) would load the soundfont on every core of a shared machine. A render is
// one job on one thread; the setting is per thread, so each render asks for it.
void QuietFluid(const SynthApi& fl) {
    // The function pointer may be null, in which case there is no thread count to set. This stays
    // outside the call_once below because it must run on every rendering thread.
    if (fl.omp_set_num_threads) fl.omp_set_num_threads(1);
    static std::once_flag once;
    // The log handlers belong to the whole process, so one thread installs them while others wait.
    // A null handler silences its level.
    std::call_once(once, [&fl] {
        fl.fluid_set_log_function(FLUID_PANIC, FluidLog, nullptr);
        fl.fluid_set_log_function(FLUID_ERR, FluidLog, nullptr);
        fl.fluid_set_log_function(FLUID_WARN, nullptr, nullptr);
        fl.fluid_set_log_function(FLUID_INFO, nullptr, nullptr);
        fl.fluid_set_log_function(FLUID_DBG, nullptr, nullptr);
    });
}

int IntIn(const json& j, const char* key, int def, int lo, int hi) {
    auto it = j.find(key);
    if (it == j.end()) return def;
    if (!it->is_number()) throw std::runtime_error(std::string("'") + key + "' must be a number");
    double v = it->get<double>();
    if (!(v >= lo && v <= hi))
        throw std::runtime_error(std::string("'") + key + "' must be within " + std::to_string(lo) + ".." + std::to_string(hi));
    return static_cast<int>(v);
}

double NumIn(const json& j, const char* key, double def, double lo, double hi) {
    auto it = j.find(key);
    if (it == j.end()) return def;
    if (!it->is_number()) throw std::runtime_error(std::string("'") + key + "' must be a number");
    double v = it->get<double>();
    if (!(v >= lo && v <= hi)) throw std::runtime_error(std::string("'") + key + "' is out of range");
    return v;
}

// The defaults give 8 * 4 = 32 beats, which at tempo 120 is 16 s or 768000 frames.
double TotalBeats(const json& song) {
    double bars = NumIn(song, "bars", 8, 1, 1000);
    double perBar = NumIn(song, "beatsPerBar", 4, 1, 32);
    return bars * perBar;
}

// Appends an on and an off event per note, with offset in beats added to each start. At tempo 120
// a beat is 24000 frames, so [1.5, 60, 0.5] with offset 4 starts at 5.5 * 24000 = 132000 and ends
// at 144000. The events come out unsorted across calls, so the caller must sort them.
void AddNotes(const json& notes, double offset, int channel, double framesPerBeat, std::vector<Event>& out) {
    if (!notes.is_array()) throw std::runtime_error("'notes' must be a list");
    for (auto& n : notes) {
        if (!n.is_array() || n.size() < 3 || !n[0].is_number() || !n[1].is_number() || !n[2].is_number())
            throw std::runtime_error("each note must be [beat, key, beats, velocity?]");
        double beat = n[0].get<double>() + offset, len = n[2].get<double>();
        int key = n[1].get<int>();
        // A missing or non-numeric velocity becomes 100. Zero is refused below, because MIDI reads
        // a note-on with velocity 0 as a note-off.
        int vel = n.size() > 3 && n[3].is_number() ? n[3].get<int>() : 100;
        if (!(beat >= 0 && beat < 100000 && len > 0 && len < 1000) || key < 0 || key > 127 || vel < 1 || vel > 127)
            throw std::runtime_error("a note is out of range");
        int64_t on = std::llround(beat * framesPerBeat);
        // The end is rounded from its own beat, not added to the rounded start, so rounding errors
        // do not pile up. It is at least one frame after the start: on the same frame the off
        // would sort first, and the note would then ring until the end of the song.
        int64_t off = std::max(on + 1, static_cast<int64_t>(std::llround((beat + len) * framesPerBeat)));
        out.push_back({on, 1, channel, key, vel});
        out.push_back({off, 0, channel, key, 0});
    }
}

// The soundfont is read through these, so a render cancelled while the font is still
// loading (the bulk of a short song's time) stops at the next read instead of finishing.
thread_local const std::atomic<bool>* tCancel = nullptr;

// True only on a thread that has set tCancel, which Render does just around the soundfont load.
bool Cancelled() { return tCancel && tCancel->load(std::memory_order_relaxed); }

void* FontOpen(const char* filename) { return std::fopen(filename, "rb"); }
// A short read counts as failure, so a truncated font is reported instead of being parsed from a
// half-filled buffer.
int FontRead(void* buf, fluid_long_long_t count, void* handle) {
    if (Cancelled() || count < 0) return FLUID_FAILED;
    return std::fread(buf, 1, size_t(count), static_cast<FILE*>(handle)) == size_t(count) ? FLUID_OK : FLUID_FAILED;
}
int FontSeek(void* handle, fluid_long_long_t offset, int origin) {
    return fseeko(static_cast<FILE*>(handle), static_cast<off_t>(offset), origin) == 0 ? FLUID_OK : FLUID_FAILED;
}
int FontClose(void* handle) { return std::fclose(static_cast<FILE*>(handle)) == 0 ? FLUID_OK : FLUID_FAILED; }
fluid_long_long_t FontTell(void* handle) { return ftello(static_cast<FILE*>(handle)); }

// The delete functions are reached through the SynthApi table, so each smart pointer carries a
// pointer to it.
struct FluidDeleter {
    const SynthApi* fl;
    void operator()(fluid_settings_t* s) const { fl->delete_fluid_settings(s); }
    void operator()(fluid_synth_t* s) const { fl->delete_fluid_synth(s); }
};

}  // namespace

void SongRenderer::SetSoundFont(std::filesystem::path file) { FontRef() = std::move(file); }
const std::filesystem::path& SongRenderer::SoundFont() { return FontRef(); }

// Gives the song's length without its tail and without starting a synth. A field of the wrong type
// or out of range yields -1; the 240 s limit is checked only in Render.
int64_t SongRenderer::LengthFrames(const json& song) {
    try {
        double tempo = NumIn(song, "tempo", 120, 20, 400);
        return std::llround(TotalBeats(song) * 60.0 / tempo * kRate);
    } catch (const std::exception&) {
        return -1;
    }
}

std::optional<std::vector<float>> SongRenderer::Render(const json& song, std::string& error,
                                                    const std::atomic<bool>* cancel) {
    // Everything that can throw, JSON type errors included, runs inside this block, and the smart
    // pointers free the synth while the exception unwinds.
    try {
        if (!song.is_object()) throw std::runtime_error("a song must be an object");
        const double tempo = NumIn(song, "tempo", 120, 20, 400);
        const double framesPerBeat = 60.0 / tempo * kRate;
        const int64_t length = std::llround(TotalBeats(song) * framesPerBeat);
        if (length > int64_t(kMaxSeconds * kRate)) throw std::runtime_error("the song is longer than 240 s");
        const bool loop = song.value("loop", true);
        const double peakTarget = NumIn(song, "peak", 0.7, 0, 1);
        if (!song.contains("tracks") || !song["tracks"].is_array()) throw std::runtime_error("'tracks' must be a list");

        struct TrackSetup { int channel, bank, program, volume, pan, reverb, chorus; };
        std::vector<TrackSetup> setups;
        std::vector<Event> events;
        for (auto& t : song["tracks"]) {
            if (!t.is_object()) throw std::runtime_error("a track must be an object");
            TrackSetup s{IntIn(t, "channel", 0, 0, 15), IntIn(t, "bank", 0, 0, 128), IntIn(t, "program", 0, 0, 127),
                         IntIn(t, "volume", 100, 0, 127), IntIn(t, "pan", 64, 0, 127), IntIn(t, "reverb", 40, 0, 127),
                         IntIn(t, "chorus", 0, 0, 127)};
            setups.push_back(s);
            if (t.contains("notes")) AddNotes(t["notes"], 0, s.channel, framesPerBeat, events);
            if (t.contains("play")) {
                const json patterns = t.value("patterns", json::object());
                if (!patterns.is_object() || !t["play"].is_array()) throw std::runtime_error("'play' needs 'patterns'");
                // Position in beats within the song. With 4-beat patterns, the list a, -2, a puts
                // the first at 0, moves on to 4, rests until 6 and starts the second there.
                double at = 0;
                for (auto& name : t["play"]) {
                    if (!name.is_string()) throw std::runtime_error("'play' must list pattern names");
                    std::string n = name;
                    if (!n.empty() && n[0] == '-') {  // a rest of so many beats
                        // Text that is no number rests for 0 beats, and the max stops a second
                        // minus sign from moving time backwards. A pattern whose name starts with
                        // a minus therefore cannot be played.
                        at += std::max(0.0, std::atof(n.c_str() + 1));
                        continue;
                    }
                    auto it = patterns.find(n);
                    if (it == patterns.end() || !it->is_object()) throw std::runtime_error("unknown pattern '" + n + "'");
                    AddNotes(it->value("notes", json::array()), at, s.channel, framesPerBeat, events);
                    // The step is the pattern's stated length, not the end of its last note, so
                    // notes may ring on into the next pattern.
                    at += NumIn(*it, "beats", 4, 0.25, 1000);
                }
            }
        }
        std::sort(events.begin(), events.end(), [](const Event& a, const Event& b) {
            return a.frame != b.frame ? a.frame < b.frame : a.order < b.order;
        });

        // The song has been checked by now, so most mistakes in it are reported without the cost
        // of loading a soundfont.
        const SynthApi* fl = SynthApi::Get(error);
        if (!fl) return std::nullopt;
        QuietFluid(*fl);
        std::unique_ptr<fluid_settings_t, FluidDeleter> settings(fl->new_fluid_settings(), FluidDeleter{fl});
        if (!settings) throw std::runtime_error("FluidSynth settings could not be made");
        fl->fluid_settings_setnum(settings.get(), "synth.sample-rate", kRate);
        fl->fluid_settings_setint(settings.get(), "synth.reverb.active", 1);
        fl->fluid_settings_setint(settings.get(), "synth.chorus.active", 1);
        fl->fluid_settings_setint(settings.get(), "synth.polyphony", 128);
        fl->fluid_settings_setint(settings.get(), "synth.cpu-cores", 1);
        fl->fluid_settings_setnum(settings.get(), "synth.gain", 0.5);
        fl->fluid_settings_setnum(settings.get(), "synth.reverb.room-size", NumIn(song, "room", 0.45, 0, 1));
        fl->fluid_settings_setnum(settings.get(), "synth.reverb.level", 0.7);
        // Declared after settings so that it is destroyed first: FluidSynth needs the settings to
        // outlive the synth made from them.
        std::unique_ptr<fluid_synth_t, FluidDeleter> synth(fl->new_fluid_synth(settings.get()), FluidDeleter{fl});
        if (!synth) throw std::runtime_error("FluidSynth could not start");
        std::error_code ec;
        if (!std::filesystem::is_regular_file(FontRef(), ec))
            throw std::runtime_error("soundfont " + FontRef().string() + " not found");
        if (fluid_sfloader_t* loader = fl->new_fluid_defsfloader(settings.get())) {
            fl->fluid_sfloader_set_callbacks(loader, FontOpen, FontRead, FontSeek, FontTell, FontClose);
            fl->fluid_synth_add_sfloader(synth.get(), loader);  // the synth owns it and asks it first
        }
        // The file callbacks take no user argument for a flag, so it reaches them through this
        // thread-local. It is cleared right after the load, so no pointer to the caller's flag
        // outlives the call.
        tCancel = cancel;
        int font = Cancelled() ? FLUID_FAILED : fl->fluid_synth_sfload(synth.get(), FontRef().c_str(), 1);
        tCancel = nullptr;
        // Tested before the font result, because a cancelled read also makes the load fail and
        // would otherwise be reported as a bad soundfont.
        if (cancel && cancel->load(std::memory_order_relaxed)) {
            error = "cancelled";
            return std::nullopt;
        }
        if (font == FLUID_FAILED) throw std::runtime_error("soundfont " + FontRef().string() + " does not load");
        for (auto& s : setups) {
            // Channel 9, counted from zero, is MIDI's percussion channel, and soundfonts keep drum
            // kits in bank 128, so the track's own bank is ignored there.
            int bank = s.channel == 9 ? 128 : s.bank;
            fl->fluid_synth_program_select(synth.get(), s.channel, font, bank, s.program);
            // These are the standard MIDI controllers for volume, pan, reverb send and chorus
            // send. All setups are applied before the first note, so when two tracks share a
            // channel the later one decides its sound for both.
            fl->fluid_synth_cc(synth.get(), s.channel, 7, s.volume);
            fl->fluid_synth_cc(synth.get(), s.channel, 10, s.pan);
            fl->fluid_synth_cc(synth.get(), s.channel, 91, s.reverb);
            fl->fluid_synth_cc(synth.get(), s.channel, 93, s.chorus);
        }

        const int64_t tail = int64_t(kTailSeconds * kRate);
        const int64_t total = length + tail;
        std::vector<float> out(size_t(total) * 2, 0.0f);
        int64_t frame = 0;
        size_t next = 0;
        // Alternates between applying the events that are due and rendering up to the next one, so
        // notes change on their exact frame. With events at 0 and 12000, the first is applied,
        // blocks of 4096, 4096 and 3808 frames follow, and then the second is applied.
        while (frame < total) {
            while (next < events.size() && events[next].frame <= frame) {
                const Event& e = events[next++];
                if (e.order) fl->fluid_synth_noteon(synth.get(), e.channel, e.key, e.velocity);
                else fl->fluid_synth_noteoff(synth.get(), e.channel, e.key);
            }
            int64_t until = next < events.size() ? std::min(events[next].frame, total) : total;
            // Notes still held at the loop point would ring for ever; the end releases them.
            if (frame < length && until > length) until = length;
            // The clamp above makes frame stop exactly at length, so this test is met once. The -1
            // addresses all channels, and the notes are released rather than cut, so their fading
            // sound lands in the tail.
            if (frame == length) fl->fluid_synth_all_notes_off(synth.get(), -1);
            while (frame < until) {
                if (cancel && cancel->load(std::memory_order_relaxed)) {
                    error = "cancelled";
                    return std::nullopt;
                }
                // Blocks of at most 4096 frames, about 85 ms of sound, bound how much is rendered
                // between two looks at the cancel flag.
                int n = static_cast<int>(std::min<int64_t>(until - frame, 4096));
                float* p = out.data() + 2 * frame;
                // Both sides write into the same buffer, left from offset 0 and right from offset
                // 1 with a stride of 2, which yields interleaved frames.
                fl->fluid_synth_write_float(synth.get(), n, p, 0, 2, p, 1, 2);
                frame += n;
            }
        }

        if (loop) {
            // Adds the tail onto the opening, so at the loop point the last notes ring on over the
            // restart. For a song shorter than the tail, only as many tail frames as the song has
            // are folded in, which keeps the writes inside the part that is kept.
            for (int64_t i = 0; i < tail && i < length; ++i) {
                out[2 * size_t(i)] += out[2 * size_t(length + i)];
                out[2 * size_t(i) + 1] += out[2 * size_t(length + i) + 1];
            }
            out.resize(size_t(length) * 2);
        } else {
            // Trims quiet samples from the end, but never into the song's own length, so silence
            // written into the song survives. The mask keeps the count even, since an odd one
            // would split a stereo frame.
            size_t last = out.size();
            while (last > size_t(length) * 2 && std::fabs(out[last - 1]) < 1e-4f) --last;
            out.resize(last & ~size_t(1));
        }
        // Measured after the fold, because adding the tail can raise the loudest sample. One gain
        // serves both sides and keeps their balance: a peak of 0.35 with a target of 0.7 doubles
        // everything. A practically silent song is left alone, which avoids dividing by almost
        // zero.
        float peak = 0;
        for (float v : out) peak = std::max(peak, std::fabs(v));
        if (peak > 1e-6f) {
            float g = static_cast<float>(peakTarget) / peak;
            for (float& v : out) v *= g;
        }
        return out;
    } catch (const std::exception& ex) {
        error = ex.what();
        return std::nullopt;
    }
}

std::optional<std::vector<float>> SongRenderer::RenderFile(const std::filesystem::path& file, std::string& error,
                                                        const std::atomic<bool>* cancel) {
    std::optional<std::string> text = JsonFile::ReadText(file, error);
    if (!text) return std::nullopt;
    // Hashes the raw text, so a cached song is returned without parsing its JSON.
    const std::string key = SongCache::Key(*text, SoundFont());
    if (auto cached = SongCache::Load(key, cancel)) return cached;
    // Load also returns nothing when it was cancelled, so this separates that case from a plain
    // miss before any parsing starts.
    if (cancel && cancel->load(std::memory_order_relaxed)) {
        error = "cancelled";
        return std::nullopt;
    }
    std::optional<json> j = JsonFile::Parse(*text, error);
    if (!j) return std::nullopt;
    auto samples = Render(*j, error, cancel);
    // Only a finished render is stored. Store reports no result, so the samples are returned
    // whether or not they could be written.
    if (samples) SongCache::Store(key, *samples);
    return samples;
}

}  // namespace eng
