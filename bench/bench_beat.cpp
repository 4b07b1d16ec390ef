// The beat mode's mixing cost: a level with every slot filled (six loops heard, the
// tray's other two running silent, all in one loop group) through the real mixer, and
// the floor it is measured against: a bare float sum of the same six loops.
#include <benchmark/benchmark.h>

#include "bench/BenchMain.h"

#include <cstdlib>
#include <string>
#include <vector>

#include "engine/audio/Mixer.h"
#include "engine/audio/SoundBank.h"
#include "engine/core/AssetRoot.h"

namespace {

constexpr int64_t kBlock = 1024;
const char* const kParts[] = {"drums", "perc", "bass", "chords", "melody", "arp", "voice", "fx"};

std::vector<eng::ClipPtr>& Loops() {
    static std::vector<eng::ClipPtr> loops = [] {
        const char* env = std::getenv("GLOAM_ASSETS");
#ifdef GLOAM_SOURCE_DIR
        eng::AssetRoot::Set(env ? env : GLOAM_SOURCE_DIR "/assets");
#else
        eng::AssetRoot::Set(env ? env : "assets");
#endif
        static eng::SoundBank bank;
        std::vector<eng::ClipPtr> out;
        for (const char* p : kParts) out.push_back(bank.Get(std::string("Music/Beat/L1/") + p));
        return out;
    }();
    return loops;
}

void BM_BeatBareFloatMix(benchmark::State& state) {
    auto& loops = Loops();
    std::vector<float> out(size_t(kBlock) * 2);
    int64_t pos = 0;
    for (auto _ : state) {
        std::fill(out.begin(), out.end(), 0.0f);
        for (int k = 0; k < 6; ++k) {
            const float* d = loops[size_t(k)]->Data();
            const int64_t len = loops[size_t(k)]->Frames();
            int64_t p = pos % len;
            for (int64_t i = 0; i < kBlock; ++i) {
                out[size_t(2 * i)] += d[2 * p];
                out[size_t(2 * i + 1)] += d[2 * p + 1];
                if (++p == len) p = 0;
            }
        }
        pos += kBlock;
        benchmark::DoNotOptimize(out.data());
    }
    state.SetItemsProcessed(state.iterations() * kBlock);
}
BENCHMARK(BM_BeatBareFloatMix)->Unit(benchmark::kMicrosecond);

void BM_BeatLevelEverySlotFilled(benchmark::State& state) {
    auto& loops = Loops();
    eng::Mixer m;
    eng::LoopGroup g = m.CreateGroup(0);
    for (int k = 0; k < 8; ++k) {
        eng::PlayParams p;
        p.group = g;
        p.volume = k < 6 ? 1.0f : 0.0f;
        p.channel = m.Channel("beat");
        m.Play(loops[size_t(k)], p);
    }
    std::vector<float> out(size_t(kBlock) * 2);
    for (auto _ : state) {
        m.Mix(out.data(), kBlock);
        benchmark::DoNotOptimize(out.data());
    }
    state.SetItemsProcessed(state.iterations() * kBlock);
}
BENCHMARK(BM_BeatLevelEverySlotFilled)->Unit(benchmark::kMicrosecond);

}  // namespace

GLOAM_BENCH_MAIN()
