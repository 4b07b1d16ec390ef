#pragma once
// Tweens and callbacks placed on one timeline: Append (after what is there), Join
// (alongside the last appended), Insert (at a time), callbacks and intervals.
#include <functional>
#include <memory>
#include <vector>

#include "engine/tween/Tween.h"

namespace eng {

class Sequence : public Tween {
public:
    Sequence() = default;
    Sequence& Append(Tween& t);
    Sequence& Join(Tween& t);
    Sequence& Insert(float atTime, Tween& t);
    Sequence& Prepend(Tween& t);
    Sequence& AppendInterval(float seconds);
    Sequence& PrependInterval(float seconds);
    Sequence& AppendCallback(std::function<void()> fn);
    Sequence& InsertCallback(float atTime, std::function<void()> fn);
    size_t ChildCount() const { return children_.size(); }

protected:
    void Apply(float t, bool atEnd, int loopIndex) override;

private:
    struct Child {
        float start = 0;
        std::unique_ptr<Tween> tween;            // or
        std::function<void()> callback;          // a callback at `start`
        double lastPosition = -1;
    };
    void Place(float start, Tween& t);
    float lastAppendStart_ = 0;
    std::vector<Child> children_;
    double lastT_ = -1;
    int lastLoop_ = -1;
};

}  // namespace eng
