/*
 * Chains one-turn rotation tweens for as long as a trap is armed. Start checks the trap and the
 * turn time, then Turn starts a tween whose completion starts the next one. Update watches the
 * trap and pauses the running tween once the trap is disarmed or gone, so the spin can end in
 * mid-turn.
 */
#include "game/objects/MoveAround.h"

#include "engine/core/TypeBuilder.h"

#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/tween/Tweens.h"
#include "game/objects/Trap.h"

GLOAM_DEFINE_COMPONENT(MoveAround)

void MoveAround::Reflect(eng::TypeBuilder<MoveAround>& t) {
    t.Field("trap", &MoveAround::trap).Field("turnSeconds", &MoveAround::turnSeconds);
}

void MoveAround::Start() {
    if (!trap) {
        eng::Log::Warn("objects") << "MoveAround on '" << node()->name << "': no trap to spin with; it stays still";
        return;
    }
    // A turn that takes no time (or less) would spin without end in one frame.
    if (!(turnSeconds > 0.05f)) {
        eng::Log::Warn("objects") << "MoveAround on '" << node()->name << "': turnSeconds " << turnSeconds
                                  << " is not a usable time; it turns once every " << kTurnSeconds << " s";
        turnSeconds = kTurnSeconds;
    }
    Turn();
}

// The end angle is built on the current one, so a turn from 30 aims at 390. The callback goes
// through a Ref because the component may be gone by the time the tween ends.
void MoveAround::Turn() {
    eng::Node* n = node();
    eng::Ref<MoveAround> self(this);
    eng::Tween& t = eng::Tweens::LocalRotate(n, n->LocalRotation() + 360.0f, turnSeconds, eng::RotateMode::FastBeyond360)
                        .SetEase(eng::Ease::Linear)
                        .OnComplete([self] {
                            MoveAround* m = self.Get();
                            if (!m) return;
                            Trap* tr = m->trap.Get();
                            if (tr && tr->isActivated) m->Turn();
                        });
    *rotation_ = eng::Ref<eng::Tween>(&t);
}

void MoveAround::Update() {
    eng::Tween* t = rotation_->Get();
    if (!t || !t->IsActive()) return;
    Trap* tr = trap.Get();
    if (!tr || !tr->isActivated) t->Pause();
}

bool MoveAround::IsSpinning() const {
    const eng::Tween* t = rotation_->Get();
    return t && t->IsPlaying();
}
