/*
 * Adds a prop, hide, to the shared figure: shown at start, then faded out over 0.2 s both at the
 * catch and when beaten.
 */
#include "game/objects/TrapFather.h"

#include "engine/core/TypeBuilder.h"

#include "game/objects/TrapLook.h"
#include "game/puzzle/PuzzleFx.h"
#include "game/shared/Utils.h"

GLOAM_DEFINE_COMPONENT(TrapFather)

void TrapFather::Reflect(eng::TypeBuilder<TrapFather>& t) { t.Field("hide", &TrapFather::hide); }

void TrapFather::Start() {
    TrapFigure::Start();
    TrapLook::Show(hide.Get(), true);
}

void TrapFather::ShowCatch() {
    eng::Vec2 at = node()->Position().xy();
    float sx = node()->LocalScale().x;
    // The side offset follows the node's x scale: at x 5, a scale of -1 gives 6.6, not 3.4.
    TrapLook::LoseAt({at.x - 1.6f * sx, at.y + 0.8f}, "z-02-1-lose");
    PuzzleFx::PlaySound("sfx_lose_lvl8");
}

void TrapFather::OnDisturbed() { Utils::FadeHide(hide.Get(), 0.2f); }
