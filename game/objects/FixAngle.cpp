#include "game/objects/FixAngle.h"

#include "engine/core/Node.h"

GLOAM_REGISTER_COMPONENT(FixAngle)

void FixAngle::Update() {
    if (node()->Rotation() != angle) node()->SetRotation(angle);
}
