// What stands over what on the screens, for scenarios about layouts:
//
//   UI.coveredBy:NAME   the active buttons (any canvas) whose box overlaps the node NAME's
//                       box on the screen, by name, comma-joined; "" when none does.
//                       The node's own buttons, inside or around it, do not count.
//   UI.overlaps:A,B     whether the active nodes A and B overlap on the screen
//
//   {"assert": "UI.coveredBy:LevelSelectRemoveAds == \"\""}
#include <algorithm>
#include <functional>
#include <optional>
#include <string>

#include "engine/core/Node.h"
#include "engine/core/Scene.h"
#include "engine/scenario/Probes.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "game/checks/RegisterGameChecks.h"

namespace {

using eng::ProbeValue;

void Walk(eng::Node* n, const std::function<void(eng::Node*)>& fn) {
    if (!n || !n->ActiveInHierarchy()) return;
    fn(n);
    for (const auto& c : n->Children()) Walk(c.get(), fn);
}

// By path, else the first active node of that name (several screens have a MusicButton).
eng::Node* FindNode(const std::string& nameOrPath) {
    eng::Scene* s = eng::Scene::Current();
    if (!s) return nullptr;
    if (eng::Node* n = s->FindPath(nameOrPath)) return n;
    eng::Node* found = nullptr;
    for (auto& r : s->Roots())
        Walk(r.get(), [&](eng::Node* n) {
            if (!found && n->name == nameOrPath) found = n;
        });
    return found;
}

bool Related(const eng::Node* a, const eng::Node* b) {
    for (const eng::Node* p = a; p; p = p->Parent())
        if (p == b) return true;
    for (const eng::Node* p = b; p; p = p->Parent())
        if (p == a) return true;
    return false;
}

std::optional<eng::Rect> BoxOf(const eng::Node* n) {
    if (!n || !n->ActiveInHierarchy()) return std::nullopt;
    auto* rt = n->GetComponent<eng::RectTransform>();
    if (!rt) return std::nullopt;
    const eng::Rect r = rt->ScreenBounds();
    if (!(r.width > 0.5f) || !(r.height > 0.5f)) return std::nullopt;  // scaled to nothing
    return r;
}

bool Overlap(const eng::Rect& a, const eng::Rect& b) {
    const float w = std::min(a.x + a.width, b.x + b.width) - std::max(a.x, b.x);
    const float h = std::min(a.y + a.height, b.y + b.height) - std::max(a.y, b.y);
    return w > 0.5f && h > 0.5f;
}

}  // namespace

void RegisterUiOverlapProbes() {
    eng::Probes::RegisterPrefix("UI.coveredBy:", [](const std::string& name) -> std::optional<ProbeValue> {
        eng::Node* target = FindNode(name);
        const std::optional<eng::Rect> box = BoxOf(target);
        if (!box) return ProbeValue{};
        std::string out;
        eng::Scene* s = eng::Scene::Current();
        for (auto& r : s->Roots())
            Walk(r.get(), [&](eng::Node* n) {
                if (!n->GetComponent<eng::Button>() || Related(n, target)) return;
                if (std::optional<eng::Rect> b = BoxOf(n); b && Overlap(*b, *box)) out += (out.empty() ? "" : ",") + n->name;
            });
        return ProbeValue(out);
    });
    eng::Probes::RegisterPrefix("UI.overlaps:", [](const std::string& pair) -> std::optional<ProbeValue> {
        const size_t comma = pair.find(',');
        if (comma == std::string::npos) return std::nullopt;
        std::optional<eng::Rect> a = BoxOf(FindNode(pair.substr(0, comma)));
        std::optional<eng::Rect> b = BoxOf(FindNode(pair.substr(comma + 1)));
        if (!a || !b) return ProbeValue{};
        return ProbeValue(Overlap(*a, *b));
    });
}
