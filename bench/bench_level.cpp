// A shipped level, entered the way the play button does it (the HUD up over it), then
// simulated headless (physics, components, tweens, animation, UI layout; no rendering)
// for 600 frames while a finger drags one hand round a slow circle. Per level it reports
//   level N: F frames/s (budget 5000), load C ms cold, W ms warm
// where cold reads the files again and warm instantiates from the cached templates.
//
// The drag: the first of a few scripts (either hand, circles of three sizes, below or
// above the hand, setting off either way) that keeps the level in play for all 600
// frames, found by untimed runs (the headless game is deterministic); when every
// script ends the level, the one that lasts longest, and after each replay the finger
// lifts and presses the same hand again. The report names the script.
//
// The floor: a bare Box2D world holding copies of the game's bodies, fixtures and
// joints, stepped right after each game frame as often as the game stepped, with the
// dragged hand's body moved the same way. It is copied again from the game's world
// whenever the two may differ: the game made or removed a body or joint, the worlds
// disagree on how many bodies are awake, or a second went by; a frame that replaced
// the level (a replay) is a load, left out of both sides and counted; so are the frames
// after the level was won or lost (not play: its end popup up, the bodies settling). Per level
//   ratio frame/bare-physics: X
// and the same for the slowest level. A growth case times frames of plain scenes of
// 50, 500 and 5,000 nodes (each with a per-frame behaviour, under one HUD canvas) and
// prints the cost per node of each against the 500-node one.
//   bench_level [--level N] [google-benchmark options]
// The timed frames run under TimedFrame, for a profile of just them.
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
#include <optional>
#include <string>
#include <vector>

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
#include "game/PuzzleScene.h"
#include "game/screens/UIController.h"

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

// The frames that are timed, under a name of their own in a profile
// (perf report --parent TimedFrame).
[[gnu::noinline]] void TimedFrame(eng::Scene& scene) {
    Frame(scene);
    asm volatile("" ::: "memory");  // no tail call: the name stays on the stack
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
    // Enters the level the way the play button does, so the HUD is up over it.
    bool Play(int level) {
        GameController::currentLevelID = level;
        if (auto* ui = UIController::Instance) ui->ShowGamePlay();
        else gc->LoadLevel();
        return gc->currentLevel() != nullptr;
    }
};

struct Figures {
    double fps = 0;
    double bareFps = 0;
    double coldMs = 0, warmMs = 0;
    int replays = 0;  // frames left out: the level was lost and replayed in them
    int outOfPlay = 0;  // frames left out: the level was won or lost and not yet replayed
    int floors = 0;   // how often the floor was taken from the game's world
    std::string drag;  // the finger's script that was timed
    bool inPlay = false;  // it kept the level in play for the whole run
    int framesInPlay = 0;  // else how long it did, from the press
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

// A fresh copy has no contacts yet while the game's world has its own from the last
// step: a step of no time finds them (and moves nothing), outside the timing.
std::unique_ptr<b2World> FloorOf(b2World& src, b2Body* follow, b2Body*& followCopy) {
    std::unique_ptr<b2World> world = CopyWorld(src, follow, followCopy);
    world->Step(0.0f, eng::PhysicsWorld::kVelocityIterations, eng::PhysicsWorld::kPositionIterations);
    return world;
}

double StepBare(b2World& world, b2Body* hand, const FrameTrace* begin, const FrameTrace* end, float dt) {
    auto t0 = std::chrono::steady_clock::now();
    for (const FrameTrace* f = begin; f != end; ++f) {
        if (hand) {
            hand->SetTransform(f->hand, hand->GetAngle());
            hand->SetAwake(true);
        }
        for (int s = 0; s < f->steps; ++s)
            world.Step(dt, eng::PhysicsWorld::kVelocityIterations, eng::PhysicsWorld::kPositionIterations);
    }
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
}

// Which bodies and joints a world holds: any body or joint made or removed changes it
// (a new one heads its list).
struct WorldShape {
    const void* bodies = nullptr;
    const void* joints = nullptr;
    int bodyCount = 0, jointCount = 0;
    bool operator==(const WorldShape&) const = default;
};
WorldShape ShapeOf(b2World& w) {
    return {w.GetBodyList(), w.GetJointList(), w.GetBodyCount(), w.GetJointCount()};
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

// The finger's script: press on one hand where it hangs after the level settled, then
// drag it round a slow circle of `radius` units starting there, the circle below that
// spot or above it, setting off to the right or to the left. Within reach of the other
// hand, so the arms strain and ease.
struct Drag {
    bool right = false;
    float radius = 1.5f;
    bool above = false;
    bool leftwards = false;
    std::string Name() const {
        char text[96];
        std::snprintf(text, sizeof text, "%s hand, circle of %.2f %s, setting off %s", right ? "right" : "left",
                      double(radius), above ? "above" : "below", leftwards ? "left" : "right");
        return text;
    }
    eng::Vec2 At(eng::Vec2 centre, int frame) const {
        const float a = static_cast<float>(frame) * 0.02f;
        const float up = above ? -1.0f : 1.0f;
        const float side = leftwards ? -1.0f : 1.0f;
        return {centre.x + side * radius * std::sin(a), centre.y - up * radius * (1.0f - std::cos(a))};
    }
};
// Tried in this order; the first that keeps the level in play for the whole run is timed.
const Drag kDrags[] = {
    {false, 1.5f, false, false}, {true, 1.5f, false, false}, {false, 0.75f, false, false}, {true, 0.75f, false, false},
    {false, 1.5f, true, false},  {true, 1.5f, true, false},  {false, 1.5f, false, true},   {true, 1.5f, false, true},
    {false, 1.5f, true, true},   {true, 1.5f, true, true},   {false, 0.75f, true, true},   {true, 0.75f, true, true},
    {false, 0.3f, false, false}, {true, 0.3f, true, true}};

HandController* DraggedHand(Game& game, const Drag& drag) {
    Level* level = game.gc->currentLevel();
    PlayerController* p = level ? level->player.Get() : nullptr;
    if (!p) return nullptr;
    return drag.right ? p->rightHand.Get() : p->leftHand.Get();
}
b2Body* HandBody(Game& game, const Drag& drag) {
    HandController* hand = DraggedHand(game, drag);
    return hand && hand->rigidbody.Get() ? hand->rigidbody->Handle() : nullptr;
}

// Puts the finger down on the dragged hand where it hangs now; the spot, or nothing
// when the level has no such hand.
std::optional<eng::Vec2> Press(Game& game, const Drag& drag) {
    HandController* hand = DraggedHand(game, drag);
    if (!hand) return std::nullopt;
    const eng::Vec2 at = hand->Position2D();
    eng::Input::InjectDown(eng::ScreenMapping::WorldToScreen(at));
    return at;
}

// A loaded, settled level with the finger down on the dragged hand.
std::optional<eng::Vec2> StartDrag(Game& game, int level, const Drag& drag) {
    if (!game.Play(level)) return std::nullopt;
    for (int i = 0; i < kSettleFrames; ++i) Frame(*game.scene);
    return Press(game, drag);
}

// The headless game is deterministic, so an untimed run tells for how many frames the
// timed one will keep the level in play (not lost, not won).
int FramesInPlay(int level, const Drag& drag) {
    Game game;
    std::optional<eng::Vec2> centre = StartDrag(game, level, drag);
    if (!centre) return 0;
    for (int i = 0; i < kFrames; ++i) {
        eng::Input::InjectMove(eng::ScreenMapping::WorldToScreen(drag.At(*centre, i)));
        Frame(*game.scene);
        if (!game.gc->IsLive()) return i;
    }
    return kFrames;
}

int AwakeBodies(b2World& w) {
    int n = 0;
    for (b2Body* b = w.GetBodyList(); b; b = b->GetNext()) n += b->IsAwake() && b->IsEnabled();
    return n;
}

// Each frame of the game is followed by the floor's steps for it, so both sides run
// with the same caches. The floor is taken again from the game's world before a frame
// whenever it may no longer hold what the game holds: the game made or removed a body
// or joint (a trap firing, a hand latching), the two worlds disagree on how many bodies
// are awake, or a second of play has gone by. A frame in which the level itself was
// replaced (a loss replays it) is a level load, timed by load_warm: it is left out of
// both sides and counted.
void BM_Simulate(benchmark::State& state, int level) {
    constexpr int kStretch = 60;
    double bestFps = 0, bestBareFps = 0;
    int replays = 0, floors = 0, outOfPlay = 0;
    // The first drag that keeps the level in play all along, else the one that lasts
    // longest; when the level is lost and replayed, the finger lifts and presses the
    // same hand again, as a player trying again would.
    Drag drag = kDrags[0];
    int longest = -1;
    for (const Drag& d : kDrags) {
        const int frames = FramesInPlay(level, d);
        if (frames > longest) drag = d, longest = frames;
        if (frames == kFrames) break;
    }
    for (auto _ : state) {
        state.PauseTiming();
        auto game = std::make_unique<Game>();
        std::optional<eng::Vec2> start = StartDrag(*game, level, drag);
        if (!start) {
            state.SkipWithError("the level did not load, or has no hand to drag");
            return;
        }
        eng::Vec2 centre = *start;
        int circleFrom = 0;   // the frame the circle set off
        bool repress = false;
        b2World& world = game->scene->Module<eng::PhysicsWorld>().Handle();
        const float dt = eng::Time::fixedDeltaTime();
        double gameSeconds = 0, bareSeconds = 0;
        int timedFrames = 0, sinceFloor = 0;
        replays = floors = outOfPlay = 0;
        std::unique_ptr<b2World> bare;
        b2Body* handBody = nullptr;
        b2Body* bareHand = nullptr;
        WorldShape shape;
        for (int i = 0; i < kFrames; ++i) {
            if (!bare) {
                handBody = HandBody(*game, drag);
                bare = FloorOf(world, handBody, bareHand);
                shape = ShapeOf(world);
                sinceFloor = 0;
                ++floors;
            }
            if (repress) {
                eng::Vec2 up = drag.At(centre, i - circleFrom);
                eng::Input::InjectUp(eng::ScreenMapping::WorldToScreen(up));
                if (std::optional<eng::Vec2> at = Press(*game, drag)) centre = *at;
                circleFrom = i;
                repress = false;
            }
            const Level* playing = game->gc->currentLevel();
            const bool live = game->gc->IsLive();
            eng::Input::InjectMove(eng::ScreenMapping::WorldToScreen(drag.At(centre, i - circleFrom)));
            auto t0 = std::chrono::steady_clock::now();
            TimedFrame(*game->scene);
            auto t1 = std::chrono::steady_clock::now();
            if (game->gc->currentLevel() != playing) {
                ++replays;
                repress = true;
                bare.reset();
                continue;
            }
            // Frames after the level was won or lost (its end popup up, the bodies
            // settling) are not play: counted apart, timed on neither side.
            if (!live || !game->gc->IsLive()) {
                ++outOfPlay;
                bare.reset();
                continue;
            }
            const bool reshaped = !(ShapeOf(world) == shape);
            FrameTrace f;
            f.steps = game->scene->FixedStepsLastFrame();
            if (handBody && (!reshaped || HandBody(*game, drag) == handBody)) f.hand = handBody->GetPosition();
            else f.hand = bareHand ? bareHand->GetPosition() : b2Vec2{0, 0};
            auto t2 = std::chrono::steady_clock::now();
            StepBare(*bare, bareHand, &f, &f + 1, dt);
            auto t3 = std::chrono::steady_clock::now();
            gameSeconds += std::chrono::duration<double>(t1 - t0).count();
            bareSeconds += std::chrono::duration<double>(t3 - t2).count();
            ++timedFrames;
            if (reshaped || ++sinceFloor >= kStretch || AwakeBodies(*bare) != AwakeBodies(world)) bare.reset();
        }
        if (timedFrames > 0 && gameSeconds > 0 && bareSeconds > 0) {
            bestFps = std::max(bestFps, timedFrames / gameSeconds);
            bestBareFps = std::max(bestBareFps, timedFrames / bareSeconds);
        }
        bare.reset();
        game.reset();
        state.ResumeTiming();
    }
    Figures& fig = gFigures[level];
    fig.fps = bestFps;
    fig.bareFps = bestBareFps;
    fig.replays = replays;
    fig.outOfPlay = outOfPlay;
    fig.floors = floors;
    fig.drag = drag.Name();
    fig.inPlay = longest == kFrames;
    fig.framesInPlay = longest;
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
    eng::Platform::SetHeadless(true);  // the headless game: no display, reachability from the setting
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
            std::printf("level %d: bare physics %.0f frames/s, ratio frame/bare-physics: %.2f (%s 3; floor taken %d"
                        " times, %d replay frames and %d frames out of play left out)\n",
                        n, f.bareFps, f.bareFps / f.fps, f.bareFps / f.fps <= 3 ? "within" : "OVER", f.floors,
                        f.replays, f.outOfPlay);
        if (!f.drag.empty())
            std::printf("level %d: timed drag: %s, %s %d frames\n", n, f.drag.c_str(),
                        f.inPlay ? "the level stays in play for all" : "every drag ends the level (it replays) within",
                        f.inPlay ? kFrames : f.framesInPlay);
        if (f.fps > 0 && f.fps < worst) worst = f.fps, worstLevel = n;
    }
    double highest = 0;
    int highestLevel = 0;
    for (auto& [n, f] : gFigures)
        if (f.fps > 0 && f.bareFps > 0 && f.bareFps / f.fps > highest) highest = f.bareFps / f.fps, highestLevel = n;
    if (highestLevel > 0)
        std::printf("highest ratio frame/bare-physics: %.2f (%s 3), level %d\n", highest,
                    highest <= 3 ? "within" : "OVER", highestLevel);
    std::vector<double> ratios;
    for (auto& [n, f] : gFigures)
        if (f.fps > 0 && f.bareFps > 0) ratios.push_back(f.bareFps / f.fps);
    if (!ratios.empty()) {
        std::sort(ratios.begin(), ratios.end());
        const size_t m = ratios.size() / 2;
        const double median = ratios.size() % 2 ? ratios[m] : (ratios[m - 1] + ratios[m]) / 2;
        std::printf("median ratio frame/bare-physics: %.2f (%s 2.5) over %zu levels\n", median,
                    median <= 2.5 ? "within" : "OVER", ratios.size());
    }
    if (worst < 1e30) {
        const Figures& f = gFigures[worstLevel];
        std::printf("slowest level: %.0f frames/s (%s), level %d\n", worst,
                    worst >= kBudgetFps ? "within budget" : "OVER BUDGET", worstLevel);
        if (f.bareFps > 0)
            std::printf("slowest level: ratio frame/bare-physics: %.2f (budget 3), %s 100000 frames/s\n",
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
