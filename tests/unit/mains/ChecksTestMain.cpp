// The tooling tests' main: the whole program's registrations, as gloamreach makes them,
// and the test-only types that test prefabs name; then GoogleTest.
#include <gtest/gtest.h>

#include "app/GameRuntime.h"
#include "tests/unit/resources/PrefabFixtures.h"

int main(int argc, char** argv) {
    app::GameRuntime::Register();
    RegisterPrefabFixtureTypes();
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
