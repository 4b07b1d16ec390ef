// Skeletal animation per frame: fifty heads (the character's own rig, the size most
// skeletons of a level have) advancing and posing, first on the bare runtime and
// then as scene components through the frame's animation phase. The Time column is
// microseconds per frame of all fifty. Fifty figures, the biggest rig, for scale.
#include <benchmark/benchmark.h>

#include "bench/BenchMain.h"

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/AnimationState.h"
#include "engine/anim/Skeleton.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/anim/SkeletonLoader.h"
#include "engine/core/AssetRoot.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"

namespace {

constexpr int kSkeletons = 50;
constexpr float kFrame = 1.0f / 60.0f;

std::shared_ptr<const eng::SkeletonData> LoadShipped(const char* path) {
    eng::AssetRoot::Set(std::filesystem::path(GLOAM_SOURCE_DIR) / "assets");
    return eng::SkeletonLoader::Load(path);
}

// Every skeleton plays a different animation of the file in a different skin, and
// starts at its own time, so loops and events do not all fall on the same frame.
template <class Each>
void Spread(const eng::SkeletonData& data, Each each) {
    for (int i = 0; i < kSkeletons; ++i) {
        const eng::AnimationData& anim = data.animations[static_cast<size_t>(i) % data.animations.size()];
        const std::string& skin = data.skins[static_cast<size_t>(i) % data.skins.size()].name;
        each(anim.name, skin, 0.037 * i);
    }
}

void PoseBare(benchmark::State& state, const char* path) {
    auto data = LoadShipped(path);
    if (!data) {
        state.SkipWithError("the skeleton did not load");
        return;
    }
    std::vector<std::unique_ptr<eng::Skeleton>> skeletons;
    std::vector<std::unique_ptr<eng::AnimationState>> states;
    Spread(*data, [&](const std::string& anim, const std::string& skin, double start) {
        auto sk = std::make_unique<eng::Skeleton>(data);
        sk->SetSkin(skin);
        auto st = std::make_unique<eng::AnimationState>(data);
        st->SetAnimation(0, anim, true)->SetTrackTime(start);
        skeletons.push_back(std::move(sk));
        states.push_back(std::move(st));
    });
    for (auto _ : state) {
        for (size_t i = 0; i < states.size(); ++i) {
            states[i]->Update(kFrame);
            states[i]->Apply(*skeletons[i]);
        }
        benchmark::DoNotOptimize(skeletons.back()->Bone(1).world);
    }
    state.counters["bones"] = static_cast<double>(data->bones.size());
    state.counters["slots"] = static_cast<double>(data->slots.size());
}

void BM_Pose50Heads(benchmark::State& state) { PoseBare(state, "Skeletons/head"); }
void BM_Pose50Figures(benchmark::State& state) { PoseBare(state, "Skeletons/figure"); }

// The same fifty heads as components: what a level pays in its animation phase.
void BM_AnimationPhase50Heads(benchmark::State& state) {
    auto data = LoadShipped("Skeletons/head");
    if (!data) {
        state.SkipWithError("the skeleton did not load");
        return;
    }
    eng::Time::Reset();
    eng::Scene scene;
    eng::SkeletonAnimation* first = nullptr;
    Spread(*data, [&](const std::string& anim, const std::string& skin, double start) {
        auto* sk = scene.CreateNode("Head")->AddComponent<eng::SkeletonAnimation>();
        if (!first) first = sk;
        sk->skeletonData = "Skeletons/head";
        sk->SetSkin(skin);
        sk->SetAnimation(0, anim, true);
        sk->SetTrackTime(0, static_cast<float>(start));
    });
    double t = 0;
    auto frame = [&] {
        t += kFrame;
        eng::Time::BeginFrame(kFrame, t);
        scene.Frame();
    };
    frame();
    for (auto _ : state) frame();
    // A figure taken while the clock stood still would measure posing alone.
    if (first->TrackTime(0) <= 0) state.SkipWithError("the animation phase did not advance the skeletons");
    scene.Clear();
    eng::Time::Reset();
}

}  // namespace

BENCHMARK(BM_Pose50Heads)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_AnimationPhase50Heads)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Pose50Figures)->Unit(benchmark::kMicrosecond);

GLOAM_BENCH_MAIN()
