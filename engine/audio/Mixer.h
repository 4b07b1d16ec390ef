#pragma once
// The game's mixer. The audio callback (or, headless, the frame loop) calls Mix();
// everything else is called from the game thread and reaches the callback through a
// lock-free queue, each request stamped with the sample at which it takes effect.
//
// The audio clock is the count of frames mixed so far. Every voice has an anchor
// sample and plays frame (clock - anchor) of its clip, wrapped for loops. Members of a
// loop group share the group's start as their anchor, so they cannot drift apart no
// matter when they joined or how the callback blocks fall.
#include <array>
#include <atomic>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/Limiter.h"
#include "engine/audio/MixerCommand.h"
#include "engine/audio/SpscQueue.h"

namespace eng {

// 0 is "no voice". Ids carry a generation, so a stale id never touches a new voice.
using VoiceId = uint32_t;

struct LoopGroup {
    int32_t index = -1;
    uint32_t generation = 0;
    bool Valid() const { return index >= 0; }
};

struct PlayParams {
    int channel = 1;          // Mixer::kEffects
    float volume = 1;
    bool loop = false;
    bool muted = false;
    uint64_t at = 0;          // 0: as soon as possible
    LoopGroup group;          // join this group (implies loop)
    // >= 0: clip frame 0 belongs at this sample, so a start that was held up (its clip
    // was still being made) plays on from where it would be had it started on time.
    int64_t anchor = -1;
};

class Mixer {
public:
    static constexpr int kSampleRate = AudioClip::kSampleRate;
    static constexpr int kMaxVoices = 256;
    static constexpr int kMaxChannels = 8;
    static constexpr int kMaxGroups = 64;
    static constexpr int kBlock = 256;          // frames mixed between command checks
    static constexpr int kRampFrames = 240;     // 5 ms for a full 0 <-> 1 change
    static constexpr int kMusic = 0;
    static constexpr int kEffects = 1;

    Mixer();
    ~Mixer();
    Mixer(const Mixer&) = delete;
    Mixer& operator=(const Mixer&) = delete;

    // ---- game thread ----------------------------------------------------
    // Returns 0 (and plays nothing) for an empty clip or when every voice is busy.
    VoiceId Play(const ClipPtr& clip, const PlayParams& params = {});
    VoiceId PlayOneShot(const ClipPtr& clip, float volume = 1, int channel = kEffects);
    void Stop(VoiceId id, uint64_t at = 0);
    void SetVolume(VoiceId id, float volume, uint64_t at = 0);
    void SetMute(VoiceId id, bool muted, uint64_t at = 0);
    // Jumps a plain voice to `seconds` into its clip; group members keep the group's step.
    void Seek(VoiceId id, double seconds);
    bool IsPlaying(VoiceId id) const;
    // Frame of the clip the voice is playing now (at the audio clock), or -1.
    int64_t PositionFrames(VoiceId id) const;
    double PositionSeconds(VoiceId id) const;

    // Channels: 0 "music" and 1 "effects" always exist; others are made on first use.
    int Channel(std::string_view name);
    void SetChannelVolume(int channel, float volume, uint64_t at = 0);
    void SetChannelMute(int channel, bool muted, uint64_t at = 0);
    void StopChannel(int channel, uint64_t at = 0);
    bool IsChannelPlaying(int channel) const;
    void SetMasterVolume(float volume);

    // Loop groups. Start is an audio-clock sample (use ScheduleTime() for "now").
    LoopGroup CreateGroup(uint64_t startSample);
    void StopGroup(LoopGroup group, uint64_t at = 0);
    bool GroupValid(LoopGroup group) const;
    uint64_t GroupStart(LoopGroup group) const;
    // First sample >= notBefore that lies on a whole number of periods after the start.
    uint64_t NextBoundary(LoopGroup group, int64_t periodFrames, uint64_t notBefore) const;

    // The audio clock: frames mixed so far. Latency: frames between mixing and hearing.
    uint64_t Clock() const { return clock_.load(std::memory_order_acquire); }
    double ClockSeconds() const { return static_cast<double>(Clock()) / kSampleRate; }
    uint64_t Latency() const { return latency_.load(std::memory_order_relaxed); }
    void SetLatency(uint64_t frames) { latency_.store(frames, std::memory_order_relaxed); }
    // The earliest sample a request made now can reliably take effect at.
    uint64_t ScheduleTime() const { return Clock() + Latency(); }

    // Frees the clips of voices that ended; the facade calls it once per frame.
    void Collect();
    int ActiveVoices() const;

    // ---- audio thread ---------------------------------------------------
    // Mixes `frames` interleaved stereo frames into `out` (overwriting it).
    void Mix(float* out, int64_t frames);
    // Moves the clock on by `frames` exactly as Mix would (commands, ramps, voices
    // ending), without making any sound: for a headless run nobody listens to.
    void Advance(int64_t frames) { Mix(nullptr, frames); }

private:
    struct Voice {
        const float* data = nullptr;
        int64_t frames = 0;
        int64_t anchor = 0;       // clip frame 0 plays at this sample
        uint64_t audibleFrom = 0; // nothing is heard before this sample
        float gain = 0;           // current, ramped toward target
        float volume = 1;
        bool muted = false;
        bool loop = false;
        bool stopping = false;
        bool active = false;
        uint8_t channel = 0;
        uint32_t id = 0;
        int64_t seekTo = -1;      // a jump waits until the voice has faded out
        float Target() const { return stopping || muted || seekTo >= 0 ? 0.0f : volume; }
    };
    struct ChannelState {
        float gain = 1;
        float volume = 1;
        bool muted = false;
        float Target() const { return muted ? 0.0f : volume; }
    };
    struct Slot {  // game-thread view of a voice
        uint32_t generation = 1;
        bool busy = false;       // the audio side may still use the clip
        bool playing = false;    // not yet stopped by the game
        bool loop = false;
        int channel = 0;
        int group = -1;
        ClipPtr clip;
    };
    struct GroupSlot {
        uint32_t generation = 1;
        bool used = false;
        uint64_t start = 0;
    };

    static uint32_t SlotOf(VoiceId id) { return id & 0xFFFFu; }
    static uint32_t GenOf(VoiceId id) { return id >> 16; }
    const Slot* Live(VoiceId id) const;
    void Send(const MixerCommand& c);
    void Apply(const MixerCommand& c, uint64_t now);
    void MixBlock(float* out, int64_t frames);  // out null: AdvanceBlock
    void AdvanceBlock(uint64_t t0, int64_t frames);
    void MixVoice(Voice& v, float* bus, uint64_t t0, int64_t frames);  // bus null: advance only
    void Release(Voice& v);

    // game thread
    std::array<Slot, kMaxVoices> slots_{};
    std::array<GroupSlot, kMaxGroups> groups_{};
    std::vector<std::string> channelNames_;
    bool overflowLogged_ = false;

    // shared
    SpscQueue<MixerCommand, 4096> commands_;
    SpscQueue<uint32_t, 1024> released_;
    std::array<std::atomic<int64_t>, kMaxVoices> anchors_{};
    std::atomic<uint64_t> clock_{0};
    std::atomic<uint64_t> latency_{0};
    std::atomic<bool> overflow_{false};

    // audio thread
    std::array<Voice, kMaxVoices> voices_{};
    int voiceEnd_ = 0;  // no voice at or past this index is active
    std::array<ChannelState, kMaxChannels> channels_{};
    std::array<MixerCommand, 2048> pending_{};
    int pendingCount_ = 0;
    float masterGain_ = 1, masterVolume_ = 1;
    std::vector<float> buses_;  // kMaxChannels * kBlock * 2, sized once
    std::array<bool, kMaxChannels> busUsed_{};
    Limiter limiter_;
};

}  // namespace eng
