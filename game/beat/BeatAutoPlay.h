#pragma once
// Plays a beat level by itself through the real pointer path, for the demo scene, the
// mix render and the tests: each step waits until its time (seconds on the game clock
// since the level loaded), then presses, drags and releases like a finger would.
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Reflect.h"
#include "engine/core/Routine.h"

namespace VamboMusicBeat {

class BeatAutoPlay : public eng::Component {
    GLOAM_COMPONENT(BeatAutoPlay)
public:
    enum class Action { Drop, Remove, Mute, Solo };
    struct Step {
        double at = 0;   // seconds after the level loaded
        Action action = Action::Drop;
        int item = 0;    // tray index (Drop)
        int slot = 0;    // slot index
    };
    int level = 1;
    std::vector<Step> steps;
    // Loads the level and opens the in-level screen first (the demo); otherwise the
    // caller has done it.
    bool openLevel = true;

    static void Reflect(eng::TypeBuilder<BeatAutoPlay>& t);
    // Every item of the level onto the slots in turn, one every `gap` seconds.
    static std::vector<Step> OneByOne(int items, int slots, double gap);
    bool Done() const { return done_; }

    void Start() override;

private:
    eng::Routine Run();
    bool done_ = false;
};

}  // namespace VamboMusicBeat
