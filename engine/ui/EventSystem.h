#pragma once
// Routes the pointer (mouse or first touch, through eng::Input) to the UI.
//
// Every frame it lays out the canvases, ray casts the pointer against them topmost
// first, and delivers press, release, click and drag events to PointerHandler
// components, walking up from the element hit to the first handler of each kind.
// A click needs the press and the release on the same handler; once a drag starts
// (the pointer moved past dragThreshold pixels) the press is cancelled, so a button
// inside a scrolling list scrolls the list instead of firing. The mouse wheel goes to
// the nearest scroll handler above the element under the pointer.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Reflect.h"
#include "engine/ui/PointerHandler.h"
#include "engine/ui/RaycastResult.h"

namespace eng {

class EventSystem : public Component {
    GLOAM_COMPONENT(EventSystem)
public:
    float dragThreshold = 10.0f;  // screen pixels

    static void Reflect(TypeBuilder<EventSystem>& t);

    EventSystem() = default;
    EventSystem(const EventSystem& o) : Component(o), dragThreshold(o.dragThreshold) {}

    // The enabled event system of the current scene, or nullptr.
    static EventSystem* current();
    // The scene's event system, created on a node of its own when there is none.
    static EventSystem* Ensure(Scene& scene);

    // Every element under a screen point, topmost first.
    static std::vector<RaycastResult> RaycastAll(const Scene& scene, Vec2 screen);
    // True when the pointer is over any UI element that takes hits.
    static bool IsPointerOverGameObject();
    static bool IsPointerOverUI(const Scene& scene, Vec2 screen) { return !RaycastAll(scene, screen).empty(); }
    // True when an element under the pointer sits on the DontDraw layer.
    static bool IsPointerOverLayer(const Scene& scene, Vec2 screen, int layer);

    // An element by path from a root ("Canvas/WinPopup/Panel/NextButton"), by path
    // below any canvas ("WinPopup/Panel/NextButton"), or by name anywhere.
    static Node* FindElement(const Scene& scene, std::string_view nameOrPath);
    // Taps an element through the real input path: a press and a release at the
    // centre of its rect, queued on eng::Input (applied over the next two frames).
    // Fails, with the reason in `error`, when the element is missing, inactive or
    // covered by another element at its centre.
    static bool Tap(const Scene& scene, std::string_view nameOrPath, std::string* error = nullptr);
    // Where Tap would press: the screen centre of the element, or nothing (with the
    // reason) when a tap there would not reach it.
    static std::optional<Vec2> TapPoint(const Scene& scene, std::string_view nameOrPath, std::string* error = nullptr);

    // The handler of `events` nearest to `from` (from itself up to the root).
    static Component* FindHandler(Node* from, unsigned events);

    // Whether a press is being tracked, and by whom (tests, debugging).
    bool IsPressed() const { return pressed_; }
    bool IsDragging() const { return data_.dragging; }
    Node* PressTarget() const;

    void Process();
    void Update() override { Process(); }
    void OnEnable() override;
    void OnDisable() override;

private:
    void Press(const Scene& scene, Vec2 pos);
    void Move(const Scene& scene, Vec2 pos);
    void Release(const Scene& scene, Vec2 pos);
    // The wheel goes to the nearest scroll handler under the pointer, topmost first.
    void Scroll(const Scene& scene, Vec2 pos, Vec2 delta);
    void UpdateHover(Node* over);
    void CancelPress();

    PointerEventData data_;
    bool pressed_ = false;
    bool pressedOnUi_ = false;  // the press began over a UI element
    Vec2 lastPosition_;
    Ref<Component> press_;   // takes down and up
    Ref<Component> click_;   // would take the click
    Ref<Component> drag_;    // takes the drag
    Ref<Component> hover_;
};

}  // namespace eng
