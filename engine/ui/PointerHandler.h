#pragma once
// Implemented by components that react to the pointer (buttons, scroll views, list
// cells). The event system walks up from the element under the pointer to the first
// handler that takes each kind of event, so a drag that starts on a button inside a
// list reaches the list.
#include "engine/ui/PointerEventData.h"

namespace eng {

class PointerHandler {
public:
    enum Events : unsigned {
        kDown = 1u << 0,
        kUp = 1u << 1,
        kClick = 1u << 2,
        kInitializeDrag = 1u << 3,
        kBeginDrag = 1u << 4,
        kDrag = 1u << 5,
        kEndDrag = 1u << 6,
        kEnter = 1u << 7,
        kExit = 1u << 8,
        kScroll = 1u << 9,  // the mouse wheel over it
    };
    virtual ~PointerHandler() = default;
    // Which of the events above this handler takes.
    virtual unsigned PointerEvents() const = 0;

    virtual void OnPointerDown(PointerEventData&) {}
    virtual void OnPointerUp(PointerEventData&) {}
    virtual void OnPointerClick(PointerEventData&) {}
    // A press landed somewhere under a drag handler: stop any motion of its own.
    virtual void OnInitializePotentialDrag(PointerEventData&) {}
    virtual void OnBeginDrag(PointerEventData&) {}
    virtual void OnDrag(PointerEventData&) {}
    virtual void OnEndDrag(PointerEventData&) {}
    virtual void OnPointerEnter(PointerEventData&) {}
    virtual void OnPointerExit(PointerEventData&) {}
    virtual void OnScroll(PointerEventData&) {}
};

}  // namespace eng
