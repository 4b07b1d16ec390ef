/*
 * Sounds the teacher's catch and plays the loss animation at a fixed offset that ignores her
 * node's scale.
 */
#include "game/objects/TrapTeacher.h"

#include "engine/core/TypeBuilder.h"

#include "game/objects/TrapLook.h"
#include "game/puzzle/PuzzleFx.h"

GLOAM_DEFINE_COMPONENT(TrapTeacher)

void TrapTeacher::ShowCatch() {
    PuzzleFx::PlaySound("sfx_Trap_lvl2");
    eng::Vec2 at = node()->Position().xy();
    TrapLook::LoseAt({at.x - 1.6f, at.y + 0.8f}, "z-02-1-lose");
}
