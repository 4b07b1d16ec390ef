/*
 * Plays the girl's loss animation at losePos, or at the trap's own position when that node is
 * absent, with its sound.
 */
#include "game/objects/TrapGirl.h"

#include "engine/core/TypeBuilder.h"

#include "game/objects/TrapLook.h"
#include "game/puzzle/PuzzleFx.h"

GLOAM_DEFINE_COMPONENT(TrapGirl)

void TrapGirl::Reflect(eng::TypeBuilder<TrapGirl>& t) { t.Field("losePos", &TrapGirl::losePos); }

void TrapGirl::ShowCatch() {
    TrapLook::LoseAt(TrapLook::PointOf(losePos.Get(), node()->Position().xy()), "z-163-1-lose");
    PuzzleFx::PlaySound("sfx_lose_lvl8");
}
