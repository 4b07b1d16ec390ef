#include "tests/unit/physics/PhysicsTestSupport.h"

namespace phys_test {
GLOAM_REGISTER_COMPONENT_AS(ContactLog, "PhysTestContactLog")
}
