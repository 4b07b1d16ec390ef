#include "engine/audio/Mixer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <vector>

namespace eng {
namespace {

// Left channel only, each frame tagged with its own index, so any misalignment shows.
ClipPtr TaggedClip(int64_t frames, bool left) {
    std::vector<float> s(size_t(frames) * 2, 0.0f);
    for (int64_t i = 0; i < frames; ++i) s[size_t(2 * i + (left ? 0 : 1))] = 0.05f + 0.4f * float(i) / float(frames);
    return std::make_shared<const AudioClip>("tagged", std::move(s));
}

ClipPtr ConstClip(int64_t frames, float value) {
    return std::make_shared<const AudioClip>("dc", std::vector<float>(size_t(frames) * 2, value));
}

std::vector<float> MixFrames(Mixer& m, int64_t frames, int64_t block = 512) {
    std::vector<float> out(size_t(frames) * 2);
    for (int64_t done = 0; done < frames;) {
        int64_t n = std::min(block, frames - done);
        m.Mix(out.data() + 2 * done, n);
        done += n;
    }
    m.Collect();
    return out;
}

TEST(Mixer, LoopGroupMembersStayAlignedAfterTenMinutes) {
    Mixer m;
    const ClipPtr a = TaggedClip(4800, true);    // 0.1 s
    const ClipPtr b = TaggedClip(7200, false);   // 0.15 s: a different length in the same group
    std::vector<float> warm(2 * 1000);
    m.Mix(warm.data(), 1000);
    LoopGroup g = m.CreateGroup(1500);
    PlayParams pa;
    pa.group = g;
    pa.at = 1500;
    m.Play(a, pa);
    PlayParams pb;
    pb.group = g;
    pb.at = 1500 + 4800 * 7 + 1234;  // joins part-way through a cycle, long after the first
    m.Play(b, pb);

    // Ten minutes of callbacks of awkward, changing sizes.
    const int64_t total = int64_t(10) * 60 * Mixer::kSampleRate;
    const int64_t sizes[] = {4096, 317, 2048, 1000, 4095};
    std::vector<float> buf(2 * 4096);
    int k = 0;
    while (m.Clock() < uint64_t(total)) {
        int64_t n = std::min<int64_t>(sizes[k++ % 5], total - int64_t(m.Clock()));
        m.Mix(buf.data(), n);
    }
    const uint64_t t0 = m.Clock();
    std::vector<float> out = MixFrames(m, 9000, 333);
    for (int64_t i = 0; i < 9000; ++i) {
        int64_t rel = int64_t(t0) + i - 1500;
        ASSERT_EQ(out[size_t(2 * i)], a->Data()[2 * (rel % 4800)]) << "frame " << i;
        ASSERT_EQ(out[size_t(2 * i + 1)], b->Data()[2 * (rel % 7200) + 1]) << "frame " << i;
    }
    EXPECT_EQ(m.PositionFrames(1), -1);  // a made-up id reads as no voice
}

TEST(Mixer, MemberAddedMidCycleStartsExactlyAtTheNextBoundary) {
    Mixer m;
    const int64_t cycle = 192000;  // one 4 s cycle
    LoopGroup g = m.CreateGroup(0);
    PlayParams first;
    first.group = g;
    first.channel = Mixer::kMusic;
    m.Play(ConstClip(cycle, 0.0f), first);  // a silent first member keeps the group going
    MixFrames(m, 70001, 441);                // well into the first cycle

    uint64_t boundary = m.NextBoundary(g, cycle, m.ScheduleTime());
    ASSERT_EQ(boundary, uint64_t(cycle));
    PlayParams join;
    join.group = g;
    join.at = boundary;
    VoiceId id = m.Play(TaggedClip(cycle, true), join);
    ClipPtr clip = TaggedClip(cycle, true);

    std::vector<float> out = MixFrames(m, int64_t(boundary - m.Clock()) + 500, 480);
    size_t at = size_t(int64_t(boundary) - 70001);
    EXPECT_EQ(out[2 * (at - 1)], 0.0f) << "heard before the boundary";
    EXPECT_EQ(out[2 * at], clip->Data()[0]) << "not at full level from its first frame";
    EXPECT_EQ(out[2 * (at + 499)], clip->Data()[2 * 499]);
    EXPECT_EQ(m.PositionFrames(id), 500);
}

// Every change of level must be a ramp of a few milliseconds: taking 2 ms as the shortest
// ramp that still counts, a full change of this 0.5-level signal may move neighbouring
// samples by at most 0.5 over 2 ms of frames (plus the wave's own slope and rounding).
TEST(Mixer, LevelChangesAreRampedWithoutClicks) {
    struct Case {
        const char* name;
        std::function<void(Mixer&, VoiceId, int channel)> change;
    };
    const Case cases[] = {
        {"voice volume down", [](Mixer& m, VoiceId v, int) { m.SetVolume(v, 0); }},
        {"voice volume up", [](Mixer& m, VoiceId v, int) { m.SetVolume(v, 0); m.SetVolume(v, 1, m.Clock() + 2000); }},
        {"voice mute", [](Mixer& m, VoiceId v, int) { m.SetMute(v, true); }},
        {"voice unmute", [](Mixer& m, VoiceId v, int) { m.SetMute(v, true); m.SetMute(v, false, m.Clock() + 2000); }},
        {"channel volume", [](Mixer& m, VoiceId, int c) { m.SetChannelVolume(c, 0.1f); }},
        {"channel mute", [](Mixer& m, VoiceId, int c) { m.SetChannelMute(c, true); }},
        {"master volume", [](Mixer& m, VoiceId, int) { m.SetMasterVolume(0); }},
        {"stop", [](Mixer& m, VoiceId v, int) { m.Stop(v); }},
        {"stop channel", [](Mixer& m, VoiceId, int c) { m.StopChannel(c); }},
        {"seek", [](Mixer& m, VoiceId v, int) { m.Seek(v, 0.01); }},
    };
    constexpr double kShortestRampSeconds = 0.002;
    const float bound = float(0.5 / (kShortestRampSeconds * Mixer::kSampleRate)) + 1e-5f;
    for (const Case& c : cases) {
        Mixer m;
        int channel = m.Channel("beat");
        PlayParams p;
        p.loop = true;
        p.channel = channel;
        // A slow, seamless wave: a seek lands somewhere else on it, a jump in level.
        std::vector<float> s(2 * 9600);
        for (size_t i = 0; i < s.size() / 2; ++i) s[2 * i] = s[2 * i + 1] = 0.35f + 0.15f * std::sin(float(i) * 6.2831853f / 9600.0f);
        VoiceId v = m.Play(std::make_shared<const AudioClip>("c", s), p);
        MixFrames(m, 4000);
        c.change(m, v, channel);
        std::vector<float> out = MixFrames(m, 6000, 256);
        float worst = 0;
        for (size_t i = 2; i < out.size(); ++i) worst = std::max(worst, std::fabs(out[i] - out[i - 2]));
        EXPECT_LE(worst, bound + 1e-4f) << c.name;
    }
    // Joining a loop part-way through its clip fades in rather than cutting in.
    Mixer m;
    LoopGroup g = m.CreateGroup(0);
    MixFrames(m, 1000);
    PlayParams p;
    p.group = g;
    m.Play(ConstClip(48000, 0.5f), p);
    std::vector<float> out = MixFrames(m, 2000);
    for (size_t i = 2; i < out.size(); ++i) ASSERT_LE(std::fabs(out[i] - out[i - 2]), bound) << i;
}

TEST(Mixer, LimiterKeepsThirtyTwoFullScaleLoopsBelowOne) {
    Mixer m;
    LoopGroup g = m.CreateGroup(0);
    for (int k = 0; k < 32; ++k) {
        // Full-scale squares of related lengths: they line up in phase now and then.
        int64_t period = 96 + 8 * k;
        std::vector<float> s(size_t(period) * 40 * 2);
        for (size_t i = 0; i < s.size() / 2; ++i) s[2 * i] = s[2 * i + 1] = (int64_t(i) % period) < period / 2 ? 1.0f : -1.0f;
        PlayParams p;
        p.group = g;
        p.channel = k % 2 ? Mixer::kMusic : Mixer::kEffects;
        m.Play(std::make_shared<const AudioClip>("sq", s), p);
    }
    std::vector<float> out = MixFrames(m, 96000);
    float peak = 0;
    double sum = 0;
    for (float v : out) {
        ASSERT_TRUE(std::isfinite(v));
        peak = std::max(peak, std::fabs(v));
        sum += double(v) * v;
    }
    EXPECT_LE(peak, 1.0f);
    EXPECT_GT(std::sqrt(sum / double(out.size())), 0.2) << "limited down to near silence";
}

TEST(Mixer, OneShotsOverlapEndAndFreeTheirVoices) {
    Mixer m;
    ClipPtr shot = ConstClip(1000, 0.01f);
    ClipPtr music = ConstClip(48000, 0.01f);
    PlayParams mp;
    mp.channel = Mixer::kMusic;
    mp.loop = true;
    VoiceId song = m.Play(music, mp);
    std::vector<VoiceId> shots;
    for (int i = 0; i < 40; ++i) shots.push_back(m.PlayOneShot(shot));
    std::vector<float> out = MixFrames(m, 10);
    EXPECT_NEAR(out[0], 0.41f, 1e-4f);  // 40 shots and the music, all at once
    EXPECT_TRUE(m.IsChannelPlaying(Mixer::kEffects));

    m.StopChannel(Mixer::kEffects);
    MixFrames(m, 600);
    EXPECT_FALSE(m.IsChannelPlaying(Mixer::kEffects));
    EXPECT_TRUE(m.IsPlaying(song)) << "stopping the effects must leave the music alone";

    // Shots that run to their end give their voice back; the slots are reused safely.
    for (int round = 0; round < 5; ++round) {
        for (int i = 0; i < 200; ++i) m.PlayOneShot(shot);
        MixFrames(m, 1100);
    }
    EXPECT_EQ(m.ActiveVoices(), 1);
    EXPECT_FALSE(m.IsPlaying(shots[0])) << "an old id must not see the voice that reused its slot";
    // More requests than voices: the extra ones are skipped, nothing breaks.
    int started = 0;
    for (int i = 0; i < Mixer::kMaxVoices + 20; ++i) started += m.PlayOneShot(shot) != 0;
    EXPECT_EQ(started, Mixer::kMaxVoices - 1);
    EXPECT_EQ(m.PlayOneShot(AudioClip::MakeEmpty("x")), 0u);
}

TEST(Mixer, StoppedGroupRefusesNewMembers) {
    Mixer m;
    LoopGroup g = m.CreateGroup(0);
    PlayParams p;
    p.group = g;
    VoiceId v = m.Play(ConstClip(100, 0.1f), p);
    m.StopGroup(g);
    EXPECT_FALSE(m.IsPlaying(v));
    EXPECT_EQ(m.Play(ConstClip(100, 0.1f), p), 0u);
    LoopGroup again = m.CreateGroup(0);  // reuses the slot with a new generation
    EXPECT_EQ(again.index, g.index);
    EXPECT_FALSE(m.GroupValid(g));
}

// A silent advance must leave the mixer exactly where mixing would: same clock, same
// voices alive, same positions, and the same sound once mixing resumes.
TEST(Mixer, AdvanceMovesOnExactlyAsMixingWould) {
    const ClipPtr shot = ConstClip(3000, 0.3f), loop = TaggedClip(4800, true), song = TaggedClip(20000, false);
    auto drive = [&](Mixer& m, bool silent) {
        std::vector<std::vector<int64_t>> trace;
        VoiceId looping = 0, held = 0;
        for (int block = 0; block < 40; ++block) {
            switch (block) {
                case 0: looping = m.Play(loop, {.channel = Mixer::kMusic, .volume = 0.8f, .loop = true}); break;
                case 2: m.PlayOneShot(shot, 0.5f); break;
                case 3: held = m.Play(song, {.anchor = 100}); break;  // a start that was held up
                case 5: m.SetVolume(looping, 0.2f); break;
                case 7: m.SetChannelVolume(Mixer::kEffects, 0.3f); break;
                case 9: m.Seek(looping, 0.05); break;
                case 12: m.Stop(held); break;
                case 14: m.SetMasterVolume(0.5f); break;
                default: break;
            }
            std::vector<float> out(2 * 700);
            if (silent) m.Advance(700);
            else m.Mix(out.data(), 700);
            m.Collect();
            trace.push_back({int64_t(m.Clock()), m.ActiveVoices(), m.PositionFrames(looping), m.PositionFrames(held),
                             int64_t(m.IsPlaying(held))});
        }
        std::vector<float> after(2 * 5000);
        m.Mix(after.data(), 5000);
        return std::make_pair(trace, after);
    };
    Mixer mixed, advanced;
    auto a = drive(mixed, false);
    auto b = drive(advanced, true);
    EXPECT_EQ(a.first, b.first);
    ASSERT_EQ(a.second.size(), b.second.size());
    for (size_t i = 0; i < a.second.size(); ++i) ASSERT_EQ(a.second[i], b.second[i]) << "sample " << i;
}

TEST(Mixer, HeldUpStartPlaysOnFromItsAnchor) {
    Mixer m;
    const ClipPtr c = TaggedClip(4800, true);
    m.Advance(1000);
    VoiceId v = m.Play(c, {.anchor = 400});
    std::vector<float> out = MixFrames(m, 256);
    EXPECT_EQ(m.PositionFrames(v), 1000 + 256 - 400);
    // Joining part-way through fades in instead of clicking.
    EXPECT_LT(out[0], 0.01f * out[2 * 255]);
}

}  // namespace
}  // namespace eng
