/*
 * Keeps one playing entry per track, each with a linked queue of followers, and moves them through
 * time. Update first advances every track and collects events and completions in a list, then
 * Dispatch runs the callbacks, so a callback may change tracks without disturbing the walk over
 * them. Posing is separate: Apply reads the current entries directly, while TakePose and ApplyPose
 * split the same work into a snapshot and a later use. Entries hold raw pointers into the skeleton
 * data, so they depend on it staying alive.
 */
#include "engine/anim/AnimationState.h"

#include <algorithm>
#include <cmath>

#include "engine/anim/Skeleton.h"
#include "engine/core/Log.h"

namespace eng {

namespace {
// One update never reports more loops than this; a huge step (a debugger pause
// fed through a real clock) must not turn into thousands of callbacks.
constexpr long long kMaxLoopsPerUpdate = 100;
}  // namespace

// Events between the old and the new time are skipped. The hold makes the next Advance return
// without moving, so the time set here is the one shown. Seeking back before the end lets a
// one-shot complete again.
void TrackEntry::SetTrackTime(double seconds) {
    trackTime_ = std::max(0.0, seconds);
    hold_ = true;
    // Jumping past the end of a one-shot is not "playing to the end": no completion.
    completed_ = !loop && trackTime_ >= animation_->duration;
}

// For a duration of 2, a track time of 5 gives 1 when looping and 2 otherwise.
float TrackEntry::AnimationTime() const {
    double d = animation_->duration;
    if (trackTime_ <= 0 || d <= 0) return 0;
    if (loop) return static_cast<float>(std::fmod(trackTime_, d));
    return static_cast<float>(std::min(trackTime_, d));
}

AnimationState::AnimationState(std::shared_ptr<const SkeletonData> data) : data_(std::move(data)) {}

TrackEntryPtr AnimationState::MakeEntry(int track, std::string_view name, bool loop) {
    const AnimationData* anim = data_->FindAnimation(name);
    if (!anim) {
        Log::Once(LogLevel::Warn, "anim",
                  data_->name + ": no animation '" + std::string(name) + "' (nor an alias of that name); track " +
                      std::to_string(track) + " shows the setup pose");
        return nullptr;
    }
    auto e = std::make_shared<TrackEntry>();
    e->name_ = std::string(name);
    e->animation_ = anim;
    e->track_ = track;
    e->loop = loop;
    return e;
}

TrackEntryPtr AnimationState::SetAnimation(int track, std::string_view name, bool loop) {
    if (track < 0) return nullptr;
    // Built before the track is cleared, so `name` may view text owned by the entry about to be
    // released.
    TrackEntryPtr e = MakeEntry(track, name, loop);
    ClearTrack(track);
    if (!e) return nullptr;
    if (static_cast<int>(tracks_.size()) <= track) tracks_.resize(track + 1);
    e->current_ = true;
    tracks_[track] = e;
    return e;
}

TrackEntryPtr AnimationState::AddAnimation(int track, std::string_view name, bool loop, float delay) {
    if (track < 0) return nullptr;
    TrackEntryPtr e = MakeEntry(track, name, loop);
    if (!e) return nullptr;
    if (static_cast<int>(tracks_.size()) <= track) tracks_.resize(track + 1);
    TrackEntryPtr& current = tracks_[track];
    // Track time counts up from minus the delay: with 0.5 it starts at -0.5, and the entry is left
    // out of the pose until it reaches zero.
    if (!current) {
        // Nothing to follow: the entry waits `delay` seconds (showing the setup pose).
        e->trackTime_ = -std::max(0.0f, delay);
        e->current_ = true;
        current = e;
        return e;
    }
    TrackEntry* last = current.get();
    while (last->next_) last = last->next_.get();
    if (delay <= 0) {
        double d = last->Duration();
        double end = d;
        // Only the current entry has run, so only its track time counts. Looping with duration 2
        // at time 5, the loop ends at (2 + 1) * 2 = 6, and a delay of -0.5 makes the follower
        // start at 5.5.
        if (last == current.get()) {
            if (last->loop && d > 0) end = d * (std::floor(last->trackTime_ / d) + 1);
            else end = std::max(d, last->trackTime_);
        }
        double at = std::max(0.0, end + delay);
        // Never in the past of the entry it follows: the leftover would skip frames.
        if (last == current.get()) at = std::max(at, last->trackTime_);
        e->delay_ = static_cast<float>(at);
    } else {
        e->delay_ = delay;
    }
    last->next_ = e;
    return e;
}

// The slot stays in the list as null, so other tracks keep their numbers. No completion is
// reported for the dropped entry.
void AnimationState::ClearTrack(int track) {
    if (track < 0 || track >= static_cast<int>(tracks_.size())) return;
    if (auto& e = tracks_[track]) {
        e->current_ = false;
        e->next_.reset();
        e.reset();
    }
}

void AnimationState::ClearTracks() {
    for (int i = 0; i < static_cast<int>(tracks_.size()); ++i) ClearTrack(i);
    tracks_.clear();
}

TrackEntryPtr AnimationState::GetCurrent(int track) const {
    if (track < 0 || track >= static_cast<int>(tracks_.size())) return nullptr;
    return tracks_[track];
}

void AnimationState::SetData(std::shared_ptr<const SkeletonData> data) {
    ClearTracks();
    data_ = std::move(data);
}

// The range includes `from` but normally not `to`: with steps 0 to 0.5 and 0.5 to 1, an event at
// 0.5 is reported once, by the second. The early break relies on events being sorted.
void AnimationState::EventsIn(TrackEntry& e, float from, float to, bool inclusiveEnd, std::vector<Pending>& out) {
    for (const AnimEvent& ev : e.animation_->events) {
        if (ev.time < from) continue;
        if (ev.time > to || (!inclusiveEnd && ev.time == to)) break;
        out.push_back({nullptr, &ev});
    }
}

void AnimationState::Advance(TrackEntry& e, double delta, std::vector<Pending>& out) {
    if (e.hold_) {
        e.hold_ = false;
        return;
    }
    if (!(delta > 0)) return;  // frozen (time scale 0) or a bad step
    double prev = e.trackTime_;
    double cur = prev + delta;
    e.trackTime_ = cur;
    if (cur <= 0) return;  // still waiting out its start delay
    // Drops the part of the step spent on the start delay: from -0.1 with a delta of 0.3, events
    // are taken from 0 to 0.2.
    prev = std::max(0.0, prev);
    double d = e.Duration();

    if (d <= 0) {
        // A pose without length completes once, looping or not.
        if (!e.completed_) {
            EventsIn(e, 0, 0, true, out);
            out.push_back({nullptr, nullptr});
            e.completed_ = true;
        }
    } else if (e.loop) {
        // With duration 2, a step from 1.5 to 4.5 covers loops 0 to 2: events from 1.5 to 2, a
        // completion, the whole of loop 1, a completion, then events from 0 to 0.5.
        long long startLoop = static_cast<long long>(std::floor(prev / d));
        long long endLoop = static_cast<long long>(std::floor(cur / d));
        double from = prev - startLoop * d;
        // Only the reports of the oldest loops are dropped; the track time has already moved by
        // the full step.
        if (endLoop - startLoop > kMaxLoopsPerUpdate) {
            startLoop = endLoop - kMaxLoopsPerUpdate;
            from = 0;
        }
        for (long long k = startLoop; k < endLoop; ++k) {
            EventsIn(e, static_cast<float>(from), static_cast<float>(d), false, out);
            out.push_back({nullptr, nullptr});
            from = 0;
        }
        EventsIn(e, static_cast<float>(from), static_cast<float>(cur - endLoop * d), false, out);
    } else if (!e.completed_) {
        // The last step includes the end, so an event exactly at the duration is reported, ahead
        // of the completion. Track time keeps growing afterwards, which lets a follower with a
        // longer delay still come due.
        if (cur >= d) {
            EventsIn(e, static_cast<float>(prev), static_cast<float>(d), true, out);
            out.push_back({nullptr, nullptr});
            e.completed_ = true;
        } else {
            EventsIn(e, static_cast<float>(prev), static_cast<float>(cur), false, out);
        }
    }
}

void AnimationState::Update(float deltaSeconds) {
    std::vector<Pending> pending;
    for (size_t i = 0; i < tracks_.size(); ++i) {
        TrackEntryPtr e = tracks_[i];
        if (!e) continue;
        double delta = static_cast<double>(deltaSeconds) * timeScale * e->timeScale;
        // Advance leaves the entry out of what it reports; it is filled in here.
        size_t first = pending.size();
        Advance(*e, delta, pending);
        for (size_t k = first; k < pending.size(); ++k) pending[k].entry = e;
        // Move along the queue, handing each next entry the time the previous one
        // ran past its start, so a chain lands on the same frames at any frame rate.
        for (int guard = 0; e->next_ && e->trackTime_ >= e->next_->delay_ && guard < 64; ++guard) {
            // At most 64 handovers happen per track in one update; a longer chain goes on in the
            // next.
            TrackEntryPtr next = e->next_;
            double leftover = e->trackTime_ - next->delay_;
            // Converts the leftover to the next entry's speed: 0.4 left at scale 2 is 0.2 seconds,
            // so a follower at scale 1 advances by 0.2.
            if (e->timeScale > 0) leftover *= next->timeScale / e->timeScale;
            e->next_.reset();
            e->current_ = false;
            next->current_ = true;
            next->trackTime_ = 0;
            tracks_[i] = next;
            first = pending.size();
            if (leftover > 0) Advance(*next, leftover, pending);
            for (size_t k = first; k < pending.size(); ++k) pending[k].entry = next;
            e = next;
        }
    }
    if (!pending.empty()) Dispatch(pending);
}

void AnimationState::Dispatch(std::vector<Pending>& pending) {
    for (Pending& p : pending) {
        TrackEntry& e = *p.entry;
        // Copies: a callback may clear its own handler, or add and remove listeners.
        if (p.event) {
            if (auto fn = e.onEvent) fn(e, *p.event);
        } else {
            if (auto fn = e.onComplete) fn(e);
        }
        // Taken anew for each report. A listener added by another listener waits for the next
        // report, and one removed meanwhile is caught by the check below.
        std::vector<Listener> snapshot = listeners_;
        for (const Listener& l : snapshot) {
            bool live = std::any_of(listeners_.begin(), listeners_.end(), [&](const Listener& x) { return x.id == l.id; });
            if (!live) continue;
            if (p.event && l.event && (l.eventName.empty() || l.eventName == p.event->name)) l.event(e, *p.event);
            if (!p.event && l.complete) l.complete(e);
        }
    }
}

void AnimationState::Apply(Skeleton& skeleton) const {
    // Without this reset, channels keyed by an animation that has stopped would keep their last
    // values.
    skeleton.SetToSetupPose();
    for (const TrackEntryPtr& e : tracks_) {
        if (!e || e->trackTime_ < 0) continue;
        e->animation_->Apply(skeleton, e->AnimationTime());
    }
    skeleton.UpdateWorldTransform();
}

// Skips the same entries as Apply and adds nothing for them, so a position in `out` is not a track
// number. The animation pointers must stay valid until ApplyPose has used them.
void AnimationState::TakePose(std::vector<PoseInput>& out) const {
    out.clear();
    for (const TrackEntryPtr& e : tracks_) {
        if (!e || e->trackTime_ < 0) continue;
        out.push_back({e->animation_, e->AnimationTime()});
    }
}

void AnimationState::ApplyPose(Skeleton& skeleton, const std::vector<PoseInput>& pose) {
    skeleton.SetToSetupPose();
    for (const PoseInput& p : pose) p.animation->Apply(skeleton, p.time);
    skeleton.UpdateWorldTransform();
}

int AnimationState::AddCompleteListener(CompleteFn fn) {
    // Both kinds of listener draw from one counter, so an id is enough for RemoveListener to find
    // either.
    int id = nextListener_++;
    listeners_.push_back({id, {}, std::move(fn), {}});
    return id;
}

int AnimationState::AddEventListener(std::string eventName, EventFn fn) {
    int id = nextListener_++;
    listeners_.push_back({id, std::move(eventName), {}, std::move(fn)});
    return id;
}

void AnimationState::RemoveListener(int id) {
    listeners_.erase(std::remove_if(listeners_.begin(), listeners_.end(), [id](const Listener& l) { return l.id == id; }),
                     listeners_.end());
}

}  // namespace eng
