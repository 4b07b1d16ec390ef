/*
 * Runs a skeleton as a component, from loading its data to drawing its slots. Ensure builds the
 * runtime (data, skeleton, animation state) on first need and again when the path changes, and the
 * calls that touch tracks or bones go through it. Advance moves the clock but only stores the
 * resulting pose; Posed applies it when drawing, bounds or game code reads the skeleton. Direct
 * track changes pose at once through PoseNow. Listeners live on the component and are reached from
 * the animation state through Forward.
 */
#include "engine/anim/SkeletonAnimation.h"

#include <algorithm>
#include <cmath>

#include "engine/anim/SkeletonAnimator.h"
#include "engine/anim/SkeletonLoader.h"
#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/core/Scene.h"
#include "engine/core/TypeBuilder.h"
#include "engine/render/RenderContext.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/render/TextureCache.h"

namespace eng {

GLOAM_DEFINE_COMPONENT(SkeletonAnimation)

void SkeletonAnimation::Reflect(TypeBuilder<SkeletonAnimation>& t) {
    t.Field("skeletonData", &SkeletonAnimation::skeletonData)
        .Field("initialSkin", &SkeletonAnimation::initialSkin)
        .Field("initialAnimation", &SkeletonAnimation::initialAnimation)
        .Field("loop", &SkeletonAnimation::loop)
        .Field("timeScale", &SkeletonAnimation::timeScale)
        .Field("color", &SkeletonAnimation::color)
        .Field("unscaledTime", &SkeletonAnimation::unscaledTime);
}

// Const because plain queries such as IsValid or SkinName may be the first to trigger the load,
// which is why runtime_ is mutable. Returns nullptr when there is no data.
SkeletonAnimation::Runtime* SkeletonAnimation::Ensure() const {
    Runtime* rt = runtime_->get();
    // A failed load also leaves a runtime with its path recorded and data null, so the same bad
    // path is not loaded again on each call. Only a different path leads to a new attempt.
    if (rt && rt->loadedPath == skeletonData.path) return rt->data ? rt : nullptr;
    auto fresh = std::make_unique<Runtime>();
    fresh->loadedPath = skeletonData.path;
    if (!skeletonData.empty()) fresh->data = SkeletonLoader::Load(skeletonData.path);  // logs once when missing
    // Storing the new runtime destroys the previous one, so Skeleton and AnimationState pointers
    // handed out before a path change must not be kept.
    rt = fresh.get();
    *runtime_ = std::move(fresh);
    if (!rt->data) return nullptr;
    rt->skeleton = std::make_unique<Skeleton>(rt->data);
    rt->state = std::make_unique<AnimationState>(rt->data);
    auto* self = const_cast<SkeletonAnimation*>(this);
    // The state gets one complete and one event callback, both leading to Forward. A rebuilt state
    // is hooked up here again, while listeners_ stays as it was.
    rt->state->AddCompleteListener([self](TrackEntry& e) { self->Forward(e, nullptr); });
    rt->state->AddEventListener({}, [self](TrackEntry& e, const AnimEvent& ev) { self->Forward(e, &ev); });
    if (!initialSkin.empty() && !rt->skeleton->SetSkin(initialSkin))
        Log::Once(LogLevel::Warn, "anim", rt->data->name + ": no skin '" + initialSkin + "'; the default skin shows");
    if (!initialAnimation.empty()) rt->state->SetAnimation(0, initialAnimation, loop);
    // Poses straight away, so a reader that comes before the first Advance sees the initial
    // animation rather than the bare setup pose.
    rt->state->Apply(*rt->skeleton);
    return rt;
}

SkeletonAnimation::Runtime* SkeletonAnimation::Posed() const {
    Runtime* rt = Ensure();
    // The flag makes the stored pose apply once per Advance, however many readers follow in the
    // frame.
    if (rt && rt->posePending) {
        AnimationState::ApplyPose(*rt->skeleton, rt->pose);
        rt->posePending = false;
    }
    return rt;
}

void SkeletonAnimation::PoseNow(Runtime& rt) {
    rt.state->Apply(*rt.skeleton);
    // The stored pose is older than the one just applied. Left pending, it would overwrite this
    // one at the next read.
    rt.posePending = false;
}

// A null event means a track completed; otherwise the call carries an animation event. Each
// listener has just one of the two callbacks set, so the other kind passes it by.
void SkeletonAnimation::Forward(TrackEntry& entry, const AnimEvent* event) {
    // Callbacks may add or remove listeners, which would upset a walk over the live list. Walking
    // a copy means that one added during the call waits for the next, and the id check below skips
    // one removed by an earlier callback.
    std::vector<Listener> snapshot = *listeners_;
    for (const Listener& l : snapshot) {
        bool live = std::any_of(listeners_->begin(), listeners_->end(), [&](const Listener& x) { return x.id == l.id; });
        if (!live) continue;
        if (event && l.event && (l.eventName.empty() || l.eventName == event->name)) l.event(entry, *event);
        if (!event && l.complete) l.complete(entry);
    }
}

void SkeletonAnimation::Repose() {
    if (Runtime* rt = Ensure()) PoseNow(*rt);
}

TrackEntryPtr SkeletonAnimation::SetAnimation(int track, std::string_view name, bool loopIt) {
    Runtime* rt = Ensure();
    if (!rt) return nullptr;
    TrackEntryPtr e = rt->state->SetAnimation(track, name, loopIt);
    PoseNow(*rt);
    return e;
}

// Unlike SetAnimation this does not pose, so its effect is seen only once a later call or Advance
// poses the skeleton.
TrackEntryPtr SkeletonAnimation::AddAnimation(int track, std::string_view name, bool loopIt, float delay) {
    Runtime* rt = Ensure();
    if (!rt) return nullptr;
    return rt->state->AddAnimation(track, name, loopIt, delay);
}

void SkeletonAnimation::ClearTrack(int track) {
    if (Runtime* rt = Ensure()) {
        rt->state->ClearTrack(track);
        PoseNow(*rt);
    }
}

void SkeletonAnimation::ClearTracks() {
    if (Runtime* rt = Ensure()) {
        rt->state->ClearTracks();
        PoseNow(*rt);
    }
}

TrackEntryPtr SkeletonAnimation::GetCurrent(int track) const {
    Runtime* rt = Ensure();
    return rt ? rt->state->GetCurrent(track) : nullptr;
}

std::string SkeletonAnimation::CurrentAnimationName(int track) const {
    TrackEntryPtr e = GetCurrent(track);
    return e ? e->Name() : std::string();
}

bool SkeletonAnimation::HasAnimation(std::string_view name) const {
    Runtime* rt = Ensure();
    return rt && rt->data->HasAnimation(name);
}

float SkeletonAnimation::TrackTime(int track) const {
    TrackEntryPtr e = GetCurrent(track);
    return e ? static_cast<float>(e->TrackTime()) : 0.0f;
}

void SkeletonAnimation::SetTrackTime(int track, float seconds) {
    Runtime* rt = Ensure();
    if (!rt) return;
    if (TrackEntryPtr e = rt->state->GetCurrent(track)) {
        e->SetTrackTime(seconds);
        PoseNow(*rt);
    }
}

// No new pose is needed: slots keep attachment names, and AttachmentOf looks them up in the
// current skin each time it is called.
bool SkeletonAnimation::SetSkin(std::string_view skin) {
    Runtime* rt = Ensure();
    if (!rt) return false;
    if (!rt->skeleton->SetSkin(skin)) {
        Log::Once(LogLevel::Warn, "anim", rt->data->name + ": no skin '" + std::string(skin) + "'; the skin stays '" +
                                              rt->skeleton->SkinName() + "'");
        return false;
    }
    return true;
}

std::string SkeletonAnimation::SkinName() const {
    Runtime* rt = Ensure();
    return rt ? rt->skeleton->SkinName() : std::string();
}

void SkeletonAnimation::SetToSetupPose() {
    Runtime* rt = Ensure();
    if (!rt) return;
    // The reset comes first so that the animations are applied over setup values, not over
    // whatever the previous pose left behind.
    rt->skeleton->SetToSetupPose();
    PoseNow(*rt);
}

// Both kinds of listener draw ids from the same counter, so RemoveListener can take either kind
// without being told which.
int SkeletonAnimation::AddCompleteListener(AnimationState::CompleteFn fn) {
    int id = ++*nextListener_;
    listeners_->push_back({id, {}, std::move(fn), {}});
    return id;
}

int SkeletonAnimation::AddEventListener(std::string eventName, AnimationState::EventFn fn) {
    int id = ++*nextListener_;
    listeners_->push_back({id, std::move(eventName), {}, std::move(fn)});
    return id;
}

void SkeletonAnimation::RemoveListener(int id) {
    auto& l = *listeners_;
    // An id that is unknown or already removed matches nothing and leaves the list unchanged.
    l.erase(std::remove_if(l.begin(), l.end(), [id](const Listener& x) { return x.id == id; }), l.end());
}

// Passing the path already loaded keeps the runtime, so tracks and skin carry on untouched; the
// reset happens only when the path differs.
bool SkeletonAnimation::SetSkeletonData(const std::string& resourcePath) {
    skeletonData.path = resourcePath;
    return Ensure() != nullptr;
}

bool SkeletonAnimation::IsValid() const { return Ensure() != nullptr; }

Skeleton* SkeletonAnimation::GetSkeleton() {
    Runtime* rt = Posed();
    return rt ? rt->skeleton.get() : nullptr;
}

AnimationState* SkeletonAnimation::State() {
    Runtime* rt = Ensure();
    return rt ? rt->state.get() : nullptr;
}

void SkeletonAnimation::Advance(float seconds) {
    Runtime* rt = Ensure();
    if (!rt) return;
    // Negative, infinite and NaN scales all freeze the clock: a step of 0.02 s advances 0.04 s at
    // scale 2 and nothing at scale -1.
    float ts = std::isfinite(timeScale) ? std::max(0.0f, timeScale) : 0.0f;
    rt->state->Update(seconds * ts);
    // A callback may have swapped the data or cleared us; pose whatever is there now
    // (sampled when the skeleton is next read).
    if ((rt = Ensure())) {
        // Only the inputs of the pose are taken here. Posed turns them into bone and slot values
        // if something reads the skeleton.
        rt->state->TakePose(rt->pose);
        rt->posePending = true;
    }
}

void SkeletonAnimation::Start() { Ensure(); }

void SkeletonAnimation::OnEnable() {
    if (Scene* s = scene()) s->Module<SkeletonAnimator>().Add(this);
}

void SkeletonAnimation::OnDisable() {
    if (Scene* s = scene())
        if (auto* m = s->FindModule<SkeletonAnimator>()) m->Remove(this);
}

// Transforms the four corners of each shown sprite to world space and grows one box around them,
// so rotated parts are covered too. Colour is not looked at, so a fully transparent slot still
// counts.
Rect SkeletonAnimation::Bounds() const {
    Runtime* rt = Posed();
    if (!rt || !node()) return {};
    const Affine2& nodeM = node()->WorldMatrix();
    bool any = false;
    Vec2 mn{}, mx{};
    for (int i = 0; i < static_cast<int>(rt->skeleton->SlotCount()); ++i) {
        const SkeletonData::Attachment* a = rt->skeleton->AttachmentOf(i);
        if (!a) continue;
        const SvgSprite* sprite = SpriteLibrary::Find(a->sprite);
        if (!sprite) continue;
        Affine2 m = nodeM * rt->skeleton->AttachmentTransform(i, *a);
        Vec2 size = sprite->WorldSize();
        // Puts the pivot at the origin: size (2, 4) with pivot (0.5, 0.25) gives lo (-1, -1) and
        // hi (1, 3).
        Vec2 lo{-sprite->Pivot().x * size.x, -sprite->Pivot().y * size.y};
        Vec2 hi = lo + size;
        for (Vec2 corner : {lo, Vec2{hi.x, lo.y}, hi, Vec2{lo.x, hi.y}}) {
            Vec2 p = m.Apply(corner);
            // The first corner seeds both ends; starting from zero would stretch the box to the
            // world origin.
            if (!any) mn = mx = p;
            mn = {std::min(mn.x, p.x), std::min(mn.y, p.y)};
            mx = {std::max(mx.x, p.x), std::max(mx.y, p.y)};
            any = true;
        }
    }
    return any ? Rect{mn.x, mn.y, mx.x - mn.x, mx.y - mn.y} : Rect{};
}

void SkeletonAnimation::Draw(RenderContext& ctx) {
    Runtime* rt = Posed();
    if (!rt || color.a <= 0.0f) return;
    Skeleton& sk = *rt->skeleton;
    // FinalColor multiplies by this tint, so it has to be set before the slot loop.
    sk.color = color;
    const Affine2& nodeM = node()->WorldMatrix();
    std::vector<SDL_Vertex> v(4);
    // Two triangles sharing the diagonal from corner 0 to corner 2.
    static const std::vector<int> kQuad{0, 1, 2, 0, 2, 3};
    for (int i = 0; i < static_cast<int>(sk.SlotCount()); ++i) {
        const SkeletonData::Attachment* a = sk.AttachmentOf(i);
        if (!a) continue;
        Color c = sk.FinalColor(i);
        if (c.a <= 0.0f) continue;
        Affine2 m = nodeM * sk.AttachmentTransform(i, *a);
        // Rasterise at the size the part ends up on screen, so scaled parts stay crisp.
        float scale = std::max(std::sqrt(m.a * m.a + m.b * m.b), std::sqrt(m.c * m.c + m.d * m.d));
        // Written as a negated comparison so that NaN is rejected along with sizes near zero.
        if (!(scale > 1e-6f) || !std::isfinite(scale)) continue;
        // At 100 pixels per unit, a part scaled by 0.5 asks for a texture at 50.
        const SpriteTexture* tex = ctx.textures().Sprite(a->sprite, ctx.PixelsPerUnit() * scale);
        if (!tex) continue;
        Vec2 lo{-tex->pivot.x * tex->worldSize.x, -tex->pivot.y * tex->worldSize.y};
        Vec2 hi = lo + tex->worldSize;
        SDL_Color sc = RenderContext::ToSdl(c);
        auto put = [&](int k, Vec2 p, float u, float vv) { v[k] = {ctx.ToPixel(m.Apply(p)), sc, {u, vv}}; };
        // Texture v runs downwards, so the lo.y edge takes v = 1 and the hi.y edge v = 0, which
        // keeps the art upright.
        put(0, lo, 0, 1);
        put(1, {hi.x, lo.y}, 1, 1);
        put(2, hi, 1, 0);
        put(3, {lo.x, hi.y}, 0, 0);
        if (!ctx.VerticesVisible(v.data(), v.size())) continue;
        ctx.DrawGeometry(tex->texture, v, kQuad);
    }
}

}  // namespace eng
