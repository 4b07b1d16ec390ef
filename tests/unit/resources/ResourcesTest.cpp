/*
 * Loads text files from a temporary asset root through a kind registered here, and checks caching,
 * releasing, failure reports and which kind a file belongs to. The loader counts its runs, which
 * lets a test tell a cached answer from a fresh read. The fixture collects the resource log lines
 * and resets both counter and log state before each test. The last two tests deal only with kinds
 * and folder claims, including a claim made before its kind exists.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "engine/core/Log.h"
#include "engine/resources/Resources.h"
#include "tests/unit/resources/TempAssets.h"

namespace {

using testing_support::TempAssets;

struct RpText {
    std::string text;
};

// Goes up once per loader run. SetUp sets it to zero, so a test can expect exact totals.
int gLoads = 0;

// A kind of our own, the way another layer would add one: ".txt" preferred over ".note".
[[maybe_unused]] const bool gKind = eng::Resources::Register<RpText>(
    "rp-text", {".txt", ".note"}, {"Texts"}, [](eng::ResourceLoadContext& c) -> std::shared_ptr<RpText> {
        ++gLoads;
        std::ifstream in(c.file);
        std::stringstream ss;
        ss << in.rdbuf();
        auto t = std::make_shared<RpText>();
        t->text = ss.str();
        // "BROKEN" stands for a file that half-loads: the object must not escape.
        if (t->text.find("BROKEN") != std::string::npos) c.Error("", "", "broken text");
        return t;
    });

class ResourcesTest : public ::testing::Test {
protected:
    void SetUp() override {
        gLoads = 0;
        eng::Log::ResetOnce();
        // The sink captures this fixture, so TearDown has to remove it before the fixture is
        // destroyed. Lines from other sources are not collected.
        eng::Log::SetSink([this](eng::LogLevel, std::string_view source, const std::string& m) {
            if (source == "resources") lines.push_back(m);
            return false;
        });
    }
    void TearDown() override { eng::Log::SetSink({}); }
    // Built before SetUp and destroyed after TearDown, so the temporary root is in place for the
    // whole test body.
    TempAssets assets;
    std::vector<std::string> lines;
};

}  // namespace

TEST_F(ResourcesTest, CachesUntilReleasedAndPrefersTheFirstExtension) {
    assets.Write("Texts/a.txt", "from txt");
    assets.Write("Texts/a.note", "from note");
    auto a = eng::Resources::Load<RpText>("Texts/a");
    ASSERT_TRUE(a);
    EXPECT_EQ(a->text, "from txt");
    EXPECT_EQ(eng::Resources::Load<RpText>("Texts/a"), a);
    EXPECT_EQ(gLoads, 1);

    // Held: kept. Let go: released, and the next ask reads the file again.
    eng::Resources::ReleaseUnused();
    EXPECT_EQ(eng::Resources::Load<RpText>("Texts/a"), a);
    // This was the last handle the test held, so the release below counts exactly one object.
    a.reset();
    EXPECT_EQ(eng::Resources::ReleaseUnused(), 1u);
    assets.Write("Texts/a.txt", "edited");
    EXPECT_EQ(eng::Resources::Load<RpText>("Texts/a")->text, "edited");
    EXPECT_EQ(gLoads, 2);
}

TEST_F(ResourcesTest, MissingUnsafeAndDamagedGiveNullAndLogOnce) {
    assets.Write("Texts/bad.txt", "BROKEN");
    struct Case {
        const char* path;
        const char* logged;
    };
    for (Case c : {Case{"Texts/nothing", "missing rp-text 'Texts/nothing'"},
                   Case{"../outside", "climbs out of the resource root"},
                   Case{"Texts/bad", "Texts/bad.txt: broken text"}}) {
        SCOPED_TRACE(c.path);
        // Emptied for each case, so that the count of one below covers this path alone.
        lines.clear();
        std::vector<eng::ResourceError> errors;
        EXPECT_EQ(eng::Resources::Load<RpText>(c.path, &errors), nullptr);
        EXPECT_EQ(eng::Resources::Load<RpText>(c.path), nullptr);
        ASSERT_EQ(lines.size(), 1u) << "asked twice, logged once";
        EXPECT_NE(lines[0].find(c.logged), std::string::npos) << lines[0];
        EXPECT_FALSE(errors.empty()) << "the caller hears why, too";
    }
    // The total spans all three cases: the missing and the climbing path never reach the loader,
    // and the damaged file reaches it once for its two asks.
    EXPECT_EQ(gLoads, 1) << "a damaged file is remembered, not re-read on every ask";
}

TEST_F(ResourcesTest, AskingForATypeNobodyLoadsIsNullNotACrash) {
    // Being local to this test, the type cannot have been registered anywhere else.
    struct Unloaded {};
    EXPECT_EQ(eng::Resources::Load<Unloaded>("Texts/a"), nullptr);
}

TEST_F(ResourcesTest, FilesBelongToTheKindWithTheLongestExtensionInTheirFolder) {
    // "Hero.rpskel.json" also ends in ".json" and lies in Prefabs, so two kinds fit it and the
    // longer extension decides. The empty folder list does not keep this kind from matching there.
    eng::Resources::AddLintHook("rp-skel", {".rpskel.json"}, {}, [](eng::ResourceLoadContext&) {});
    auto kindOf = [](const char* file) {
        auto k = eng::Resources::KindForFile(file);
        return k ? k->name : std::string("none");
    };
    EXPECT_EQ(kindOf("Prefabs/Node.json"), "prefab");
    EXPECT_EQ(kindOf("Levels/level_1.json"), "prefab");
    EXPECT_EQ(kindOf("Prefabs/Hero.rpskel.json"), "rp-skel");
    EXPECT_EQ(kindOf("Art/palette.json"), "none");
    EXPECT_EQ(kindOf("Texts/a.note"), "rp-text");
    EXPECT_EQ(kindOf("Other/a.note"), "none");
    // Adds to the folders given at registration, so the same file goes from no kind to rp-text.
    eng::Resources::ClaimFolder("rp-text", "Other");
    EXPECT_EQ(kindOf("Other/a.note"), "rp-text");
    // An equal extension in a deeper folder: the deeper claim wins, the rest stays.
    eng::Resources::AddLintHook("rp-side", {".json"}, {"Levels/Side"}, [](eng::ResourceLoadContext&) {});
    EXPECT_EQ(kindOf("Levels/Side/level_1.json"), "rp-side");
    EXPECT_EQ(kindOf("Levels/level_1.json"), "prefab");
    // "Levels/Sidebar" begins with the letters of "Levels/Side" but is another folder, so a claim
    // has to match whole folder names.
    EXPECT_EQ(kindOf("Levels/Sidebar/level_1.json"), "prefab");
}

TEST_F(ResourcesTest, AFolderClaimedBeforeItsKindRegistersStillBelongsToIt) {
    struct Late {
        std::string text;
    };
    // Claimed first, as a game file may at static-init time, before the kind exists.
    eng::Resources::ClaimFolder("rp-late", "Extra");
    auto load = [](eng::ResourceLoadContext& c) -> std::shared_ptr<Late> {
        std::ifstream in(c.file);
        std::stringstream ss;
        ss << in.rdbuf();
        return std::make_shared<Late>(Late{ss.str()});
    };
    eng::Resources::Register<Late>("rp-late", {".late"}, {"Own"}, load);
    assets.Write("Own/a.late", "own");
    assets.Write("Extra/b.late", "claimed");
    auto a = eng::Resources::Load<Late>("Own/a");
    auto b = eng::Resources::Load<Late>("Extra/b");
    ASSERT_TRUE(a && b);
    EXPECT_EQ(b->text, "claimed");
    // Registering the kind again keeps the claim.
    eng::Resources::Register<Late>("rp-late", {".late"}, {"Own"}, load);
    a.reset();
    b.reset();
    // With both handles dropped the cache lets the objects go, so the load below must find the
    // file through the claim again and cannot pass on a cached copy.
    eng::Resources::ReleaseUnused();
    EXPECT_TRUE(eng::Resources::Load<Late>("Extra/b"));
}
