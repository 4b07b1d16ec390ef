/*
 * Gives scenarios something to observe: components that record frames, pointer activity and
 * references, and probes that read them back by name. RegisterTestComponents adds the component
 * types and the probes. Each probe looks up its component in the current scene when it is read, so
 * one registration serves scene after scene.
 */
#include "engine/scenario/TestComponents.h"

#include "engine/core/Scene.h"
#include "engine/input/Input.h"
#include "engine/input/ScreenMapping.h"
#include "engine/scenario/Probes.h"
#include "engine/RegisterEngine.h"
#include "engine/core/TypeBuilder.h"

namespace eng {

GLOAM_DEFINE_COMPONENT(ScenarioFrameCounter)
GLOAM_DEFINE_COMPONENT(ScenarioPointerRecorder)
GLOAM_DEFINE_COMPONENT(ScenarioLink)

void ScenarioFrameCounter::Reflect(TypeBuilder<ScenarioFrameCounter>& t) { t.Field("label", &ScenarioFrameCounter::label); }
void ScenarioLink::Reflect(TypeBuilder<ScenarioLink>& t) {
    t.Field("value", &ScenarioLink::value).Field("target", &ScenarioLink::target).Field("counters", &ScenarioLink::counters);
}

// Counts frames, not input events. A press takes the first branch, so the jump to the pressed
// point is not a move. The release test stands apart, so a press and release seen in one frame
// both count.
void ScenarioPointerRecorder::Update() {
    Vec2 world = ScreenMapping::ScreenToWorld(Input::mousePosition());
    if (Input::GetMouseButtonDown(0)) {
        ++presses;
        down = world;
    } else if (Input::GetMouseButton(0) && (world.x != last.x || world.y != last.y)) {
        ++moves;
    }
    if (Input::GetMouseButtonUp(0)) {
        ++releases;
        up = world;
    }
    // Updated even while no button is held, so a later drag is compared with the previous frame's
    // position.
    last = world;
}

namespace {

template <class T> T* First() { return Scene::Current() ? Scene::Current()->FindObjectOfType<T>() : nullptr; }

// Without a scene or a matching component the probe yields a default ProbeValue instead of
// dereferencing null.
template <class T, class F> void Expose(const std::string& name, F read) {
    Probes::Register(name, [read] {
        T* c = First<T>();
        return c ? ProbeValue(read(*c)) : ProbeValue{};
    });
}

}  // namespace

void RegisterTestComponents() {
    TypeRegistry::Add<ScenarioFrameCounter>();
    TypeRegistry::Add<ScenarioPointerRecorder>();
    TypeRegistry::Add<ScenarioLink>();
    Expose<ScenarioFrameCounter>("ScenarioFrameCounter.frames", [](auto& c) { return double(c.frames); });
    using R = ScenarioPointerRecorder;
    Expose<R>("ScenarioPointerRecorder.presses", [](R& c) { return double(c.presses); });
    Expose<R>("ScenarioPointerRecorder.releases", [](R& c) { return double(c.releases); });
    Expose<R>("ScenarioPointerRecorder.moves", [](R& c) { return double(c.moves); });
    Expose<R>("ScenarioPointerRecorder.downX", [](R& c) { return double(c.down.x); });
    Expose<R>("ScenarioPointerRecorder.downY", [](R& c) { return double(c.down.y); });
    Expose<R>("ScenarioPointerRecorder.upX", [](R& c) { return double(c.up.x); });
    Expose<R>("ScenarioPointerRecorder.upY", [](R& c) { return double(c.up.y); });
    Expose<ScenarioLink>("ScenarioLink.value", [](ScenarioLink& c) { return double(c.value); });
    Probes::Register("ScenarioLink.target", [] {
        ScenarioLink* c = First<ScenarioLink>();
        Node* t = c ? c->target.Get() : nullptr;
        return t ? ProbeValue(t->Path()) : ProbeValue{};
    });
    Probes::Register("ScenarioLink.counterLabels", [] {
        ScenarioLink* c = First<ScenarioLink>();
        if (!c) return ProbeValue{};
        std::string labels;
        // Empty references keep their place in the text: labels a and b around an empty one give
        // "a,null,b".
        for (auto& r : c->counters) labels += (labels.empty() ? "" : ",") + (r ? r->label : std::string("null"));
        return ProbeValue(labels);
    });
}

}  // namespace eng
