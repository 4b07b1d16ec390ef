/*
 * Adds the time spent away to the engine's unscaled time, ignoring zero or negative advances.
 */
#include "sdk/DeviceClock.h"

#include "engine/core/Time.h"

namespace sdk {

double DeviceClock::Now() { return static_cast<double>(eng::Time::unscaledTime()) + away_; }
void DeviceClock::Advance(double seconds) {
    if (seconds > 0) away_ += seconds;
}
void DeviceClock::Reset() { away_ = 0; }

}  // namespace sdk
