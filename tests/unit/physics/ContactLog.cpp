#include "tests/unit/physics/PhysicsTestSupport.h"

namespace phys_test {
GLOAM_DEFINE_COMPONENT_AS(ContactLog, "PhysTestContactLog")
}
