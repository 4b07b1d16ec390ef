/*
 * Builds a timeline out of tweens and callbacks, then plays it by turning its own time into a
 * position for each child. The building calls take each tween out of the manager and read its
 * length at that moment, so a child's delay and loops must be set before it is added. Apply()
 * compares the new time with the last one, which lets callbacks fire on a forward crossing and
 * children that have not moved be skipped.
 */
#include "engine/tween/Sequence.h"

#include <algorithm>

#include "engine/tween/TweenManager.h"

namespace eng {

void Sequence::Place(float start, Tween& t) {
    std::unique_ptr<Tween> owned = TweenManager::Detach(&t);
    if (!owned) return;  // already nested somewhere, or killed
    owned->SetNested(true);
    // An endlessly looping child reports -1, so it adds no length and the sequence can end while
    // that child is still running.
    float end = start + std::max(0.0f, owned->FullDuration());
    Child c;
    c.start = start;
    c.tween = std::move(owned);
    children_.push_back(std::move(c));
    duration_ = std::max(duration_, end);
}

Sequence& Sequence::Append(Tween& t) {
    lastAppendStart_ = duration_;
    Place(duration_, t);
    return *this;
}

Sequence& Sequence::Join(Tween& t) {
    Place(lastAppendStart_, t);
    return *this;
}

Sequence& Sequence::Insert(float at, Tween& t) {
    Place(std::max(0.0f, at), t);
    return *this;
}

Sequence& Sequence::Prepend(Tween& t) {
    float shift = std::max(0.0f, t.FullDuration());
    // With one 1 s child at 0, prepending 0.5 s moves that child to 0.5 and the total to 1.5;
    // lastAppendStart_ moves too, so a later Join() still lines up with it.
    for (auto& c : children_) c.start += shift;
    lastAppendStart_ += shift;
    duration_ += shift;
    Place(0, t);
    return *this;
}

Sequence& Sequence::AppendInterval(float s) {
    // lastAppendStart_ stays put, so Join() after an interval still starts with the last appended
    // tween.
    duration_ += std::max(0.0f, s);
    return *this;
}

Sequence& Sequence::PrependInterval(float s) {
    s = std::max(0.0f, s);
    for (auto& c : children_) c.start += s;
    lastAppendStart_ += s;
    duration_ += s;
    return *this;
}

Sequence& Sequence::AppendCallback(std::function<void()> fn) { return InsertCallback(duration_, std::move(fn)); }

Sequence& Sequence::InsertCallback(float at, std::function<void()> fn) {
    Child c;
    c.start = std::max(0.0f, at);
    c.callback = std::move(fn);
    children_.push_back(std::move(c));
    duration_ = std::max(duration_, c.start);
    return *this;
}

void Sequence::Apply(float t, bool atEnd, int loopIndex) {
    if (atEnd) t = duration_;
    if (loopIndex != lastLoop_) {
        // A new loop starts the timeline again: children rewind.
        if (lastLoop_ >= 0 && loopType_ != LoopType::Yoyo) {
            for (auto& c : children_) {
                if (c.tween && c.lastPosition >= 0) c.tween->GotoPosition(0, false);
                c.lastPosition = -1;
            }
            lastT_ = -1;
        }
        lastLoop_ = loopIndex;
    }
    double prev = lastT_;
    // Children in placement order; a later child on the same property wins.
    for (size_t i = 0; i < children_.size(); ++i) {
        Child& c = children_[i];
        if (c.callback) {
            bool crossed = (prev < c.start && t >= c.start) || (prev < 0 && c.start == 0 && t >= 0);
            if (crossed) {
                auto fn = c.callback;  // may kill this sequence
                fn();
                if (!IsActive()) return;
            }
            continue;
        }
        if (!c.tween) continue;
        double local = static_cast<double>(t) - c.start;
        if (local < 0) {
            if (c.lastPosition > 0) {
                c.tween->GotoPosition(0, false);
                c.lastPosition = 0;
            }
            continue;
        }
        double full = c.tween->FullDuration();
        // Float timelines drift by a few ulps; the end of the sequence is the end of
        // every child, exactly.
        if (full >= 0 && (local > full - 1e-6 || atEnd)) local = full;
        if (local == c.lastPosition) continue;
        // Stored before the call, because a callback that adds children can reallocate children_
        // and leave c dangling.
        c.lastPosition = local;
        c.tween->GotoPosition(local, true);
        if (!IsActive()) return;
    }
    lastT_ = t;
}

}  // namespace eng
