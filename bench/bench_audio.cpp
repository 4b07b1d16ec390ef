// Mixer throughput with a beat-mode load (32 loops in one group plus 8 one-shots), and
// the cold load of the whole sound bank.
#include <benchmark/benchmark.h>

#include "bench/BenchMain.h"

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <vector>

#include "engine/audio/Mixer.h"
#include "engine/audio/SoundBank.h"
#include "engine/core/AssetRoot.h"

namespace {

// Interleaved stereo at 48 kHz, the same half-scale sine in both channels, so two floats a frame.
// The 192000 frames of a loop last 4 seconds, which at 110 Hz is 440 whole cycles: the end meets
// the start without a jump, as it does for each multiple of 110.
eng::ClipPtr Tone(int64_t frames, float hz) {
    std::vector<float> s(size_t(frames) * 2);
    for (int64_t i = 0; i < frames; ++i) s[size_t(2 * i)] = s[size_t(2 * i + 1)] = 0.5f * std::sin(float(i) * hz * 6.2831853f / 48000.0f);
    return std::make_shared<const eng::AudioClip>("tone", std::move(s));
}

void BM_Mix32LoopsAnd8OneShots(benchmark::State& state) {
    eng::Mixer m;
    eng::LoopGroup g = m.CreateGroup(0);
    for (int i = 0; i < 32; ++i) {
        eng::PlayParams p;
        p.group = g;
        p.channel = eng::Mixer::kMusic;
        m.Play(Tone(192000, 110.0f * float(i + 1)), p);
    }
    eng::ClipPtr shot = Tone(48000 * 60, 880);  // long enough to sound through the whole run
    for (int i = 0; i < 8; ++i) m.PlayOneShot(shot, 0.5f);
    const int64_t block = 1024;
    std::vector<float> out(size_t(block) * 2);
    for (auto _ : state) {
        m.Mix(out.data(), block);
        benchmark::DoNotOptimize(out.data());
    }
    // An item is one stereo frame: 1000 iterations make 1,024,000 items, or about 21.3 seconds of
    // audio in the counter below.
    state.SetItemsProcessed(state.iterations() * block);
    // Mixed audio seconds per wall second on one core.
    state.counters["x_realtime"] = benchmark::Counter(double(state.iterations()) * block / 48000.0, benchmark::Counter::kIsRate);
}
BENCHMARK(BM_Mix32LoopsAnd8OneShots)->Unit(benchmark::kMicrosecond);

void BM_ColdLoadWholeBank(benchmark::State& state) {
    const char* env = std::getenv("GLOAM_ASSETS");
#ifdef GLOAM_SOURCE_DIR
    eng::AssetRoot::Set(env ? env : GLOAM_SOURCE_DIR "/assets");
#else
    eng::AssetRoot::Set(env ? env : "assets");
#endif
    size_t count = 0;
    for (auto _ : state) {
        // A new bank each time round, so no sound held by an earlier one shortens the load.
        // Listing the paths is timed too.
        eng::SoundBank bank;
        auto paths = bank.ListPaths();
        bank.Preload(paths, static_cast<int>(state.range(0)));
        count = paths.size();
    }
    state.counters["sounds"] = double(count);
}
// Wall time, because CPU time by default covers the main thread alone and would miss loading done
// on others.
BENCHMARK(BM_ColdLoadWholeBank)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond)->Iterations(1)->UseRealTime();

}  // namespace

GLOAM_BENCH_MAIN()
