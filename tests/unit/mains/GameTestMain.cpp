// The game tests' main: the registrations of the engine, the SDK stand-ins and the
// game, as gloamreach makes them, without the app and the tooling; then GoogleTest.
#include <gtest/gtest.h>

#include "engine/RegisterEngine.h"
#include "game/RegisterGame.h"
#include "sdk/RegisterSdk.h"
#include "tests/unit/resources/PrefabFixtures.h"

int main(int argc, char** argv) {
    eng::RegisterEngine();
    sdk::RegisterSdk();
    RegisterGame();
    RegisterPrefabFixtureTypes();
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
