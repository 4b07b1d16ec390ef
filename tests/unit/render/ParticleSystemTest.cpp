/*
 * Steps particle systems by hand and through scene frames, then checks counts, ages, positions and
 * colours. Most tests take a silent, inactive system from AddSystem, activate its node, set
 * fields, start it with Play or Emit and advance it with Run, which needs no clock. The last test
 * drives the global eng::Time and scene.Frame instead, so it resets that clock at both ends.
 */
#include "tests/unit/render/RenderFixture.h"

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/render/ParticleModule.h"
#include "engine/render/ParticleSystem.h"

using namespace rendertest;
using eng::Vec2;

class ParticleSystemTest : public RenderFixture {
protected:
    eng::ParticleSystem* AddSystem(bool playOnAwake = false) {
        eng::Node* n = scene.CreateNode("Fx");
        // Fields are set before Awake would start it, so build it inactive.
        n->SetActive(false);
        auto* p = n->AddComponent<eng::ParticleSystem>();
        p->playOnAwake = playOnAwake;
        // With no rate, particles come only from Emit or from what a test sets itself, which keeps
        // the counts exact.
        p->rateOverTime = 0;
        p->startLifetime = {1, 1};
        p->startSpeed = {0, 0};
        p->shape = eng::ParticleShape::Point;
        return p;
    }
    static void Run(eng::ParticleSystem* p, float seconds, float step = 1.0f / 60.0f) {
        // The small margin absorbs rounding in the summed steps: 0.25 s must give 15 steps of
        // 1/60, and a sum landing just under 0.25 would otherwise add a 16th.
        for (float t = 0; t < seconds - 1e-6f; t += step) p->Simulate(step);
    }
};

TEST_F(ParticleSystemTest, RateAndBurstsEmitTheExpectedCounts) {
    auto* p = AddSystem();
    p->node()->SetActive(true);
    p->rateOverTime = 30;
    // Ten seconds outlasts the 1.25 s simulated here, so no particle dies and the live count
    // equals the number emitted.
    p->startLifetime = {10, 10};
    p->bursts = {{0, 5}, {0.5f, 7}};
    p->duration = 1;
    p->looping = true;
    p->Play();
    Run(p, 0.25f);
    EXPECT_EQ(p->particleCount(), 5 + 7) << "the burst at 0 and ~7.5 from the rate";
    Run(p, 0.5f);
    // After 0.75 s the rate has produced 22.5, of which 22 are whole particles, and the 0.5 s
    // burst has added its 7.
    EXPECT_EQ(p->particleCount(), 5 + 7 + 22);
    Run(p, 0.5f);  // into the second cycle: its time-0 burst fires again
    // At 1.25 s the rate total is 37.5, counted as 30 for the first cycle and 7 for the second;
    // the 0.5 s burst is not due again yet.
    EXPECT_EQ(p->particleCount(), 5 + 7 + 30 + 5 + 7);
}

TEST_F(ParticleSystemTest, OneShotStopsAfterItsDurationAndDiesWithItsParticles) {
    auto* p = AddSystem();
    p->node()->SetActive(true);
    p->looping = false;
    p->duration = 0.5f;
    p->rateOverTime = 20;
    p->startLifetime = {0.3f, 0.3f};
    p->Play();
    Run(p, 0.5f);
    EXPECT_FALSE(p->isEmitting());
    EXPECT_TRUE(p->IsAlive()) << "the last particles are still flying";
    // 0.35 s is longer than the 0.3 s lifetime, so even a particle born in the last emitting step
    // is gone.
    Run(p, 0.35f);
    EXPECT_EQ(p->particleCount(), 0);
    EXPECT_FALSE(p->IsAlive());
    p->Play();  // a finished one-shot plays again
    Run(p, 0.1f);
    EXPECT_GT(p->particleCount(), 0);
}

TEST_F(ParticleSystemTest, StopPauseClearAndTheCap) {
    auto* p = AddSystem();
    p->node()->SetActive(true);
    p->maxParticles = 10;
    p->startLifetime = {5, 5};
    // Emit works without Play, and the request for 25 is cut to the cap of 10.
    p->Emit(25);
    EXPECT_EQ(p->particleCount(), 10);
    p->Play();
    p->Pause();
    float age = p->Particles()[0].age;
    Run(p, 0.5f);
    EXPECT_FLOAT_EQ(p->Particles()[0].age, age) << "paused particles do not age";
    p->Play();
    Run(p, 0.1f);
    EXPECT_GT(p->Particles()[0].age, age);
    p->Stop();
    EXPECT_EQ(p->particleCount(), 10) << "stop lets live particles finish";
    p->Stop(true);
    EXPECT_EQ(p->particleCount(), 0);
    // A negative cap must act like zero and not turn into a huge unsigned limit.
    p->maxParticles = -3;
    p->Emit(5);
    EXPECT_EQ(p->particleCount(), 0);
}

TEST_F(ParticleSystemTest, GravitySpaceAndLifeCurves) {
    auto* local = AddSystem();
    auto* world = AddSystem();
    for (auto* p : {local, world}) {
        p->node()->SetActive(true);
        p->gravityModifier = 1;
        p->startLifetime = {2, 2};
        p->Emit(1);
    }
    world->simulationSpace = eng::ParticleSpace::World;
    // The loop above emitted this system's particle before its space was switched, so it is
    // replaced by one born in world space.
    world->Clear();
    world->Emit(1);
    Run(local, 0.5f);
    Run(world, 0.5f);
    // Free fall for 0.5 s is 0.5 * 9.81 * 0.25, about 1.23 units; the tolerance leaves room for
    // the error of stepping at 1/60.
    EXPECT_NEAR(world->Particles()[0].position.y, -0.5f * 9.81f * 0.25f, 0.1f);
    // Moving the emitter drags local particles along, not world ones.
    local->node()->SetPosition({3, 0, 0});
    world->node()->SetPosition({3, 0, 0});
    Run(local, 1.0f / 60);
    Run(world, 1.0f / 60);
    EXPECT_NEAR(world->Particles()[0].position.x, 0, 1e-4);
    EXPECT_NEAR(local->node()->TransformPoint(local->Particles()[0].position).x, 3, 1e-4);

    local->colorOverLifetime = {eng::Color::White(), eng::Color(1, 0, 0, 0.5f), eng::Color(0, 0, 0, 0)};
    local->sizeOverLifetime = {1, 3};
    EXPECT_EQ(local->ColorAt(0), eng::Color::White());
    EXPECT_EQ(local->ColorAt(0.5f), eng::Color(1, 0, 0, 0.5f));
    // Three colours sit at 0, 0.5 and 1, so 0.75 is halfway between alpha 0.5 and 0. The lookup at
    // 2.0 below is held at the last colour.
    EXPECT_NEAR(local->ColorAt(0.75f).a, 0.25f, 1e-5);
    EXPECT_EQ(local->ColorAt(2.0f), eng::Color(0, 0, 0, 0));
    EXPECT_NEAR(local->SizeAt(0.5f), 2, 1e-5);
}

TEST_F(ParticleSystemTest, ConeSpraysWithinItsAngleAndRunsRepeatWithTheSeed) {
    // Reseeds and empties the scene before emitting, so both calls start from the same state. What
    // it collects is the velocities, which carry both the spray angle and the speed.
    auto positions = [this] {
        eng::Random::Seed(77);
        scene.Clear();
        auto* p = AddSystem();
        p->node()->SetActive(true);
        p->shape = eng::ParticleShape::Cone;
        p->angle = 20;
        p->startSpeed = {1, 3};
        p->Emit(200);
        std::vector<Vec2> out;
        for (auto& q : p->Particles()) out.push_back(q.velocity);
        return out;
    };
    std::vector<Vec2> a = positions(), b = positions();
    ASSERT_EQ(a.size(), 200u);
    EXPECT_EQ(a, b);
    for (Vec2 v : a) {
        // Measured from straight up, with the sign of x dropped, so one limit serves both sides of
        // the cone.
        float deg = std::atan2(std::fabs(v.x), v.y) * eng::kRad2Deg;
        EXPECT_LE(deg, 20.01f);
        EXPECT_GE(v.Length(), 0.999f);
        EXPECT_LE(v.Length(), 3.001f);
    }
}

TEST_F(ParticleSystemTest, AdvancesWithTheSceneOnGameTimeAndDraws) {
    eng::Time::Reset();
    AddCamera({}, 5, eng::Color::Black());
    eng::Node* n = scene.CreateNode("Fx");
    auto* p = n->AddComponent<eng::ParticleSystem>();  // plays on awake by default
    EXPECT_TRUE(p->isPlaying());
    p->rateOverTime = 60;
    p->startSpeed = {0, 0};
    p->startSize = {1, 1};
    p->startColor = eng::Color(0, 1, 0, 1);
    for (int i = 0; i < 10; ++i) {
        eng::Time::BeginFrame(1.0 / 60, eng::Time::realtimeAsDouble() + 1.0 / 60);
        scene.Frame();
    }
    // Ten frames of 1/60 s at 60 per second make 10; one either way is allowed for rounding.
    EXPECT_NEAR(p->particleCount(), 10, 1);
    eng::Rgba8 px = At(Draw(), {0, 0});
    EXPECT_TRUE(Near(px, {0, 255, 0, 255})) << Describe(px);
    // Time scale 0 (a modal popup) freezes game-time effects.
    eng::Time::SetTimeScale(0);
    int before = p->particleCount();
    for (int i = 0; i < 5; ++i) {
        eng::Time::BeginFrame(1.0 / 60, eng::Time::realtimeAsDouble() + 1.0 / 60);
        scene.Frame();
    }
    EXPECT_EQ(p->particleCount(), before);
    // Time runs again before the node is switched off, so the removal checked below is not mixed
    // up with the freeze.
    eng::Time::SetTimeScale(1);
    n->SetActive(false);
    EXPECT_EQ(scene.Module<eng::ParticleModule>().Count(), 1u) << "removed at the next step";
    eng::Time::BeginFrame(1.0 / 60, eng::Time::realtimeAsDouble() + 1.0 / 60);
    scene.Frame();
    EXPECT_EQ(scene.Module<eng::ParticleModule>().Count(), 0u);
    eng::Time::Reset();
}
