/*
 * Passes a picker's touch to the GameController while the level plays, and separately animates the
 * pickup. EffectItem acts only while isActivated is set, so it has to run before Active() clears
 * the flag. Its tweens are targeted at the item's own node, and the end callback checks its
 * references again before using them.
 */
#include "game/puzzle/Items.h"

#include "engine/core/TypeBuilder.h"
#include "engine/core/Node.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tweens.h"
#include "game/puzzle/GameController.h"
#include "game/puzzle/Level.h"
#include "game/puzzle/PuzzleFx.h"

GLOAM_DEFINE_COMPONENT(Items)

void Items::Reflect(eng::TypeBuilder<Items>& t) { t.Field("itemsType", &Items::itemsType); }

void Items::OnCreated() {
    isActivated = true;
    // An assigned particle wins; the search in the children only fills an empty reference.
    if (!particle) particle = node()->GetComponentInChildren<eng::ParticleSystem>(true);
}

bool Items::IsPicker(const eng::Collider2D* other) {
    return other && (other->CompareTag("Player") || other->CompareTag("Hand") || other->CompareTag("Arm"));
}

void Items::OnContact(eng::Collider2D* other) {
    GameController* gc = GameController::Instance;
    if (gc && gc->IsPlaying && IsPicker(other)) gc->ItemsHandler(this);
}

void Items::EffectItem() {
    if (!isActivated) return;
    GameController* gc = GameController::Instance;
    Level* lv = gc ? gc->currentLevel() : nullptr;
    if (auto* ps = particle.Get(); ps && lv) {
        // The sparkle stays behind in the level while the item flies off.
        ps->node()->SetParent(lv->node(), true);
        ps->Play();
    }
    PuzzleFx::PlaySound("sfx_item_colect");
    eng::Node* self = node();
    // A level without an item icon still collects: the item shrinks where it is.
    eng::SpriteRenderer* icon = lv ? lv->spItems.Get() : nullptr;
    // Without an icon the target is the item's own position, so the move covers no distance but
    // its OnComplete still hides the item.
    eng::Vec3 target = icon ? icon->node()->Position() : self->Position();
    eng::Tweens::Scale(self, 0.4f, 0.5f).SetTarget(self);
    eng::Tweens::LocalRotate(self, 0, 0.5f).SetTarget(self);
    eng::Ref<Level> level(lv);
    eng::Ref<eng::Node> me(self);
    eng::Tweens::Move(self, target, 0.5f)
        .SetEase(eng::Ease::Flash)
        .SetTarget(self)
        .OnComplete([level, me] {
            // The icon changes only when the item arrives, and the item is hidden even if the
            // level has gone by then.
            if (Level* l = level.Get())
                if (auto* sp = l->spItems.Get()) sp->sprite = l->spItemActive;
            if (eng::Node* n = me.Get()) n->SetActive(false);
        });
}
