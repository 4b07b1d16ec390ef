/*
 * Spawns, moves and draws short-lived sprite quads. While enabled, the component is registered
 * with the scene's ParticleModule, which calls Simulate; that ages the live particles, then spawns
 * new ones from the rate and the bursts, and Draw builds one mesh from those alive. In the shared
 * state, emitting controls timed spawning, while playing lasts until the final particle has died.
 * Positions are stored in world or node space as simulationSpace says at spawn, and Simulate and
 * Draw read the same field, so switching it reinterprets particles already alive.
 */
#include "engine/render/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Node.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/core/TypeBuilder.h"
#include "engine/render/ParticleModule.h"
#include "engine/render/RenderContext.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/render/TextureCache.h"

namespace eng {

GLOAM_DEFINE_COMPONENT(ParticleSystem)

void ParticleSystem::Reflect(TypeBuilder<ParticleSystem>& t) {
    t.Field("duration", &ParticleSystem::duration)
        .Field("looping", &ParticleSystem::looping)
        .Field("playOnAwake", &ParticleSystem::playOnAwake)
        .Field("useUnscaledTime", &ParticleSystem::useUnscaledTime)
        .Field("startLifetime", &ParticleSystem::startLifetime)
        .Field("startSpeed", &ParticleSystem::startSpeed)
        .Field("startSize", &ParticleSystem::startSize)
        .Field("startRotation", &ParticleSystem::startRotation)
        .Field("angularVelocity", &ParticleSystem::angularVelocity)
        .Field("startColor", &ParticleSystem::startColor)
        .Field("gravityModifier", &ParticleSystem::gravityModifier)
        .Field("rateOverTime", &ParticleSystem::rateOverTime)
        .Field("bursts", &ParticleSystem::bursts)
        .Field("maxParticles", &ParticleSystem::maxParticles)
        .Field("shape", &ParticleSystem::shape)
        .Field("radius", &ParticleSystem::radius)
        .Field("angle", &ParticleSystem::angle)
        .Field("simulationSpace", &ParticleSystem::simulationSpace)
        .Field("sizeOverLifetime", &ParticleSystem::sizeOverLifetime)
        .Field("colorOverLifetime", &ParticleSystem::colorOverLifetime)
        .Field("sprite", &ParticleSystem::sprite);
}

namespace {

// The two ends may come in either order. Equal ends skip the random call, so a fixed value does
// not advance the random sequence.
float RangeOf(Vec2 r) {
    float lo = std::min(r.x, r.y), hi = std::max(r.x, r.y);
    return lo == hi ? lo : Random::Range(lo, hi);
}

// Keys are spread evenly over 0..1. With three keys, t = 0.75 gives pos 1.5, halfway between keys
// 1 and 2.
template <class T, class Lerp>
T Evaluate(const std::vector<T>& keys, float t, T fallback, Lerp lerp) {
    if (keys.empty()) return fallback;
    if (keys.size() == 1) return keys[0];
    float pos = Mathf::Clamp01(t) * static_cast<float>(keys.size() - 1);
    // At t = 1 pos is the last index, which has no key after it; the cap picks the last pair with
    // a fraction of 1.
    size_t i = std::min(static_cast<size_t>(pos), keys.size() - 2);
    return lerp(keys[i], keys[i + 1], pos - static_cast<float>(i));
}

}  // namespace

// An empty list gives white, which leaves startColor unchanged when Draw multiplies the two.
Color ParticleSystem::ColorAt(float t) const {
    return Evaluate(colorOverLifetime, t, Color::White(), [](Color a, Color b, float f) { return Color::Lerp(a, b, f); });
}

float ParticleSystem::SizeAt(float t) const {
    return Evaluate(sizeOverLifetime, t, 1.0f, [](float a, float b, float f) { return a + (b - a) * f; });
}

void ParticleSystem::Awake() {
    if (playOnAwake) Play();
}

void ParticleSystem::OnEnable() {
    if (Scene* s = scene()) s->Module<ParticleModule>().Add(this);
}

void ParticleSystem::OnDisable() {
    if (Scene* s = scene())
        if (ParticleModule* m = s->FindModule<ParticleModule>()) m->Remove(this);
}

void ParticleSystem::Play() {
    State& s = *state_;
    s.paused = false;
    // While already emitting, Play only lifts a pause and the cycle goes on from where it was.
    // After Stop or a finished cycle it starts again from zero.
    if (!s.emitting) {
        s.emitting = true;
        s.playing = true;
        s.time = 0;
        s.emitCarry = 0;
        // A burst at time 0 fires on the first step, together with the rate.
    }
}

void ParticleSystem::Pause() { state_->paused = true; }

void ParticleSystem::Stop(bool clear) {
    // Without clear the live particles run out their lifetimes, and Simulate resets playing once
    // none are left.
    state_->emitting = false;
    state_->paused = false;
    if (clear) Clear();
}

void ParticleSystem::Clear() { state_->particles.clear(); }

// Works without Play, since spawning does not look at emitting. Setting playing lets Simulate end
// it when these particles are gone.
void ParticleSystem::Emit(int count) {
    for (int i = 0; i < count; ++i) SpawnOne();
    if (count > 0) state_->playing = true;
}

void ParticleSystem::SpawnOne() {
    State& s = *state_;
    int cap = std::clamp(maxParticles, 0, kHardMaxParticles);
    // At the cap, or without a node, the request is dropped rather than queued.
    if (static_cast<int>(s.particles.size()) >= cap || !node()) return;
    Particle p;
    // The minimum keeps Draw's division of age by lifetime away from zero.
    p.lifetime = std::max(1e-3f, RangeOf(startLifetime));
    float speed = RangeOf(startSpeed);
    p.size = RangeOf(startSize);
    p.rotation = RangeOf(startRotation);
    p.spin = RangeOf(angularVelocity);
    Vec2 pos{}, dir{0, 1};
    switch (shape) {
        case ParticleShape::Point: {
            float a = Random::Range(0.0f, 2 * kPi);
            dir = {std::cos(a), std::sin(a)};
            break;
        }
        case ParticleShape::Circle: {
            float a = Random::Range(0.0f, 2 * kPi);
            // The square root spreads points evenly over the disc's area: a quarter of the area
            // lies within half the radius, and a random value of 0.25 gives exactly that half.
            // Without it they would crowd the centre.
            float r = radius * std::sqrt(Random::Value());
            dir = {std::cos(a), std::sin(a)};
            pos = dir * r;
            break;
        }
        case ParticleShape::Cone: {
            // The angle is measured to either side of the node's up direction, so 30 opens a cone
            // 60 degrees wide. The base is a line reaching radius to each side.
            float a = Random::Range(-angle, angle) * kDeg2Rad;
            dir = {-std::sin(a), std::cos(a)};
            pos = {radius > 0 ? Random::Range(-radius, radius) : 0.0f, 0};
            break;
        }
    }
    if (simulationSpace == ParticleSpace::World) {
        const Affine2& m = node()->WorldMatrix();
        p.position = m.Apply(pos);
        // Normalising after the transform keeps the node's scale out of the speed; the scale still
        // affects the spawn position.
        p.velocity = m.ApplyVector(dir).Normalized() * speed;
    } else {
        p.position = pos;
        p.velocity = dir * speed;
    }
    s.particles.push_back(p);
}

void ParticleSystem::RunBursts(float from, float to) {
    for (Vec2 b : bursts) {
        float t = b.x;
        // The window excludes its end, so a burst at 0.5 with steps 0..0.5 and 0.5..1 fires only
        // in the second. The other clause fires bursts with a negative time at the start of a
        // cycle.
        bool inWindow = (t >= from && t < to) || (from == 0 && t <= 0);
        if (inWindow) Emit(static_cast<int>(std::max(0.0f, std::round(b.y))));
    }
}

void ParticleSystem::Simulate(float dt) {
    State& s = *state_;
    if (s.paused || !(dt > 0) || !std::isfinite(dt) || !node()) return;

    // Age and move the live ones first, so newborns start at their emission point.
    Vec2 g{0, kGravity * gravityModifier};
    // Draw applies the node's matrix to local particles, so gravity goes through the inverse first
    // and still pulls down in the world when the node is rotated.
    if (simulationSpace == ParticleSpace::Local && gravityModifier != 0) g = node()->WorldMatrix().Inverse().ApplyVector(g);
    for (Particle& p : s.particles) {
        p.age += dt;
        p.velocity += g * dt;
        p.position += p.velocity * dt;
        p.rotation += p.spin * dt;
    }
    // Removing the dead before spawning frees their places under maxParticles in the same step.
    s.particles.erase(std::remove_if(s.particles.begin(), s.particles.end(),
                                     [](const Particle& p) { return p.age >= p.lifetime; }),
                      s.particles.end());

    if (s.emitting) {
        float cycle = std::max(1e-3f, duration);
        float remaining = dt;
        // One pass per cycle boundary crossed, so a long step through a loop still
        // fires each burst it passes once.
        for (int guard = 0; remaining > 0 && s.emitting && guard < 64; ++guard) {
            // With a cycle of 1, time at 0.8 and dt 0.5, the first pass covers 0.2 up to the
            // boundary and a looping system spends the other 0.3 in a second pass. Whatever is
            // left after 64 passes is dropped.
            float step = std::min(remaining, cycle - s.time);
            float from = s.time, to = s.time + step;
            if (rateOverTime > 0 && std::isfinite(rateOverTime)) {
                // Fractions carry over between steps: at rate 10 and steps of 0.016 each adds
                // 0.16, so the seventh step reaches 1.12, spawns one and keeps 0.12. Truncating
                // without the carry would never spawn at such short steps.
                s.emitCarry += rateOverTime * step;
                int n = static_cast<int>(std::min(s.emitCarry, static_cast<float>(kHardMaxParticles)));
                s.emitCarry -= static_cast<float>(n);
                for (int i = 0; i < n; ++i) SpawnOne();
            }
            RunBursts(from, to);
            s.time = to;
            remaining -= step;
            // The tolerance absorbs rounding when the steps add up to just under the cycle.
            if (s.time >= cycle - 1e-6f) {
                if (looping) s.time = 0;
                else s.emitting = false;
            }
        }
    }
    if (!s.emitting && s.particles.empty()) s.playing = false;
}

void ParticleSystem::Draw(RenderContext& ctx) {
    State& s = *state_;
    if (s.particles.empty() || !node()) return;
    const Affine2& m = node()->WorldMatrix();
    bool local = simulationSpace == ParticleSpace::Local;
    float nodeScale = local ? std::sqrt(m.a * m.a + m.b * m.b) : 1.0f;

    SDL_Texture* texture = ctx.textures().White();
    if (!sprite.empty()) {
        float biggest = std::max(std::fabs(startSize.x), std::fabs(startSize.y));
        // Finds the peak size over the lifetime so the sprite is rasterised sharply enough for it:
        // a start size of 0.5 with a key of 2 gives 1.
        for (float k : sizeOverLifetime) biggest = std::max(biggest, std::fabs(k) * std::max(startSize.x, startSize.y));
        const SvgSprite* svg = SpriteLibrary::Find(sprite.path);
        if (!svg) return;  // logged once by the library
        float ppu = ctx.PixelsPerUnit() * nodeScale * std::max(0.01f, biggest) /
                    std::max(0.01f, std::max(svg->WorldSize().x, svg->WorldSize().y));
        const SpriteTexture* tex = ctx.textures().Sprite(sprite.path, ppu);
        if (!tex) return;
        texture = tex->texture;
    }

    std::vector<SDL_Vertex> v;
    std::vector<int> idx;
    v.reserve(s.particles.size() * 4);
    idx.reserve(s.particles.size() * 6);
    float ppu = ctx.PixelsPerUnit();
    for (const Particle& p : s.particles) {
        float t = p.age / p.lifetime;
        Color c = startColor * ColorAt(t);
        if (c.a <= 0) continue;
        float half = p.size * SizeAt(t) * nodeScale * 0.5f;
        // Skips zero, negative and NaN sizes alike.
        if (!(half > 0)) continue;
        Vec2 center = local ? m.Apply(p.position) : p.position;
        SDL_FPoint pc = ctx.ToPixel(center);
        // Slightly over the square root of 2, so the box holds the quad at any rotation: a half
        // side of 10 pixels gives 14.143.
        float hp = half * ppu * 1.4143f;
        if (!ctx.PixelBoxVisible(pc.x - hp, pc.y - hp, pc.x + hp, pc.y + hp)) continue;
        // Local particles turn with the node; world ones keep their own rotation.
        float rot = (p.rotation + (local ? node()->Rotation() : 0.0f)) * kDeg2Rad;
        Vec2 ax = Vec2{std::cos(rot), std::sin(rot)} * half, ay = Vec2{-std::sin(rot), std::cos(rot)} * half;
        SDL_Color sc = RenderContext::ToSdl(c);
        int base = static_cast<int>(v.size());
        // Corners run bottom-left, bottom-right, top-right, top-left. v is 1 at the bottom because
        // world y points up while texture rows run down.
        v.push_back({ctx.ToPixel(center - ax - ay), sc, {0, 1}});
        v.push_back({ctx.ToPixel(center + ax - ay), sc, {1, 1}});
        v.push_back({ctx.ToPixel(center + ax + ay), sc, {1, 0}});
        v.push_back({ctx.ToPixel(center - ax + ay), sc, {0, 0}});
        for (int k : {0, 1, 2, 0, 2, 3}) idx.push_back(base + k);
    }
    ctx.DrawGeometry(texture, v, idx);
}

}  // namespace eng
