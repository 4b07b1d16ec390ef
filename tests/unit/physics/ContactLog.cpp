/*
 * Defines ContactLog as a component under an explicitly given type name.
 */
#include "tests/unit/physics/PhysicsTestSupport.h"

#include "engine/core/TypeBuilder.h"

namespace phys_test {
GLOAM_DEFINE_COMPONENT_AS(ContactLog, "PhysTestContactLog")
}
