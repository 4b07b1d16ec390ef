/*
 * Turns each frame's raw seconds into the clamped, scaled and holdable times that components read,
 * with a monotonic clock to measure them.
 */
#include "engine/core/Time.h"

#include <algorithm>
#include <chrono>

namespace eng {

void Time::BeginFrame(double rawSeconds, double realtimeNow) {
    // A 2 s stall counts as 1/3 s, so at time scale 0.5 game time moves about 0.167 s.
    double dt = std::clamp(rawSeconds, 0.0, kMaximumDeltaTime);
    unscaledDeltaTime_ = dt;
    deltaTime_ = held_ ? 0.0 : dt * timeScale_;
    time_ += deltaTime_;
    unscaledTime_ += dt;
    realtime_ = realtimeNow;
    ++frameCount_;
}

void Time::BeginFixedStep() {
    inFixed_ = true;
    fixedTime_ += fixedDeltaTime_;
}

void Time::EndFixedStep() { inFixed_ = false; }

void Time::Reset() {
    deltaTime_ = unscaledDeltaTime_ = 0;
    timeScale_ = 1;
    held_ = false;
    time_ = fixedTime_ = unscaledTime_ = realtime_ = 0;
    frameCount_ = 0;
    inFixed_ = false;
}

namespace {
double SteadySeconds() {
    using namespace std::chrono;
    return duration<double>(steady_clock::now().time_since_epoch()).count();
}
}  // namespace

// Starting last_ one sixtieth of a second back keeps the first Tick from returning almost zero.
RealClock::RealClock() : start_(SteadySeconds()), last_(start_ - 1.0 / 60.0) {}

double RealClock::Tick() {
    double now = SteadySeconds();
    double dt = now - last_;
    last_ = now;
    return dt;
}

double RealClock::Now() const { return SteadySeconds() - start_; }

}  // namespace eng
