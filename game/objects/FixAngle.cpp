/*
 * Reads the node's rotation on each update and writes `angle` back only when the two differ.
 */
#include "game/objects/FixAngle.h"

#include "engine/core/TypeBuilder.h"

#include "engine/core/Node.h"

GLOAM_DEFINE_COMPONENT(FixAngle)

void FixAngle::Reflect(eng::TypeBuilder<FixAngle>& t) { t.Field("angle", &FixAngle::angle); }

void FixAngle::Update() {
    if (node()->Rotation() != angle) node()->SetRotation(angle);
}
