#pragma once
// The game's clock as components read it. The main loop advances it once per frame
// from a Clock: a virtual one in headless runs (exactly 1/60 s a frame, so runs
// repeat exactly) or the real one in a window.
#include <cstdint>

namespace eng {

class Time {
public:
    static float deltaTime() { return inFixed_ ? fixedDeltaTime_ : static_cast<float>(deltaTime_); }
    static float unscaledDeltaTime() { return static_cast<float>(unscaledDeltaTime_); }
    static float timeScale() { return timeScale_; }
    static void SetTimeScale(float s) { timeScale_ = s < 0 ? 0 : s; }
    // Holds game time still whatever the time scale says (a full-screen advert is up):
    // deltaTime is 0 while held, and the time scale the game set is kept as it is, so
    // a popup that set it under the hold finds its own value when the hold ends.
    static void SetHeld(bool held) { held_ = held; }
    static bool held() { return held_; }
    static float fixedDeltaTime() { return fixedDeltaTime_; }
    static float time() { return static_cast<float>(inFixed_ ? fixedTime_ : time_); }
    static double timeAsDouble() { return inFixed_ ? fixedTime_ : time_; }
    static float fixedTime() { return static_cast<float>(fixedTime_); }
    static float unscaledTime() { return static_cast<float>(unscaledTime_); }
    static float realtimeSinceStartup() { return static_cast<float>(realtime_); }
    static double realtimeAsDouble() { return realtime_; }
    static uint64_t frameCount() { return frameCount_; }
    static bool inFixedTimeStep() { return inFixed_; }
    static constexpr double kMaximumDeltaTime = 1.0 / 3.0;

    // Main loop: start a frame that lasted `rawSeconds` of wall (or virtual) time.
    static void BeginFrame(double rawSeconds, double realtimeNow);
    // Scene: bracket each fixed step.
    static void BeginFixedStep();
    static void EndFixedStep();
    static void Reset();

private:
    static inline double deltaTime_ = 0;
    static inline double unscaledDeltaTime_ = 0;
    static inline float timeScale_ = 1;
    static inline bool held_ = false;
    static inline float fixedDeltaTime_ = 0.02f;
    static inline double time_ = 0;
    static inline double fixedTime_ = 0;
    static inline double unscaledTime_ = 0;
    static inline double realtime_ = 0;
    static inline uint64_t frameCount_ = 0;
    static inline bool inFixed_ = false;
};

class Clock {
public:
    virtual ~Clock() = default;
    // Seconds since the previous call (the first call returns one frame's worth).
    virtual double Tick() = 0;
    virtual double Now() const = 0;
};

class VirtualClock : public Clock {
public:
    explicit VirtualClock(double frameSeconds = 1.0 / 60.0) : frame_(frameSeconds) {}
    double Tick() override { now_ += frame_; return frame_; }
    double Now() const override { return now_; }
private:
    double frame_;
    double now_ = 0;
};

class RealClock : public Clock {
public:
    RealClock();
    double Tick() override;
    double Now() const override;
private:
    double start_;
    double last_;
};

}  // namespace eng
