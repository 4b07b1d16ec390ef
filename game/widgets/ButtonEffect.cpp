/*
 * Registers the component; its behaviour comes from BaseButton through the overridden virtuals.
 */
#include "game/widgets/ButtonEffect.h"

#include "engine/core/TypeBuilder.h"

GLOAM_DEFINE_COMPONENT(ButtonEffect)

void ButtonEffect::Reflect(eng::TypeBuilder<ButtonEffect>&) {}
