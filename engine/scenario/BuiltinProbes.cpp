// Probes every build has: the clock, the pointer, the settings store, and counts
// and states of what is in the current scene.
#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Node.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/core/TypeInfo.h"
#include "engine/input/Input.h"
#include "engine/platform/Prefs.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/resources/Resources.h"
#include "engine/scenario/Probes.h"

namespace eng {

namespace {

// By path from a root ("Canvas/Popups/Win"), else the first node of that name,
// inactive ones included: a probe asking "is it active" must see inactive nodes.
Node* FindAnyNode(const std::string& nameOrPath) {
    Scene* s = Scene::Current();
    if (!s) return nullptr;
    // A full path wins over a bare name. Without one, roots are searched in order, each with its
    // whole subtree, so a match deep in the first root comes before a later root of that name.
    if (Node* n = s->FindPath(nameOrPath)) return n;
    for (auto& r : s->Roots()) {
        if (r->name == nameOrPath) return r.get();
        if (Node* n = r->FindDeep(nameOrPath)) return n;
    }
    return nullptr;
}

// Counts components, not nodes: a node with two matching components adds 2. Without a current
// scene the count is 0.
int CountActive(const TypeInfo& type) {
    Scene* s = Scene::Current();
    if (!s) return 0;
    int count = 0;
    // A std::function, because the lambda has to call itself. Returning at an inactive node skips
    // its whole subtree, where nothing can be active either.
    std::function<void(const Node&)> visit = [&](const Node& n) {
        if (!n.ActiveInHierarchy()) return;
        for (auto& c : n.Components())
            if (c->Type().IsA(type) && c->IsActiveAndEnabled() && !c->IsDestroyPending()) ++count;
        for (auto& ch : n.Children()) visit(*ch);
    };
    for (auto& r : s->Roots()) visit(*r);
    return count;
}

// Lists every registered type, whether or not the scene has a component of it, as the names that
// can follow "Scene.count:".
std::vector<std::string> TypeNames() {
    std::vector<std::string> out;
    for (const TypeInfo* t : TypeRegistry::All()) out.push_back(t->Name());
    return out;
}

// Wraps a reader of one node into a prefix probe that takes the text after the prefix as a name or
// path. The node is looked up again on each call, so no pointer is kept that could outlive its
// scene.
std::function<std::optional<ProbeValue>(const std::string&)> NodeProbe(std::function<ProbeValue(const Node&)> read) {
    return [read = std::move(read)](const std::string& path) -> std::optional<ProbeValue> {
        if (const Node* n = FindAnyNode(path)) return read(*n);
        return ProbeValue{};  // a node that is not there reads as null
    };
}

}  // namespace

// The lambdas capture nothing and read their source when called, so a probe gives the value of
// that moment and not of registration. Numeric readings are passed on as double, whatever type the
// source uses.
void RegisterBuiltinProbes() {
    Probes::Register("Time.time", [] { return ProbeValue(Time::timeAsDouble()); });
    Probes::Register("Time.unscaledTime", [] { return ProbeValue(double(Time::unscaledTime())); });
    Probes::Register("Time.frameCount", [] { return ProbeValue(double(Time::frameCount())); });
    Probes::Register("Time.timeScale", [] { return ProbeValue(double(Time::timeScale())); });
    Probes::Register("Time.held", [] { return ProbeValue(Time::held()); });
    Probes::Register("Input.mouseHeld", [] { return ProbeValue(Input::GetMouseButton(0)); });
    Probes::Register("Input.mouseX", [] { return ProbeValue(double(Input::mousePosition().x)); });
    Probes::Register("Input.mouseY", [] { return ProbeValue(double(Input::mousePosition().y)); });
    Probes::Register("Input.touchCount", [] { return ProbeValue(double(Input::touchCount())); });
    Probes::Register("Screen.width", [] { return ProbeValue(double(Screen::width())); });
    Probes::Register("Screen.height", [] { return ProbeValue(double(Screen::height())); });
    // The main camera's view in world units (null without a main camera).
    Probes::Register("Camera.orthographicSize", [] {
        Camera* cam = Camera::main();
        return cam ? ProbeValue(double(cam->orthographicSize)) : ProbeValue{};
    });
    Probes::Register("Camera.viewWidth", [] {
        Camera* cam = Camera::main();
        // orthographicSize is half the view's height, so doubling it and multiplying by the aspect
        // gives the width: size 5 at aspect 1.5 is 15 units.
        return cam ? ProbeValue(double(2 * cam->orthographicSize * cam->aspect())) : ProbeValue{};
    });
    // Without a scene this reads 0, unlike the camera probes, which read null when there is no
    // camera.
    Probes::Register("Scene.nodes", [] { return ProbeValue(double(Scene::Current() ? Scene::Current()->NodeCount() : 0)); });
    Probes::Register("Resources.cached", [] { return ProbeValue(double(Resources::CachedCount())); });

    Probes::RegisterPrefix(
        "Scene.count:",
        [](const std::string& type) -> std::optional<ProbeValue> {
            const TypeInfo* t = TypeRegistry::Find(type);
            // nullopt marks a type name the registry does not know, which stays distinct from a
            // known type with a count of 0.
            if (!t) return std::nullopt;
            return ProbeValue(double(CountActive(*t)));
        },
        TypeNames);
    // "Node.active:Canvas/Popups/Win" reads true or false for a node that exists and null for one
    // that does not, so a closed popup can be told from an absent one.
    Probes::RegisterPrefix("Node.active:", NodeProbe([](const Node& n) { return ProbeValue(n.ActiveInHierarchy()); }));
    Probes::RegisterPrefix("Node.x:", NodeProbe([](const Node& n) { return ProbeValue(double(n.Position().x)); }));
    Probes::RegisterPrefix("Node.y:", NodeProbe([](const Node& n) { return ProbeValue(double(n.Position().y)); }));
    // The stored type picks the getter, so the caller need not know it; ints and floats both come
    // out as double. The key list is empty while the store is not open.
    Probes::RegisterPrefix(
        "Prefs.",
        [](const std::string& key) -> std::optional<ProbeValue> {
            switch (Prefs::TypeOf(key)) {
                case Prefs::Type::Int: return ProbeValue(double(Prefs::GetInt(key)));
                case Prefs::Type::Float: return ProbeValue(double(Prefs::GetFloat(key)));
                case Prefs::Type::String: return ProbeValue(Prefs::GetString(key));
                default: return ProbeValue{};  // unset keys read as null, not as unknown probes
            }
        },
        [] { return Prefs::IsOpen() ? Prefs::Keys() : std::vector<std::string>{}; });
}

}  // namespace eng
