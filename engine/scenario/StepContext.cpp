/*
 * Drives the running scene for scenario steps by stepping the app itself, so a wait or pointer
 * gesture has finished when its call returns. Press, move and release each inject one event and
 * then step a frame; pointer_ and down_ carry the gesture between calls. Waits and pointer calls
 * report failure through Fail, while Check returns its reason in `message`.
 */
#include "engine/scenario/StepContext.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/platform/Application.h"
#include "engine/scenario/ProbeCondition.h"

namespace eng {

void StepContext::Frame() { app_.Step(scene_); }

// Counts at 60 frames a second, rounded: 0.3 s gives 18, and 0.001 s rounds to 0 and is raised to
// 1.
int StepContext::FramesFor(double seconds) { return std::max(1, static_cast<int>(std::lround(seconds * 60.0))); }

bool StepContext::WaitSeconds(double seconds) {
    const double target = Time::timeAsDouble() + seconds;
    const double startReal = Time::unscaledTime();
    // Slow motion only stretches a wait; a stopped clock would make it endless.
    const double realLimit = std::max(10.0, seconds * 100.0);
    // The small tolerance keeps rounding in the clock from costing an extra frame. A wait of zero
    // steps no frame.
    while (Time::timeAsDouble() + 1e-9 < target) {
        Frame();
        // A 0.5 s wait may take 50 unscaled seconds, so a time scale of 0.1, needing about 5,
        // still passes.
        if (Time::unscaledTime() - startReal > realLimit)
            return Fail("game time stopped moving (time scale " + std::to_string(Time::timeScale()) +
                        (Time::held() ? ", held under a full-screen advert" : "") + ")");
    }
    return true;
}

bool StepContext::PointerDown(Vec2 screen) {
    if (down_) return Fail("the pointer is already pressed; release it first");
    pointer_ = screen;
    down_ = true;
    Input::InjectDown(screen);
    Frame();
    return true;
}

bool StepContext::PointerMove(Vec2 screen) {
    pointer_ = screen;
    Input::InjectMove(screen);
    Frame();
    return true;
}

bool StepContext::PointerUp(std::optional<Vec2> at) {
    if (!down_) return Fail("release without a press");
    down_ = false;
    if (at) pointer_ = *at;
    Input::InjectUp(pointer_);
    Frame();
    return true;
}

bool StepContext::PointerGlide(Vec2 screen, double seconds) {
    // Copied because PointerMove overwrites pointer_, and the even spacing needs a fixed start.
    const Vec2 from = pointer_;
    const int frames = seconds > 0 ? FramesFor(seconds) : 1;
    for (int i = 1; i <= frames; ++i) {
        float t = static_cast<float>(i) / static_cast<float>(frames);
        PointerMove({from.x + (screen.x - from.x) * t, from.y + (screen.y - from.y) * t});
    }
    return true;
}

std::optional<ProbeValue> StepContext::ReadProbe(const std::string& name) {
    // Noted before the read, so unknown probes are listed too, once each in first-read order.
    if (std::find(probesRead_.begin(), probesRead_.end(), name) == probesRead_.end()) probesRead_.push_back(name);
    return Probes::Read(name);
}

bool StepContext::Check(const std::string& condition, std::string& message, bool* malformed) {
    if (malformed) *malformed = true;
    ProbeCondition c;
    if (!ProbeCondition::Parse(condition, c, message)) return false;
    std::optional<ProbeValue> v = ReadProbe(c.probe);
    if (!v) {
        message = "unknown probe '" + c.probe + "' (see gloamreach --list-probes)";
        return false;
    }
    // From here a false result means the value differed, not that the condition was unusable.
    if (malformed) *malformed = false;
    std::string why;
    if (ProbeCondition::Compare(*v, c.op, c.expected, why)) return true;
    message = c.probe + " is " + Probes::ToText(*v) + ", expected " + c.op + " " + Probes::ToText(c.expected) +
              (why.empty() ? "" : " (" + why + ")");
    return false;
}

}  // namespace eng
