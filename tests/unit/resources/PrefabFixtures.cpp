/*
 * Defines the fixture components and registers them with the type registry, which has to happen
 * before a prefab can name them in its "type" keys.
 */
#include "tests/unit/resources/PrefabFixtures.h"

#include "engine/core/TypeBuilder.h"

GLOAM_DEFINE_COMPONENT(RpTarget)
GLOAM_DEFINE_COMPONENT(RpSpecialTarget)
GLOAM_DEFINE_COMPONENT(RpHolder)
GLOAM_DEFINE_COMPONENT(RpWaker)
GLOAM_DEFINE_COMPONENT(RpEverything)

void RegisterPrefabFixtureTypes() {
    eng::TypeRegistry::Add<RpTarget>();
    eng::TypeRegistry::Add<RpSpecialTarget>();
    eng::TypeRegistry::Add<RpHolder>();
    eng::TypeRegistry::Add<RpWaker>();
    eng::TypeRegistry::Add<RpEverything>();
}
