#pragma once
// Widens an orthographic camera on screens narrower than 1:2, so the authored width
// stays visible.
#include "engine/core/Reflect.h"
#include "engine/render/Camera.h"

class CameraUI : public eng::Component {
    GLOAM_COMPONENT(CameraUI)
public:
    eng::Ref<eng::Camera> _camera;
    float scaleheight = 1;
    static void Reflect(eng::TypeBuilder<CameraUI>& t);
    void Awake() override;
};
