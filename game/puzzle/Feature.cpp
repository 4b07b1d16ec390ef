/*
 * Gives the mechanisms two shared helpers: a test for a hand touching during live play and a
 * null-tolerant way to switch a look.
 */
#include "game/puzzle/Feature.h"

#include "engine/core/TypeBuilder.h"
#include "engine/core/Node.h"
#include "engine/physics/Collider2D.h"
#include "game/puzzle/GameController.h"

GLOAM_DEFINE_COMPONENT(Feature)

void Feature::Reflect(eng::TypeBuilder<Feature>& t) { t.Field("featureType", &Feature::featureType); }

bool Feature::HandEnters(const eng::Collider2D* other) {
    GameController* gc = GameController::Instance;
    // The null checks come first because the later calls dereference both pointers.
    return other && gc && gc->IsLive() && other->CompareTag("Hand");
}

void Feature::Show(const eng::Ref<eng::Node>& look, bool on) {
    if (eng::Node* n = look.Get()) n->SetActive(on);
}
