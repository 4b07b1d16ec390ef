#include "engine/scenario/SessionRecorder.h"

#include <cmath>
#include <fstream>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/input/ScreenMapping.h"
#include "engine/platform/Prefs.h"
#include "engine/scenario/Probes.h"
#include "engine/ui/EventSystem.h"

namespace eng {

namespace {

using json = nlohmann::json;

// A press held on one button is written as a tap by path, unless the finger wanders
// off far enough to count as a drag.
constexpr float kTapSlop = 10.0f;

struct Recording {
    bool active = false;
    bool muted = false;
    std::filesystem::path file;
    std::string name;
    json header;
    json steps = json::array();
    uint64_t frame = 0;  // the frame the replay stands at after the last written step
    bool frameKnown = true;
    // A press on a button, held back until the release tells whether it was a tap.
    struct Pending {
        std::string path;
        Vec2 screen;
        json press;  // the press as a world-point step, should it turn into a drag
        uint64_t frame = 0;
    };
    std::optional<Pending> tap;
    std::vector<std::string> outcome;
};

Recording& R() {
    static Recording r;
    return r;
}

json Point(Vec2 screen) {
    Vec2 w = ScreenMapping::ScreenToWorld(screen);
    // Doubles of the floats: a replay reads back exactly the float that was recorded.
    return json::array({static_cast<double>(w.x), static_cast<double>(w.y)});
}

// A step that takes exactly one frame and lands on `frame`.
void AddTimed(uint64_t frame, json step) {
    Recording& r = R();
    if (!r.frameKnown || frame != r.frame + 1) r.steps.push_back({{"at_frame", frame - 1}});
    r.steps.push_back(std::move(step));
    r.frame = frame;
    r.frameKnown = true;
}

void FlushTapAsPress() {
    Recording& r = R();
    if (!r.tap) return;
    AddTimed(r.tap->frame, r.tap->press);
    r.tap.reset();
}

// The path of the button a press at `screen` reaches, when a tap by that path finds it again.
std::optional<std::string> ButtonAt(Vec2 screen) {
    const Scene* scene = Scene::Current();
    if (!scene) return std::nullopt;
    auto hits = EventSystem::RaycastAll(*scene, screen);
    if (hits.empty()) return std::nullopt;
    Component* handler = EventSystem::FindHandler(hits.front().node, PointerHandler::kClick);
    if (!handler) return std::nullopt;
    Node* node = handler->node();
    std::string path = node->Path();
    if (EventSystem::FindElement(*scene, path) != node) return std::nullopt;
    return path;
}

std::string Quoted(const std::string& text) {
    char q = text.find('"') == std::string::npos ? '"' : '\'';
    return q + text + q;
}

}  // namespace

bool SessionRecorder::Begin(const std::filesystem::path& file, std::string name, std::string& error) {
    Recording& r = R();
    if (r.active) {
        error = "a recording is already running";
        return false;
    }
    std::vector<std::string> outcome = std::move(r.outcome);
    r = Recording{};
    r.outcome = std::move(outcome);
    r.active = true;
    r.file = file;
    r.name = std::move(name);
    r.frame = Time::frameCount();
    r.header = {{"name", r.name}, {"seed", Random::CurrentSeed()}};
    json prefs = json::object();
    if (Prefs::IsOpen())
        for (const std::string& key : Prefs::Keys()) {
            switch (Prefs::TypeOf(key)) {
                case Prefs::Type::Int: prefs[key] = Prefs::GetInt(key); break;
                case Prefs::Type::Float: prefs[key] = Prefs::GetFloat(key); break;
                case Prefs::Type::String: prefs[key] = Prefs::GetString(key); break;
                case Prefs::Type::None: break;
            }
        }
    if (!prefs.empty()) r.header["prefs"] = prefs;
    Input::SetObserver(&SessionRecorder::Observe);
    return true;
}

bool SessionRecorder::Active() { return R().active; }

void SessionRecorder::SetMuted(bool muted) { R().muted = muted; }

void SessionRecorder::AddStep(const json& step) {
    Recording& r = R();
    if (!r.active) return;
    FlushTapAsPress();
    r.steps.push_back({{"at_frame", Time::frameCount()}});
    r.steps.push_back(step);
    r.frameKnown = false;  // the step takes as many frames as it takes
}

void SessionRecorder::Observe(const AppliedInput& in) {
    Recording& r = R();
    if (!r.active || r.muted) return;
    const uint64_t frame = Time::frameCount();
    if (in.down) {
        FlushTapAsPress();
        json press = {{"press", Point(in.position)}};
        if (auto path = ButtonAt(in.position)) r.tap = Recording::Pending{*path, in.position, press, frame};
        else AddTimed(frame, press);
        return;
    }
    if (in.moved) {
        if (r.tap && std::hypot(in.position.x - r.tap->screen.x, in.position.y - r.tap->screen.y) <= kTapSlop) return;
        FlushTapAsPress();
        AddTimed(frame, {{"move", Point(in.position)}});
        return;
    }
    if (in.up) {
        if (r.tap && ButtonAt(in.position) == r.tap->path) {
            // The tap step presses one frame and releases the next: the click lands
            // on the frame of the player's release.
            std::string path = r.tap->path;
            r.tap.reset();
            if (!r.frameKnown || frame - 1 != r.frame + 1) r.steps.push_back({{"at_frame", frame - 2}});
            r.steps.push_back({{"tap", path}});
            r.frame = frame;
            r.frameKnown = true;
            return;
        }
        FlushTapAsPress();
        AddTimed(frame, {{"release", Point(in.position)}});
    }
}

bool SessionRecorder::Finish(std::string& error) {
    Recording& r = R();
    if (!r.active) {
        error = "no recording is running";
        return false;
    }
    FlushTapAsPress();
    Input::SetObserver(nullptr);
    r.active = false;
    json steps = r.steps;
    if (!r.frameKnown || Time::frameCount() != r.frame) steps.push_back({{"at_frame", Time::frameCount()}});
    json checks = json::array();
    for (const std::string& probe : r.outcome)
        if (auto v = Probes::Read(probe)) {
            std::string text = Probes::ToText(*v);
            if (auto* s = std::get_if<std::string>(&*v)) text = Quoted(*s);
            checks.push_back(probe + " == " + text);
        }
    if (!checks.empty()) steps.push_back({{"assert", checks}});
    // A session with no step at all still replays: one frame, then the checks.
    if (steps.empty()) steps.push_back({{"frames", 1}});
    json doc = r.header;
    doc["comment"] = "recorded by gloamreach --record; replay with gloamreach --scenario FILE";
    doc["steps"] = steps;
    std::error_code ec;
    if (r.file.has_parent_path()) std::filesystem::create_directories(r.file.parent_path(), ec);
    const std::filesystem::path temp = r.file.string() + ".part";
    {
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        out << doc.dump(1, '\t') << "\n";
        if (!out.flush()) {
            error = "cannot write " + temp.string();
            std::filesystem::remove(temp, ec);
            return false;
        }
    }
    std::filesystem::rename(temp, r.file, ec);
    if (ec) {
        error = "cannot write " + r.file.string() + ": " + ec.message();
        std::filesystem::remove(temp, ec);
        return false;
    }
    return true;
}

void SessionRecorder::Cancel() {
    Input::SetObserver(nullptr);
    R().active = false;
    R().tap.reset();
}

void SessionRecorder::AddOutcomeProbe(std::string name) {
    for (const std::string& n : R().outcome)
        if (n == name) return;
    R().outcome.push_back(std::move(name));
}

const std::vector<std::string>& SessionRecorder::OutcomeProbes() { return R().outcome; }

}  // namespace eng
