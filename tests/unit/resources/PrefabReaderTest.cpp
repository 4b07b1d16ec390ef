/*
 * Checks how prefab JSON becomes a tree of nodes, and how faults in it are reported. The first
 * tests feed text straight to PrefabReader and look at the error's file, node path, field and
 * message. The nested tests write several files that include each other and load them through
 * Resources, then compare the template, or a clone made in a scene, with what the files say. In
 * references, "#" starts an id, ":" steps into a nested instance and "/" picks a component, so
 * "#b:tip/RpSpecialTarget" is that component on node "tip" inside instance "b".
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Scene.h"
#include "engine/resources/Prefab.h"
#include "engine/resources/PrefabReader.h"
#include "engine/resources/Resources.h"
#include "tests/unit/resources/PrefabFixtures.h"
#include "tests/unit/resources/TempAssets.h"

namespace {

using testing_support::TempAssets;

// Wraps the JSON of a root node in a valid document, so a case shows only the part it is about.
std::string Doc(const std::string& root) { return R"({"format": 1, "root": )" + root + "}"; }

// Reads text that must fail and returns the errors. The path and file name are only handed in for
// the messages; the text does not come from disk. A prefab that loads after all is recorded as a
// failure, but the errors are still returned, since ASSERT cannot be used in a function with a
// return value.
std::vector<eng::ResourceError> ErrorsOf(const std::string& text) {
    std::vector<eng::ResourceError> errors;
    auto prefab = eng::PrefabReader::ReadText(text, "Levels/test", "Levels/test.json", errors);
    EXPECT_EQ(prefab, nullptr) << "a damaged file must give no prefab";
    return errors;
}

// A small nested prefab: a root with a target and a holder pointing inside itself.
const char* kPin = R"({"format": 1, "root": {"id": "pin", "name": "Pin",
    "components": [{"type": "RpTarget", "fields": {"hits": 1}},
                   {"type": "RpHolder", "fields": {"node": "#marker", "target": "#root"}},
                   {"type": "RpWaker"}],
    "children": [{"id": "marker", "name": "Marker"},
                 {"id": "tip", "name": "Tip", "components": [{"type": "RpSpecialTarget", "fields": {"extra": 9}}]}]}})";

}  // namespace

// One damaged document and where its first error must point. An empty nodePath or field means the
// error belongs to the document itself and not to a node or field.
struct DamagedCase {
    const char* label;
    std::string text;
    const char* nodePath;  // expected node path of the first error
    const char* field;     // expected field of the first error
    const char* what;      // a piece of the message
};

TEST(PrefabReader, DamagedFilesNameFileNodeAndField) {
    TempAssets assets;
    // The override cases include this prefab, so it must exist; otherwise they would fail on the
    // missing file before reaching the fault they test.
    assets.Write("Prefabs/Pin.json", kPin);
    // Each document holds one fault. Node paths join names with "/", so a fault in child "C" of
    // "L" is "L/C", and an instance without a name of its own appears under its prefab's name, as
    // in "L/Pin". List entries add their index, as in "RpHolder.nodes[1]" for the second
    // reference.
    const std::vector<DamagedCase> cases = {
        {"not json", R"({"format": 1, "root": )", "", "", "not valid JSON"},
        {"no format", R"({"root": {"name": "A"}})", "", "format", "missing"},
        {"newer format", R"({"format": 2, "root": {"name": "A"}})", "", "format", "newer than this build reads"},
        {"no root", R"({"format": 1})", "", "root", "expected the root node"},
        {"unknown component", Doc(R"({"name": "Level", "components": [{"type": "Nope"}]})"), "Level", "components[0]",
         "unknown component type 'Nope'"},
        {"unknown field", Doc(R"({"name": "Level", "components": [{"type": "RpHolder", "fields": {"sped": 2}}]})"),
         "Level", "RpHolder.sped", "unknown field of RpHolder"},
        {"wrong type", Doc(R"({"name": "Level", "components": [{"type": "RpHolder", "fields": {"speed": "fast"}}]})"),
         "Level", "RpHolder.speed", "expected a whole number"},
        {"bad enum name", Doc(R"({"name": "L", "components": [{"type": "RpHolder", "fields": {"mood": "Furious"}}]})"),
         "L", "RpHolder.mood", "unknown name 'Furious'"},
        {"dangling ref", Doc(R"({"name": "L", "children": [{"name": "C", "components": [{"type": "RpHolder", "fields": {"node": "#ghost"}}]}]})"),
         "L/C", "RpHolder.node", "dangling reference '#ghost'"},
        {"dangling ref in a list", Doc(R"({"id": "a", "name": "L", "components": [{"type": "RpHolder", "fields": {"nodes": ["#a", "#b"]}}]})"),
         "L", "RpHolder.nodes[1]", "no node has id 'b'"},
        {"ref without #", Doc(R"({"name": "L", "components": [{"type": "RpHolder", "fields": {"node": "a"}}]})"), "L",
         "RpHolder.node", "must start with '#'"},
        {"ref to the wrong component", Doc(R"({"id": "a", "name": "L", "components": [{"type": "RpWaker"}, {"type": "RpHolder", "fields": {"target": "#a/RpWaker"}}]})"),
         "L", "RpHolder.target", "is a RpWaker, but the field needs a RpTarget"},
        {"node field naming a component", Doc(R"({"id": "a", "name": "L", "components": [{"type": "RpTarget"}, {"type": "RpHolder", "fields": {"node": "#a/RpTarget"}}]})"),
         "L", "RpHolder.node", "names a component"},
        {"node lacks the component", Doc(R"({"id": "a", "name": "L", "components": [{"type": "RpHolder", "fields": {"target": "#a"}}]})"),
         "L", "RpHolder.target", "has no RpTarget component"},
        {"duplicate id", Doc(R"({"name": "L", "children": [{"id": "x", "name": "A"}, {"id": "x", "name": "B"}]})"), "L/B",
         "id", "used twice"},
        {"reserved id", Doc(R"({"name": "L", "children": [{"id": "root", "name": "A"}]})"), "L/A", "id", "reserved"},
        {"node key typo", Doc(R"({"name": "L", "postion": [1, 2]})"), "L", "postion", "unknown node key"},
        {"bad position", Doc(R"({"name": "L", "position": [1]})"), "L", "position", "expected [x, y, z]"},
        {"unknown layer", Doc(R"({"name": "L", "layer": "Nowhere"})"), "L", "layer", "unknown layer 'Nowhere'"},
        {"children not a list", Doc(R"({"name": "L", "children": {"name": "A"}})"), "L", "children", "expected a list"},
        {"missing nested prefab", Doc(R"({"name": "L", "children": [{"prefab": "Prefabs/Missing", "name": "M"}]})"), "L/M",
         "prefab", "cannot use 'Prefabs/Missing'"},
        {"overrides without prefab", Doc(R"({"name": "L", "overrides": {}})"), "L", "overrides", "only apply to a prefab instance"},
        {"override of an unknown inner id", Doc(R"({"name": "L", "children": [{"prefab": "Prefabs/Pin", "overrides": {"#nothing": {"active": false}}}]})"),
         "L/Pin", "overrides[#nothing]", "no node with id 'nothing'"},
        {"override of a missing component", Doc(R"({"name": "L", "children": [{"prefab": "Prefabs/Pin", "overrides": {"#marker/RpTarget": {"hits": 2}}}]})"),
         "L/Pin", "overrides[#marker/RpTarget]", "has no RpTarget component"},
        {"override of an unknown field", Doc(R"({"name": "L", "children": [{"prefab": "Prefabs/Pin", "overrides": {"#root/RpTarget": {"hit": 2}}}]})"),
         "L/Pin", "overrides[#root/RpTarget].hit", "unknown field of RpTarget"},
    };
    for (const DamagedCase& c : cases) {
        SCOPED_TRACE(c.label);
        std::vector<eng::ResourceError> errors = ErrorsOf(c.text);
        // Stops before the first error is read from an empty list.
        ASSERT_FALSE(errors.empty());
        EXPECT_EQ(errors[0].file, "Levels/test.json");
        EXPECT_EQ(errors[0].nodePath, c.nodePath);
        EXPECT_EQ(errors[0].field, c.field);
        // Only a piece of the message is compared, so its wording can grow, while file, node path
        // and field must match exactly.
        EXPECT_NE(errors[0].what.find(c.what), std::string::npos) << errors[0].ToString();
    }
}

TEST(PrefabReader, ReportsEveryProblemOfAFileNotJustTheFirst) {
    // Three faults: a number as tag, a boolean as speed and a reference to an id that does not
    // exist. Reading must go on after each, and the node's own key is reported first.
    auto errors = ErrorsOf(Doc(R"({"name": "L", "tag": 3, "components": [{"type": "RpHolder", "fields": {"speed": true, "node": "#x"}}]})"));
    ASSERT_EQ(errors.size(), 3u);
    EXPECT_EQ(errors[0].ToString(), "Levels/test.json: L: tag: expected a string");
}

TEST(PrefabReader, NodePropertiesAndLayerNames) {
    std::vector<eng::ResourceError> errors;
    // Covers the short forms: a position of two numbers leaves z at 0, a single number as scale
    // applies to all three axes, and a layer may be a name or a number.
    auto p = eng::PrefabReader::ReadText(
        Doc(R"({"name": "L", "tag": "Player", "layer": "UI", "active": false, "position": [1, 2], "rotation": 30,
                 "scale": [2, 3], "children": [{"name": "C", "layer": 7, "scale": 0.5, "position": [0, 0, -1]}]})"),
        "Levels/test", "Levels/test.json", errors);
    ASSERT_TRUE(p) << (errors.empty() ? "" : errors[0].ToString());
    const eng::Node& root = p->Root();
    EXPECT_EQ(root.tag, "Player");
    // The name "UI" stands for layer 5, while the child gives its number, 7, directly.
    EXPECT_EQ(root.layer, 5);
    EXPECT_FALSE(root.ActiveSelf());
    EXPECT_EQ(root.LocalPosition(), (eng::Vec3{1, 2, 0}));
    EXPECT_FLOAT_EQ(root.LocalRotation(), 30);
    EXPECT_EQ(root.LocalScale(), (eng::Vec3{2, 3, 1}));  // z stays 1 when left out
    const eng::Node* child = root.GetChild(0);
    EXPECT_EQ(child->layer, 7);
    EXPECT_EQ(child->LocalScale(), (eng::Vec3{0.5f, 0.5f, 0.5f}));
    EXPECT_EQ(child->LocalPosition().z, -1);
}

// Sets up three levels of nesting: a level holds two pins, "a" and "b", and a pair that holds two
// more. Both pins in the level carry overrides, and "b" also gains a component and a child, so the
// tests can tell shared content from content of one instance.
class NestedPrefabTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The counter outlives a test, so wake-ups from an earlier one would spoil the exact
        // counts.
        RpWaker::awakes = 0;
        assets.Write("Prefabs/Pin.json", kPin);
        // Two pins in one prefab: ids inside reach two levels down ("pair:p2:marker").
        assets.Write("Prefabs/Pair.json", R"({"format": 1, "root": {"name": "Pair", "children": [
            {"id": "p1", "prefab": "Prefabs/Pin"}, {"id": "p2", "prefab": "Prefabs/Pin", "position": [5, 0]}]}})");
        // The root's holder refers into the instances at each depth: "#a" is the instance's root,
        // "#b:marker" lies one level down and "#pair:p2:marker" two. For a component field an id
        // without "/" is enough, if that node has a fitting component.
        assets.Write("Levels/level.json", R"({"format": 1, "root": {"id": "level", "name": "Level",
            "components": [{"type": "RpHolder", "fields": {
                "node": "#a:marker", "target": "#b:tip/RpSpecialTarget",
                "nodes": ["#a", "#b:marker", "#pair:p2:marker"], "targets": ["#a", "#b:tip", "#pair:p1"]}}],
            "children": [
              {"id": "a", "prefab": "Prefabs/Pin", "name": "PinA", "position": [1, 2],
               "overrides": {"#root/RpTarget": {"hits": 5}, "#marker": {"active": false, "name": "Hidden"}}},
              {"id": "b", "prefab": "Prefabs/Pin",
               "overrides": {"#root/RpHolder": {"target": "#a", "speed": 3}},
               "components": [{"type": "RpTarget", "fields": {"hits": 42}}],
               "children": [{"id": "extra", "name": "Extra"}]},
              {"id": "pair", "prefab": "Prefabs/Pair"}]}})");
    }
    TempAssets assets;
};

TEST_F(NestedPrefabTest, TemplatesNeverWakeAndInstancesReferToTheirOwnClones) {
    auto level = eng::Resources::Load<eng::Prefab>("Levels/level");
    ASSERT_TRUE(level);
    // Loading has built all four pins by now, each with an RpWaker, so a single wake-up here would
    // show.
    EXPECT_EQ(RpWaker::awakes, 0) << "a template's components must stay asleep";

    eng::Scene scene;
    // The clone in the scene is what wakes. Everything below looks at this clone, so a reference
    // still pointing into the template would fail the comparisons.
    eng::Node* root = scene.Instantiate(level->Root());
    EXPECT_EQ(RpWaker::awakes, 4);  // PinA, PinB and the pair's two pins

    eng::Node* pinA = root->Find("PinA");
    eng::Node* pinB = root->Find("Pin");  // no name given: keeps the nested root's
    // Both are dereferenced below, so a missing pin ends the test here.
    ASSERT_TRUE(pinA && pinB);
    EXPECT_EQ(pinA->LocalPosition(), (eng::Vec3{1, 2, 0}));

    auto* holder = root->GetComponent<RpHolder>();
    // References from the outer file land inside the nested instances of the clone.
    EXPECT_EQ(holder->node.Get(), pinA->Find("Hidden"));
    EXPECT_EQ(holder->target.Get(), pinB->Find("Tip")->GetComponent<RpSpecialTarget>());
    ASSERT_EQ(holder->nodes.size(), 3u);
    EXPECT_EQ(holder->nodes[0].Get(), pinA);
    EXPECT_EQ(holder->nodes[1].Get(), pinB->Find("Marker"));
    // Both pins of the pair are named "Pin", so the second is picked by index; a search by name
    // could not tell them apart.
    EXPECT_EQ(holder->nodes[2].Get(), root->Find("Pair")->GetChild(1)->Find("Marker"));
    ASSERT_EQ(holder->targets.size(), 3u);
    EXPECT_EQ(holder->targets[0].Get(), pinA->GetComponent<RpTarget>());
    EXPECT_EQ(holder->targets[1].Get(), pinB->Find("Tip")->GetComponent<RpTarget>());  // a derived type counts
    EXPECT_EQ(holder->targets[2].Get(), root->Find("Pair")->GetChild(0)->GetComponent<RpTarget>());

    // The nested file's own references point inside each copy, never at another pin.
    auto* holderA = pinA->GetComponent<RpHolder>();
    // "#marker" and "#root" were written once in the pin's file but must be resolved anew for each
    // copy.
    EXPECT_EQ(holderA->node.Get(), pinA->Find("Hidden"));
    EXPECT_EQ(holderA->target.Get(), pinA->GetComponent<RpTarget>());
    // An override's reference is resolved in the file that wrote it.
    EXPECT_EQ(pinB->GetComponent<RpHolder>()->target.Get(), pinA->GetComponent<RpTarget>());
}

TEST_F(NestedPrefabTest, OverridesApplyToTheInstanceOnly) {
    auto level = eng::Resources::Load<eng::Prefab>("Levels/level");
    ASSERT_TRUE(level);
    // FindId takes ids as the level's file sees them, without the "#".
    const eng::Node* pinA = level->FindId("a");
    const eng::Node* pinB = level->FindId("b");
    ASSERT_TRUE(pinA && pinB);
    EXPECT_EQ(pinA->GetComponent<RpTarget>()->hits, 5);
    // Only "a" overrides hits, so "b" keeps the 1 from the pin's file even though both come from
    // the same prefab.
    EXPECT_EQ(pinB->GetComponent<RpTarget>()->hits, 1);
    EXPECT_EQ(pinB->GetComponent<RpHolder>()->speed, 3);
    const eng::Node* hidden = level->FindId("a:marker");
    ASSERT_TRUE(hidden);
    EXPECT_EQ(hidden->name, "Hidden");
    EXPECT_FALSE(hidden->ActiveSelf());
    // The marker of "b" must stay active: switching off the one in "a" is no business of its
    // sibling.
    EXPECT_TRUE(level->FindId("b:marker")->ActiveSelf());
    // Components and children given on the instance are added to its root.
    std::vector<RpTarget*> targets;
    pinB->GetComponents(targets);
    // The pin's own target with 1 hit comes first and the one added on the instance, with 42,
    // second. Had the addition replaced the original, there would be one.
    ASSERT_EQ(targets.size(), 2u);
    EXPECT_EQ(targets[1]->hits, 42);
    // The child is written in the level's file, so its id is plain "extra" and not "b:extra",
    // although it hangs below instance "b".
    EXPECT_EQ(level->FindId("extra")->Parent(), pinB);

    // The shared nested template itself is untouched.
    auto pin = eng::Resources::Load<eng::Prefab>("Prefabs/Pin");
    // Loaded after the level, so an override written into the shared template would show here as 5
    // hits, a renamed marker or an inactive one.
    EXPECT_EQ(pin->Root().GetComponent<RpTarget>()->hits, 1);
    EXPECT_EQ(pin->Root().Find("Marker")->name, "Marker");
    EXPECT_TRUE(pin->Root().Find("Marker")->ActiveSelf());
}

TEST_F(NestedPrefabTest, OverridingAListTwiceKeepsOnlyTheLastReferences) {
    // Two addresses of the same component both set the same list of references
    // (applied in key order: "#pin" before "#root"). The second read reallocates
    // the list, so the slots of the first must be forgotten, not written.
    assets.Write("Levels/twice.json", R"({"format": 1, "root": {"id": "lv", "name": "L", "children": [
        {"id": "x", "name": "X"},
        {"prefab": "Prefabs/Pin", "overrides": {
            "#pin/RpHolder": {"nodes": ["#lv"]},
            "#root/RpHolder": {"nodes": ["#x", "#x", "#x", "#x"]}}}]}})");
    auto p = eng::Resources::Load<eng::Prefab>("Levels/twice");
    ASSERT_TRUE(p);
    // The instance has no id in the file, so it is reached as the second child of the root.
    auto* holder = p->Root().GetChild(1)->GetComponent<RpHolder>();
    // The second list replaces the first. Appending would give 5 entries, with the reference to
    // the level's root in front.
    ASSERT_EQ(holder->nodes.size(), 4u);
    // A leftover write for the first list would put the level's root in one of these slots.
    for (auto& n : holder->nodes) EXPECT_EQ(n.Get(), p->FindId("x"));
}

TEST_F(NestedPrefabTest, APrefabThatIncludesItselfFailsInsteadOfLooping) {
    // Egg includes Hen and Hen includes Egg, so neither names itself directly: the reader has to
    // notice the circle across files.
    assets.Write("Prefabs/Egg.json", R"({"format": 1, "root": {"name": "Egg", "children": [{"prefab": "Prefabs/Hen"}]}})");
    assets.Write("Prefabs/Hen.json", R"({"format": 1, "root": {"name": "Hen", "children": [{"prefab": "Prefabs/Egg"}]}})");
    std::vector<eng::ResourceError> errors;
    EXPECT_EQ(eng::Resources::Load<eng::Prefab>("Prefabs/Egg", &errors), nullptr);
    ASSERT_FALSE(errors.empty());
    EXPECT_NE(errors[0].what.find("includes itself"), std::string::npos) << errors[0].ToString();
}

TEST_F(NestedPrefabTest, ADamagedNestedPrefabFailsTheOuterFileWithTheReason) {
    // "many" in a whole-number field makes this prefab fail on its own, which the outer file must
    // pass on.
    assets.Write("Prefabs/Bad.json", Doc(R"({"name": "Bad", "components": [{"type": "RpTarget", "fields": {"hits": "many"}}]})"));
    assets.Write("Levels/uses_bad.json", Doc(R"({"name": "L", "children": [{"prefab": "Prefabs/Bad"}]})"));
    std::vector<eng::ResourceError> errors;
    EXPECT_EQ(eng::Resources::Load<eng::Prefab>("Levels/uses_bad", &errors), nullptr);
    ASSERT_FALSE(errors.empty());
    // The outer file's error comes last, after any from the nested file. Its text must carry both
    // the place of the instance and the inner reason, here the field "RpTarget.hits".
    const std::string last = errors.back().ToString();
    EXPECT_NE(last.find("Levels/uses_bad.json: L/Bad: prefab: cannot use 'Prefabs/Bad'"), std::string::npos) << last;
    EXPECT_NE(last.find("RpTarget.hits"), std::string::npos) << last;

    // References to the instance that failed are not reported again; other dangling ones are.
    assets.Write("Levels/refers_to_bad.json",
                 Doc(R"({"name": "L", "components": [{"type": "RpHolder", "fields": {"nodes": ["#bad", "#bad:root", "#ghost"]}}],
                         "children": [{"id": "bad", "prefab": "Prefabs/Bad"}]})"));
    errors.clear();
    EXPECT_EQ(eng::Resources::Load<eng::Prefab>("Levels/refers_to_bad", &errors), nullptr);
    std::vector<std::string> lines;
    // The list can also hold errors of the nested file; only lines of the outer one are counted.
    for (const auto& e : errors)
        if (e.file == "Levels/refers_to_bad.json") lines.push_back(e.ToString());
    // One line for the failed instance and one for "#ghost". Both "#bad" and "#bad:root" lead into
    // that instance, so they stay silent.
    ASSERT_EQ(lines.size(), 2u) << ::testing::PrintToString(lines);
    EXPECT_NE(lines[0].find("cannot use 'Prefabs/Bad'"), std::string::npos) << lines[0];
    EXPECT_NE(lines[1].find("dangling reference '#ghost'"), std::string::npos) << lines[1];

    // Three instances of the same broken file: one line that counts them, and no
    // follow-on lines for references to any of them.
    assets.Write("Levels/many_bad.json",
                 Doc(R"({"name": "L", "components": [{"type": "RpHolder", "fields": {"nodes": ["#b1", "#b3"]}}],
                         "children": [{"id": "b1", "prefab": "Prefabs/Bad"}, {"id": "b2", "prefab": "Prefabs/Bad"},
                                      {"id": "b3", "prefab": "Prefabs/Bad"}]})"));
    errors.clear();
    EXPECT_EQ(eng::Resources::Load<eng::Prefab>("Levels/many_bad", &errors), nullptr);
    // The loop below appends, so the two lines from the previous load would otherwise be counted
    // again.
    lines.clear();
    for (const auto& e : errors)
        if (e.file == "Levels/many_bad.json") lines.push_back(e.ToString());
    // Three failed instances and two references to them must fold into this one line.
    ASSERT_EQ(lines.size(), 1u) << ::testing::PrintToString(lines);
    EXPECT_NE(lines[0].find("cannot use 'Prefabs/Bad'"), std::string::npos) << lines[0];
    EXPECT_NE(lines[0].find("(3 instances in this file)"), std::string::npos) << lines[0];
}
