/*
 * Turns the frame's pointer state into handler calls, and finds UI elements by name or by screen
 * point. Process lays out the canvases first, because the ray casts read the rects, then runs
 * press or move, release and wheel in that order. A press picks its press, click and drag handlers
 * once and holds them in Refs until Release or CancelPress clears them, while hover is worked out
 * again as the pointer moves. These steps share data_, the event handed to the handlers, so it
 * carries the press position and drag state from one call to the next. Tap takes no shortcut to
 * the handlers: it queues input that a later Process picks up.
 */
#include "engine/ui/EventSystem.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/TypeBuilder.h"
#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"

namespace eng {

GLOAM_DEFINE_COMPONENT(EventSystem)

void EventSystem::Reflect(TypeBuilder<EventSystem>& t) { t.Field("dragThreshold", &EventSystem::dragThreshold); }

namespace {

// Holds the enabled systems in the order they were enabled; OnEnable adds and OnDisable removes,
// so current() needs no scene search.
std::vector<EventSystem*>& Enabled() {
    static std::vector<EventSystem*> list;
    return list;
}

// Takes null, so the content of an empty Ref can be passed straight in; a component that is not a
// handler also gives null.
PointerHandler* AsHandler(Component* c) { return c ? dynamic_cast<PointerHandler*>(c) : nullptr; }

// Depth-first in draw order: a node, then its children in sibling order. `above` is
// what the parent hands down: the rect the node lays out in (the parent's, or the
// screen's under a plain node), whether the canvas groups so far let rays through and
// whether a mask sits above; so nothing is looked up twice on the way down.
void CollectHits(Node* n, Vec2 screen, Canvas* canvas, const Graphic::RaycastPlace& above,
                 std::vector<RaycastResult>& out) {
    // An inactive node hides its whole subtree from the pointer.
    if (!n->ActiveInHierarchy()) return;
    Graphic::RaycastPlace here = above;
    const RectTransform* rt = n->GetComponent<RectTransform>();
    here.rect = rt ? rt->RectWithin(above.rect) : RectTransform::ScreenSpaceRect();
    // A group lets rays through when it blocks them itself and, unless it ignores its
    // parents, every group above does too (CanvasGroup::AllowsRaycasts, from the top).
    if (const CanvasGroup* g = n->GetComponent<CanvasGroup>(); g && g->enabled())
        here.groupsAllow = g->blocksRaycasts && (g->ignoreParentGroups || above.groupsAllow);
    // Set before this node's own graphics are tested, so the mask covers them too. The flag is not
    // cleared further down.
    if (const RectMask* m = n->GetComponent<RectMask>(); m && m->enabled()) here.underMask = true;
    // Graphics on a node without a RectTransform take no hits, but its children are still visited
    // below.
    if (rt)
        for (auto& c : n->Components())
            if (auto* g = Node::As<Graphic>(c.get()); g && !g->IsDestroyPending() && g->Raycast(screen, here))
                out.push_back({n, g, canvas, canvas->sortingOrder, n->layer, screen});
    for (auto& ch : n->Children()) CollectHits(ch.get(), screen, canvas, here, out);
}

}  // namespace

// With no current scene, the first enabled system of any scene is returned.
EventSystem* EventSystem::current() {
    Scene* s = Scene::Current();
    for (EventSystem* e : Enabled())
        if (!s || e->scene() == s) return e;
    return nullptr;
}

// A system awaiting destruction does not count, so a new one may be created beside it.
EventSystem* EventSystem::Ensure(Scene& scene) {
    for (EventSystem* e : scene.FindObjectsOfType<EventSystem>(true))
        if (!e->IsDestroyPending()) return e;
    Node* n = scene.CreateNode("EventSystem");
    return n->AddComponent<EventSystem>();
}

void EventSystem::OnEnable() { Enabled().push_back(this); }

void EventSystem::OnDisable() {
    auto& l = Enabled();
    l.erase(std::remove(l.begin(), l.end(), this), l.end());
    // Lets the handlers in the middle of a press get their up and end-drag events, since no
    // Process will deliver them later.
    CancelPress();
}

// Canvases are visited from the top down, but each one's hits arrive in draw order, so only that
// canvas's slice is reversed. With a1, a2 hit on the lower canvas and b1, b2 on the upper, the
// result is b2, b1, a2, a1, and callers rely on front() being the topmost.
std::vector<RaycastResult> EventSystem::RaycastAll(const Scene& scene, Vec2 screen) {
    std::vector<RaycastResult> out;
    auto canvases = Canvas::RootCanvasesInDrawOrder(scene);
    for (auto it = canvases.rbegin(); it != canvases.rend(); ++it) {
        const size_t from = out.size();
        Node* root = (*it)->node();
        Graphic::RaycastPlace top{RectTransform::ScreenSpaceRect(), true, false};
        // A root canvas may still hang under other nodes. The walk starts at the canvas, so groups
        // and masks above it have to be gathered here.
        if (const Node* p = root->Parent()) {
            top.groupsAllow = CanvasGroup::AllowsRaycasts(p);
            top.underMask = RectMask::ClipFor(p).has_value();
        }
        CollectHits(root, screen, *it, top, out);
        // Drawn last is on top.
        std::reverse(out.begin() + static_cast<std::ptrdiff_t>(from), out.end());
    }
    return out;
}

bool EventSystem::IsPointerOverGameObject() {
    const Scene* s = Scene::Current();
    return s && IsPointerOverUI(*s, Input::mousePosition());
}

bool EventSystem::IsPointerOverLayer(const Scene& scene, Vec2 screen, int layer) {
    for (const RaycastResult& r : RaycastAll(scene, screen))
        if (r.layer == layer) return true;
    return false;
}

// One matching bit in `events` is enough. Handlers on the same node are tried in component order,
// and disabled ones are passed over in favour of one further up.
Component* EventSystem::FindHandler(Node* from, unsigned events) {
    for (Node* n = from; n; n = n->Parent())
        for (auto& c : n->Components()) {
            if (c->IsDestroyPending() || !c->IsActiveAndEnabled()) continue;
            if (PointerHandler* h = AsHandler(c.get()); h && (h->PointerEvents() & events)) return c.get();
        }
    return nullptr;
}

Node* EventSystem::PressTarget() const { return press_ ? press_->node() : nullptr; }

void EventSystem::Process() {
    const Scene* s = scene();
    if (!s) return;
    Canvas::UpdateAllLayouts(*s);
    Vec2 pos = Input::mousePosition();
    // Press records the position itself, so a frame with a press needs no Move. The release is
    // tested separately because both can fall in the same frame.
    if (Input::GetMouseButtonDown(0)) Press(*s, pos);
    else if (pressed_ && pos != lastPosition_) Move(*s, pos);
    if (Input::GetMouseButtonUp(0) && pressed_) Release(*s, pos);
    if (pressed_ && !Input::GetMouseButton(0) && !Input::GetMouseButtonUp(0)) CancelPress();  // lost the release
    if (Input::mouseScrollDelta() != Vec2{}) Scroll(*s, pos, Input::mouseScrollDelta());
}

void EventSystem::Scroll(const Scene& scene, Vec2 pos, Vec2 delta) {
    auto hits = RaycastAll(scene, pos);
    if (hits.empty()) return;
    // Only the topmost hit and its ancestors are asked; an element lying beneath it from another
    // branch does not get the wheel.
    PointerHandler* h = AsHandler(FindHandler(hits.front().node, PointerHandler::kScroll));
    if (!h) return;
    // A fresh event, so scrolling during a press leaves data_ alone.
    PointerEventData e;
    e.position = pos;
    e.scrollDelta = delta;
    e.pointerEnter.Reset(hits.front().node);
    h->OnScroll(e);
}

void EventSystem::UpdateHover(Node* over) {
    Component* h = over ? FindHandler(over, PointerHandler::kEnter | PointerHandler::kExit) : nullptr;
    // Compares handlers, not nodes: moving from a button's icon to its label finds the same
    // handler and sends neither exit nor enter.
    if (h == hover_.Get()) return;
    if (PointerHandler* old = AsHandler(hover_.Get())) old->OnPointerExit(data_);
    hover_.Reset(h);
    if (PointerHandler* now = AsHandler(h)) now->OnPointerEnter(data_);
}

void EventSystem::Press(const Scene& scene, Vec2 pos) {
    // Ends a press whose release has not come before data_ is overwritten, so the old handlers are
    // told with their own event data.
    if (pressed_) CancelPress();
    auto hits = RaycastAll(scene, pos);
    Node* over = hits.empty() ? nullptr : hits.front().node;
    data_ = PointerEventData{};
    data_.position = data_.pressPosition = pos;
    data_.pointerEnter.Reset(over);
    data_.eligibleForClick = true;
    pressed_ = true;
    pressedOnUi_ = over != nullptr;
    lastPosition_ = pos;
    UpdateHover(over);
    press_.Reset(over ? FindHandler(over, PointerHandler::kDown) : nullptr);
    click_.Reset(over ? FindHandler(over, PointerHandler::kClick) : nullptr);
    // A handler that takes only clicks becomes the press target too. The kDown test below keeps
    // OnPointerDown from it.
    if (!press_) press_ = click_;
    drag_.Reset(over ? FindHandler(over, PointerHandler::kBeginDrag | PointerHandler::kDrag) : nullptr);
    data_.pressTarget.Reset(press_ ? press_->node() : nullptr);
    // The drag handler hears of the press before the press handler does, and before it is known
    // whether a drag will follow.
    if (PointerHandler* d = AsHandler(drag_.Get()); d && (d->PointerEvents() & PointerHandler::kInitializeDrag))
        d->OnInitializePotentialDrag(data_);
    if (PointerHandler* p = AsHandler(press_.Get()); p && (p->PointerEvents() & PointerHandler::kDown))
        p->OnPointerDown(data_);
}

void EventSystem::Move(const Scene& scene, Vec2 pos) {
    data_.delta = pos - lastPosition_;
    data_.position = pos;
    lastPosition_ = pos;
    // A finger that went down on no UI element is the world's until it lifts (dragging
    // a hand in play): nothing under it hovers, so the UI is not ray cast on each move.
    if (!pressedOnUi_) return;
    auto hits = RaycastAll(scene, pos);
    Node* over = hits.empty() ? nullptr : hits.front().node;
    data_.pointerEnter.Reset(over);
    UpdateHover(over);
    PointerHandler* d = AsHandler(drag_.Get());
    if (!d) return;
    // Measured from where the press began, not from the last move, so slow movement adds up.
    // Pressed at (100, 100) with a threshold of 10, reaching (106, 108) is exactly 10 pixels and
    // starts the drag.
    if (!data_.dragging && (pos - data_.pressPosition).Length() >= dragThreshold) {
        data_.dragging = true;
        // The drag takes over: whatever took the press lets go without a click.
        if (press_.Get() != drag_.Get()) {
            if (PointerHandler* p = AsHandler(press_.Get()); p && (p->PointerEvents() & PointerHandler::kUp))
                p->OnPointerUp(data_);
            press_.Reset();
            click_.Reset();
            data_.eligibleForClick = false;
        }
        if (d->PointerEvents() & PointerHandler::kBeginDrag) d->OnBeginDrag(data_);
    }
    // Fetched again because a callback above may have ended the press: disabling this component
    // runs CancelPress, which clears both dragging and drag_.
    if (data_.dragging && (d = AsHandler(drag_.Get())) && (d->PointerEvents() & PointerHandler::kDrag)) d->OnDrag(data_);
}

void EventSystem::Release(const Scene& scene, Vec2 pos) {
    if (pos != lastPosition_) Move(scene, pos);
    data_.position = pos;
    auto hits = RaycastAll(scene, pos);
    Node* over = hits.empty() ? nullptr : hits.front().node;
    Component* pressed = press_.Get();
    // Handlers hear the up first, then the click, then the end of the drag.
    if (PointerHandler* p = AsHandler(pressed); p && (p->PointerEvents() & PointerHandler::kUp)) p->OnPointerUp(data_);
    Component* clickNow = over ? FindHandler(over, PointerHandler::kClick) : nullptr;
    // The test of click_ matters when press and release both found no click handler: the two nulls
    // would otherwise compare equal.
    if (data_.eligibleForClick && click_ && clickNow == click_.Get()) {
        data_.clickCount = 1;
        if (PointerHandler* c = AsHandler(clickNow)) c->OnPointerClick(data_);
    }
    if (data_.dragging)
        if (PointerHandler* d = AsHandler(drag_.Get()); d && (d->PointerEvents() & PointerHandler::kEndDrag))
            d->OnEndDrag(data_);
    pressed_ = false;
    data_.dragging = false;
    press_.Reset();
    click_.Reset();
    drag_.Reset();
    // On a touch screen nothing hovers once the finger is up.
    UpdateHover(nullptr);
}

// Ends a press as Release does, but without a click. It does nothing when no press is held, so
// OnDisable can call it unconditionally.
void EventSystem::CancelPress() {
    if (!pressed_) return;
    if (PointerHandler* p = AsHandler(press_.Get()); p && (p->PointerEvents() & PointerHandler::kUp)) p->OnPointerUp(data_);
    if (data_.dragging)
        if (PointerHandler* d = AsHandler(drag_.Get()); d && (d->PointerEvents() & PointerHandler::kEndDrag))
            d->OnEndDrag(data_);
    pressed_ = false;
    data_.dragging = false;
    press_.Reset();
    click_.Reset();
    drag_.Reset();
    UpdateHover(nullptr);
}

// Tries the strictest reading first: a full path, then a path below each canvas, then a path whose
// first segment lies deeper, and last a bare name anywhere in the scene.
Node* EventSystem::FindElement(const Scene& scene, std::string_view nameOrPath) {
    if (nameOrPath.empty()) return nullptr;
    if (Node* n = scene.FindPath(nameOrPath)) return n;
    auto canvases = scene.FindObjectsOfType<Canvas>(true);
    // Topmost canvases first: that is where a tap would land.
    std::stable_sort(canvases.begin(), canvases.end(),
                     [](const Canvas* a, const Canvas* b) { return a->sortingOrder > b->sortingOrder; });
    for (Canvas* c : canvases)
        if (Node* n = c->node()->Find(nameOrPath)) return n;
    bool isPath = nameOrPath.find('/') != std::string_view::npos;
    // "WinPopup/Panel/NextButton" splits into "WinPopup", which is searched for at any depth, and
    // "Panel/NextButton", which must then match below it.
    std::string_view first = isPath ? nameOrPath.substr(0, nameOrPath.find('/')) : nameOrPath;
    std::string_view rest = isPath ? nameOrPath.substr(nameOrPath.find('/') + 1) : std::string_view{};
    for (Canvas* c : canvases) {
        // The first segment may sit deeper ("WinPopup" under "Canvas/Popups").
        Node* head = c->node()->name == first ? c->node() : c->node()->FindDeep(first);
        if (!head) continue;
        if (!isPath) return head;
        // When the rest does not match under this head, the search moves on to the next canvas.
        if (Node* n = head->Find(rest)) return n;
    }
    return isPath ? nullptr : scene.FindNode(nameOrPath);
}

// True means the tap was queued, not that a handler has reacted; the element can still change
// before the input is applied.
bool EventSystem::Tap(const Scene& scene, std::string_view nameOrPath, std::string* error) {
    std::optional<Vec2> centre = TapPoint(scene, nameOrPath, error);
    if (!centre) return false;
    Input::InjectMove(*centre);
    Input::InjectDown(*centre);
    Input::InjectUp(*centre);
    return true;
}

std::optional<Vec2> EventSystem::TapPoint(const Scene& scene, std::string_view nameOrPath, std::string* error) {
    auto fail = [&](std::string why) -> std::optional<Vec2> {
        if (error) *error = std::move(why);
        return std::nullopt;
    };
    Node* n = FindElement(scene, nameOrPath);
    if (!n) return fail("no UI element '" + std::string(nameOrPath) + "'");
    if (!n->ActiveInHierarchy()) return fail("UI element '" + n->Path() + "' is not active");
    // The centre and the ray cast both read laid-out rects, and a node created or moved this frame
    // may not have been laid out yet.
    Canvas::UpdateAllLayouts(scene);
    const RectTransform* rt = n->GetComponent<RectTransform>();
    if (!rt) return fail("'" + n->Path() + "' is not a UI element (no RectTransform)");
    Vec2 centre = rt->ScreenCenter();
    auto hits = RaycastAll(scene, centre);
    if (hits.empty()) return fail("nothing takes a tap at the centre of '" + n->Path() + "'");
    // The tap reaches the element when the topmost hit is the element or inside it.
    Node* top = hits.front().node;
    // A hit on an ancestor is accepted as well: a label that takes no rays shows its button as the
    // top hit, and the tap still lands there.
    if (top != n && !top->IsChildOf(n) && !n->IsChildOf(top))
        return fail("'" + n->Path() + "' is covered by '" + top->Path() + "'");
    return centre;
}

}  // namespace eng
