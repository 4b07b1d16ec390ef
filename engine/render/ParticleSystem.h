#pragma once
// A small emitter: a rate over time and timed bursts, random start lifetime, speed,
// size and spin within ranges, size and colour over each particle's life, gravity,
// and an emission shape (a point sprays all round, a circle sprays outward from
// inside its radius, a cone sprays along the node's up within +-angle). Looping
// systems run until stopped; one-shots stop emitting after `duration`.
// Particles advance in the scene's animation phase, on game time unless
// useUnscaledTime, drawing every random number from eng::Random.
#include <vector>

#include "engine/core/EnumNames.h"
#include "engine/render/Renderer.h"

namespace eng {

enum class ParticleShape { Point = 0, Circle = 1, Cone = 2 };
enum class ParticleSpace { Local = 0, World = 1 };

struct Particle {
    Vec2 position;  // in the simulation space
    Vec2 velocity;
    float age = 0;
    float lifetime = 1;
    float size = 1;
    float rotation = 0;  // degrees
    float spin = 0;      // degrees per second
};

class ParticleSystem : public Renderer {
    GLOAM_COMPONENT_DERIVED(ParticleSystem, Renderer)
public:
    float duration = 5.0f;
    bool looping = true;
    bool playOnAwake = true;
    bool useUnscaledTime = false;
    Vec2 startLifetime{1, 1};  // [min, max] seconds
    Vec2 startSpeed{5, 5};
    Vec2 startSize{0.2f, 0.2f};
    Vec2 startRotation{0, 0};   // degrees
    Vec2 angularVelocity{0, 0};  // degrees per second
    Color startColor = Color::White();
    float gravityModifier = 0;
    float rateOverTime = 10;
    std::vector<Vec2> bursts;  // [time, count] within each cycle
    int maxParticles = 1000;
    ParticleShape shape = ParticleShape::Cone;
    float radius = 0;
    float angle = 25;  // cone half angle, degrees
    ParticleSpace simulationSpace = ParticleSpace::Local;
    std::vector<float> sizeOverLifetime;   // multipliers spread evenly over life
    std::vector<Color> colorOverLifetime;  // keys spread evenly over life, times startColor
    SpritePath sprite;                     // empty: a plain square

    static void Reflect(TypeBuilder<ParticleSystem>& t);

    void Play();
    void Pause();
    // Stops emitting; live particles finish their lives unless `clear`.
    void Stop(bool clear = false);
    void Clear();
    void Emit(int count);
    // Advances by `dt` seconds now (the scene module calls this every frame).
    void Simulate(float dt);

    bool isPlaying() const { return state_->playing && !state_->paused; }
    bool isPaused() const { return state_->paused; }
    bool isEmitting() const { return state_->playing && state_->emitting; }
    // Playing, or still showing particles.
    bool IsAlive() const { return isEmitting() || !state_->particles.empty(); }
    int particleCount() const { return static_cast<int>(state_->particles.size()); }
    const std::vector<Particle>& Particles() const { return state_->particles; }
    float time() const { return state_->time; }

    Color ColorAt(float lifeFraction) const;
    float SizeAt(float lifeFraction) const;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Draw(RenderContext& ctx) override;

    static constexpr int kHardMaxParticles = 100000;
    static constexpr float kGravity = -9.81f;

private:
    struct State {
        std::vector<Particle> particles;
        float time = 0;        // within the current cycle
        float emitCarry = 0;   // fractional particles owed by the rate
        size_t nextBurst = 0;  // in the current cycle
        bool playing = false;
        bool paused = false;
        bool emitting = false;
    };
    void SpawnOne();
    void RunBursts(float from, float to);
    RuntimeOnly<State> state_;
};

}  // namespace eng

GLOAM_ENUM_NAMES(eng::ParticleShape, {"Point", 0}, {"Circle", 1}, {"Cone", 2})
GLOAM_ENUM_NAMES(eng::ParticleSpace, {"Local", 0}, {"World", 1})
