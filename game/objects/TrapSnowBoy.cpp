/*
 * Runs a repeating throw: Throw starts the action animation, schedules Release for 0.2 s later and
 * then schedules itself again. Release copies the ball template, sends it sideways and times its
 * removal. A listener on the skeleton brings back the idle animation once the action completes.
 */
#include "game/objects/TrapSnowBoy.h"

#include "engine/core/TypeBuilder.h"

#include "engine/core/Scene.h"
#include "engine/tween/Tweens.h"
#include "game/objects/TrapLook.h"
#include "game/objects/TrapSnowBall.h"

GLOAM_DEFINE_COMPONENT(TrapSnowBoy)

void TrapSnowBoy::Reflect(eng::TypeBuilder<TrapSnowBoy>& t) {
    t.Field("skeleton", &TrapSnowBoy::skeleton).Field("snowBall", &TrapSnowBoy::snowBall).Field("sartPos", &TrapSnowBoy::sartPos)
        .Field("anim_be", &TrapSnowBoy::anim_be).Field("anim_action", &TrapSnowBoy::anim_action).Field("time", &TrapSnowBoy::time);
}

void TrapSnowBoy::After(float seconds, void (TrapSnowBoy::*step)()) {
    eng::Ref<TrapSnowBoy> self(this);
    // The target ties the delay to this node, and the reference is checked again before the step
    // runs.
    eng::Tweens::DelayedCall(seconds, [self, step] {
        if (TrapSnowBoy* b = self.Get()) (b->*step)();
    }).SetTarget(node());
}

void TrapSnowBoy::Start() {
    TrapLook::Play(skeleton.Get(), anim_be);
    if (auto* s = skeleton.Get()) {
        eng::Ref<TrapSnowBoy> self(this);
        listener_ = s->AddCompleteListener([self](eng::TrackEntry& e) {
            TrapSnowBoy* b = self.Get();
            if (b && e.AnimationName() == b->anim_action) TrapLook::Play(b->skeleton.Get(), b->anim_be);
        });
    }
    After(0.2f, &TrapSnowBoy::Throw);
}

void TrapSnowBoy::OnDestroy() {
    // The id stays -1 if Start found no skeleton, and then there is nothing to remove.
    if (auto* s = skeleton.Get(); s && listener_ >= 0) s->RemoveListener(listener_);
}

void TrapSnowBoy::Throw() {
    // Only the throw depends on live play; the next one is scheduled regardless, or the cycle
    // would end at the first pause.
    if (TrapLook::Live()) {
        TrapLook::Play(skeleton.Get(), anim_action, false);
        After(0.2f, &TrapSnowBoy::Release);
    }
    // A time of 0 would throw every frame; one throw a second at most.
    After(time > 1.0f ? time : 1.0f, &TrapSnowBoy::Throw);
}

void TrapSnowBoy::Release() {
    eng::Node* temp = snowBall.Get();
    // Play may have stopped in the 0.2 s since Throw, so it is checked again.
    if (!temp || !node()->GetScene() || !TrapLook::Live()) return;
    eng::Node* ball = node()->GetScene()->Instantiate(*temp, node());
    eng::Vec2 from = TrapLook::PointOf(sartPos.Get(), node()->Position().xy());
    ball->SetPosition({from.x, from.y, ball->Position().z});
    ball->SetActive(true);
    if (auto* t = ball->GetComponent<TrapSnowBall>()) t->trapSnowBoy = eng::Ref<TrapSnowBoy>(this);
    // The side of the start point sets the direction: thrower at x 4 and start at 3.5 gives -1, so
    // the ball flies to -11.5.
    float dir = from.x < node()->Position().x ? -1.0f : 1.0f;
    eng::Tweens::MoveX(ball, from.x + dir * kThrowDistance, kFlight);
    eng::Ref<eng::Node> ref(ball);
    eng::Tweens::DelayedCall(kBallLife, [ref] {
        if (auto* b = ref.Get())
            if (auto* s = b->GetScene()) s->Destroy(b);
    }).SetTarget(ball);
}
