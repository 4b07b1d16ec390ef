#pragma once
// Runs the routines of one scene. A routine dies with its host: when the host
// component is destroyed or stops being active and enabled, the routine is dropped
// without running further.
#include <cstdint>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace eng {

class Component;

class RoutineScheduler {
public:
    RoutineHandle Start(Component* host, Routine routine);
    void Stop(RoutineHandle handle);
    void StopAll(const Component* host);
    bool IsRunning(RoutineHandle handle) const;
    // Advances every routine by one frame of the given game and real time.
    void Tick(double dt, double unscaledDt);
    size_t Count() const;
    void Clear();

private:
    struct Entry {
        uint64_t id = 0;
        Ref<Component> host;
        Routine routine;
        bool stopped = false;
        bool fresh = false;  // started this frame: its first wait begins next tick
    };
    bool Ready(Entry& e, double dt, double unscaledDt);
    std::vector<Entry> entries_;
    std::vector<Entry> pending_;  // started while ticking
    uint64_t nextId_ = 1;
    bool ticking_ = false;
};

}  // namespace eng
