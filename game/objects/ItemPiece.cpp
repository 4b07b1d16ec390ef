/*
 * A picker's touch runs Effect once: sound, burst, then half a second of shrinking and flying to
 * the goal the subclass names. The subclass also decides whether the group hears of it at the
 * touch or on landing; the piece hides on landing either way.
 */
#include "game/objects/ItemPiece.h"

#include "engine/core/TypeBuilder.h"

#include "engine/core/Node.h"
#include "engine/physics/Collider2D.h"
#include "engine/tween/Tweens.h"
#include "game/puzzle/GameController.h"
#include "game/puzzle/Items.h"
#include "game/puzzle/Level.h"
#include "game/puzzle/PuzzleFx.h"

GLOAM_DEFINE_COMPONENT(ItemPiece)

void ItemPiece::Reflect(eng::TypeBuilder<ItemPiece>& t) { t.Field("particle", &ItemPiece::particle); }

void ItemPiece::OnTriggerEnter2D(eng::Collider2D* other) {
    if (!isActive || !Items::IsPicker(other)) return;
    // Cleared before the effect, so a second picker touching the piece in flight is turned away
    // above.
    isActive = false;
    Effect();
}

void ItemPiece::Report() {
    // The group may have gone with its level while the piece was in the air.
    if (callback) callback(id);
}

void ItemPiece::Effect() {
    PuzzleFx::PlaySound("sfx_eat_item");
    GameController* gc = GameController::Instance;
    Level* lv = gc ? gc->currentLevel() : nullptr;
    if (auto* ps = particle.Get()) {
        // Moved under the level because the piece is deactivated on landing, and a burst left
        // beneath it would vanish too.
        if (lv) ps->node()->SetParent(lv->node(), true);
        ps->Play();
    }
    eng::Node* self = node();
    eng::Tweens::Scale(self, 0.4f, 0.5f);
    if (TurnsUpright()) eng::Tweens::LocalRotate(self, 0, 0.5f);
    eng::Ref<ItemPiece> me(this);
    bool atOnce = ReportsAtOnce();
    eng::Tweens::Move(self, FlyTarget(), 0.5f).SetEase(eng::Ease::Flash).OnComplete([me, atOnce] {
        ItemPiece* p = me.Get();
        // A piece destroyed in flight neither reports nor hides.
        if (!p) return;
        if (!atOnce) p->Report();
        p->node()->SetActive(false);
    });
    if (atOnce) Report();
}
