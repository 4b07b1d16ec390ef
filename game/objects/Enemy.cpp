/*
 * Drives a rival's climb as a chain of callbacks. FixedUpdate waits for the level to report
 * movement and starts the chain once; Climb swings one hand to the next peg, and the end of that
 * swing schedules the next Climb after waitTime.
 */
#include "game/objects/Enemy.h"

#include "engine/core/TypeBuilder.h"

#include "engine/tween/Tweens.h"
#include "game/objects/TrapLook.h"
#include "game/puzzle/HandController.h"
#include "game/puzzle/Level.h"
#include "game/puzzle/Node.h"
#include "game/puzzle/PlayerController.h"

GLOAM_DEFINE_COMPONENT(Enemy)

void Enemy::Reflect(eng::TypeBuilder<Enemy>& t) {
    t.Field("player", &Enemy::player).Field("Nodes", &Enemy::Nodes).Field("waitTime", &Enemy::waitTime);
}

void Enemy::FixedUpdate() {
    Level* lv = TrapLook::CurrentLevel();
    // The active flag is set once and stays set, so later physics steps cannot start a second
    // chain.
    if (active || !lv || !lv->IsMoving) return;
    active = true;
    eng::Ref<Enemy> self(this);
    eng::Tweens::DelayedCall(0.3f, [self] {
        if (Enemy* e = self.Get()) e->Climb();
    }).SetTarget(node());
}

void Enemy::Climb() {
    PlayerController* rival = player.Get();
    // A failed check here ends the chain, since the next call is scheduled only by a finished
    // swing.
    if (!rival || !TrapLook::Live() || index >= static_cast<int>(Nodes.size())) return;
    // Even indexes use the left hand and odd ones the right: three pegs go left, right, left, and
    // index 3 then stops the climb.
    HandController* hand = index % 2 == 0 ? rival->leftHand.Get() : rival->rightHand.Get();
    Node* target = Nodes[static_cast<size_t>(index)].Get();
    if (!hand || !target) return;
    CurrentHandMove = eng::Ref<HandController>(hand);
    eng::Ref<Enemy> self(this);
    hand->SwithNode2(target, [self] {
        Enemy* e = self.Get();
        if (!e) return;
        ++e->index;
        eng::Tweens::DelayedCall(e->waitTime, [self] {
            if (Enemy* again = self.Get()) again->Climb();
        }).SetTarget(e->node());
    });
}
