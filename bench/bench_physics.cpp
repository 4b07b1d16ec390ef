// The same scene (hinged chains and loose boxes on a floor) stepped through our physics
// layer and through bare Box2D calls. Each measured run is a 200-step episode from the
// same start, so both sides see the same mix of falling, colliding and sleeping. The
// sides take turns over several rounds and each is judged by its best round (CPU time).
// Prints the per-step microseconds of each and `ratio engine/bare: X` for each N.
#include <benchmark/benchmark.h>
#include <box2d/box2d.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <memory>
#include <string>

#include "app/GameRuntime.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/HingeJoint2D.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody2D.h"

namespace {

constexpr int kSteps = 200;
constexpr int kChainLength = 10;
constexpr float kDt = 0.02f;

// Layout shared by both sides: half the bodies in chains, half loose boxes.
struct Layout {
    struct Item {
        float x, y;
        bool chained;
        bool chainStart;
    };
    std::vector<Item> items;
    explicit Layout(int n) {
        int chained = n / 2;
        for (int i = 0; i < chained; ++i) {
            int chain = i / kChainLength, link = i % kChainLength;
            items.push_back({-20.0f + 1.3f * chain, 20.0f - 0.6f * link, true, link == 0});
        }
        for (int i = chained; i < n; ++i) {
            int k = i - chained;
            items.push_back({-15.0f + 0.9f * (k % 30), 2.0f + 0.9f * (k / 30), false, false});
        }
    }
};

std::unique_ptr<eng::Scene> BuildEngine(int n) {
    auto scene = std::make_unique<eng::Scene>();
    scene->MakeCurrent();
    eng::Node* floor = scene->CreateNode("Floor");
    floor->SetPosition2D({0, -0.5f});
    floor->AddComponent<eng::BoxCollider2D>()->SetSize({80, 1});
    eng::Rigidbody2D* prev = nullptr;
    for (const auto& it : Layout(n).items) {
        eng::Node* node = scene->CreateNode("Body");
        node->SetPosition2D({it.x, it.y});
        auto* rb = node->AddComponent<eng::Rigidbody2D>();
        rb->SetUseAutoMass(true);
        node->AddComponent<eng::BoxCollider2D>()->SetSize(it.chained ? eng::Vec2{0.15f, 0.6f} : eng::Vec2{0.5f, 0.5f});
        if (it.chained) {
            auto* h = node->AddComponent<eng::HingeJoint2D>();
            h->connectedBody = it.chainStart ? nullptr : prev;
            h->anchor = {0, 0.3f};
            prev = rb;
        }
    }
    scene->Module<eng::PhysicsWorld>().FixedStep(*scene, kDt);  // makes the joints
    return scene;
}

std::unique_ptr<b2World> BuildBare(int n) {
    auto world = std::make_unique<b2World>(b2Vec2(0, -9.81f));
    b2BodyDef groundDef;
    b2Body* ground = world->CreateBody(&groundDef);
    b2BodyDef floorDef;
    floorDef.position.Set(0, -0.5f);
    b2Body* floor = world->CreateBody(&floorDef);
    b2PolygonShape floorShape;
    floorShape.SetAsBox(40, 0.5f);
    floor->CreateFixture(&floorShape, 0);
    b2Body* prev = nullptr;
    for (const auto& it : Layout(n).items) {
        b2BodyDef def;
        def.type = b2_dynamicBody;
        def.position.Set(it.x, it.y);
        def.angularDamping = 0.05f;
        b2Body* b = world->CreateBody(&def);
        b2PolygonShape shape;
        if (it.chained)
            shape.SetAsBox(0.075f, 0.3f);
        else
            shape.SetAsBox(0.25f, 0.25f);
        b2FixtureDef fd;
        fd.shape = &shape;
        fd.density = 1;
        fd.friction = 0.4f;
        b->CreateFixture(&fd);
        if (it.chained) {
            b2RevoluteJointDef jd;
            jd.Initialize(it.chainStart ? ground : prev, b, b2Vec2(it.x, it.y + 0.3f));
            world->CreateJoint(&jd);
            prev = b;
        }
    }
    world->Step(kDt, 8, 3);
    return world;
}

void BM_Engine(benchmark::State& state) {
    int n = static_cast<int>(state.range(0));
    for (auto _ : state) {
        state.PauseTiming();
        auto scene = BuildEngine(n);
        auto& world = scene->Module<eng::PhysicsWorld>();
        state.ResumeTiming();
        for (int i = 0; i < kSteps; ++i) world.FixedStep(*scene, kDt);
        state.PauseTiming();
        scene.reset();
        state.ResumeTiming();
    }
}

void BM_Bare(benchmark::State& state) {
    int n = static_cast<int>(state.range(0));
    for (auto _ : state) {
        state.PauseTiming();
        auto world = BuildBare(n);
        state.ResumeTiming();
        for (int i = 0; i < kSteps; ++i) world->Step(kDt, 8, 3);
        state.PauseTiming();
        world.reset();
        state.ResumeTiming();
    }
}

constexpr int kSizes[] = {20, 100, 500};
constexpr int kRounds = 5;

// Keeps the console output and remembers each run's CPU time per episode, by side and N.
class Collector : public benchmark::ConsoleReporter {
public:
    std::map<std::string, double> bestNsPerEpisode;
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& r : runs) {
            if (r.run_type != Run::RT_Iteration) continue;
            // "engine/100/round:2" -> "engine/100": the best round counts.
            std::string name = r.benchmark_name();
            name = name.substr(0, name.find("/round:"));
            double ns = r.GetAdjustedCPUTime() * 1e6;  // ms -> ns
            auto [it, inserted] = bestNsPerEpisode.try_emplace(name, ns);
            if (!inserted) it->second = std::min(it->second, ns);
        }
        ConsoleReporter::ReportRuns(runs);
    }
};

}  // namespace

int main(int argc, char** argv) {
    app::GameRuntime::Register();
    eng::Time::Reset();
    // The two sides take turns, round after round, and each keeps its best round: the
    // machine's load drifts over seconds, and a drift must not land on one side only.
    for (int round = 1; round <= kRounds; ++round)
        for (int n : kSizes) {
            const std::string suffix = "/" + std::to_string(n) + "/round:" + std::to_string(round);
            benchmark::RegisterBenchmark(("engine" + suffix).c_str(), BM_Engine)
                ->Arg(n)->Unit(benchmark::kMillisecond)->MinTime(0.1);
            benchmark::RegisterBenchmark(("bare" + suffix).c_str(), BM_Bare)
                ->Arg(n)->Unit(benchmark::kMillisecond)->MinTime(0.1);
        }
    benchmark::Initialize(&argc, argv);
    Collector collector;
    benchmark::RunSpecifiedBenchmarks(&collector);
    for (int n : kSizes) {
        auto e = collector.bestNsPerEpisode.find("engine/" + std::to_string(n));
        auto b = collector.bestNsPerEpisode.find("bare/" + std::to_string(n));
        if (e == collector.bestNsPerEpisode.end() || b == collector.bestNsPerEpisode.end()) continue;
        double eu = e->second / kSteps / 1000, bu = b->second / kSteps / 1000;
        std::printf("N=%d engine %.1f us/step, bare %.1f us/step\n", n, eu, bu);
        std::printf("ratio engine/bare: %.2f (N=%d)\n", eu / bu, n);
    }
    benchmark::Shutdown();
    return 0;
}
