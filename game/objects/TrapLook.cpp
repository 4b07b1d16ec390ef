/*
 * Looks up the level, the character and the live state afresh on each call, so with no controller
 * or level the answer is null or false and a catch animation is skipped.
 */
#include "game/objects/TrapLook.h"

#include "game/puzzle/GameController.h"
#include "game/puzzle/Level.h"
#include "game/puzzle/PlayerController.h"

Level* TrapLook::CurrentLevel() {
    GameController* gc = GameController::Instance;
    return gc ? gc->currentLevel() : nullptr;
}

PlayerController* TrapLook::Player() {
    Level* lv = CurrentLevel();
    return lv ? lv->player.Get() : nullptr;
}

void TrapLook::LoseAt(eng::Vec2 position, const std::string& animation) {
    if (PlayerController* p = Player()) p->DoloseTrap(position, animation, true, false);
}

bool TrapLook::Live() {
    GameController* gc = GameController::Instance;
    return gc && gc->IsLive();
}
