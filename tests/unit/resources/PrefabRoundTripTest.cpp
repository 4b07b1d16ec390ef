/*
 * Sends prefabs from JSON text through the reader and writer and checks what survives. The first
 * test reads a prefab holding many kinds of field, writes it, reads the result and writes that
 * again, then compares both documents and inspects the second tree value by value. The other
 * writes only an inner node, so that its references point outside what was written.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/resources/Prefab.h"
#include "engine/resources/PrefabReader.h"
#include "engine/resources/PrefabWriter.h"
#include "tests/unit/resources/PrefabFixtures.h"

namespace {

// Each reported error becomes a non-fatal failure and the pointer is returned either way, so a
// caller must ASSERT it before use. An error fails the test even when a prefab comes back.
std::shared_ptr<eng::Prefab> ReadOrFail(const std::string& text) {
    std::vector<eng::ResourceError> errors;
    auto p = eng::PrefabReader::ReadText(text, "Prefabs/rt", "Prefabs/rt.json", errors);
    for (auto& e : errors) ADD_FAILURE() << e.ToString();
    return p;
}

// References go by id, not by name: two children are called "Child", but only the first has the id
// "child". "#root" reaches the top node although its own id is "top", and "#child/RpTarget" picks
// a component on a node.
const char* kEverything = R"({"format": 1, "root": {"id": "top", "name": "Top", "tag": "Player", "layer": 3,
  "position": [1.5, -2, 0.25], "rotation": 45, "scale": [2, 2, 1],
  "components": [{"type": "RpEverything", "enabled": false, "fields": {
      "flag": true, "count": -7, "small": 200, "ratio": 0.25, "text": "héllo \"world\"", "mood": "Angry",
      "v2": [1, 2], "v3": [3, 4, 5], "color": "#ff8000", "sprite": "Sprites/Level/a", "sound": "Sounds/sfx_hint",
      "prefab": "Prefabs/Node", "skeleton": null, "font": "Fonts/main",
      "node": "#child", "target": "#child/RpTarget",
      "ints": [1, 2, 3], "words": ["a", ""], "points": [[0, 1], [2, 3]], "moods": ["Calm", "Angry"],
      "nodes": ["#root", "#child", "#deep"], "targets": ["#child", "#deep/RpSpecialTarget"]}}],
  "children": [
    {"id": "child", "name": "Child", "active": false, "components": [{"type": "RpTarget", "fields": {"hits": 3}}],
     "children": [{"id": "deep", "name": "Deep", "components": [{"type": "RpSpecialTarget", "fields": {"hits": 1, "extra": 2}}]}]},
    {"name": "Child"}]}})";

}  // namespace

TEST(PrefabRoundTrip, EveryFieldTypeSurvivesWriteAndReadBack) {
    auto first = ReadOrFail(kEverything);
    ASSERT_TRUE(first);
    nlohmann::json written = eng::PrefabWriter::Write(first->Root());
    auto second = ReadOrFail(written.dump());
    ASSERT_TRUE(second) << written.dump(2);
    // Writing the re-read tree gives the same text: nothing was lost or renamed.
    EXPECT_EQ(eng::PrefabWriter::Write(second->Root()), written);

    // From here on the second tree is examined, because equal documents alone would not notice a
    // value that both reads got wrong in the same way.
    const eng::Node& root = second->Root();
    EXPECT_EQ(root.tag, "Player");
    EXPECT_EQ(root.layer, 3);
    EXPECT_EQ(root.LocalPosition(), (eng::Vec3{1.5f, -2, 0.25f}));
    EXPECT_FLOAT_EQ(root.LocalRotation(), 45);
    EXPECT_EQ(root.LocalScale(), (eng::Vec3{2, 2, 1}));
    const eng::Node* child = root.GetChild(0);
    const eng::Node* deep = child->GetChild(0);
    EXPECT_FALSE(child->ActiveSelf());
    ASSERT_EQ(root.ChildCount(), 2u);

    auto* e = root.GetComponent<RpEverything>();
    ASSERT_TRUE(e);
    EXPECT_FALSE(e->enabled());
    EXPECT_TRUE(e->flag);
    EXPECT_EQ(e->count, -7);
    // 200 does not fit a signed byte, so a narrowing to one on the way would show here.
    EXPECT_EQ(e->small, 200);
    EXPECT_FLOAT_EQ(e->ratio, 0.25f);
    EXPECT_EQ(e->text, "héllo \"world\"");
    EXPECT_EQ(e->mood, RpMood::Angry);
    EXPECT_EQ(e->v2, (eng::Vec2{1, 2}));
    EXPECT_EQ(e->v3, (eng::Vec3{3, 4, 5}));
    // "#ff8000" splits into ff = 255, 80 = 128 and 00 = 0.
    EXPECT_EQ(e->color, eng::Color::FromBytes(255, 128, 0));
    EXPECT_EQ(e->sprite.path, "Sprites/Level/a");
    EXPECT_EQ(e->sound.path, "Sounds/sfx_hint");
    EXPECT_EQ(e->prefab.path, "Prefabs/Node");
    EXPECT_TRUE(e->skeleton.empty());
    EXPECT_EQ(e->font.path, "Fonts/main");
    // Pointers are compared, so the reference must lead to the node inside this second tree, not
    // to an equal one in the first.
    EXPECT_EQ(e->node.Get(), child);
    EXPECT_EQ(e->target.Get(), child->GetComponent<RpTarget>());
    EXPECT_EQ(e->ints, (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(e->words, (std::vector<std::string>{"a", ""}));
    EXPECT_EQ(e->points, (std::vector<eng::Vec2>{{0, 1}, {2, 3}}));
    EXPECT_EQ(e->moods, (std::vector<RpMood>{RpMood::Calm, RpMood::Angry}));
    ASSERT_EQ(e->nodes.size(), 3u);
    EXPECT_EQ(e->nodes[0].Get(), &root);
    EXPECT_EQ(e->nodes[1].Get(), child);
    EXPECT_EQ(e->nodes[2].Get(), deep);
    ASSERT_EQ(e->targets.size(), 2u);
    EXPECT_EQ(e->targets[0].Get(), child->GetComponent<RpTarget>());
    EXPECT_EQ(e->targets[1].Get(), deep->GetComponent<RpSpecialTarget>());
    EXPECT_EQ(deep->GetComponent<RpSpecialTarget>()->extra, 2);
}

TEST(PrefabRoundTrip, ReferencesLeavingTheWrittenTreeBecomeNull) {
    auto p = ReadOrFail(R"({"format": 1, "root": {"id": "top", "name": "Top", "children": [
        {"name": "Inner", "components": [{"type": "RpHolder", "fields": {"node": "#top", "nodes": ["#top"]}}]}]}})");
    ASSERT_TRUE(p);
    // Inner becomes the root of the new document, which leaves its parent "top" outside it.
    nlohmann::json j = eng::PrefabWriter::Write(*p->Root().GetChild(0));
    const auto& fields = j["root"]["components"][0]["fields"];
    EXPECT_TRUE(fields["node"].is_null());
    // The list keeps its one entry as null instead of shrinking, so positions in it hold.
    EXPECT_EQ(fields["nodes"], nlohmann::json::array({nullptr}));
    std::vector<eng::ResourceError> errors;
    EXPECT_TRUE(eng::PrefabReader::Read(j, "Prefabs/x", "x.json", errors));
}
