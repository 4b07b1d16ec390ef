#pragma once
// Fits the main camera to narrow screens, and can punch the camera's tweens. A window
// can be resized, so the fit is made again from the authored size when the screen
// changes.
#include <vector>

#include "engine/core/Reflect.h"
#include "engine/render/Camera.h"
#include "engine/tween/Tween.h"

class CameraViewportHandle : public eng::Component {
    GLOAM_COMPONENT(CameraViewportHandle)
public:
    static inline CameraViewportHandle* instance = nullptr;
    eng::Ref<eng::Camera> mainCamera;
    // The punch animations; each is kept (no auto kill) so that it can be replayed.
    std::vector<eng::Ref<eng::Tween>> _punchTween;
    float scaleheight = 1;
    float originalOrthor = 0;
    eng::Vec3 originalPos;

    static void Reflect(eng::TypeBuilder<CameraViewportHandle>& t);
    void Awake() override;
    void LateUpdate() override;
    void OnDestroy() override {
        if (instance == this) instance = nullptr;
    }
    // Replays every punch animation from its beginning.
    void Punch();

private:
    void Fit();
    eng::RuntimeOnly<float> authoredSize_;
    eng::RuntimeOnly<uint32_t> screenVersion_;
};
