#pragma once
// One animation playing (or queued) on a track. Handed out as a shared pointer so
// that game code may keep it past the animation's end without dangling; a kept
// entry of a cleared track simply stops being the current one.
#include <functional>
#include <memory>
#include <string>

#include "engine/anim/AnimationData.h"

namespace eng {

class TrackEntry {
public:
    // The name the game asked for (an alias stays an alias here).
    const std::string& Name() const { return name_; }
    const AnimationData& Animation() const { return *animation_; }
    const std::string& AnimationName() const { return animation_->name; }
    int TrackIndex() const { return track_; }
    float Duration() const { return animation_->duration; }

    bool loop = false;
    float timeScale = 1;

    // Seconds since the entry started (loops keep counting).
    double TrackTime() const { return trackTime_; }
    // Sets the time the next frame shows: that frame poses exactly here and does
    // not advance past it (the beat mode syncs loops to the music this way).
    void SetTrackTime(double seconds);
    // The time inside the animation: wrapped for a loop, held at the end otherwise.
    float AnimationTime() const;
    // A non-looping entry that has reached its end (it keeps showing the last pose).
    bool IsComplete() const { return !loop && trackTime_ >= animation_->duration; }
    // Seconds of the previous entry's track time after which a queued entry starts.
    float Delay() const { return delay_; }

    // Once per completed loop; once at the end of a non-looping animation.
    std::function<void(TrackEntry&)> onComplete;
    std::function<void(TrackEntry&, const AnimEvent&)> onEvent;

private:
    friend class AnimationState;
    std::string name_;
    const AnimationData* animation_ = nullptr;
    int track_ = 0;
    double trackTime_ = 0;
    float delay_ = 0;
    bool hold_ = false;       // time was set from outside: the next update does not advance
    bool completed_ = false;  // a non-looping entry reported its end
    bool current_ = false;
    std::shared_ptr<TrackEntry> next_;
};

using TrackEntryPtr = std::shared_ptr<TrackEntry>;

}  // namespace eng
