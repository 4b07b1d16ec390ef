/*
 * Parses a small known-good rig and then damaged copies of it, and checks that the loader fills in
 * defaults, refuses bad input and shares one loaded skeleton per path. Failure shows as a null
 * result, with the reasons collected in the ResourceLoadContext the caller passes in. The damage
 * is done to the parsed JSON before the loader sees it, so the cases depend on the order and names
 * of the bones, slots, skins and animations in the fixture.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/anim/SkeletonLoader.h"
#include "engine/resources/Resources.h"
#include "tests/unit/anim/AnimFixture.h"

namespace {

using nlohmann::json;

TEST(SkeletonLoaderTest, TheFixtureLoadsWithDefaultsFilledIn) {
    eng::ResourceLoadContext ctx;
    auto data = animtest::Parse(animtest::kRig, &ctx);
    ASSERT_TRUE(data) << (ctx.errors.empty() ? "" : ctx.errors[0].ToString());
    EXPECT_EQ(data->skins[0].name, "default");
    EXPECT_EQ(data->FindAnimation("curves")->duration, 3.0f) << "the last key sets the length";
    EXPECT_EQ(data->FindAnimation("blink")->duration, 0.6f) << "an explicit length wins";
    // Compares pointers: looking up an alias must give the very animation it names, not a copy.
    EXPECT_EQ(data->FindAnimation("z-07-1-win"), data->FindAnimation("walk"));
    EXPECT_EQ(data->FindAnimation("nothing"), nullptr);
}

TEST(SkeletonLoaderTest, DamagedFilesAreRefusedWithTheirPlace) {
    // Each case breaks the fixture in one spot; the error must say where.
    struct Case {
        const char* what;
        // Edits the document in place. On a non-const json object, operator[] inserts a key that
        // is not there, which is how some cases add a bone or a channel; a key renamed in the
        // fixture would likewise be created here without complaint.
        std::function<void(json&)> damage;
        const char* expect;  // found in the error text
    } cases[] = {
        {"unknown parent", [](json& j) { j["bones"][2]["parent"] = "neck"; }, "bones[2]: parent"},
        {"two roots", [](json& j) { j["bones"][1].erase("parent"); }, "only the first bone"},
        {"slot on no bone", [](json& j) { j["slots"][0]["bone"] = "tail"; }, "no bone 'tail'"},
        {"setup attachment no skin has", [](json& j) { j["slots"][1]["attachment"] = "mask"; }, "'mask'"},
        {"skin base missing", [](json& j) { j["skins"][2]["base"] = "blue"; }, "no skin 'blue'"},
        {"bad curve", [](json& j) { j["animations"]["curves"]["bones"]["head"]["rotate"][0]["curve"] = "Wobbly"; },
         "curve"},
        {"keys out of order", [](json& j) { j["animations"]["curves"]["bones"]["head"]["rotate"][3]["time"] = 0.5; },
         "time order"},
        {"unknown channel", [](json& j) { j["animations"]["walk"]["bones"]["head"]["shear"] = json::array(); },
         "unknown bone channel"},
        {"key on a missing bone", [](json& j) { j["animations"]["walk"]["bones"]["tail"] = json::object(); },
         "no bone 'tail'"},
        {"undeclared event", [](json& j) { j["animations"]["walk"]["events"][0]["name"] = "jump"; }, "not declared"},
        {"alias to nothing", [](json& j) { j["aliases"]["z-08-1-win"] = "dance"; }, "'dance'"},
        {"alias to an alias", [](json& j) { j["aliases"]["z-08-1-win"] = "z-07-1-win"; }, "z-07-1-win"},
        {"not a number", [](json& j) { j["bones"][1]["y"] = "up"; }, "expected a number"},
        {"duration too short", [](json& j) { j["animations"]["walk"]["duration"] = 0.5; }, "shorter than its last key"},
        {"attachment key to nothing", [](json& j) { j["animations"]["blink"]["slots"]["eyes"]["attachment"][0]["name"] = "x"; },
         "attachment 'x'"},
    };
    for (const Case& c : cases) {
        // Parsed afresh for each case, so one case's damage cannot reach the next.
        json doc = json::parse(animtest::kRig);
        c.damage(doc);
        eng::ResourceLoadContext ctx;
        ctx.fileLabel = "rig.skel.json";
        EXPECT_EQ(eng::SkeletonLoader::Parse(doc, "rig", ctx), nullptr) << c.what;
        std::string all;
        for (auto& e : ctx.errors) all += e.ToString() + "\n";
        EXPECT_NE(all.find(c.expect), std::string::npos) << c.what << ":\n" << all;
        EXPECT_NE(all.find("rig.skel.json"), std::string::npos) << c.what;
    }
    eng::ResourceLoadContext ctx;
    // Raw text that breaks off inside an array must come back as null with an error, without a
    // parser exception escaping.
    EXPECT_EQ(eng::SkeletonLoader::FromText("{ \"bones\": [", "rig", ctx), nullptr);
    EXPECT_FALSE(ctx.errors.empty());
}

TEST(SkeletonLoaderTest, LoadsThroughTheResourceCacheOnce) {
    animtest::ScratchAssets assets;
    auto a = eng::SkeletonLoader::Load("Skeletons/rig");
    auto b = eng::SkeletonLoader::Load("Skeletons/rig");
    ASSERT_TRUE(a);
    // Both handles are still alive, so equal addresses mean one shared object and not memory that
    // was freed and used again.
    EXPECT_EQ(a.get(), b.get());
    assets.Write("Skeletons/broken.skel.json", "{\"bones\": []}");
    EXPECT_EQ(eng::SkeletonLoader::Load("Skeletons/broken"), nullptr);
    EXPECT_EQ(eng::SkeletonLoader::Load("Skeletons/missing"), nullptr);
}

}  // namespace
