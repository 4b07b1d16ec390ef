#pragma once
// Wires a button's click to a member function of a component, through a weak reference:
// a click that comes after the component went away does nothing.
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"

template <class C, class F> void OnClick(eng::Button* b, C* target, F fn) {
    eng::Ref<C> ref(target);
    b->onClick.AddListener([ref, fn] {
        if (C* t = ref.Get()) (t->*fn)();
    });
}
