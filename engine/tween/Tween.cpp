/*
 * Moves one tween along its own time and fires its callbacks. Advance() adds a time step for a
 * top-level tween, while Complete() and sequences jump straight to a position; both ways end in
 * GotoPosition(), which works out the loop, applies the value and reports the loops passed.
 * Callbacks can kill the tween, so GotoPosition() tests killed_ at several points before going on.
 */
#include "engine/tween/Tween.h"

#include <cmath>

namespace eng {

Tween& Tween::SetEase(Ease e, float o, float p) {
    ease_ = e;
    overshoot_ = o;
    period_ = p;
    return *this;
}
Tween& Tween::SetDelay(float s) { delay_ = s < 0 ? 0 : s; return *this; }
Tween& Tween::SetLoops(int loops, LoopType type) {
    loops_ = loops == 0 ? 1 : loops;
    loopType_ = type;
    return *this;
}
Tween& Tween::SetId(std::string id) { id_ = std::move(id); return *this; }
Tween& Tween::SetTarget(Node* node) {
    target_.Reset(node);
    // Remembers that a node was bound, so Advance() can tell a tween whose node is gone from one
    // that had none.
    hasTarget_ = node != nullptr;
    return *this;
}
Tween& Tween::SetUpdate(bool ignore) { ignoreTimeScale_ = ignore; return *this; }
Tween& Tween::SetRelative(bool r) { relative_ = r; return *this; }
Tween& Tween::SetAutoKill(bool a) { autoKill_ = a; return *this; }
Tween& Tween::OnStart(std::function<void()> fn) { onStart_ = std::move(fn); return *this; }
Tween& Tween::OnUpdate(std::function<void()> fn) { onUpdate_ = std::move(fn); return *this; }
Tween& Tween::OnStepComplete(std::function<void()> fn) { onStepComplete_ = std::move(fn); return *this; }
Tween& Tween::OnComplete(std::function<void()> fn) { onComplete_ = std::move(fn); return *this; }
Tween& Tween::OnKill(std::function<void()> fn) { onKill_ = std::move(fn); return *this; }

float Tween::FullDuration() const {
    if (loops_ < 0) return -1;
    return delay_ + duration_ * static_cast<float>(loops_);
}

float Tween::Eased(float t) const {
    // Avoids a division by zero; a tween without length counts as fully played.
    if (duration_ <= 0) return 1;
    return EaseEvaluate(ease_, t / duration_, overshoot_, period_);
}

void Tween::Kill(bool complete) {
    if (killed_) return;
    if (complete && !completed_) Complete();
    // Set before the callback runs, so a Kill() from inside it returns at once.
    killed_ = true;
    if (onKill_) {
        auto fn = std::move(onKill_);
        fn();
    }
}

void Tween::Restart() {
    elapsed_ = 0;
    completedLoops_ = 0;
    completed_ = false;
    paused_ = false;
    // Before the first start no start value has been captured, so there is nothing to apply.
    if (started_) {
        Apply(0, false, 0);
    }
}

void Tween::Complete() {
    if (killed_ || completed_ || loops_ < 0) return;
    GotoPosition(FullDuration(), true);
}

void Tween::FinishComplete() {
    completed_ = true;
    if (onComplete_) {
        auto fn = onComplete_;  // the callback may kill or re-arm this tween
        fn();
    }
    // A nested tween stays alive because its sequence may rewind it, and GotoPosition() ignores
    // killed tweens.
    if (autoKill_ && !nested_) Kill(false);
}

bool Tween::Advance(double dt) {
    if (killed_) return false;
    if (hasTarget_ && !target_.Get()) {
        Kill(false);
        return false;
    }
    // Returning false makes the manager delete the tween, so a paused one, or a finished one with
    // autoKill_ off, answers true.
    if (paused_ || completed_) return !completed_ || !autoKill_;
    GotoPosition(elapsed_ + dt, true);
    return !killed_ && !(completed_ && autoKill_);
}

void Tween::GotoPosition(double position, bool fire) {
    if (killed_) return;
    if (position < 0) position = 0;
    double previous = elapsed_;
    elapsed_ = position;
    double t = position - delay_;
    if (t < 0) {
        if (nested_ && started_ && previous - delay_ >= 0) Apply(0, false, 0);
        return;
    }
    if (!started_) {
        started_ = true;
        Startup();
        if (fire && onStart_) onStart_();
        if (killed_) return;
    }
    if (duration_ <= 0) {
        // A zero-length tween (a callback or an instant set) completes at once.
        Apply(0, true, 0);
        completedLoops_ = loops_ < 0 ? 1 : loops_;
        if (fire && onStepComplete_) onStepComplete_();
        if (!completed_ && loops_ >= 0) FinishComplete();
        return;
    }
    double total = loops_ < 0 ? -1 : static_cast<double>(duration_) * loops_;
    bool finished = total >= 0 && t >= total - 1e-9;
    int loopIndex;
    float local;
    bool atEnd = false;
    if (finished) {
        loopIndex = loops_ - 1;
        local = duration_;
        atEnd = true;
    } else {
        // With 1 s loops, a step from 0.9 to 1.2 gives loop 1 and 0.2 s into it, so the leftover
        // time is kept.
        loopIndex = static_cast<int>(std::floor(t / duration_));
        local = static_cast<float>(t - static_cast<double>(loopIndex) * duration_);
    }
    // Steps completed since the last position: fire per loop, in order.
    int doneLoops = finished ? loops_ : loopIndex;
    // A long step can pass several loops: going from 0.5 to 2.5 with 1 s loops, onStepComplete_
    // fires twice before the value is applied.
    while (completedLoops_ < doneLoops) {
        ++completedLoops_;
        if (loopType_ == LoopType::Incremental) OnLoopIncrement(completedLoops_);
        if (fire && onStepComplete_) onStepComplete_();
        if (killed_) return;
    }
    if (completedLoops_ > doneLoops) completedLoops_ = doneLoops;  // rewound (sequence restart)
    float applied = local;
    // Odd loops run backwards: 0.5 s into a 2 s loop is applied as 1.5.
    if (loopType_ == LoopType::Yoyo && (loopIndex % 2) == 1) {
        applied = duration_ - local;
        Apply(applied, false, loopIndex);
        if (atEnd) Apply(0, false, loopIndex);
    } else {
        Apply(applied, atEnd, loopIndex);
    }
    if (fire && onUpdate_) onUpdate_();
    if (killed_) return;
    if (finished && !completed_) FinishComplete();
}

}  // namespace eng
