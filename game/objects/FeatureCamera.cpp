/*
 * Sweeps a View trap back and forth between two angles until a hand touches the switch. OnCreated
 * shows the closed look and schedules the start, Update turns the trap while isMove and
 * isActivated hold, and a hand entering the trigger leads to Swith, which ends the sweep and swaps
 * the sprites. isMove links these steps: the delay sets it and Swith clears it.
 */
#include "game/objects/FeatureCamera.h"

#include <algorithm>
#include <cmath>

#include "engine/core/TypeBuilder.h"

#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/core/Time.h"
#include "engine/tween/Tweens.h"
#include "game/puzzle/GameController.h"
#include "game/puzzle/PuzzleFx.h"
#include "game/objects/Trap.h"
#include "game/shared/Utils.h"

GLOAM_DEFINE_COMPONENT(FeatureCamera)

void FeatureCamera::Reflect(eng::TypeBuilder<FeatureCamera>& t) {
    t.Field("View", &FeatureCamera::View)
        .Field("hide", &FeatureCamera::hide)
        .Field("render", &FeatureCamera::render)
        .Field("renderOpen", &FeatureCamera::renderOpen)
        .Field("angle_min", &FeatureCamera::angle_min)
        .Field("angle_max", &FeatureCamera::angle_max)
        .Field("delayStart", &FeatureCamera::delayStart)
        .Field("speed", &FeatureCamera::speed);
}

void FeatureCamera::OnCreated() {
    Feature::OnCreated();
    featureType = FeatureType::Swith;
    isMove = false;
    isUp = true;
    Show(render, true);
    Show(renderOpen, false);
    if (!View) eng::Log::Warn("objects") << "FeatureCamera on '" << node()->name << "': no View trap; it does not sweep";
    eng::Ref<FeatureCamera> self(this);
    // The callback holds a reference it checks first, since the component may be gone when the
    // delay ends. Until then isMove is false, so a hand on the switch has no effect either.
    eng::Tweens::DelayedCall(std::max(0.0f, delayStart), [self] {
        if (auto* c = self.Get()) c->isMove = true;
    }, true).SetTarget(node());
}

// Brings the rotation into the range above -180 up to 180, so it compares properly with negative
// limits: 350 becomes -10 and -190 becomes 170. Left at 350, an upward sweep to 45 would jump
// straight to 45.
float FeatureCamera::ViewAngle() const {
    Trap* v = View.Get();
    if (!v) return 0;
    float a = std::fmod(v->node()->LocalRotation(), 360.0f);
    if (a > 180) a -= 360;
    if (a <= -180) a += 360;
    return a;
}

void FeatureCamera::Update() {
    GameController* gc = GameController::Instance;
    Trap* v = View.Get();
    if (!isMove || !isActivated || !v || !gc || !gc->IsLive()) return;
    float a = ViewAngle();
    float step = speed * eng::Time::deltaTime();
    // The sweep stops on its end angle and turns there, never a step past it and back.
    if (isUp) {
        // At 44 with a step of 3 and a maximum of 45, the angle lands on 45 and the next frame
        // starts down.
        a = std::min(a + step, angle_max);
        if (a >= angle_max) isUp = false;
    } else {
        a = std::max(a - step, angle_min);
        if (a <= angle_min) isUp = true;
    }
    v->node()->SetLocalRotation(a);
}

void FeatureCamera::OnTriggerEnter2D(eng::Collider2D* other) {
    if (HandEnters(other) && isActivated) Swith();
}

void FeatureCamera::Swith() {
    GameController* gc = GameController::Instance;
    if (!isMove || !isActivated || !gc || !gc->IsLive()) return;
    // Makes the switch work once: a second hand entering fails the isMove test above.
    isMove = false;
    PuzzleFx::PlaySound("sfx_cong_tac");
    Deactivate();
    if (eng::Node* h = hide.Get()) Utils::FadeHide(h, 0.5f);
    Show(render, false);
    Show(renderOpen, true);
}

// Takes the View trap down together with the switch.
void FeatureCamera::Deactivate() {
    Feature::Deactivate();
    if (Trap* v = View.Get()) v->Deactivate();
}
