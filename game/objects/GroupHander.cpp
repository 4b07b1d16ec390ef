/*
 * Supplies the goal for the flight in ItemPiece::Effect: x from the slot given to SetData, y from
 * the level's item icon if there is one, z from the piece itself so that its depth does not
 * change.
 */
#include "game/objects/GroupHander.h"

#include "engine/core/TypeBuilder.h"

#include "engine/core/Node.h"
#include "engine/render/SpriteRenderer.h"
#include "game/puzzle/GameController.h"
#include "game/puzzle/Level.h"

GLOAM_DEFINE_COMPONENT(GroupHander)

eng::Vec3 GroupHander::FlyTarget() const {
    GameController* gc = GameController::Instance;
    Level* lv = gc ? gc->currentLevel() : nullptr;
    eng::SpriteRenderer* icon = lv ? lv->spItems.Get() : nullptr;
    // Without an item icon the slot's own height is the goal.
    float y = icon ? icon->node()->Position().y : posTarget.y;
    return {posTarget.x, y, node()->Position().z};
}
