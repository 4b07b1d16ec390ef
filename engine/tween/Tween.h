#pragma once
// A tween is a timeline of `Duration()` seconds, after an optional delay, played
// `loops` times. Every tick it moves its elapsed time forward and applies the value
// for that time, so leftover time carries into the next loop or the next tween of a
// sequence, and the last tick lands exactly on the end value.
#include <functional>
#include <string>

#include "engine/core/Node.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/tween/Ease.h"

namespace eng {

enum class LoopType { Restart, Yoyo, Incremental };

class Tween : public Object {
public:
    ~Tween() override = default;

    Tween& SetEase(Ease e, float overshootOrAmplitude = kDefaultOvershoot, float period = 0);
    Tween& SetDelay(float seconds);
    Tween& SetLoops(int loops, LoopType type = LoopType::Restart);  // -1: forever
    Tween& SetId(std::string id);
    Tween& SetId(int id) { return SetId(std::to_string(id)); }
    // Bound to a node: the tween dies, without completing, when the node does.
    Tween& SetTarget(Node* node);
    // true: runs on real time, ignoring the game's time scale.
    Tween& SetUpdate(bool ignoreTimeScale);
    Tween& SetRelative(bool relative = true);
    Tween& SetAutoKill(bool autoKill);
    Tween& OnStart(std::function<void()> fn);
    Tween& OnUpdate(std::function<void()> fn);
    Tween& OnStepComplete(std::function<void()> fn);
    Tween& OnComplete(std::function<void()> fn);
    Tween& OnKill(std::function<void()> fn);

    void Kill(bool complete = false);
    void Pause() { paused_ = true; }
    void Play() { paused_ = false; }
    void TogglePause() { paused_ = !paused_; }
    void Restart();
    // Jumps to the end (of the last loop), firing the completion callbacks.
    void Complete();

    bool IsActive() const { return !killed_; }
    bool IsPlaying() const { return !killed_ && !paused_ && !completed_; }
    bool IsComplete() const { return completed_; }
    bool IsPaused() const { return paused_; }
    bool IgnoresTimeScale() const { return ignoreTimeScale_; }
    const std::string& Id() const { return id_; }
    Node* Target() const { return target_.Get(); }
    bool HasTarget() const { return hasTarget_; }
    float Duration() const { return duration_; }
    float Delay() const { return delay_; }
    int Loops() const { return loops_; }
    // Delay plus every loop; infinite loops report -1.
    float FullDuration() const;
    float Elapsed() const { return static_cast<float>(elapsed_); }
    int CompletedLoops() const { return completedLoops_; }

    // Advances by dt seconds; returns false once the tween is finished or killed.
    bool Advance(double dt);
    // Sequences drive their children by absolute position instead of by steps.
    void GotoPosition(double position, bool fireCallbacks);
    bool IsNested() const { return nested_; }
    void SetNested(bool nested) { nested_ = nested; }

protected:
    Tween() = default;
    // Captures start values (first start, and every restart of a relative tween).
    virtual void Startup() {}
    // Applies the value at `t` seconds into one loop (0..duration). `atEnd` is set
    // when t is exactly the loop's end, so values land exactly.
    virtual void Apply(float t, bool atEnd, int loopIndex) = 0;
    virtual void OnLoopIncrement(int /*loopIndex*/) {}
    float Eased(float t) const;

    float duration_ = 0;
    Ease ease_ = Ease::OutQuad;
    float overshoot_ = kDefaultOvershoot;
    float period_ = 0;
    bool relative_ = false;
    LoopType loopType_ = LoopType::Restart;

private:
    void FinishComplete();
    std::string id_;
    Ref<Node> target_;
    bool hasTarget_ = false;
    float delay_ = 0;
    int loops_ = 1;
    double elapsed_ = 0;  // including the delay
    int completedLoops_ = 0;
    bool started_ = false;
    bool paused_ = false;
    bool completed_ = false;
    bool killed_ = false;
    bool autoKill_ = true;
    bool ignoreTimeScale_ = false;
    bool nested_ = false;
    std::function<void()> onStart_, onUpdate_, onStepComplete_, onComplete_, onKill_;
};

}  // namespace eng
