#include "game/objects/CoinHandler.h"

#include "engine/core/TypeBuilder.h"

#include "engine/core/Node.h"
#include "engine/render/SpriteRenderer.h"
#include "game/puzzle/GameController.h"
#include "game/puzzle/Level.h"

GLOAM_DEFINE_COMPONENT(CoinHandler)

eng::Vec3 CoinHandler::FlyTarget() const {
    GameController* gc = GameController::Instance;
    Level* lv = gc ? gc->currentLevel() : nullptr;
    if (auto* icon = lv ? lv->spItems.Get() : nullptr) return icon->node()->Position();
    // No item icon in this level: the coin shrinks away where it was picked up.
    return node()->Position();
}
