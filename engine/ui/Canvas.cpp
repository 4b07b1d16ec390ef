#include "engine/ui/Canvas.h"

#include <algorithm>

#include "engine/core/Scene.h"
#include "engine/core/TypeBuilder.h"
#include "engine/platform/Screen.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiLayers.h"

namespace eng {

GLOAM_DEFINE_COMPONENT(Canvas)

void Canvas::Reflect(TypeBuilder<Canvas>& t) {
    t.Field("sortingOrder", &Canvas::sortingOrder).Field("scaleFactor", &Canvas::scaleFactor);
}

namespace {
// Every enabled canvas of every scene (tests keep several scenes alive at once).
std::vector<Canvas*>& Enabled() {
    static std::vector<Canvas*> list;
    return list;
}
void Forget(Canvas* c) {
    auto& l = Enabled();
    l.erase(std::remove(l.begin(), l.end(), c), l.end());
}
}  // namespace

Canvas::Canvas() = default;
Canvas::Canvas(const Canvas& o) : Component(o), sortingOrder(o.sortingOrder), scaleFactor(o.scaleFactor) {}
Canvas::~Canvas() { Forget(this); }

void Canvas::Awake() {
    if (!node()->GetComponent<RectTransform>()) node()->AddComponent<RectTransform>();
    // Every UI needs something to route the pointer; make one when the scene has none.
    if (scene()) EventSystem::Ensure(*scene());
}

void Canvas::OnEnable() {
    enableOrder_ = nextEnable_++;
    Forget(this);
    Enabled().push_back(this);
}

void Canvas::OnDisable() { Forget(this); }

bool Canvas::IsRootCanvas() const {
    for (Node* p = node() ? node()->Parent() : nullptr; p; p = p->Parent())
        if (p->GetComponent<Canvas>()) return false;
    return true;
}

float Canvas::ScaleFactor() const {
    if (const CanvasScaler* s = node()->GetComponent<CanvasScaler>(); s && s->enabled()) return s->ComputeScaleFactor();
    return scaleFactor > 0 ? scaleFactor : 1.0f;
}

Rect Canvas::RootRect() const {
    float s = ScaleFactor();
    float w = static_cast<float>(Screen::width()) / s;
    float h = static_cast<float>(Screen::height()) / s;
    return Rect{-w * 0.5f, -h * 0.5f, w, h};
}

void Canvas::UpdateLayout() {
    RectTransform* rt = node()->GetComponent<RectTransform>();
    if (IsRootCanvas()) {
        const float s = ScaleFactor();
        Vec3 centre{Screen::width() * 0.5f, Screen::height() * 0.5f, 0};
        // A canvas is meant to sit at the scene root; under a plain parent we still
        // place it in screen space.
        if (node()->Parent()) node()->SetPosition(centre);
        else if (node()->LocalPosition() != centre) node()->SetLocalPosition(centre);
        if (node()->LocalScale() != Vec3{s, s, 1}) node()->SetLocalScale({s, s, 1});
        if (node()->LocalRotation() != 0) node()->SetLocalRotation(0);
        // What RootRect() gives, with the scale factor just found.
        const float w = static_cast<float>(Screen::width()) / s, h = static_cast<float>(Screen::height()) / s;
        if (rt) rt->LayoutChildren(Rect{-w * 0.5f, -h * 0.5f, w, h});
        return;
    }
    if (rt) rt->ApplyLayoutRecursive();
}

std::vector<Canvas*> Canvas::RootCanvasesInDrawOrder(const Scene& scene) {
    std::vector<Canvas*> out;
    out.reserve(Enabled().size());
    for (Canvas* c : Enabled())
        if (c->scene() == &scene && !c->IsDestroyPending() && c->IsActiveAndEnabled() && c->IsRootCanvas())
            out.push_back(c);
    // A handful of canvases, asked for several times a frame: an insertion sort keeps
    // equal keys in order without the buffer a stable sort allocates.
    auto before = [](const Canvas* a, const Canvas* b) {
        if (a->sortingOrder != b->sortingOrder) return a->sortingOrder < b->sortingOrder;
        return a->EnableOrder() < b->EnableOrder();
    };
    for (size_t i = 1; i < out.size(); ++i)
        for (size_t j = i; j > 0 && before(out[j], out[j - 1]); --j) std::swap(out[j], out[j - 1]);
    return out;
}

void Canvas::UpdateAllLayouts(const Scene& scene) {
    for (Canvas* c : RootCanvasesInDrawOrder(scene)) c->UpdateLayout();
}

Canvas* Canvas::Create(Scene& scene, const std::string& name, int order) {
    Node* n = scene.CreateNode(name);
    n->layer = UiLayers::kUI;
    n->AddComponent<RectTransform>();
    n->AddComponent<CanvasScaler>();
    Canvas* c = n->AddComponent<Canvas>();
    c->sortingOrder = order;
    c->UpdateLayout();
    return c;
}

}  // namespace eng
