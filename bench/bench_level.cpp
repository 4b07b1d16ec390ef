// A shipped level, loaded and instantiated the way the game does it, then simulated
// headless (physics, components, tweens, animation; no rendering) for 600 frames while
// a finger drags the left hand round in a slow circle. Per level it reports
//   level N: F frames/s (budget 5000), load C ms cold, W ms warm
// where cold reads the files again and warm instantiates from the cached templates.
//   bench_level [--level N] [google-benchmark options]
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <map>
#include <memory>
#include <string>

#include <unistd.h>

#include "app/GameRuntime.h"
#include "engine/core/AssetRoot.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/input/ScreenMapping.h"
#include "engine/platform/Platform.h"
#include "engine/platform/Prefs.h"
#include "engine/resources/Resources.h"
#include "engine/tween/TweenManager.h"
#include "game/puzzle/GameController.h"
#include "game/puzzle/HandController.h"
#include "game/puzzle/Level.h"
#include "game/checks/LevelCheck.h"
#include "game/puzzle/PlayerController.h"
#include "game/puzzle/PuzzleScene.h"

namespace {

constexpr int kFrames = 600;
constexpr int kSettleFrames = 30;
constexpr double kFrameSeconds = 1.0 / 60.0;
constexpr double kBudgetFps = 5000;

// The virtual clock the headless game runs on: exactly 1/60 s a frame.
double gNow = 0;
void Frame(eng::Scene& scene) {
    gNow += kFrameSeconds;
    eng::Time::BeginFrame(kFrameSeconds, gNow);
    eng::Input::BeginFrame();
    scene.Frame();
}

// The play scene as the game builds it (camera, background, controller, HUD), with no
// level until one is loaded.
struct Game {
    std::unique_ptr<eng::Scene> scene = std::make_unique<eng::Scene>();
    GameController* gc = nullptr;

    Game() {
        eng::Time::Reset();
        eng::Input::Reset();
        eng::TweenManager::Clear();
        eng::ScreenMapping::Reset();
        eng::Random::Seed(1);
        gNow = 0;
        scene->MakeCurrent();
        PuzzleScene::Options options;
        options.level = -1;
        PuzzleScene::Build(*scene, options);
        gc = GameController::Instance;
        Frame(*scene);
    }
    ~Game() {
        scene->Clear();
        eng::TweenManager::Clear();
    }
    bool Load(int level) {
        GameController::currentLevelID = level;
        gc->LoadLevel();
        return gc->currentLevel() != nullptr;
    }
};

struct Figures {
    double fps = 0;
    double coldMs = 0, warmMs = 0;
};
std::map<int, Figures> gFigures;

double Ms(std::chrono::steady_clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); }

void BM_Load(benchmark::State& state, int level, bool cold) {
    Game game;
    double best = 1e30;
    for (auto _ : state) {
        if (cold) {
            state.PauseTiming();
            eng::Resources::Clear();
            state.ResumeTiming();
        }
        auto t0 = std::chrono::steady_clock::now();
        if (!game.Load(level)) {
            state.SkipWithError("the level did not load");
            return;
        }
        best = std::min(best, Ms(std::chrono::steady_clock::now() - t0));
        state.PauseTiming();
        Frame(*game.scene);  // the old level's destroy runs at the end of a frame
        state.ResumeTiming();
    }
    (cold ? gFigures[level].coldMs : gFigures[level].warmMs) = best;
}

void BM_Simulate(benchmark::State& state, int level) {
    double bestFps = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto game = std::make_unique<Game>();
        if (!game->Load(level)) {
            state.SkipWithError("the level did not load");
            return;
        }
        for (int i = 0; i < kSettleFrames; ++i) Frame(*game->scene);
        PlayerController* p = game->gc->currentLevel()->player.Get();
        HandController* hand = p ? p->leftHand.Get() : nullptr;
        if (!hand) {
            state.SkipWithError("the level has no left hand");
            return;
        }
        const eng::Vec2 centre = hand->Position2D();
        eng::Input::InjectDown(eng::ScreenMapping::WorldToScreen(centre));
        state.ResumeTiming();
        auto t0 = std::chrono::steady_clock::now();
        for (int i = 0; i < kFrames; ++i) {
            // A slow circle of 1.5 units around where the hand hung: within reach of
            // the other hand, so the arms strain and ease but never give way.
            float a = static_cast<float>(i) * 0.02f;
            eng::Vec2 at{centre.x + 1.5f * std::sin(a), centre.y - 1.5f + 1.5f * std::cos(a)};
            eng::Input::InjectMove(eng::ScreenMapping::WorldToScreen(at));
            Frame(*game->scene);
        }
        double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
        state.PauseTiming();
        bestFps = std::max(bestFps, kFrames / seconds);
        game.reset();
        state.ResumeTiming();
    }
    gFigures[level].fps = bestFps;
    state.counters["frames_per_s"] = bestFps;
}

std::filesystem::path Assets() {
    if (const char* env = std::getenv("GLOAM_ASSETS"); env && *env) return env;
    return std::filesystem::path(GLOAM_SOURCE_DIR) / "assets";
}

}  // namespace

int main(int argc, char** argv) {
    app::GameRuntime::Register();
    int only = 0;
    for (int i = 1; i + 1 < argc; ++i)
        if (std::strcmp(argv[i], "--level") == 0) {
            only = std::atoi(argv[i + 1]);
            for (int k = i; k + 2 < argc; ++k) argv[k] = argv[k + 2];
            argc -= 2;
            break;
        }
    eng::Log::SetMinLevel(eng::LogLevel::Warn);
    eng::AssetRoot::Set(Assets());
    std::error_code ec;
    std::filesystem::path data = std::filesystem::temp_directory_path(ec) / ("gloam-bench-level-" + std::to_string(getpid()));
    std::filesystem::create_directories(data, ec);
    eng::Platform::SetPersistentDataPath(data);
    eng::Prefs::Open(data);

    std::vector<int> levels = only > 0 ? std::vector<int>{only} : LevelCheck::ShippedLevels();
    if (levels.empty()) {
        std::fprintf(stderr, "bench_level: no Levels/level_N files under %s\n", Assets().string().c_str());
        return 1;
    }
    for (int n : levels) {
        const std::string tag = "level_" + std::to_string(n);
        benchmark::RegisterBenchmark(("load_cold/" + tag).c_str(), BM_Load, n, true)->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark(("load_warm/" + tag).c_str(), BM_Load, n, false)->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark(("simulate_600/" + tag).c_str(), BM_Simulate, n)
            ->Unit(benchmark::kMillisecond)
            ->Iterations(5);
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    double worst = 1e30;
    for (auto& [n, f] : gFigures) {
        std::printf("level %d: %.0f frames/s (budget %.0f), load %.2f ms cold, %.2f ms warm\n", n, f.fps, kBudgetFps,
                    f.coldMs, f.warmMs);
        if (f.fps > 0) worst = std::min(worst, f.fps);
    }
    if (worst < 1e30) std::printf("slowest level: %.0f frames/s (%s)\n", worst, worst >= kBudgetFps ? "within budget" : "OVER BUDGET");
    benchmark::Shutdown();
    eng::Prefs::Close();
    std::filesystem::remove_all(data, ec);
    return 0;
}
