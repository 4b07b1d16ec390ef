/*
 * Keeps each suspended coroutine beside its host and resumes it once its recorded wait is over.
 * Start runs the body to its first wait and files an entry; Tick checks the waits, resumes, then
 * sweeps out stopped entries and merges in those started meanwhile. Stopping only sets a flag, so
 * the coroutine frame lives until Tick's cleanup or Clear.
 */
#include "engine/core/RoutineScheduler.h"

#include <algorithm>

#include "engine/core/Component.h"

namespace eng {

RoutineHandle RoutineScheduler::Start(Component* host, Routine routine) {
    if (!host || !routine.Valid()) return {};
    Entry e;
    e.id = nextId_++;
    e.host.Reset(host);
    e.routine = std::move(routine);
    e.fresh = true;
    e.routine.Resume();  // run up to the first wait, as callers expect
    // A body that finished without waiting is not stored; its id is nonzero, yet IsRunning already
    // says false.
    if (e.routine.Done()) return RoutineHandle{e.id};
    RoutineHandle h{e.id};
    (ticking_ ? pending_ : entries_).push_back(std::move(e));
    return h;
}

void RoutineScheduler::Stop(RoutineHandle handle) {
    if (!handle) return;
    // Flags rather than erases, because a routine may stop itself, and destroying a coroutine that
    // is not suspended is undefined.
    for (auto* list : {&entries_, &pending_})
        for (Entry& e : *list)
            if (e.id == handle.id) e.stopped = true;
}

void RoutineScheduler::StopAll(const Component* host) {
    for (auto* list : {&entries_, &pending_})
        for (Entry& e : *list)
            if (e.host.RawUnchecked() == host) e.stopped = true;
}

bool RoutineScheduler::IsRunning(RoutineHandle handle) const {
    for (auto* list : {&entries_, &pending_})
        for (const Entry& e : *list)
            if (e.id == handle.id && !e.stopped) return true;
    return false;
}

bool RoutineScheduler::Ready(Entry& e, double dt, double unscaledDt) {
    WaitState& w = e.routine.Wait();
    switch (w.kind) {
        case WaitKind::None:
        case WaitKind::Frame: return true;
        // With 0.5 s left and dt 0.25 the second check ends the wait. The tolerance keeps a
        // rounding remainder from costing another frame.
        case WaitKind::Seconds: w.remaining -= dt; return w.remaining <= 1e-9;
        case WaitKind::RealSeconds: w.remaining -= unscaledDt; return w.remaining <= 1e-9;
        case WaitKind::Until: return !w.predicate || w.predicate();
        case WaitKind::Routine: return !IsRunning(RoutineHandle{w.childId});
    }
    return true;
}

void RoutineScheduler::Tick(double dt, double unscaledDt) {
    ticking_ = true;
    for (size_t i = 0; i < entries_.size(); ++i) {
        Entry& e = entries_[i];
        if (e.stopped) continue;
        Component* host = e.host.Get();
        if (!host || host->IsDestroyPending() || !host->IsActiveAndEnabled()) {
            e.stopped = true;
            continue;
        }
        // A NextFrame routine started in Update spends the same frame's Tick here and resumes in
        // the next one.
        if (e.fresh) {
            e.fresh = false;
            continue;
        }
        if (!Ready(e, dt, unscaledDt)) continue;
        e.routine.Resume();
        // Resume may have started routines (into pending_), never reallocating entries_.
        if (entries_[i].routine.Done()) entries_[i].stopped = true;
    }
    ticking_ = false;
    entries_.erase(std::remove_if(entries_.begin(), entries_.end(), [](const Entry& e) { return e.stopped; }),
                   entries_.end());
    for (Entry& e : pending_)
        if (!e.stopped) entries_.push_back(std::move(e));
    pending_.clear();
}

size_t RoutineScheduler::Count() const {
    size_t n = 0;
    for (auto* list : {&entries_, &pending_})
        for (const Entry& e : *list)
            if (!e.stopped) ++n;
    return n;
}

void RoutineScheduler::Clear() {
    entries_.clear();
    pending_.clear();
}

}  // namespace eng
