// The engine tests' main: the engine's registrations and the test-only types that
// test prefabs and scenarios name; then GoogleTest. Nothing of the game is linked.
#include <gtest/gtest.h>

#include "engine/RegisterEngine.h"
#include "tests/fixtures/TestComponents.h"
#include "tests/unit/resources/PrefabFixtures.h"

int main(int argc, char** argv) {
    eng::RegisterEngine();
    eng::RegisterTestComponents();
    RegisterPrefabFixtureTypes();
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
