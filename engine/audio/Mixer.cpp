/*
 * Plays voices over per-channel buses into interleaved stereo, with the work split between a game
 * thread and an audio thread. Game-thread calls check their arguments, do their bookkeeping in
 * `slots_` and `groups_`, and push commands; Mix() pops them, applies each when its sample comes,
 * and renders the blocks in between. Voice gain, channel gain, master gain and the limiter follow
 * one another, and then the clock moves on. A voice that ends posts its id to `released_`, and
 * Collect() frees its slot and clip back on the game thread. The threads share only the two queues
 * and atomics such as the clock, the anchors and the overflow flag.
 */
#include "engine/audio/Mixer.h"

// The callback has a hard deadline, so the mixer is optimised even in debug builds:
// a debug or sanitizer build must still play without dropouts.
#if defined(__GNUC__) && !defined(__clang__) && !defined(__OPTIMIZE__)
#pragma GCC optimize("O2")
#endif

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/core/Log.h"

namespace eng {

namespace {
// The largest change of a gain per frame: going from 0 to 1 takes kRampFrames frames, and from 0
// to 4 four times as long.
constexpr float kRampStep = 1.0f / Mixer::kRampFrames;

// Floor modulo for the signed distance between the clock and a voice's anchor.
int64_t WrapFrame(int64_t x, int64_t len) {
    // The % of C++ keeps the sign of the left side: -3 % 10 is -3, and adding the length gives
    // frame 7. `len` must be above 0, which Play() ensures by refusing empty clips.
    int64_t r = x % len;
    return r < 0 ? r + len : r;
}

// Only NaN differs from itself, and std::clamp would hand it through; here it turns into silence.
float ClampVolume(float v) { return v != v ? 0.0f : std::clamp(v, 0.0f, 4.0f); }
}  // namespace

// The place of a name in this list is its channel number, so names may only be appended. The buses
// are allocated once here, one block of stereo per channel, so that mixing needs no allocation.
Mixer::Mixer() : channelNames_{"music", "effects"}, buses_(size_t(kMaxChannels) * kBlock * 2, 0.0f) {
    for (auto& a : anchors_) a.store(0, std::memory_order_relaxed);
}

Mixer::~Mixer() = default;

// ------------------------------------------------------------------ game thread

void Mixer::Send(const MixerCommand& c) {
    if (commands_.Push(c)) return;
    // Only reachable when nobody mixes for a long time (a stalled device) while the
    // game keeps issuing requests; dropping is better than blocking the frame.
    if (!overflowLogged_) {
        overflowLogged_ = true;
        Log::Warn("audio") << "mixer command queue full; dropping requests until the device catches up";
    }
}

// Resolves an id to its slot, or null once the voice is gone. The generation tells an old id from
// the slot's present user: after Collect() has moved slot 5 from generation 3 to 4, the id made
// with 3 finds nothing.
const Mixer::Slot* Mixer::Live(VoiceId id) const {
    if (!id) return nullptr;
    uint32_t s = SlotOf(id);
    if (s >= kMaxVoices) return nullptr;
    const Slot& slot = slots_[s];
    return slot.busy && slot.generation == GenOf(id) ? &slot : nullptr;
}

// Reserves a slot on the game thread and describes the voice to the audio thread in one command.
// Returns 0, which the other calls take as no voice, for an empty clip, a stopped group or when
// every slot is busy.
VoiceId Mixer::Play(const ClipPtr& clip, const PlayParams& p) {
    if (!clip || clip->Empty()) return 0;
    int channel = std::clamp(p.channel, 0, kMaxChannels - 1);
    int groupIndex = -1;
    if (p.group.Valid()) {
        if (!GroupValid(p.group)) return 0;  // the group was stopped: joining it is a no-op
        groupIndex = p.group.index;
    }
    // Voices that ended since the last call give their slots back first, so they can be reused
    // right here.
    Collect();
    int free = -1;
    for (int i = 0; i < kMaxVoices; ++i)
        if (!slots_[i].busy) { free = i; break; }
    if (free < 0) {
        Log::Once(LogLevel::Warn, "audio", "all mixer voices busy; some sounds are skipped");
        return 0;
    }
    Slot& slot = slots_[free];
    slot.busy = true;
    slot.playing = true;
    // Members of a group always loop, whatever the caller asked for.
    slot.loop = p.loop || groupIndex >= 0;
    slot.channel = channel;
    slot.group = groupIndex;
    // The command carries only a raw pointer to the samples; this reference keeps them alive until
    // Collect() hears that the voice is done.
    slot.clip = clip;
    // Generation 3 in slot 5 gives 3 * 65536 + 5 = 196613.
    VoiceId id = (slot.generation << 16) | uint32_t(free);
    // Until the callback reports the real anchor, assume the request lands on time.
    uint64_t start = groupIndex >= 0 ? groups_[groupIndex].start
                     : p.anchor >= 0  ? static_cast<uint64_t>(p.anchor)
                                      : std::max(p.at, Clock());
    // The anchor is the clock sample at which frame 0 of the clip falls. Positions are the clock
    // minus the anchor, so it may lie in the past or even be negative.
    anchors_[free].store(static_cast<int64_t>(start), std::memory_order_relaxed);

    MixerCommand c;
    c.type = MixerCommand::Type::Play;
    c.id = id;
    c.at = p.at;
    c.flag = slot.loop;
    // Tells Apply() to keep the anchor as given; without it the anchor becomes the sample at which
    // the voice really starts.
    c.grouped = groupIndex >= 0 || p.anchor >= 0;
    c.anchor = groupIndex >= 0 ? static_cast<int64_t>(groups_[groupIndex].start) : std::max<int64_t>(p.anchor, 0);
    c.channel = static_cast<uint8_t>(channel);
    c.value = ClampVolume(p.volume);
    c.muted = p.muted;
    c.data = clip->Data();
    c.frames = clip->Frames();
    Send(c);
    return id;
}

VoiceId Mixer::PlayOneShot(const ClipPtr& clip, float volume, int channel) {
    PlayParams p;
    p.volume = volume;
    p.channel = channel;
    return Play(clip, p);
}

// The slot counts as stopped at once, even if `at` is still ahead, while the voice sounds until
// then and fades out. It stays busy until the audio thread lets go, and a second Stop() does
// nothing.
void Mixer::Stop(VoiceId id, uint64_t at) {
    auto* slot = const_cast<Slot*>(Live(id));
    if (!slot || !slot->playing) return;
    slot->playing = false;
    MixerCommand c;
    c.type = MixerCommand::Type::Stop;
    c.id = id;
    c.at = at;
    Send(c);
}

void Mixer::SetVolume(VoiceId id, float volume, uint64_t at) {
    if (!Live(id)) return;
    MixerCommand c;
    c.type = MixerCommand::Type::SetVolume;
    c.id = id;
    c.at = at;
    c.value = ClampVolume(volume);
    Send(c);
}

void Mixer::SetMute(VoiceId id, bool muted, uint64_t at) {
    if (!Live(id)) return;
    MixerCommand c;
    c.type = MixerCommand::Type::SetMute;
    c.id = id;
    c.at = at;
    c.flag = muted;
    Send(c);
}

// Voices of a group are refused, as a jump would take them out of step. Writing the test as
// !(seconds >= 0) rejects NaN along with negative times.
void Mixer::Seek(VoiceId id, double seconds) {
    const Slot* slot = Live(id);
    if (!slot || slot->group >= 0 || !(seconds >= 0)) return;
    int64_t frame = static_cast<int64_t>(seconds * kSampleRate);
    // A loop wraps, so 25 s into a 10 s loop lands at 5 s; any other clip stops at its end.
    frame = slot->loop ? WrapFrame(frame, slot->clip->Frames()) : std::min(frame, slot->clip->Frames());
    MixerCommand c;
    c.type = MixerCommand::Type::Seek;
    c.id = id;
    c.anchor = frame;
    Send(c);
    // An estimate, so the position reads right at once: with the clock at 100000 and frame 48000
    // the anchor is 52000. MixVoice() stores the exact one when the jump happens after the fade.
    anchors_[SlotOf(id)].store(static_cast<int64_t>(Clock()) - frame, std::memory_order_relaxed);
}

// Collects first, so a voice that has run out is noticed here even if nothing else was called
// since.
bool Mixer::IsPlaying(VoiceId id) const {
    const_cast<Mixer*>(this)->Collect();
    const Slot* slot = Live(id);
    return slot && slot->playing;
}

// Worked out from the clock alone, without asking the audio thread. With the clock at 1000, the
// anchor at 400 and a loop of 250 frames, 600 frames have passed and the position is 100. Returns
// -1 when nothing plays.
int64_t Mixer::PositionFrames(VoiceId id) const {
    const Slot* slot = Live(id);
    if (!slot || !slot->playing) return -1;
    int64_t rel = static_cast<int64_t>(Clock()) - anchors_[SlotOf(id)].load(std::memory_order_relaxed);
    if (rel < 0) return 0;  // scheduled, not started yet
    int64_t len = slot->clip->Frames();
    return slot->loop ? WrapFrame(rel, len) : std::min(rel, len);
}

double Mixer::PositionSeconds(VoiceId id) const {
    int64_t f = PositionFrames(id);
    return f < 0 ? 0.0 : static_cast<double>(f) / kSampleRate;
}

// Finds a channel or adds it under the next free number. Names are not removed here, so a number
// once returned stays good.
int Mixer::Channel(std::string_view name) {
    for (size_t i = 0; i < channelNames_.size(); ++i)
        if (channelNames_[i] == name) return static_cast<int>(i);
    if (channelNames_.size() >= size_t(kMaxChannels)) {
        Log::Once(LogLevel::Warn, "audio", "too many audio channels; '" + std::string(name) + "' shares effects");
        return kEffects;
    }
    channelNames_.emplace_back(name);
    return static_cast<int>(channelNames_.size() - 1);
}

void Mixer::SetChannelVolume(int channel, float volume, uint64_t at) {
    if (channel < 0 || channel >= kMaxChannels) return;
    MixerCommand c;
    c.type = MixerCommand::Type::ChannelVolume;
    // For channel commands the id field holds the channel number, not a voice id; Apply() tells
    // them apart by type.
    c.id = uint32_t(channel);
    c.at = at;
    c.value = ClampVolume(volume);
    Send(c);
}

void Mixer::SetChannelMute(int channel, bool muted, uint64_t at) {
    if (channel < 0 || channel >= kMaxChannels) return;
    MixerCommand c;
    c.type = MixerCommand::Type::ChannelMute;
    c.id = uint32_t(channel);
    c.at = at;
    c.flag = muted;
    Send(c);
}

void Mixer::StopChannel(int channel, uint64_t at) {
    if (channel < 0 || channel >= kMaxChannels) return;
    // As in Stop(), the slots read as stopped now, and become free only when their voices have
    // faded and been collected.
    for (auto& slot : slots_)
        if (slot.busy && slot.channel == channel) slot.playing = false;
    MixerCommand c;
    c.type = MixerCommand::Type::StopChannel;
    c.id = uint32_t(channel);
    c.at = at;
    Send(c);
}

bool Mixer::IsChannelPlaying(int channel) const {
    const_cast<Mixer*>(this)->Collect();
    for (auto& slot : slots_)
        if (slot.busy && slot.playing && slot.channel == channel) return true;
    return false;
}

void Mixer::SetMasterVolume(float volume) {
    MixerCommand c;
    c.type = MixerCommand::Type::MasterVolume;
    c.value = ClampVolume(volume);
    Send(c);
}

// Groups live on the game thread only: a voice that joins gets the group's start as its anchor,
// and that common anchor is what keeps the loops in step.
LoopGroup Mixer::CreateGroup(uint64_t startSample) {
    for (int i = 0; i < kMaxGroups; ++i) {
        if (groups_[i].used) continue;
        groups_[i].used = true;
        groups_[i].start = startSample;
        return LoopGroup{i, groups_[i].generation};
    }
    Log::Once(LogLevel::Warn, "audio", "no free loop group");
    return {};
}

bool Mixer::GroupValid(LoopGroup g) const {
    return g.index >= 0 && g.index < kMaxGroups && groups_[g.index].used && groups_[g.index].generation == g.generation;
}

uint64_t Mixer::GroupStart(LoopGroup g) const { return GroupValid(g) ? groups_[g.index].start : 0; }

// The first whole period from the group's start that is not before `notBefore`, rounded up. With
// start 1000, period 400 and `notBefore` 1500, (500 + 399) / 400 is 2 cycles, so 1800; asking for
// 1800 gives 1800 again.
uint64_t Mixer::NextBoundary(LoopGroup g, int64_t period, uint64_t notBefore) const {
    uint64_t start = GroupStart(g);
    if (period <= 0 || notBefore <= start) return start;
    uint64_t p = static_cast<uint64_t>(period);
    uint64_t cycles = (notBefore - start + p - 1) / p;
    return start + cycles * p;
}

void Mixer::StopGroup(LoopGroup g, uint64_t at) {
    if (!GroupValid(g)) return;
    for (int i = 0; i < kMaxVoices; ++i) {
        Slot& slot = slots_[i];
        // The `playing` test also passes over voices still fading from an earlier group that had
        // the same index.
        if (slot.busy && slot.playing && slot.group == g.index) Stop((slot.generation << 16) | uint32_t(i), at);
    }
    groups_[g.index].used = false;
    // Handles to the stopped group fail GroupValid() from here on, even when the index is handed
    // out again.
    groups_[g.index].generation++;
}

void Mixer::Collect() {
    uint32_t id;
    while (released_.Pop(id)) {
        Slot& slot = slots_[SlotOf(id)];
        if (!slot.busy || slot.generation != GenOf(id)) continue;
        slot.busy = false;
        slot.playing = false;
        slot.clip.reset();
        slot.group = -1;
        // Stays within the 16 bits the id has for it: after 0xFFFF comes 1.
        slot.generation = (slot.generation % 0xFFFFu) + 1;  // never 0, so ids never read as "none"
    }
    // The audio thread only raises a flag, and the logging, which may take long, is done here.
    if (overflow_.exchange(false))
        Log::Once(LogLevel::Warn, "audio", "too many timed audio requests at once; some took effect early");
}

// Does not collect, so voices that ended since the last Collect() still count.
int Mixer::ActiveVoices() const {
    int n = 0;
    for (auto& slot : slots_) n += slot.busy && slot.playing;
    return n;
}

// ------------------------------------------------------------------ audio thread

void Mixer::Release(Voice& v) {
    // The slot stays busy on the game side until Collect() pops this id, so Play() cannot hand it
    // out while the note is still unposted.
    v.active = false;
    v.data = nullptr;
    // The game thread frees the clip when it hears of it; if the note cannot be
    // posted now, the voice keeps its id and Mix() posts it again next time.
    if (released_.Push(v.id)) v.id = 0;
}

void Mixer::Apply(const MixerCommand& c, uint64_t now) {
    using T = MixerCommand::Type;
    // Handled before the id is split into slot and generation, since here it is a channel number.
    if (c.type == T::ChannelVolume || c.type == T::ChannelMute || c.type == T::StopChannel) {
        if (c.id >= uint32_t(kMaxChannels)) return;
        if (c.type == T::ChannelVolume) channels_[c.id].volume = c.value;
        else if (c.type == T::ChannelMute) channels_[c.id].muted = c.flag;
        else
            for (auto& v : voices_)
                if (v.active && v.channel == c.id) v.stopping = true;
        return;
    }
    if (c.type == T::MasterVolume) { masterVolume_ = c.value; return; }
    uint32_t s = SlotOf(c.id);
    if (s >= uint32_t(kMaxVoices)) return;
    Voice& v = voices_[s];
    if (c.type == T::Play) {
        // Clears whatever the slot's last voice left behind, such as a stop or a waiting seek.
        v = Voice{};
        v.data = c.data;
        v.frames = c.frames;
        v.loop = c.flag;
        v.channel = c.channel;
        v.volume = c.value;
        v.muted = c.muted;
        v.id = c.id;
        v.active = true;
        uint64_t from = std::max(c.at, now);
        v.audibleFrom = from;
        // A late joiner enters where the loop would be by now: with the anchor at 1000 and 400
        // frames, a command landing at 2100 is 1100 frames on and starts at frame 300. One that
        // lands before the anchor stays silent until it, by the next line.
        v.anchor = c.grouped ? c.anchor : static_cast<int64_t>(from);
        if (c.grouped && static_cast<int64_t>(from) < c.anchor) v.audibleFrom = static_cast<uint64_t>(c.anchor);
        // A clip that starts from its first frame carries its own attack; one that
        // joins a loop part-way through fades in so the cut does not click.
        int64_t firstFrame = static_cast<int64_t>(v.audibleFrom) - v.anchor;
        // In the same example a join at 2200 is 1200 frames on, exactly three rounds, so it starts
        // at full gain; the join at 2100 starts from 0.
        v.gain = (firstFrame == 0 || (v.loop && WrapFrame(firstFrame, v.frames) == 0)) ? v.Target() : 0.0f;
        anchors_[s].store(v.anchor, std::memory_order_relaxed);
        // One past the highest voice in use, which bounds the loops over voices; the block
        // functions lower it again.
        voiceEnd_ = std::max(voiceEnd_, static_cast<int>(s) + 1);
        return;
    }
    if (!v.active || v.id != c.id) return;  // the voice already ended
    // These only note what is wanted; MixVoice() moves the gain there step by step, and a stop or
    // seek takes effect once it reaches 0.
    switch (c.type) {
        case T::Stop: v.stopping = true; break;
        case T::SetVolume: v.volume = c.value; break;
        case T::SetMute: v.muted = c.flag; break;
        case T::Seek: v.seekTo = c.anchor; break;  // fade out, jump, fade in again
        default: break;
    }
}

// Adds one voice to its bus for `n` frames from clock `t0`. With a null bus it takes the same gain
// steps and endings but touches no samples.
void Mixer::MixVoice(Voice& v, float* bus, uint64_t t0, int64_t n) {
    int64_t skip = 0;
    if (v.audibleFrom > t0) {
        if (v.audibleFrom >= t0 + uint64_t(n)) return;
        // A voice may begin inside the block: with `t0` 1000 and a start at 1100, the first 100
        // frames of the bus are left alone.
        skip = static_cast<int64_t>(v.audibleFrom - t0);
    }
    const float target = v.Target();
    // Taken from the clock afresh for each block rather than carried along, so loops with one
    // anchor cannot drift apart.
    int64_t rel = static_cast<int64_t>(t0) + skip - v.anchor;
    int64_t pos = v.loop ? WrapFrame(rel, v.frames) : rel;
    if (!v.loop && pos >= v.frames) { Release(v); return; }
    // Silent and settled: nothing to add, and the position follows from the clock.
    if (v.gain == 0.0f && target == 0.0f) {
        if (v.seekTo >= 0 && !v.stopping) {
            // Places the target frame at the start of the next block: with `t0` 1000, `n` 200 and
            // a seek to 5000 the anchor is -3800, and at clock 1200 the position is 5000.
            v.anchor = static_cast<int64_t>(t0) + n - v.seekTo;
            v.seekTo = -1;
            anchors_[SlotOf(v.id)].store(v.anchor, std::memory_order_relaxed);
            return;
        }
        // A silent voice still ends on time: at once when stopped, otherwise in the block where
        // its clip runs out, so a muted sound does not hold its slot.
        if (v.stopping) Release(v);
        else if (!v.loop && rel + (n - skip) >= v.frames) Release(v);
        return;
    }
    float g = v.gain;
    const float* src = v.data;
    float* dst = bus ? bus + 2 * skip : nullptr;
    int64_t left = n - skip;
    while (left > 0) {
        // Each run stops at the end of the clip. A loop of 100 frames at position 70 fills 256
        // frames in runs of 30, 100, 100 and 26.
        int64_t run = std::min(left, v.frames - pos);
        const float* p = src + 2 * pos;
        if (!dst) {
            // The same gain steps as below, sample for sample, with nothing to add.
            for (int64_t i = 0; i < run && g != target; ++i) {
                if (g < target) g = std::min(target, g + kRampStep);
                else g = std::max(target, g - kRampStep);
            }
        } else if (g == target) {
            for (int64_t i = 0; i < run; ++i) {
                dst[2 * i] += p[2 * i] * g;
                dst[2 * i + 1] += p[2 * i + 1] * g;
            }
        } else {
            for (int64_t i = 0; i < run; ++i) {
                // The min and max land exactly on the target, so `g == target` holds later and the
                // fast path above can take over.
                if (g < target) g = std::min(target, g + kRampStep);
                else if (g > target) g = std::max(target, g - kRampStep);
                dst[2 * i] += p[2 * i] * g;
                dst[2 * i + 1] += p[2 * i + 1] * g;
            }
        }
        if (dst) dst += 2 * run;
        left -= run;
        pos += run;
        if (pos >= v.frames) {
            if (!v.loop) break;
            pos = 0;
        }
    }
    v.gain = g;
    // Comes before the seek below, so a stop wins over a jump still waiting.
    if ((v.stopping && g == 0.0f) || (!v.loop && pos >= v.frames)) {
        Release(v);
        return;
    }
    // The jump waits for the end of the block in which the fade reached 0; the rest of that block
    // is silent, and the new position starts with the next.
    if (v.seekTo >= 0 && g == 0.0f) {
        v.anchor = static_cast<int64_t>(t0) + n - v.seekTo;
        v.seekTo = -1;
        anchors_[SlotOf(v.id)].store(v.anchor, std::memory_order_relaxed);
    }
}

// `n` must not exceed kBlock, the length of a bus; Mix() sees to that.
void Mixer::MixBlock(float* out, int64_t n) {
    const uint64_t t0 = clock_.load(std::memory_order_relaxed);
    if (!out) {
        AdvanceBlock(t0, n);
        return;
    }
    busUsed_.fill(false);
    int end = 0;
    for (int i = 0; i < voiceEnd_; ++i) {
        Voice& v = voices_[size_t(i)];
        if (!v.active) continue;
        end = i + 1;
        float* bus = buses_.data() + size_t(v.channel) * kBlock * 2;
        // Cleared only when the first voice of the channel turns up, so idle channels cost
        // nothing.
        if (!busUsed_[v.channel]) {
            std::memset(bus, 0, sizeof(float) * 2 * size_t(n));
            busUsed_[v.channel] = true;
        }
        MixVoice(v, bus, t0, n);
    }
    // If voices 0 and 7 were active this is 8, and it falls to 1 in the first block that finds
    // voice 7 ended.
    voiceEnd_ = end;
    // The first bus heard is written over `out`, the others added to it; a channel
    // whose gain has settled is a plain scaled sum the compiler vectorises.
    bool first = true;
    for (int c = 0; c < kMaxChannels; ++c) {
        ChannelState& ch = channels_[c];
        const float target = ch.Target();
        if (!busUsed_[c]) { ch.gain = target; continue; }  // nothing sounding: no ramp needed
        const float* bus = buses_.data() + size_t(c) * kBlock * 2;
        float g = ch.gain;
        if (g == target && first) {
            for (int64_t i = 0; i < 2 * n; ++i) out[i] = bus[i] * g;
        } else if (g == target) {
            for (int64_t i = 0; i < 2 * n; ++i) out[i] += bus[i] * g;
        } else {
            // The ramp below adds to `out`, which holds old data until some bus has been written.
            if (first) std::memset(out, 0, sizeof(float) * 2 * size_t(n));
            for (int64_t i = 0; i < n; ++i) {
                if (g < target) g = std::min(target, g + kRampStep);
                else if (g > target) g = std::max(target, g - kRampStep);
                out[2 * i] += bus[2 * i] * g;
                out[2 * i + 1] += bus[2 * i + 1] * g;
            }
        }
        first = false;
        ch.gain = g;
    }
    // No channel sounded, so nothing has written `out` yet.
    if (first) std::memset(out, 0, sizeof(float) * 2 * size_t(n));
    float mg = masterGain_;
    if (mg != 1.0f || masterVolume_ != 1.0f) {
        for (int64_t i = 0; i < n; ++i) {
            if (mg < masterVolume_) mg = std::min(masterVolume_, mg + kRampStep);
            else if (mg > masterVolume_) mg = std::max(masterVolume_, mg - kRampStep);
            out[2 * i] *= mg;
            out[2 * i + 1] *= mg;
        }
        masterGain_ = mg;
    }
    // Runs after the master gain, since volumes go up to 4 and voices add up; what leaves here is
    // within range.
    limiter_.Process(out, n);
    // Stored last and with release order, so a thread that reads this clock with acquire order
    // also sees the anchors changed during the block.
    clock_.store(t0 + uint64_t(n), std::memory_order_release);
}

// MixBlock() without the samples: voices end and gains move exactly as they would there, so mixing
// can take over at any block. A change to the ramps or the use of buses in one belongs in the
// other too.
void Mixer::AdvanceBlock(uint64_t t0, int64_t n) {
    busUsed_.fill(false);
    int end = 0;
    for (int i = 0; i < voiceEnd_; ++i) {
        Voice& v = voices_[size_t(i)];
        if (!v.active) continue;
        end = i + 1;
        busUsed_[v.channel] = true;
        MixVoice(v, nullptr, t0, n);
    }
    voiceEnd_ = end;
    auto ramp = [n](float g, float target) {
        for (int64_t i = 0; i < n && g != target; ++i) {
            if (g < target) g = std::min(target, g + kRampStep);
            else g = std::max(target, g - kRampStep);
        }
        return g;
    };
    for (int c = 0; c < kMaxChannels; ++c) {
        ChannelState& ch = channels_[c];
        ch.gain = busUsed_[c] ? ramp(ch.gain, ch.Target()) : ch.Target();
    }
    if (masterGain_ != 1.0f || masterVolume_ != 1.0f) masterGain_ = ramp(masterGain_, masterVolume_);
    limiter_.Reset();  // nothing was heard: whatever is mixed next starts from rest
    clock_.store(t0 + uint64_t(n), std::memory_order_release);
}

// Runs the mixer for `frames` frames; a null `out` moves only the state and the clock. New
// commands are first moved to the fixed `pending_` list, then time is cut into blocks at the
// samples where commands fall due.
void Mixer::Mix(float* out, int64_t frames) {
    // Voices whose end note could not be posted last time try again first.
    for (auto& v : voices_)
        if (!v.active && v.id && released_.Push(v.id)) v.id = 0;

    MixerCommand c;
    while (commands_.Pop(c)) {
        if (pendingCount_ < static_cast<int>(pending_.size())) pending_[size_t(pendingCount_++)] = c;
        else {
            overflow_.store(true, std::memory_order_relaxed);
            // With the list full the command takes effect now, ahead of its time and of those
            // already waiting, rather than being lost.
            Apply(c, clock_.load(std::memory_order_relaxed));
        }
    }

    int64_t done = 0;
    while (done < frames) {
        const uint64_t now = clock_.load(std::memory_order_relaxed);
        // Apply everything due now, in the order it was sent; find the next due time.
        uint64_t next = UINT64_MAX;
        int kept = 0;
        for (int i = 0; i < pendingCount_; ++i) {
            const MixerCommand& pc = pending_[size_t(i)];
            if (pc.at <= now) Apply(pc, now);
            else {
                next = std::min(next, pc.at);
                // Closes the gaps in place and keeps the sending order; `kept` never passes `i`,
                // so no unread entry is overwritten.
                pending_[size_t(kept++)] = pc;
            }
        }
        pendingCount_ = kept;
        int64_t n = std::min<int64_t>({frames - done, kBlock});
        // Ends the block just where the next command is due: at clock 1000 with one due at 1100,
        // at most 100 frames are mixed, and the next round applies it on its exact sample. What
        // remains is later than `now`, so `n` cannot be 0.
        if (next != UINT64_MAX) n = std::min<int64_t>(n, static_cast<int64_t>(next - now));
        MixBlock(out ? out + 2 * done : nullptr, n);
        done += n;
    }
}

}  // namespace eng
