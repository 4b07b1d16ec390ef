// A shipped level, loaded and instantiated the way the game does it, then simulated
// headless (physics, components, tweens, animation; no rendering) for 600 frames while
// a finger drags the left hand round in a slow circle. Per level it reports
//   level N: F frames/s (budget 5000), load C ms cold, W ms warm
// where cold reads the files again and warm instantiates from the cached templates.
//
// The floor: a bare Box2D world holding copies of the level's bodies, fixtures and
// joints (taken after the level settled), stepped as often as the game stepped and
// with the dragged hand's body moved the same way, in the same iteration. Per level
//   ratio frame/bare-physics: X
// and the same for the slowest level. A growth case times frames of plain scenes of
// 50, 500 and 5,000 nodes (each with a per-frame behaviour, under one HUD canvas) and
// prints the cost per node of each against the 500-node one.
//   bench_level [--level N] [google-benchmark options]
#include <benchmark/benchmark.h>
#include <box2d/box2d.h>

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
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/platform/Platform.h"
#include "engine/platform/Prefs.h"
#include "engine/resources/Resources.h"
#include "tests/fixtures/TestComponents.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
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
    double bareFps = 0;
    double coldMs = 0, warmMs = 0;
};

// --- the bare floor ------------------------------------------------------------------

// A copy of every body, fixture and joint of `src` in a new world. `follow` is mapped
// to its copy in `followCopy`.
std::unique_ptr<b2World> CopyWorld(b2World& src, b2Body* follow, b2Body*& followCopy) {
    auto world = std::make_unique<b2World>(src.GetGravity());
    std::map<b2Body*, b2Body*> copies;
    for (b2Body* b = src.GetBodyList(); b; b = b->GetNext()) {
        b2BodyDef def;
        def.type = b->GetType();
        def.position = b->GetPosition();
        def.angle = b->GetAngle();
        def.linearVelocity = b->GetLinearVelocity();
        def.angularVelocity = b->GetAngularVelocity();
        def.linearDamping = b->GetLinearDamping();
        def.angularDamping = b->GetAngularDamping();
        def.allowSleep = b->IsSleepingAllowed();
        def.awake = b->IsAwake();
        def.fixedRotation = b->IsFixedRotation();
        def.bullet = b->IsBullet();
        def.enabled = b->IsEnabled();
        def.gravityScale = b->GetGravityScale();
        b2Body* c = world->CreateBody(&def);
        for (b2Fixture* f = b->GetFixtureList(); f; f = f->GetNext()) {
            b2FixtureDef fd;
            fd.shape = f->GetShape();
            fd.density = f->GetDensity();
            fd.friction = f->GetFriction();
            fd.restitution = f->GetRestitution();
            fd.restitutionThreshold = f->GetRestitutionThreshold();
            fd.isSensor = f->IsSensor();
            fd.filter = f->GetFilterData();
            c->CreateFixture(&fd);
        }
        if (def.type == b2_dynamicBody) {
            b2MassData m;
            b->GetMassData(&m);
            c->SetMassData(&m);
        }
        copies[b] = c;
    }
    followCopy = follow ? copies[follow] : nullptr;
    for (b2Joint* j = src.GetJointList(); j; j = j->GetNext()) {
        b2Body* a = copies[j->GetBodyA()];
        b2Body* b = copies[j->GetBodyB()];
        switch (j->GetType()) {
            case e_revoluteJoint: {
                auto* r = static_cast<b2RevoluteJoint*>(j);
                b2RevoluteJointDef d;
                d.localAnchorA = r->GetLocalAnchorA();
                d.localAnchorB = r->GetLocalAnchorB();
                d.referenceAngle = r->GetReferenceAngle();
                d.enableLimit = r->IsLimitEnabled();
                d.lowerAngle = r->GetLowerLimit();
                d.upperAngle = r->GetUpperLimit();
                d.enableMotor = r->IsMotorEnabled();
                d.motorSpeed = r->GetMotorSpeed();
                d.maxMotorTorque = r->GetMaxMotorTorque();
                d.bodyA = a, d.bodyB = b, d.collideConnected = j->GetCollideConnected();
                world->CreateJoint(&d);
                break;
            }
            case e_distanceJoint: {
                auto* r = static_cast<b2DistanceJoint*>(j);
                b2DistanceJointDef d;
                d.localAnchorA = r->GetLocalAnchorA();
                d.localAnchorB = r->GetLocalAnchorB();
                d.length = r->GetLength();
                d.minLength = r->GetMinLength();
                d.maxLength = r->GetMaxLength();
                d.stiffness = r->GetStiffness();
                d.damping = r->GetDamping();
                d.bodyA = a, d.bodyB = b, d.collideConnected = j->GetCollideConnected();
                world->CreateJoint(&d);
                break;
            }
            case e_weldJoint: {
                auto* r = static_cast<b2WeldJoint*>(j);
                b2WeldJointDef d;
                d.localAnchorA = r->GetLocalAnchorA();
                d.localAnchorB = r->GetLocalAnchorB();
                d.referenceAngle = r->GetReferenceAngle();
                d.stiffness = r->GetStiffness();
                d.damping = r->GetDamping();
                d.bodyA = a, d.bodyB = b, d.collideConnected = j->GetCollideConnected();
                world->CreateJoint(&d);
                break;
            }
            case e_mouseJoint: {
                auto* r = static_cast<b2MouseJoint*>(j);
                b2MouseJointDef d;
                d.target = r->GetTarget();
                d.maxForce = r->GetMaxForce();
                d.stiffness = r->GetStiffness();
                d.damping = r->GetDamping();
                d.bodyA = a, d.bodyB = b, d.collideConnected = j->GetCollideConnected();
                world->CreateJoint(&d);
                break;
            }
            default:
                std::fprintf(stderr, "bench_level: joint type %d not copied to the bare world\n", int(j->GetType()));
        }
    }
    return world;
}

// What the game did each frame, for the bare world to do the same.
struct FrameTrace {
    int steps = 0;
    b2Vec2 hand{0, 0};
};

double StepBare(b2World& world, b2Body* hand, const std::vector<FrameTrace>& trace, float dt) {
    auto t0 = std::chrono::steady_clock::now();
    for (const FrameTrace& f : trace) {
        if (hand) {
            hand->SetTransform(f.hand, hand->GetAngle());
            hand->SetAwake(true);
        }
        for (int s = 0; s < f.steps; ++s)
            world.Step(dt, eng::PhysicsWorld::kVelocityIterations, eng::PhysicsWorld::kPositionIterations);
    }
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
}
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
    double bestFps = 0, bestBareFps = 0;
    std::vector<FrameTrace> trace(kFrames);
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
        auto& physics = game->scene->Module<eng::PhysicsWorld>();
        b2Body* handBody = hand->rigidbody.Get() ? hand->rigidbody->Handle() : nullptr;
        b2Body* bareHand = nullptr;
        std::unique_ptr<b2World> bare = CopyWorld(physics.Handle(), handBody, bareHand);
        state.ResumeTiming();
        auto t0 = std::chrono::steady_clock::now();
        for (int i = 0; i < kFrames; ++i) {
            // A slow circle of 1.5 units around where the hand hung: within reach of
            // the other hand, so the arms strain and ease but never give way.
            float a = static_cast<float>(i) * 0.02f;
            eng::Vec2 at{centre.x + 1.5f * std::sin(a), centre.y - 1.5f + 1.5f * std::cos(a)};
            eng::Input::InjectMove(eng::ScreenMapping::WorldToScreen(at));
            Frame(*game->scene);
            trace[size_t(i)].steps = game->scene->FixedStepsLastFrame();
            if (handBody) trace[size_t(i)].hand = handBody->GetPosition();
        }
        double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
        state.PauseTiming();
        bestFps = std::max(bestFps, kFrames / seconds);
        bestBareFps = std::max(bestBareFps, kFrames / StepBare(*bare, bareHand, trace, eng::Time::fixedDeltaTime()));
        game.reset();
        state.ResumeTiming();
    }
    gFigures[level].fps = bestFps;
    gFigures[level].bareFps = bestBareFps;
    state.counters["frames_per_s"] = bestFps;
    state.counters["bare_frames_per_s"] = bestBareFps;
}

// --- growth ----------------------------------------------------------------------------

std::map<int, double> gGrowthSecondsPerFrame;

// A scene of `nodes` world nodes in groups of ten, each with a behaviour that runs
// every frame, next to a HUD canvas of a few images.
void BM_Growth(benchmark::State& state) {
    const int nodes = static_cast<int>(state.range(0));
    constexpr int kGrowthFrames = 300;
    double best = 1e30;
    for (auto _ : state) {
        state.PauseTiming();
        eng::Time::Reset();
        eng::Input::Reset();
        eng::TweenManager::Clear();
        gNow = 0;
        auto scene = std::make_unique<eng::Scene>();
        scene->MakeCurrent();
        eng::Canvas* hud = eng::Canvas::Create(*scene, "Hud");
        for (int i = 0; i < 8; ++i) {
            eng::Node* n = scene->CreateNode("Icon" + std::to_string(i), hud->node());
            n->AddComponent<eng::RectTransform>()->anchoredPosition = {40.0f * static_cast<float>(i), 0};
            n->AddComponent<eng::Image>();
        }
        eng::Node* root = scene->CreateNode("Level");
        eng::Node* group = nullptr;
        for (int i = 0; i < nodes; ++i) {
            if (i % 10 == 0) group = scene->CreateNode("Group", root);
            eng::Node* n = i % 10 == 0 ? group : scene->CreateNode("Part", group);
            n->SetPosition2D({0.1f * static_cast<float>(i % 100), 0.1f * static_cast<float>(i / 100)});
            n->AddComponent<eng::ScenarioFrameCounter>();
        }
        Frame(*scene);
        state.ResumeTiming();
        auto t0 = std::chrono::steady_clock::now();
        for (int f = 0; f < kGrowthFrames; ++f) Frame(*scene);
        best = std::min(best, std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count() / kGrowthFrames);
        state.PauseTiming();
        scene->Clear();
        scene.reset();
        state.ResumeTiming();
    }
    gGrowthSecondsPerFrame[nodes] = best;
    state.counters["ns_per_node"] = best * 1e9 / nodes;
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
    benchmark::RegisterBenchmark("growth", BM_Growth)->Arg(50)->Arg(500)->Arg(5000)->Iterations(5)->Unit(benchmark::kMillisecond);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    double worst = 1e30;
    int worstLevel = 0;
    for (auto& [n, f] : gFigures) {
        std::printf("level %d: %.0f frames/s (budget %.0f), load %.2f ms cold, %.2f ms warm\n", n, f.fps, kBudgetFps,
                    f.coldMs, f.warmMs);
        if (f.fps > 0 && f.bareFps > 0)
            std::printf("level %d: bare physics %.0f frames/s, ratio frame/bare-physics: %.2f\n", n, f.bareFps,
                        f.bareFps / f.fps);
        if (f.fps > 0 && f.fps < worst) worst = f.fps, worstLevel = n;
    }
    if (worst < 1e30) {
        const Figures& f = gFigures[worstLevel];
        std::printf("slowest level: %.0f frames/s (%s), level %d\n", worst,
                    worst >= kBudgetFps ? "within budget" : "OVER BUDGET", worstLevel);
        if (f.bareFps > 0)
            std::printf("slowest level: ratio frame/bare-physics: %.2f (budget 5, aim 2), %s 100000 frames/s\n",
                        f.bareFps / f.fps, worst >= 100000 ? "at least" : "UNDER");
    }
    if (gGrowthSecondsPerFrame.count(500) && gGrowthSecondsPerFrame[500] > 0) {
        const double per500 = gGrowthSecondsPerFrame[500] / 500;
        for (auto& [n, sec] : gGrowthSecondsPerFrame)
            std::printf("growth: %d nodes, %.1f ns per node a frame, %.2fx the 500-node cost per node\n", n,
                        sec * 1e9 / n, sec / n / per500);
        if (gGrowthSecondsPerFrame.count(5000)) {
            double r = gGrowthSecondsPerFrame[5000] / 5000 / per500;
            std::printf("growth: ratio per-node 5000/500: %.2f (%s 1.5)\n", r, r <= 1.5 ? "within" : "OVER");
        }
    }
    benchmark::Shutdown();
    eng::Prefs::Close();
    std::filesystem::remove_all(data, ec);
    return 0;
}
