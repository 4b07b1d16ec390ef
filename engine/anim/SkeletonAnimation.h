#pragma once
// A skeleton in the world: loads its data by resource path, plays animations on
// tracks, and draws every slot's attachment (an SVG sprite) with the bone's pose,
// back to front, as one renderer in its sorting layer and order.
//
//   auto* head = node->AddComponent<eng::SkeletonAnimation>();
//   head->skeletonData = "Skeletons/head";
//   head->SetAnimation(0, "z-04-be", true);
//   head->SetSkin("char-3");
//
// Animations advance in the frame's animation phase (after LateUpdate), by game
// time unless `unscaledTime` is set.
#include <memory>
#include <string>
#include <string_view>

#include "engine/anim/AnimationState.h"
#include "engine/anim/Skeleton.h"
#include "engine/anim/SkeletonData.h"
#include "engine/render/Renderer.h"

namespace eng {

class SkeletonAnimation : public Renderer {
    GLOAM_COMPONENT_DERIVED(SkeletonAnimation, Renderer)
public:
    SkeletonPath skeletonData;
    std::string initialSkin;       // empty: the default skin
    std::string initialAnimation;  // played on track 0 when the data loads
    bool loop = true;              // of the initial animation
    float timeScale = 1;           // 0 freezes
    Color color = Color::White();  // tint; its alpha reaches every slot
    bool unscaledTime = false;     // advance on real time (skeletons on a paused popup)

    static void Reflect(TypeBuilder<SkeletonAnimation>& t);

    SkeletonAnimation() = default;
    // Clones carry the fields; the loaded pose and the playing tracks start afresh.
    SkeletonAnimation(const SkeletonAnimation&) = default;

    // --- tracks ------------------------------------------------------------------
    // nullptr when the name is neither an animation nor an alias of the data (logged
    // once; that track then shows the setup pose) or when the data did not load.
    TrackEntryPtr SetAnimation(int track, std::string_view name, bool loop);
    TrackEntryPtr AddAnimation(int track, std::string_view name, bool loop, float delay);
    void ClearTrack(int track);
    void ClearTracks();
    TrackEntryPtr GetCurrent(int track) const;
    // The name last asked for on the track ("" when it plays nothing).
    std::string CurrentAnimationName(int track = 0) const;
    bool HasAnimation(std::string_view name) const;
    // Track time in seconds (0 for an empty track). Setting it is what the next frame shows.
    float TrackTime(int track = 0) const;
    void SetTrackTime(int track, float seconds);

    // --- look --------------------------------------------------------------------
    // False (logged once, skin unchanged) for a skin the data does not have.
    bool SetSkin(std::string_view skin);
    std::string SkinName() const;
    // Back to the setup pose, then the current animations applied again at their
    // times: how a skin change shows at once, mid-animation.
    void SetToSetupPose();
    float Alpha() const { return color.a; }
    void SetAlpha(float alpha) { color.a = alpha; }
    void SetColor(Color c) { color = c; }

    // --- callbacks ---------------------------------------------------------------
    // Completion of any track: once per loop, once at the end of a one-shot.
    int AddCompleteListener(AnimationState::CompleteFn fn);
    // Events by name (empty: every event).
    int AddEventListener(std::string eventName, AnimationState::EventFn fn);
    void RemoveListener(int id);

    // --- data ----------------------------------------------------------------------
    // Swaps the skeleton data (a UI singer changing look); tracks are cleared and the
    // initial skin and animation of the new data applied. False when it did not load.
    bool SetSkeletonData(const std::string& resourcePath);
    // True when the data loaded.
    bool IsValid() const;
    Skeleton* GetSkeleton();
    AnimationState* State();

    // The animation phase: advance by `seconds` of the skeleton's clock and pose.
    void Advance(float seconds);
    // World-space box around every drawn attachment; empty when nothing shows.
    Rect Bounds() const;

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void Draw(RenderContext& ctx) override;

private:
    struct Runtime {
        std::string loadedPath;
        std::shared_ptr<const SkeletonData> data;
        std::unique_ptr<Skeleton> skeleton;
        std::unique_ptr<AnimationState> state;
        // The frame's pose, taken by Advance and sampled only when something reads the
        // skeleton (drawing, bounds, game code): a headless frame never pays for it.
        std::vector<AnimationState::PoseInput> pose;
        bool posePending = false;
    };
    // Loads (or reloads, when the path changed) and applies the initial look.
    Runtime* Ensure() const;
    // Ensure, with the pose of the last Advance applied: for whatever reads the skeleton.
    Runtime* Posed() const;
    static void PoseNow(Runtime& rt);
    void Repose();

    void Forward(TrackEntry& entry, const AnimEvent* event);

    mutable RuntimeOnly<std::unique_ptr<Runtime>> runtime_;
    // Kept here rather than on the animation state, so they outlive a data swap and
    // can be added before the data loads.
    struct Listener {
        int id;
        std::string eventName;
        AnimationState::CompleteFn complete;
        AnimationState::EventFn event;
    };
    RuntimeOnly<std::vector<Listener>> listeners_;
    RuntimeOnly<int> nextListener_;
};

}  // namespace eng
