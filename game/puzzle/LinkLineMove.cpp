/*
 * Works the scroll out from the clock, not step by step, so it jumps ahead after a spell when the
 * level is not live.
 */
#include "game/puzzle/LinkLineMove.h"

#include "engine/core/Time.h"
#include "engine/core/TypeBuilder.h"
#include "game/puzzle/GameController.h"

GLOAM_DEFINE_COMPONENT(LinkLineMove)

void LinkLineMove::Update() {
    auto* gc = GameController::Instance;
    auto* line = _line.Get();
    if (!line || !gc || !gc->IsLive()) return;
    line->textureOffset = {-0.5f * eng::Time::time(), 0};
}
