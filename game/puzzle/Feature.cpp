#include "game/puzzle/Feature.h"

#include "engine/core/TypeBuilder.h"

GLOAM_DEFINE_COMPONENT(Feature)

void Feature::Reflect(eng::TypeBuilder<Feature>& t) { t.Field("featureType", &Feature::featureType); }
