#pragma once
// A conveyor of bombs: two ride towards its end; the front one drops off and bursts,
// a new one is put on at the start. `speed` is how fast they ride (units a second; the
// belt's own pace unless a level sets it).
#include "engine/core/Reflect.h"

class TrapBoom;

class MoveBoom : public eng::Component {
    GLOAM_COMPONENT(MoveBoom)
public:
    eng::Ref<TrapBoom> boom1, boom2;
    eng::Ref<eng::Node> pos0, pos2;
    eng::Ref<eng::Node> goTemp;  // the bomb template
    eng::Ref<eng::Node> go1, go2;
    bool isMove = false;
    float speed = kSpeed;

    static void Reflect(eng::TypeBuilder<MoveBoom>& t);
    void Start() override;
    void Update() override;

    static constexpr float kSpeed = 0.3f;
};
