// The beat mode's mixing cost: a level with every slot filled (six loops heard, the
// tray's other two running silent, all in one loop group) through the real mixer, and
// the floor it is measured against: a bare float sum of the same six loops.
// And its loading cost: a level's eight loops fetched through a fresh sound bank with
// the song cache warm, against reading the same cache entries' samples bare.
#include <benchmark/benchmark.h>

#include "bench/BenchMain.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/audio/Mixer.h"
#include "engine/audio/SongCache.h"
#include "engine/audio/SongRenderer.h"
#include "engine/audio/SoundBank.h"
#include "engine/core/AssetRoot.h"
#include "engine/core/JsonFile.h"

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

// A stricter floor: the same sum taken in runs between the loops' wrap points, so the
// inner loop is a plain vectorised add.
void BM_BeatBareFloatMixInRuns(benchmark::State& state) {
    auto& loops = Loops();
    std::vector<float> out(size_t(kBlock) * 2);
    int64_t pos = 0;
    for (auto _ : state) {
        std::fill(out.begin(), out.end(), 0.0f);
        for (int k = 0; k < 6; ++k) {
            const float* d = loops[size_t(k)]->Data();
            const int64_t len = loops[size_t(k)]->Frames();
            int64_t p = pos % len;
            float* o = out.data();
            for (int64_t left = kBlock; left > 0;) {
                const int64_t run = std::min(left, len - p);
                const float* src = d + 2 * p;
                for (int64_t i = 0; i < 2 * run; ++i) o[i] += src[i];
                o += 2 * run;
                left -= run;
                p = p + run == len ? 0 : p + run;
            }
        }
        pos += kBlock;
        benchmark::DoNotOptimize(out.data());
    }
    state.SetItemsProcessed(state.iterations() * kBlock);
}
BENCHMARK(BM_BeatBareFloatMixInRuns)->Unit(benchmark::kMicrosecond);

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

void BM_BeatLoadLevelLoopsWarm(benchmark::State& state) {
    Loops();  // the asset root is set and every entry is in the song cache
    int64_t bytes = 0;
    for (auto _ : state) {
        eng::SoundBank bank;
        for (const char* p : kParts) {
            eng::ClipPtr c = bank.Get(std::string("Music/Beat/L1/") + p);
            bytes += int64_t(c->Frames()) * 2 * int64_t(sizeof(float));
            benchmark::DoNotOptimize(c->Data());
        }
    }
    state.SetBytesProcessed(bytes);
}
BENCHMARK(BM_BeatLoadLevelLoopsWarm)->Unit(benchmark::kMillisecond);

// The floor: each loop's cache entry read whole into memory, nothing checked, the
// level's eight kept until all are in.
void BM_BeatDecodeLevelLoopsBare(benchmark::State& state) {
    Loops();
    eng::SoundBank names;
    std::vector<std::string> files;
    for (const char* p : kParts) {
        std::string error;
        auto file = names.FileFor(std::string("Music/Beat/L1/") + p);
        auto text = file ? eng::JsonFile::ReadText(*file, error) : std::nullopt;
        if (text) files.push_back(eng::SongCache::EntryFor(eng::SongCache::Key(*text, eng::SongRenderer::SoundFont())).string());
    }
    if (files.size() != std::size(kParts)) {
        state.SkipWithError("a beat loop has no song file");
        return;
    }
    int64_t bytes = 0;
    for (auto _ : state) {
        std::vector<std::unique_ptr<float[]>> level;  // a level holds all its loops at once
        for (const std::string& f : files) {
            std::FILE* in = std::fopen(f.c_str(), "rb");
            if (!in) {
                state.SkipWithError("a song cache entry is missing (run the load bench first)");
                return;
            }
            std::fseek(in, 0, SEEK_END);
            const long size = std::ftell(in);
            std::fseek(in, 0, SEEK_SET);
            std::unique_ptr<float[]> samples(new float[size_t(size) / sizeof(float)]);
            const size_t got = std::fread(samples.get(), 1, size_t(size), in);
            std::fclose(in);
            bytes += int64_t(got);
            benchmark::DoNotOptimize(samples.get());
            level.push_back(std::move(samples));
        }
    }
    state.SetBytesProcessed(bytes);
}
BENCHMARK(BM_BeatDecodeLevelLoopsBare)->Unit(benchmark::kMillisecond);

}  // namespace

GLOAM_BENCH_MAIN()
