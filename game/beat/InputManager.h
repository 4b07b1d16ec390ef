#pragma once
// The beat mode's touch reading: press, hold and release events, quick swipes, and
// the pick of the UI object under the finger that the level's drag uses.
//
// UI nodes live in screen pixels here (the canvas maps its units onto the screen), so
// "the world point through the UI camera" is the pointer's screen point with z 0.
#include <functional>

#include "engine/core/Math.h"
#include "engine/core/Node.h"
#include "engine/core/Reflect.h"
#include "engine/core/Scene.h"
#include "engine/input/Input.h"
#include "engine/ui/EventSystem.h"

namespace VamboMusicBeat {

class InputManager : public eng::Component {
    GLOAM_COMPONENT(InputManager)
public:

    float swipeThreshold = 10;  // screen pixels in one frame
    float timeThreshold = 0.3f; // seconds after the press
    std::function<void()> OnSwipeLeft, OnSwipeRight, OnSwipeUp, OnSwipeDown;
    std::function<void()> OnMouseDown, OnMouseEnter, OnMouseUp;

    eng::Vec2 fingerDown{}, fingerUp{};
    double fingerDownTime = 0, fingerUpTime = 0;  // seconds on the unscaled game clock
    eng::Vec3 initialWorldFingerDown{}, runtimeWorldFingerDown{};

    static void Reflect(eng::TypeBuilder<InputManager>& t);

    eng::Vec3 MousePosToWorld() const;
    // The first object under the pointer (topmost first) that carries a T, or none.
    template <class T> T* GetTouchObject() const { return GetTouchObject<T>(eng::Input::mousePosition()); }
    template <class T> T* GetTouchObject(eng::Vec2 point) const {
        const eng::Scene* scene = node()->GetScene();
        if (!scene) return nullptr;
        for (const eng::RaycastResult& hit : eng::EventSystem::RaycastAll(*scene, point))
            if (hit.node)
                if (T* t = hit.node->GetComponentInParent<T>()) return t;
        return nullptr;
    }

    void Update() override;

private:
    void CheckSwipe();
};

}  // namespace VamboMusicBeat
