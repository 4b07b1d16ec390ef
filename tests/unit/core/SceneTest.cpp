/*
 * Builds small scenes, steps them frame by frame and checks which lifecycle callbacks run, in what
 * order, and what references, searches, clones and transforms read afterwards. The test components
 * push lines through a file-level pointer into the fixture's log, which SetUp connects and
 * TearDown disconnects. Frame advances the clock and then the scene, so a test picks its time step
 * to decide whether a fixed update is due. Several tests compare the whole log, so an extra or
 * misplaced call fails just as a missing one does.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Reflect.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/core/TypeBuilder.h"

namespace {

// Null outside a running test. The fixture's scene is destroyed after TearDown, so a callback made
// that late finds null here and writes nothing.
std::vector<std::string>* gLog = nullptr;

class Recorder : public eng::Component {
    GLOAM_COMPONENT(Recorder)
public:
    // Leads each log line, as in "r.Awake". The cloning test also changes it to see that the copy
    // carries the value, though this class lists no fields of its own for reflection.
    std::string tag = "r";
    void Note(const char* what) {
        if (gLog) gLog->push_back(tag + "." + what);
    }
    void Awake() override { Note("Awake"); }
    void OnEnable() override { Note("OnEnable"); }
    void Start() override { Note("Start"); }
    void FixedUpdate() override { Note("FixedUpdate"); }
    void Update() override { Note("Update"); }
    void LateUpdate() override { Note("LateUpdate"); }
    void OnDisable() override { Note("OnDisable"); }
    void OnDestroy() override { Note("OnDestroy"); }
};

class Holder : public eng::Component {
    GLOAM_COMPONENT(Holder)
public:
    int value = 0;
    std::vector<float> list;
    eng::Ref<eng::Node> target;
    eng::Ref<Recorder> recorder;
    std::vector<eng::Ref<eng::Node>> targets;
    // Lists one field of each shape the cloning test compares: a number, a list of numbers, a node
    // reference, a component reference and a list of references.
    static void Reflect(eng::TypeBuilder<Holder>& t) {
        t.Field("value", &Holder::value)
            .Field("list", &Holder::list)
            .Field("target", &Holder::target)
            .Field("recorder", &Holder::recorder)
            .Field("targets", &Holder::targets);
    }
};

// Destroys a node during its Update, then checks it is still there until the frame ends.
class Killer : public eng::Component {
    GLOAM_COMPONENT(Killer)
public:
    eng::Ref<eng::Node> victim;
    bool sawAliveAfterDestroy = false;
    void Update() override {
        // The reference reads null once the victim is gone, so later frames do nothing. The second
        // Get, straight after Destroy, must still find the node because removal waits for the end
        // of the frame.
        if (eng::Node* v = victim.Get()) {
            scene()->Destroy(v);
            sawAliveAfterDestroy = victim.Get() != nullptr;
        }
    }
};

// Only Update of its own; a subclass of it that the reflection does not know adds
// LateUpdate, and one further down (reflected) inherits both.
class UpdateOnly : public eng::Component {
    GLOAM_COMPONENT(UpdateOnly)
public:
    void Update() override {
        if (gLog) gLog->push_back("u.Update");
    }
};
class UnreflectedLate : public UpdateOnly {
public:
    void LateUpdate() override {
        if (gLog) gLog->push_back("x.LateUpdate");
    }
};
// Names UpdateOnly as its base and so passes over UnreflectedLate, whose LateUpdate it still
// inherits. It overrides nothing itself, so both of its callbacks have to be found through
// inheritance.
class ReflectedHeir : public UnreflectedLate {
    GLOAM_COMPONENT_DERIVED(ReflectedHeir, UpdateOnly)
};

}  // namespace

GLOAM_DEFINE_COMPONENT(UpdateOnly)
GLOAM_DEFINE_COMPONENT(ReflectedHeir)
GLOAM_DEFINE_COMPONENT(Recorder)
GLOAM_DEFINE_COMPONENT(Holder)
GLOAM_DEFINE_COMPONENT(Killer)

class SceneTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Time is static and outlives each scene. Without the reset, time left over from an
        // earlier test could make a fixed step fall due in a different frame.
        eng::Time::Reset();
        gLog = &log;
    }
    void TearDown() override { gLog = nullptr; }
    // The clock has to move before the scene runs, since the scene's fixed steps depend on it. The
    // default step, about 0.0167 s, is shorter than the 0.02 s fixed step, so one default frame
    // after a reset brings no FixedUpdate.
    void Frame(double dt = 1.0 / 60.0) {
        eng::Time::BeginFrame(dt, eng::Time::realtimeAsDouble() + dt);
        scene.Frame();
    }
    std::vector<std::string> log;
    eng::Scene scene;
};

TEST_F(SceneTest, LifecycleOrderThroughCreateFramesDisableDestroy) {
    eng::Node* n = scene.CreateNode("n");
    n->AddComponent<Recorder>();
    // Both calls happen inside AddComponent; Start waits for the first frame.
    EXPECT_EQ(log, (std::vector<std::string>{"r.Awake", "r.OnEnable"}));
    log.clear();

    Frame(0.02);  // exactly one fixed step
    EXPECT_EQ(log, (std::vector<std::string>{"r.Start", "r.FixedUpdate", "r.Update", "r.LateUpdate"}));
    log.clear();

    Frame(0.01);  // not enough for a fixed step
    EXPECT_EQ(log, (std::vector<std::string>{"r.Update", "r.LateUpdate"}));
    log.clear();

    // The 0.01 s carried over plus this frame's 0.0167 s passes 0.02 s, so a fixed step is due
    // while the node is inactive. The log still shows no frame callback, and waking the node again
    // does not repeat Awake or Start.
    n->SetActive(false);
    Frame();
    n->SetActive(true);
    EXPECT_EQ(log, (std::vector<std::string>{"r.OnDisable", "r.OnEnable"}));
    log.clear();

    scene.Destroy(n);
    EXPECT_TRUE(log.empty()) << "destroy is deferred";
    Frame(0.001);
    // A component waiting to be destroyed takes no further part in the frame.
    EXPECT_EQ(log, (std::vector<std::string>{"r.OnDisable", "r.OnDestroy"}));
}

TEST_F(SceneTest, InactiveNodeWakesOnlyWhenActivated) {
    eng::Node* parent = scene.CreateNode("p");
    parent->SetActive(false);
    // The child itself is never switched off; its inactive parent alone holds back Awake and
    // OnEnable.
    eng::Node* child = scene.CreateNode("c", parent);
    auto* r = child->AddComponent<Recorder>();
    EXPECT_TRUE(log.empty());
    EXPECT_FALSE(r->HasAwoken());
    // The search passes over inactive nodes unless its argument asks for them.
    EXPECT_EQ(scene.FindObjectOfType<Recorder>(), nullptr);
    EXPECT_EQ(scene.FindObjectOfType<Recorder>(true), r) << "found among inactive";
    parent->SetActive(true);
    EXPECT_EQ(log, (std::vector<std::string>{"r.Awake", "r.OnEnable"}));
}

TEST_F(SceneTest, DisabledComponentStartsWhenEnabled) {
    eng::Node* n = scene.CreateNode("n");
    auto* r = n->AddComponent<Recorder>();
    // Switched off after Awake but before the first frame, so Start is still owed when the
    // component is enabled again.
    r->SetEnabled(false);
    Frame();
    EXPECT_FALSE(r->HasStarted());
    r->SetEnabled(true);
    // Cleared after enabling, so the OnEnable line is not part of the comparison below.
    log.clear();
    // Together with the earlier frame this makes about 0.0177 s, still under 0.02 s, which is why
    // no FixedUpdate is expected.
    Frame(0.001);
    EXPECT_EQ(log, (std::vector<std::string>{"r.Start", "r.Update", "r.LateUpdate"}));
}

TEST_F(SceneTest, DestroyDuringUpdateIsDeferredAndRefReadsNullAfter) {
    eng::Node* victim = scene.CreateNode("victim");
    victim->AddComponent<Recorder>();
    eng::Ref<eng::Node> ref(victim);
    eng::Ref<Recorder> compRef(victim->GetComponent<Recorder>());
    auto* k = scene.CreateNode("killer")->AddComponent<Killer>();
    k->victim = victim;
    Frame();
    EXPECT_TRUE(k->sawAliveAfterDestroy);
    // One frame is enough: the node asked for destruction during Update is gone when Frame
    // returns, and its component's reference goes null with it.
    EXPECT_EQ(ref.Get(), nullptr);
    EXPECT_EQ(compRef.Get(), nullptr);
    EXPECT_EQ(scene.FindNode("victim"), nullptr);
    // Looks for the one line rather than comparing the whole log, because the victim's Awake and
    // OnEnable lines are in there too.
    EXPECT_NE(std::find(log.begin(), log.end(), "r.OnDestroy"), log.end());
}

TEST_F(SceneTest, RefToADestroyedObjectStaysNullWhenItsSlotIsReused) {
    eng::Node* old = scene.CreateNode("old");
    auto* oldRec = old->AddComponent<Recorder>();
    eng::Ref<eng::Node> ref(old);
    eng::Ref<Recorder> compRef(oldRec);
    // Read now, because both pointers dangle once the frame has carried out the destroy.
    const uint32_t nodeSlot = old->HandleIndex();
    const uint32_t compSlot = oldRec->HandleIndex();
    scene.Destroy(old);
    Frame();
    // The handle table hands the freed slots out again; the new objects must not
    // answer for the old handles.
    std::vector<eng::Node*> fresh;
    bool reusedNode = false, reusedComp = false;
    // Each round takes two new handles, one for a node and one for a component. Either kind may
    // land in either freed slot, so both are compared with both numbers, and the loop stops as
    // soon as the two slots are back in use.
    for (int i = 0; i < 4 && !(reusedNode && reusedComp); ++i) {
        eng::Node* n = scene.CreateNode("new" + std::to_string(i));
        auto* r = n->AddComponent<Recorder>();
        reusedNode = reusedNode || n->HandleIndex() == nodeSlot || r->HandleIndex() == nodeSlot;
        reusedComp = reusedComp || n->HandleIndex() == compSlot || r->HandleIndex() == compSlot;
    }
    // Without reuse the null checks below would pass without testing anything, so the test stops
    // here instead.
    ASSERT_TRUE(reusedNode && reusedComp) << "the test needs the freed slots handed out again";
    EXPECT_EQ(ref.Get(), nullptr);
    EXPECT_FALSE(ref);
    EXPECT_EQ(compRef.Get(), nullptr);
}

TEST_F(SceneTest, GetComponentSkipsAComponentWaitingToBeDestroyed) {
    eng::Node* n = scene.CreateNode("n");
    auto* first = n->AddComponent<Recorder>();
    auto* second = n->AddComponent<Recorder>();
    Frame();
    scene.Destroy(first);  // deferred to the end of the frame
    EXPECT_EQ(n->GetComponent<Recorder>(), second);
    std::vector<Recorder*> all;
    n->GetComponents(all);
    EXPECT_EQ(all, (std::vector<Recorder*>{second}));
    EXPECT_EQ(scene.FindObjectOfType<Recorder>(), second);

    scene.Destroy(n);  // the node and everything on it
    // The node pointer can still be used here because the destroy is only pending, yet its
    // components are already hidden from lookups. After the closing Frame neither the node nor its
    // components may be touched.
    EXPECT_EQ(n->GetComponent<Recorder>(), nullptr);
    EXPECT_EQ(scene.FindObjectOfType<Recorder>(), nullptr);
    Frame();
}

TEST_F(SceneTest, InstantiateClonesFieldsChildrenAndRemapsInnerRefs) {
    eng::Node* root = scene.CreateNode("Prefab");
    root->SetLocalPosition({1, 2, 3});
    eng::Node* child = scene.CreateNode("Child", root);
    child->tag = "Hand";
    child->layer = 5;
    auto* rec = child->AddComponent<Recorder>();
    rec->tag = "inner";
    eng::Node* outside = scene.CreateNode("Outside");
    auto* h = root->AddComponent<Holder>();
    h->value = 42;
    h->list = {1.5f, 2.5f};
    h->target = child;
    h->recorder = rec;
    // Mixes a node inside the tree with one outside it, so a single list shows that each entry is
    // remapped by itself.
    h->targets = {eng::Ref<eng::Node>(child), eng::Ref<eng::Node>(outside)};

    eng::Node* copy = scene.Instantiate(*root);
    ASSERT_NE(copy, root);
    EXPECT_EQ(copy->LocalPosition(), (eng::Vec3{1, 2, 3}));
    ASSERT_EQ(copy->ChildCount(), 1u);
    eng::Node* copyChild = copy->GetChild(0);
    EXPECT_EQ(copyChild->name, "Child");
    EXPECT_EQ(copyChild->tag, "Hand");
    EXPECT_EQ(copyChild->layer, 5);
    auto* hc = copy->GetComponent<Holder>();
    ASSERT_NE(hc, nullptr);
    EXPECT_NE(hc, h);
    EXPECT_EQ(hc->value, 42);
    EXPECT_EQ(hc->list, (std::vector<float>{1.5f, 2.5f}));
    EXPECT_EQ(hc->target.Get(), copyChild) << "refs into the cloned tree follow the clone";
    EXPECT_EQ(hc->recorder.Get(), copyChild->GetComponent<Recorder>());
    EXPECT_EQ(copyChild->GetComponent<Recorder>()->tag, "inner");
    EXPECT_EQ(hc->targets[0].Get(), copyChild);
    EXPECT_EQ(hc->targets[1].Get(), outside) << "refs outside the tree stay";
    // No frame has run since Instantiate, so the copied component was woken during the call.
    EXPECT_TRUE(copyChild->GetComponent<Recorder>()->HasAwoken());
}

TEST_F(SceneTest, WorldTransformFollowsParents) {
    eng::Node* a = scene.CreateNode("a");
    a->SetLocalPosition({10, 0, 0});
    a->SetLocalRotation(90);
    a->SetLocalScale({2, 2, 1});
    eng::Node* b = scene.CreateNode("b", a);
    b->SetLocalPosition({1, 0, 0});
    // The child's (1, 0) is scaled by 2 to (2, 0), turned 90 degrees to (0, 2), then moved by the
    // parent's (10, 0) to (10, 2).
    EXPECT_NEAR(b->Position().x, 10, 1e-5);
    EXPECT_NEAR(b->Position().y, 2, 1e-5);
    // Sets a world position, so the local one is solved backwards: (-10, 0) from the parent,
    // turned back to (0, 10) and halved to (0, 5).
    b->SetPosition({0, 0, 0});
    EXPECT_NEAR(b->Position().x, 0, 1e-5);
    EXPECT_NEAR(b->Position().y, 0, 1e-5);
    uint32_t v = b->TransformVersion();
    a->SetLocalPosition({11, 0, 0});
    EXPECT_NE(b->TransformVersion(), v) << "an ancestor's move changes the child's version";
    // The parent's move took the child to world x = 1 while its local x is 0. Reading 1 after the
    // detach shows that the flag kept the world position, not the local one.
    b->SetParent(nullptr, true);
    EXPECT_NEAR(b->Position().x, 1, 1e-5);
}

// The scene calls a component only for the frame callbacks its class overrides; a
// class the reflection does not know (or one that inherits overrides from such a
// class) still gets every callback it has.
TEST_F(SceneTest, FrameCallbacksReachEveryOverrideAndOnlyThose) {
    EXPECT_EQ(eng::FrameCallbacksOf<UpdateOnly>(), eng::Component::kUpdate);
    EXPECT_EQ(eng::FrameCallbacksOf<Recorder>(), eng::Component::kAllFrameCallbacks);
    EXPECT_EQ(eng::FrameCallbacksOf<ReflectedHeir>(), eng::Component::kUpdate | eng::Component::kLateUpdate);
    scene.CreateNode("a")->AddComponent<UpdateOnly>();
    scene.CreateNode("b")->AddComponent<UnreflectedLate>();
    scene.CreateNode("c")->AddComponent<ReflectedHeir>();
    Frame(0.02);
    // All three Update calls come before the first LateUpdate, so the phases run across the whole
    // scene and not node by node. The 0.02 s frame also has a fixed step due, which adds no line
    // because none of these classes overrides FixedUpdate.
    EXPECT_EQ(log, (std::vector<std::string>{"u.Update", "u.Update", "u.Update", "x.LateUpdate", "x.LateUpdate"}));
}
