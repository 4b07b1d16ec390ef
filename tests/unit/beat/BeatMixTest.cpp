// The beat mode judged by its sound: a level's mix captured from the mixer while items
// are dropped at different moments, checked against the loops themselves. Every
// sample of the mix must be the sum of each heard loop read at (clock - common start)
// modulo the 4 s cycle, each coming in at a cycle boundary of the audio clock with the
// mixer's ramp, after ten minutes as after ten seconds; mute and unmute must ramp.
#include <cmath>
#include <cstdint>
#include <map>
#include <string>

#include "engine/audio/SoundBank.h"
#include "tests/unit/beat/BeatSceneFixture.h"

namespace beattest {
namespace {

constexpr float kMaster = 0.25f;  // keeps the sum under the limiter's threshold
constexpr int64_t kCycle = GamePlay::kCycleFrames;

struct Heard {
    const float* clip;  // interleaved stereo, kCycle frames
    uint64_t from;      // the boundary it came in at
};

class BeatMix : public BeatScene {
protected:
    uint64_t captureStart = 0;
    std::vector<float> captured;

    void SetUp() override {
        BeatScene::SetUp();
        Mixer().SetMasterVolume(kMaster);
        Step(2);  // the master ramp settles
    }
    void StartCapture() {
        audio.StartCapture();
        captureStart = Mixer().Clock();
    }
    void TakeCapture() { captured = audio.TakeCapture(); }

    const float* ClipOf(int item) {
        eng::ClipPtr c = audio.Bank().Get(Item(item).BeatData.clip.path);
        EXPECT_EQ(c->Frames(), kCycle) << "a beat loop is exactly one cycle";
        return c->Data();
    }

    // What one loop adds at sample t of channel ch: its clip on the common grid
    // (shifted by `shift` samples), ramped in from its boundary.
    static double Part(const Heard& h, uint64_t start, uint64_t t, int ch, int64_t shift = 0) {
        if (t < h.from) return 0;
        const double g = std::min(1.0, double(t - h.from + 1) / eng::Mixer::kRampFrames);
        int64_t pos = (static_cast<int64_t>(t - start) + shift) % kCycle;
        if (pos < 0) pos += kCycle;
        return kMaster * g * h.clip[2 * pos + ch];
    }

    // Largest difference between the capture and the loops summed on the common grid,
    // with each loop shifted by `shift` samples (0: where it belongs).
    double Residual(const std::vector<Heard>& heard, uint64_t start, int64_t shift = 0) const {
        double worst = 0;
        for (size_t f = 0; f < captured.size() / 2; ++f) {
            for (int ch = 0; ch < 2; ++ch) {
                double expect = 0;
                for (const Heard& h : heard) expect += Part(h, start, captureStart + f, ch, shift);
                worst = std::max(worst, std::fabs(captured[2 * f + ch] - expect));
            }
        }
        return worst;
    }

    // Samples from where loop k's first sound belongs (its boundary, or later when its
    // clip opens quietly) to where the capture first stands out from the other loops.
    int64_t FirstSoundDelay(const std::vector<Heard>& heard, size_t k, uint64_t start) const {
        constexpr double kAudible = 1e-4;  // well above the residual, well below a note
        int64_t measured = -1, due = -1;
        for (size_t f = 0; f < captured.size() / 2 && (measured < 0 || due < 0); ++f) {
            const uint64_t t = captureStart + f;
            for (int ch = 0; ch < 2; ++ch) {
                double others = 0;
                for (size_t j = 0; j < heard.size(); ++j)
                    if (j != k) others += Part(heard[j], start, t, ch);
                if (measured < 0 && std::fabs(captured[2 * f + ch] - others) > kAudible) measured = int64_t(t);
                if (due < 0 && std::fabs(Part(heard[k], start, t, ch)) > kAudible) due = int64_t(t);
            }
        }
        return measured < 0 || due < 0 ? INT64_MAX : measured - due;
    }
};

TEST_F(BeatMix, EveryLoopSitsOnTheCommonGridToTheSampleAfterTenSecondsAndTenMinutes) {
    Open(1);
    StartCapture();
    StepSeconds(0.5);
    Drop(0, 0);  // the first item starts every loop together and is heard at once
    const eng::LoopGroup group = Group();
    ASSERT_TRUE(Mixer().GroupValid(group));
    const uint64_t start = Mixer().GroupStart(group);
    std::vector<Heard> heard{{ClipOf(0), start}};
    // Three more, each dropped part-way through a cycle.
    const struct { int item, slot; double at; } drops[] = {{2, 1, 1.7}, {3, 2, 6.2}, {4, 3, 9.9}};
    for (const auto& d : drops) {
        while ((Mixer().Clock() - captureStart) / double(eng::Mixer::kSampleRate) < d.at) Step();
        Drop(d.item, d.slot);
        const uint64_t at = Item(d.item).BeatData.PendingRaiseAt();
        ASSERT_GT(at, Mixer().Clock()) << "item " << d.item << " waits for the boundary";
        EXPECT_EQ((at - start) % kCycle, 0u) << "item " << d.item << " comes in on the 4 s grid";
        EXPECT_LT(at - Mixer().Clock(), uint64_t(kCycle));
        heard.push_back({ClipOf(d.item), at});
    }
    StepSeconds(4.5);
    TakeCapture();
    ASSERT_GT(captured.size(), size_t(2 * 13 * eng::Mixer::kSampleRate));
    float peak = 0;
    for (float s : captured) peak = std::max(peak, std::fabs(s));
    ASSERT_LT(peak, 0.9f) << "the limiter stayed out of the way";
    EXPECT_LT(Residual(heard, start), 2e-5) << "the first 14 seconds are the loops on the grid, sample for sample";
    for (int64_t shift : {-1, 1}) EXPECT_GT(Residual(heard, start, shift), 1e-3) << "a one-sample slip would show";
    for (size_t k = 1; k < heard.size(); ++k) {
        const int64_t late = FirstSoundDelay(heard, k, start);
        EXPECT_GE(late, 0) << "drop " << k << " is not heard before its boundary";
        EXPECT_LT(late, int64_t(eng::Mixer::kBlock)) << "drop " << k << ": first sound " << late << " samples late";
        RecordProperty("first_sound_delay_" + std::to_string(k), int(late));
    }
    EXPECT_TRUE(Slot(1).skeletonGraphic->CurrentAnimationName(0) == "sing") << "heard singers sing";

    // Ten minutes on the audio clock: the frames have not followed, so a boundary taken
    // from the frame clock would be ten minutes out.
    audio.Update(600.0);
    Step(3);
    StartCapture();
    StepSeconds(1.3);
    Drop(6, 4);  // the harp arpeggio, seventh in the tray
    const uint64_t at = Item(6).BeatData.PendingRaiseAt();
    ASSERT_GT(at, Mixer().Clock());
    EXPECT_EQ((at - start) % kCycle, 0u) << "after ten minutes the new item still comes in on the grid";
    EXPECT_GT(at - start, uint64_t(600) * eng::Mixer::kSampleRate);
    for (Heard& h : heard) h.from = std::min<uint64_t>(h.from, captureStart - eng::Mixer::kRampFrames);
    heard.push_back({ClipOf(6), at});
    while (Mixer().Clock() < at + eng::Mixer::kSampleRate) Step();
    TakeCapture();
    EXPECT_LT(Residual(heard, start), 2e-5) << "after ten minutes every loop is still on the grid";
    EXPECT_GT(Residual(heard, start, 1), 1e-3);
}

TEST_F(BeatMix, MuteAndUnmuteRampWithoutAClick) {
    Open(1);
    Drop(0, 0);
    const uint64_t start = Mixer().GroupStart(Group());
    const float* clip = ClipOf(0);
    StepSeconds(1.0);
    StartCapture();
    StepSeconds(0.4);
    Tap(Slot(0).node()->Find("Buttons/MuteButton"));
    ASSERT_TRUE(Item(0).IsMuted());
    StepSeconds(0.6);
    Tap(Slot(0).node()->Find("Buttons/MuteButton"));
    ASSERT_FALSE(Item(0).IsMuted());
    StepSeconds(0.6);
    TakeCapture();
    // Each sample may differ from the one before by what the loop itself moves plus
    // what one ramp step of the gain can add: anything more is a click.
    double worstExcess = 0;
    size_t silent = 0;
    for (size_t f = 1; f < captured.size() / 2; ++f) {
        const int64_t pos = static_cast<int64_t>(captureStart + f - start) % kCycle;
        const int64_t prev = (pos + kCycle - 1) % kCycle;
        bool quiet = true;
        for (int ch = 0; ch < 2; ++ch) {
            const double x = clip[2 * pos + ch], dx = x - clip[2 * prev + ch];
            const double allowed = kMaster * (std::fabs(x) / eng::Mixer::kRampFrames + std::fabs(dx)) + 1e-6;
            const double step = std::fabs(captured[2 * f + ch] - captured[2 * (f - 1) + ch]);
            worstExcess = std::max(worstExcess, step - allowed);
            quiet = quiet && std::fabs(captured[2 * f + ch]) < 1e-7;
        }
        silent += quiet;
    }
    EXPECT_LE(worstExcess, 0.0) << "no step larger than the ramp allows";
    EXPECT_GT(silent, size_t(eng::Mixer::kSampleRate) / 2) << "muted, the loop is not heard";
}

}  // namespace
}  // namespace beattest
