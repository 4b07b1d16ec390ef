#pragma once
// Widens a camera's view on screens narrower than the canvas's reference shape (never
// narrows it below the authored size), and picks the canvas match for the shape:
// narrower than 1:2 leans on the width, wider follows the height.
#include "engine/core/Reflect.h"
#include "engine/render/Camera.h"
#include "engine/ui/CanvasScaler.h"

class ScaleScreen : public eng::Component {
    GLOAM_COMPONENT(ScaleScreen)
public:
    eng::Ref<eng::CanvasScaler> UICanvas;
    eng::Ref<eng::Camera> c;

    static void Reflect(eng::TypeBuilder<ScaleScreen>& t);
    void Awake() override;

    // The view size for the authored size o on a screen of w x h with reference rw x rh.
    static float FittedSize(float o, float rw, float rh, float w, float h);
    // The canvas match for a rounded aspect, or -1 to keep the authored one.
    static float MatchFor(float aspect);
};
