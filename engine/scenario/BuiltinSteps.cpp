// The step kinds every scenario can use. World coordinates go through
// ScreenMapping, the same conversion the game's camera installs, so a scenario
// presses where the player would.
#include <nlohmann/json.hpp>

#include <cmath>

#include "engine/core/Node.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/input/ScreenMapping.h"
#include "engine/platform/Screen.h"
#include "engine/resources/Prefab.h"
#include "engine/resources/Resources.h"
#include "engine/scenario/StepContext.h"
#include "engine/scenario/StepRegistry.h"

namespace eng {

namespace {

using json = nlohmann::json;

// The longest time a step may ask for, in game terms shared by "wait", "seconds" and "timeout".
// AtFrame also derives its limit on how far ahead it may run from this value, so raising it
// lengthens both.
constexpr double kMaxWaitSeconds = 600;

// Accepts exactly two JSON numbers. The finite check comes after the conversion because a number
// such as 1e300 is valid JSON but does not fit a float. `out` may already be overwritten when this
// returns false, so a caller must not use it then.
bool ReadPoint(const json& j, Vec2& out) {
    if (!j.is_array() || j.size() != 2 || !j[0].is_number() || !j[1].is_number()) return false;
    out = {j[0].get<float>(), j[1].get<float>()};
    return std::isfinite(out.x) && std::isfinite(out.y);
}

// Reads an optional time: a missing key yields `fallback` and succeeds, so only a value that is
// present and wrong fails. The message is already set on `c` by then, and callers just return
// false. Both ends are allowed, 0 as well as 600.
bool ReadSeconds(StepContext& c, const json& step, const char* key, double fallback, double& out) {
    out = fallback;
    auto it = step.find(key);
    if (it == step.end()) return true;
    if (!it->is_number() || it->get<double>() < 0 || it->get<double>() > kMaxWaitSeconds)
        return c.Fail(std::string("\"") + key + "\" must be seconds between 0 and " + std::to_string(int(kMaxWaitSeconds)));
    out = it->get<double>();
    return true;
}

bool Instantiate(StepContext& c, const json& step) {
    // The const operator[] of the JSON library needs the key to exist. That holds for every step
    // function here because a kind is looked up by a key found in the step itself; calling one
    // directly with another object would break it.
    const json& v = step["instantiate"];
    if (!v.is_string()) return c.Fail("\"instantiate\" needs a prefab path like \"Prefabs/Test/FrameCounter\"");
    std::vector<ResourceError> errors;
    auto prefab = Resources::Load<Prefab>(v.get<std::string>(), &errors);
    if (!prefab)
        return c.Fail("cannot instantiate '" + v.get<std::string>() + "': " +
                      (errors.empty() ? std::string("not loadable") : errors.front().ToString()));
    Node* parent = nullptr;
    if (auto p = step.find("parent"); p != step.end()) {
        // The lookup is assigned inside the test, so a path that finds nothing fails here instead
        // of passing a null parent on, which is what a step without "parent" does.
        if (!p->is_string() || !(parent = c.scene().FindPath(p->get<std::string>())))
            return c.Fail("\"parent\" must be the path of a node in the scene");
    }
    // The prefab and the parent are settled before this point, so a wrong path for either fails
    // without adding a node. Name and position can only be applied once the node exists.
    Node* node = c.scene().Instantiate(prefab->Root(), parent);
    if (auto n = step.find("name"); n != step.end()) {
        if (!n->is_string()) return c.Fail("\"name\" must be text");
        node->name = n->get<std::string>();
    }
    if (auto p = step.find("position"); p != step.end()) {
        Vec2 at;
        if (!ReadPoint(*p, at)) return c.Fail("\"position\" must be [x, y]");
        node->SetPosition2D(at);
    }
    return true;
}

bool Wait(StepContext& c, const json& step) {
    const json& v = step["wait"];
    if (!v.is_number() || v.get<double>() < 0 || v.get<double>() > kMaxWaitSeconds)
        return c.Fail("\"wait\" needs seconds between 0 and " + std::to_string(int(kMaxWaitSeconds)));
    return c.WaitSeconds(v.get<double>());
}

bool Frames(StepContext& c, const json& step) {
    const json& v = step["frames"];
    // The type is tested before the range, so 3.0 is refused although its value is whole. The
    // upper end is 100000 frames.
    if (!v.is_number_integer() || v.get<int>() < 1 || v.get<int>() > 100000)
        return c.Fail("\"frames\" needs a whole number from 1");
    for (int i = 0; i < v.get<int>(); ++i) c.Frame();
    return true;
}

bool Press(StepContext& c, const json& step) {
    Vec2 p;
    if (!ReadPoint(step["press"], p)) return c.Fail("\"press\" needs a world point [x, y]");
    // The conversion happens when the step runs, so the press lands where the world point is on
    // the screen at that moment, after any camera movement made by earlier steps.
    return c.PointerDown(ScreenMapping::WorldToScreen(p));
}

bool PressScreen(StepContext& c, const json& step) {
    Vec2 p;
    if (!ReadPoint(step["press_screen"], p)) return c.Fail("\"press_screen\" needs screen pixels [x, y]");
    // The point is already in screen pixels and skips ScreenMapping, so unlike "press" it does not
    // follow the camera.
    return c.PointerDown(p);
}

bool Move(StepContext& c, const json& step) {
    Vec2 p;
    if (!ReadPoint(step["move"], p)) return c.Fail("\"move\" needs a world point [x, y]");
    double seconds;
    if (!ReadSeconds(c, step, "seconds", 0, seconds)) return false;
    // The target is converted once, before the glide starts; a camera that moves during the glide
    // does not shift it. Without "seconds" the duration is 0.
    return c.PointerGlide(ScreenMapping::WorldToScreen(p), seconds);
}

// {"release": true} lets go where the pointer is; {"release": [x, y]} lets go at
// that world point (a recorded release, one event like the player's).
bool Release(StepContext& c, const json& step) {
    // Only a JSON true matches here. A false or a number falls through to ReadPoint, which refuses
    // it, so the step cannot be written in a way that silently does nothing.
    if (step["release"] == true) return c.PointerUp();
    Vec2 p;
    if (!ReadPoint(step["release"], p)) return c.Fail("write a release as {\"release\": true} or {\"release\": [x, y]}");
    return c.PointerUp(ScreenMapping::WorldToScreen(p));
}

// {"at_frame": N}: runs frames until frame N has been played. A recorded session
// replays its input on the frames it happened; a replay that is already past N has
// gone another way than the session, and says so.
bool AtFrame(StepContext& c, const json& step) {
    const json& v = step["at_frame"];
    if (!v.is_number_unsigned()) return c.Fail("\"at_frame\" needs a frame number from 0");
    const uint64_t target = v.get<uint64_t>();
    // This test must stay ahead of the subtraction below: the frame numbers are unsigned, and a
    // target in the past would wrap round to a huge distance. A target equal to the current frame
    // passes and runs no frames.
    if (Time::frameCount() > target)
        return c.Fail("the replay is at frame " + std::to_string(Time::frameCount()) + ", past frame " +
                      std::to_string(target) + " where the recording did this: it has gone another way");
    // The limit is 60 * 600 * 10 = 360000 frames ahead. From frame 100, a target of 360100 is
    // still accepted and 360101 is refused, so a mistyped number fails at once instead of running
    // for a very long time.
    if (target - Time::frameCount() > 60ull * kMaxWaitSeconds * 10)
        return c.Fail("\"at_frame\" " + std::to_string(target) + " is too far ahead");
    while (Time::frameCount() < target) c.Frame();
    return true;
}

bool Drag(StepContext& c, const json& step) {
    const json& d = step["drag"];
    Vec2 from, to;
    // is_object comes first because value() throws on anything else. A missing "from" or "to"
    // becomes a JSON null, which ReadPoint refuses, so both ends are required.
    if (!d.is_object() || !ReadPoint(d.value("from", json()), from) || !ReadPoint(d.value("to", json()), to))
        return c.Fail("\"drag\" needs {\"from\": [x, y], \"to\": [x, y], \"seconds\": s}");
    // The check of a step's keys covers only its top level, so the keys inside the drag object
    // have to be checked here.
    for (auto& [key, v] : d.items())
        if (key != "from" && key != "to" && key != "seconds") return c.Fail("unknown drag key \"" + key + "\"");
    double seconds;
    if (!ReadSeconds(c, d, "seconds", 0.3, seconds)) return false;
    // Each part runs only if the one before it succeeded. The end point is converted after the
    // press and before the glide, so the two ends may be mapped by different camera positions if
    // the press moves the camera.
    return c.PointerDown(ScreenMapping::WorldToScreen(from)) && c.PointerGlide(ScreenMapping::WorldToScreen(to), seconds) &&
           c.PointerUp();
}

// {"screen": [720, 960]}: the screen (window) takes that size in pixels, as a resize
// would; one frame lets layouts and cameras refit.
bool ScreenSize(StepContext& c, const json& step) {
    const json& v = step["screen"];
    if (!v.is_array() || v.size() != 2 || !v[0].is_number_integer() || !v[1].is_number_integer() ||
        v[0].get<int>() < 64 || v[1].get<int>() < 64 || v[0].get<int>() > 8192 || v[1].get<int>() > 8192)
        return c.Fail("\"screen\" needs a size in whole pixels [width, height], each from 64 to 8192");
    // The size is set before the frame is run, so that this one frame already sees it and the next
    // step converts its points with the refitted view.
    Screen::Set(v[0].get<int>(), v[1].get<int>());
    c.Frame();
    return true;
}

// A second finger on the screen while the first one (press / move / release) does
// whatever it does: {"second_press": [x, y]}, {"second_move": [x, y]}, {"second_release": true}.
constexpr int kSecondFinger = 1;
// Kept between steps because press, move and release of the second finger are separate steps. They
// must come in that order: the flag refuses a second press while the finger is down, and a move or
// release while it is up. `secondAt` is in screen pixels.
bool secondDown = false;
Vec2 secondAt;

bool SecondPress(StepContext& c, const json& step) {
    Vec2 p;
    if (!ReadPoint(step["second_press"], p)) return c.Fail("\"second_press\" needs a world point [x, y]");
    if (secondDown) return c.Fail("the second finger is already down; release it first");
    secondDown = true;
    secondAt = ScreenMapping::WorldToScreen(p);
    // The event goes straight to Input under its own finger number, not through the pointer
    // methods of StepContext, which leaves the first finger's state alone. The frame that follows
    // lets the game see the event before the next step.
    Input::InjectDown(secondAt, kSecondFinger);
    c.Frame();
    return true;
}

bool SecondMove(StepContext& c, const json& step) {
    Vec2 p;
    if (!ReadPoint(step["second_move"], p)) return c.Fail("\"second_move\" needs a world point [x, y]");
    if (!secondDown) return c.Fail("the second finger is not down");
    secondAt = ScreenMapping::WorldToScreen(p);
    Input::InjectMove(secondAt, kSecondFinger);
    c.Frame();
    return true;
}

bool SecondRelease(StepContext& c, const json& step) {
    if (step["second_release"] != true) return c.Fail("write it as {\"second_release\": true}");
    if (!secondDown) return c.Fail("second_release without a second_press");
    secondDown = false;
    // The finger lifts at the last place it was pressed or moved to, since the step itself carries
    // no point.
    Input::InjectUp(secondAt, kSecondFinger);
    c.Frame();
    return true;
}

bool Tap(StepContext& c, const json& step) {
    const json& v = step["tap"];
    if (!v.is_string()) return c.Fail("\"tap\" needs the name or path of a UI element");
    // The resolver comes from whichever UI registered one, so this file needs no UI code. The
    // point it returns is passed to the pointer as it is, without ScreenMapping.
    auto resolver = StepRegistry::GetTapResolver();
    if (!resolver) return c.Fail("tap needs a UI, and no UI has registered a tap resolver in this build");
    std::string err;
    std::optional<Vec2> at = resolver(v.get<std::string>(), err);
    if (!at) return c.Fail("cannot tap '" + v.get<std::string>() + "': " + (err.empty() ? "not found" : err));
    return c.PointerDown(*at) && c.PointerUp();
}

bool WaitUntilStep(StepContext& c, const json& step) {
    const json& v = step["wait_until"];
    if (!v.is_string()) return c.Fail("\"wait_until\" needs a condition \"probe op value\"");
    double timeout;
    if (!ReadSeconds(c, step, "timeout", 5, timeout)) return false;
    const double start = Time::timeAsDouble();
    const double startReal = Time::unscaledTime();
    std::string message;
    while (true) {
        bool malformed = false;
        // The condition is tested before the time limit, so one that already holds passes without
        // running a frame, and a timeout of 0 still gets one test.
        if (c.Check(v.get<std::string>(), message, &malformed)) return true;
        // A condition that does not parse or a probe that does not exist will not
        // start to make sense by waiting.
        if (malformed) return c.Fail(message);
        // Two clocks end the wait. The first is game time, with 1e-9 of slack so that summed frame
        // times just under the limit still count. The second guards against game time that stands
        // still or crawls: with the default timeout of 5, the loop gives up after more than 5 *
        // 100 + 10 = 510 unscaled seconds.
        if (Time::timeAsDouble() - start >= timeout - 1e-9 || Time::unscaledTime() - startReal > timeout * 100 + 10)
            return c.Fail("timed out after " + Probes::ToText(timeout) + " s: " + message);
        c.Frame();
    }
}

bool Assert(StepContext& c, const json& step) {
    const json& v = step["assert"];
    std::vector<std::string> conditions;
    // A single string becomes a list of one. An empty list is refused, because it would pass
    // without checking anything.
    if (v.is_string()) {
        conditions.push_back(v.get<std::string>());
    } else if (v.is_array() && !v.empty()) {
        for (auto& item : v) {
            if (!item.is_string()) return c.Fail("\"assert\" lists conditions as text");
            conditions.push_back(item.get<std::string>());
        }
    } else {
        return c.Fail("\"assert\" needs a condition or a list of them");
    }
    std::string failures;
    // All conditions are checked even after one fails, and the messages are joined with "; ", so
    // one run shows everything that is wrong at that moment.
    for (auto& cond : conditions) {
        std::string message;
        if (!c.Check(cond, message)) failures += (failures.empty() ? "" : "; ") + message;
    }
    return failures.empty() ? true : c.Fail(failures);
}

bool Screenshot(StepContext& c, const json& step) {
    const json& v = step["screenshot"];
    if (!v.is_string() || v.get<std::string>().empty()) return c.Fail("\"screenshot\" needs a file name");
    auto handler = StepRegistry::GetScreenshotHandler();
    if (!handler) return c.Fail("screenshot needs a renderer, and none has registered in this build");
    std::filesystem::path file = v.get<std::string>();
    // A relative name is placed beside the scenario file, so the result does not depend on the
    // folder the program was started in. An absolute path is used unchanged.
    if (file.is_relative()) file = c.ScenarioDir() / file;
    std::string err;
    if (!handler(c.scene(), file, err)) return c.Fail("screenshot " + file.string() + " failed: " + err);
    return true;
}

}  // namespace

// The list after a function names the extra top-level keys its step may carry; other keys except
// "comment" are refused before the step runs. "drag" lists none because its "seconds" sits inside
// the drag object. An option must not share its name with a registered kind, or the runner would
// report a step that names two kinds.
void RegisterBuiltinSteps() {
    StepRegistry::Add("instantiate", Instantiate, {"position", "parent", "name"});
    StepRegistry::Add("wait", Wait);
    StepRegistry::Add("frames", Frames);
    StepRegistry::Add("press", Press);
    StepRegistry::Add("press_screen", PressScreen);
    StepRegistry::Add("move", Move, {"seconds"});
    StepRegistry::Add("release", Release);
    StepRegistry::Add("at_frame", AtFrame);
    StepRegistry::Add("drag", Drag);
    StepRegistry::Add("tap", Tap);
    StepRegistry::Add("screen", ScreenSize);
    StepRegistry::Add("second_press", SecondPress);
    StepRegistry::Add("second_move", SecondMove);
    StepRegistry::Add("second_release", SecondRelease);
    StepRegistry::Add("wait_until", WaitUntilStep, {"timeout"});
    StepRegistry::Add("assert", Assert);
    StepRegistry::Add("screenshot", Screenshot);
}

}  // namespace eng
