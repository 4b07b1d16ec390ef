#pragma once
// Which animations play on which tracks, and when. Each frame Update advances
// every track by the game's time and reports loop completions and events; Apply
// poses a skeleton: setup pose first, then the tracks from low to high, so a
// higher track overrides exactly the channels it keys (a blink track over an idle).
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/SkeletonData.h"
#include "engine/anim/TrackEntry.h"

namespace eng {

class Skeleton;

class AnimationState {
public:
    explicit AnimationState(std::shared_ptr<const SkeletonData> data);

    // Replaces whatever plays on the track (and its queue). An unknown name clears
    // the track, logs once per skeleton and name, and returns nullptr.
    TrackEntryPtr SetAnimation(int track, std::string_view name, bool loop);
    // Queues after the last entry of the track. delay > 0: seconds of the previous
    // entry's time; delay <= 0: the end of the previous animation (of its current
    // loop, for a looping one) plus delay. On an empty track it starts after `delay`.
    TrackEntryPtr AddAnimation(int track, std::string_view name, bool loop, float delay);
    void ClearTrack(int track);
    void ClearTracks();
    TrackEntryPtr GetCurrent(int track) const;
    int TrackCount() const { return static_cast<int>(tracks_.size()); }

    void Update(float deltaSeconds);
    void Apply(Skeleton& skeleton) const;
    // What Apply poses from, taken now and applied later: each track's animation and
    // time (no animation for a track that shows nothing).
    struct PoseInput {
        const AnimationData* animation = nullptr;
        float time = 0;
    };
    void TakePose(std::vector<PoseInput>& out) const;
    static void ApplyPose(Skeleton& skeleton, const std::vector<PoseInput>& pose);

    // Swaps the data; every track is cleared, since old entries point into the old data.
    void SetData(std::shared_ptr<const SkeletonData> data);
    const SkeletonData& Data() const { return *data_; }

    float timeScale = 1;

    // Listeners for every track; ids remove them (also from inside a callback).
    using CompleteFn = std::function<void(TrackEntry&)>;
    using EventFn = std::function<void(TrackEntry&, const AnimEvent&)>;
    int AddCompleteListener(CompleteFn fn);
    // `eventName` empty: every event.
    int AddEventListener(std::string eventName, EventFn fn);
    void RemoveListener(int id);

private:
    struct Pending {
        TrackEntryPtr entry;
        const AnimEvent* event = nullptr;  // nullptr: a completion
    };
    struct Listener {
        int id;
        std::string eventName;
        CompleteFn complete;
        EventFn event;
    };
    TrackEntryPtr MakeEntry(int track, std::string_view name, bool loop);
    void Advance(TrackEntry& e, double delta, std::vector<Pending>& out);
    void EventsIn(TrackEntry& e, float from, float to, bool inclusiveEnd, std::vector<Pending>& out);
    void Dispatch(std::vector<Pending>& pending);

    std::shared_ptr<const SkeletonData> data_;
    std::vector<TrackEntryPtr> tracks_;
    std::vector<Listener> listeners_;
    int nextListener_ = 1;
};

}  // namespace eng
