/*
 * Checks the rules of a scene-bound singleton, first on a probe manager and then on the bridge.
 * The first instance registers itself and stays in charge, and a later copy is removed within a
 * frame. Destroying the registered one marks the type as quitting, after which asking for an
 * instance logs a message and gives null until a new run begins.
 */
#include "game/services/Bridge.h"

#include "engine/core/TypeBuilder.h"
#include "game/services/Singleton.h"
#include "tests/unit/services/ServicesFixture.h"

// A manager of its own, so the rules are seen apart from any real one.
class SingletonProbeManager : public TALMIRO::Singleton<SingletonProbeManager> {
    GLOAM_COMPONENT(SingletonProbeManager)
public:
    bool woke = false;
    // Keeps the result of the registration, so a test can tell the accepted instance from a
    // refused copy.
    void Awake() override { woke = RegisterSingleton(); }
};
GLOAM_DEFINE_COMPONENT(SingletonProbeManager)

namespace servicestest {
namespace {

using Probe = SingletonProbeManager;

TEST_F(ServicesTest, AManagerIsMadeOnFirstUseAndASecondCopyLeavesTheFirstInCharge) {
    // The quitting mark belongs to the type and outlives a scene, so one left by an earlier test
    // is cleared first.
    Probe::BeginRun();
    Probe* first = Probe::Instance();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->node()->name, "SingletonProbeManager");
    EXPECT_TRUE(first->woke);
    EXPECT_EQ(Probe::Instance(), first);

    eng::Node* later = scene.CreateNode("LaterScene");
    Probe* second = later->AddComponent<Probe>();
    EXPECT_FALSE(second->woke);
    // The copy is counted out only after a frame, which gives its removal time to take effect.
    Frame();
    EXPECT_EQ(scene.FindObjectsOfType<Probe>().size(), 1u);
    // The copy going away is no quit.
    EXPECT_FALSE(Probe::IsQuitting());
    EXPECT_EQ(Probe::Instance(), first);
}

TEST_F(ServicesTest, OnceTheRegisteredManagerIsDestroyedNoneIsMadeAgain) {
    Probe::BeginRun();
    Probe* first = Probe::Instance();
    scene.Destroy(first->node());
    Frame();
    EXPECT_TRUE(Probe::IsQuitting());
    EXPECT_EQ(Probe::Instance(), nullptr);
    EXPECT_TRUE(Logged(eng::LogLevel::Warn,
                       "[Singleton] Instance 'TALMIRO.SingletonProbeManager' already destroyed on application quit. "
                       "Won't create again - returning null."));
    EXPECT_EQ(scene.FindObjectOfType<Probe>(), nullptr);
    // A new game in the same process starts clear.
    Probe::BeginRun();
    EXPECT_NE(Probe::Instance(), nullptr);
}

TEST_F(ServicesTest, BridgeKeepsTheSameRulesAndLogsTheQuitAsAnError) {
    Build();
    Bridge* first = Bridge::Instance();
    ASSERT_NE(first, nullptr);
    eng::Node* later = scene.CreateNode("Bridge");
    later->AddComponent<Bridge>();
    Frame();
    EXPECT_EQ(scene.FindObjectsOfType<Bridge>().size(), 1u);
    EXPECT_FALSE(Bridge::IsQuitting());
    EXPECT_EQ(Bridge::Instance(), first);

    scene.Destroy(first->node());
    Frame();
    EXPECT_EQ(Bridge::Instance(), nullptr);
    // The text is matched as a part of the logged message, so its beginning is enough.
    EXPECT_TRUE(Logged(eng::LogLevel::Error, "[Singleton] Instance 'Bridge' already destroyed on application quit."));
    EXPECT_EQ(scene.FindObjectOfType<Bridge>(), nullptr);
}

}  // namespace
}  // namespace servicestest
