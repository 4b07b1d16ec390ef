#pragma once
// The clock the advert services pace by: the frames' unscaled seconds since the game
// started, which only ever grow. It does not stop when game time is paused, held or
// slowed, a change of the wall clock does not move it, and a recorded session replays
// on it exactly (1/60 s a frame). Advance() is the time the device spent away from the game
// (asleep, the game in the background) that the frames did not see: a scenario step
// says how long a player was away.
namespace sdk {

class DeviceClock {
public:
    static double Now();
    static void Advance(double seconds);
    // A fresh game.
    static void Reset();

private:
    static inline double away_ = 0;
};

}  // namespace sdk
