/*
 * Runs small JSON scenarios through the real ScenarioRunner and checks the result it hands back:
 * the outcome, the number of the failing step, the message and the probe values read. The fixture
 * gives a test its own temporary asset folder, holding two small prefabs, and its Run() parses a
 * text and passes it on under the name "test". The expected counts rest on a step of 1/60 s, so
 * times in a scenario turn into exact frame numbers. The tap resolver, the kept data root and the
 * added step kinds are static settings that outlive one run, so the tests that change the first
 * two put them back to empty.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/Random.h"
#include "engine/input/ScreenMapping.h"
#include "engine/platform/Platform.h"
#include "engine/scenario/ScenarioRunner.h"
#include "engine/scenario/StepRegistry.h"
#include "tests/unit/resources/TempAssets.h"

namespace {

using json = nlohmann::json;

class ScenarioRunnerTest : public ::testing::Test {
protected:
    // Both prefabs hold one component whose probes the scenarios read. They are written under the
    // same root that Run() passes to the runner, which is how an instantiate step finds them by
    // path without the .json ending.
    void SetUp() override {
        // Keep the scenarios' own data folders away from the real one.
        eng::Platform::SetPersistentDataPath(assets.Root() / "data");
        assets.Write("Prefabs/Test/Counter.json",
                     R"({"format": 1, "root": {"name": "Counter", "components": [{"type": "ScenarioFrameCounter"}]}})");
        assets.Write("Prefabs/Test/Recorder.json",
                     R"({"format": 1, "root": {"name": "Recorder", "components": [{"type": "ScenarioPointerRecorder"}]}})");
    }
    // The text must be valid JSON, as json::parse throws otherwise and the runner is not reached.
    // The name "test" also becomes the name of the data folder when a kept root is set.
    eng::ScenarioResult Run(const std::string& text) {
        return eng::ScenarioRunner::Run(json::parse(text), "test", assets.Root());
    }
    testing_support::TempAssets assets;
};

// Returns the first probe of that name in its reported text form, where a string keeps its quotes
// and a missing pref reads null. The fallback text makes a failed comparison show that the probe
// was not listed at all.
std::string ProbeValueIn(const eng::ScenarioResult& r, const std::string& name) {
    for (auto& [n, v] : r.probes)
        if (n == name) return v;
    return "(not reported)";
}

}  // namespace

TEST_F(ScenarioRunnerTest, KnownFailureInvertsTheOutcome) {
    struct Case {
        const char* status;
        const char* condition;
        bool passed;
    };
    // One frame is run, so frameCount == 1 holds and == 2 does not. The same two conditions are
    // tried under both statuses, and the expected outcome flips between them.
    for (Case c : {Case{"active", "Time.frameCount == 1", true}, Case{"active", "Time.frameCount == 2", false},
                   Case{"known-failure", "Time.frameCount == 2", true}, Case{"known-failure", "Time.frameCount == 1", false}}) {
        SCOPED_TRACE(std::string(c.status) + " / " + c.condition);
        eng::ScenarioResult r = Run(json{{"status", c.status}, {"steps", {{{"frames", 1}}, {{"assert", c.condition}}}}}.dump());
        EXPECT_EQ(r.passed, c.passed) << r.message;
        // stepsPassed keeps the plain outcome of the steps, before the status inverts it. For a
        // known failure whose condition holds, it is true while passed is false.
        EXPECT_EQ(r.stepsPassed, std::string(c.condition) == "Time.frameCount == 1");
    }
    // A known failure whose steps succeed must say why it counts as failed, so that its status
    // gets changed.
    eng::ScenarioResult fixed = Run(R"({"status": "known-failure", "steps": [{"frames": 1}]})");
    EXPECT_NE(fixed.message.find("looks fixed"), std::string::npos);
}

TEST_F(ScenarioRunnerTest, WaitUntilStopsWhenTheConditionHoldsOrTimesOutOnTime) {
    // At 1/60 s a frame, 0.25 s is reached at frame 15. Stopping a frame late would make the
    // assert fail with 16.
    eng::ScenarioResult ok = Run(R"({"steps": [{"wait_until": "Time.time >= 0.25"}, {"assert": "Time.frameCount == 15"}]})");
    EXPECT_TRUE(ok.passed) << ok.message;

    // The condition can't hold, so the wait runs its full length: 0.1 s is 6 frames and the 0.5 s
    // timeout is 30 more, giving frame 36. The timeout counts from the start of its own step, not
    // from the start of the scenario.
    eng::ScenarioResult late = Run(R"({"steps": [{"wait": 0.1}, {"wait_until": "Time.frameCount < 0", "timeout": 0.5}]})");
    EXPECT_FALSE(late.passed);
    // Steps are numbered from 1, so this is the wait_until and not the wait before it.
    EXPECT_EQ(late.failedStep, 2);
    EXPECT_NE(late.message.find("timed out after 0.5 s"), std::string::npos) << late.message;
    EXPECT_NE(late.message.find("Time.frameCount is 36"), std::string::npos) << late.message;  // 6 frames + 30
    EXPECT_EQ(ProbeValueIn(late, "Time.frameCount"), "36");

    // Waiting cannot make an unknown probe exist: that fails at once.
    eng::ScenarioResult unknown = Run(R"({"steps": [{"wait_until": "No.such.probe == 1", "timeout": 60}, {"frames": 1}]})");
    EXPECT_FALSE(unknown.passed);
    EXPECT_NE(unknown.message.find("unknown probe 'No.such.probe'"), std::string::npos) << unknown.message;
}

TEST_F(ScenarioRunnerTest, PrefsAreWrittenBeforeTheStartAndFailuresListTheProbesRead) {
    // The prefs cover a whole number, a text with a space and a fraction. The value after the
    // operator is written without inner quotes, so "Ann Lee" has to be taken up to the end of the
    // condition.
    eng::ScenarioResult r = Run(R"({"prefs": {"CoinKey": 100, "Name": "Ann Lee", "Ratio": 0.5},
        "steps": [{"assert": ["Prefs.CoinKey == 100", "Prefs.Name == Ann Lee", "Prefs.Ratio == 0.5", "Prefs.Nothing == null"]},
                  {"assert": ["Prefs.CoinKey > 100", "Prefs.Name == Ann Lee", "Prefs.Ratio < 0.1"]}]})");
    EXPECT_FALSE(r.passed);
    EXPECT_EQ(r.failedStep, 2);
    // Every failing condition of the step is named, with the value it saw.
    EXPECT_NE(r.message.find("Prefs.CoinKey is 100, expected > 100"), std::string::npos) << r.message;
    EXPECT_NE(r.message.find("Prefs.Ratio is 0.5, expected < 0.1"), std::string::npos) << r.message;
    // This condition held, yet its probe is listed: the list covers what was read, not just what
    // failed.
    EXPECT_EQ(ProbeValueIn(r, "Prefs.Name"), "\"Ann Lee\"");
    // Prefs.Nothing was read in step 1 alone, so the probes of earlier steps are still there when
    // step 2 fails.
    EXPECT_EQ(ProbeValueIn(r, "Prefs.Nothing"), "null");

    // Each scenario starts from an empty store.
    eng::ScenarioResult next = Run(R"({"steps": [{"assert": "Prefs.CoinKey == null"}]})");
    EXPECT_TRUE(next.passed) << next.message;
}

TEST_F(ScenarioRunnerTest, PointerStepsGoThroughTheRealInputPath) {
    // The move lasts 0.3 s, which is 18 frames and so 18 move events, one a frame. The pointer
    // stays down from the press step through the move to the release, so down and up are recorded
    // at different places. The drag then does the same in one step, bringing the presses to 2.
    eng::ScenarioResult r = Run(R"({"steps": [
        {"instantiate": "Prefabs/Test/Recorder"},
        {"press": [1, 2]}, {"move": [3, -1], "seconds": 0.3}, {"release": true},
        {"assert": ["ScenarioPointerRecorder.presses == 1", "ScenarioPointerRecorder.releases == 1",
                    "ScenarioPointerRecorder.moves == 18",
                    "ScenarioPointerRecorder.downX == 1", "ScenarioPointerRecorder.downY == 2",
                    "ScenarioPointerRecorder.upX == 3", "ScenarioPointerRecorder.upY == -1"]},
        {"drag": {"from": [0, 0], "to": [-2, 0], "seconds": 0.1}},
        {"assert": ["ScenarioPointerRecorder.presses == 2", "ScenarioPointerRecorder.upX == -2"]}]})");
    EXPECT_TRUE(r.passed) << "step " << r.failedStep << ": " << r.message;
}

TEST_F(ScenarioRunnerTest, BadStepsFailWithAReasonBeforeAnythingRuns) {
    // The steps are JSON text for the array alone, the step is the number expected in failedStep,
    // and the message is a part of the expected reason.
    struct Case {
        const char* steps;
        int step;
        const char* message;
    };
    // The first case has a good step before the bad one, so the reported number must be 2 and not
    // simply the first step. The second shows that a misspelt option is refused by name instead of
    // being ignored, which would leave the move with a default length.
    const Case cases[] = {
        {R"([{"wait": 0.1}, {"wiat": 1}])", 2, "unknown step kind"},
        {R"([{"move": [1, 1], "secnds": 1}])", 1, "unknown key \"secnds\" in a move step"},
        {R"([{"wait": 1, "frames": 2}])", 1, "names two kinds"},
        {R"([{"release": true}])", 1, "release without a press"},
        {R"([{"instantiate": "Prefabs/Test/Nothing"}])", 1, "cannot instantiate 'Prefabs/Test/Nothing'"},
        {R"([{"assert": "Time.time = 1"}])", 1, "expected \"probe op value\""},
        {R"([{"wait": -1}])", 1, "\"wait\" needs seconds"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.steps);
        // The steps are joined in as text, since they are already JSON; building them as a json
        // string value would quote them.
        eng::ScenarioResult r = Run(std::string(R"({"steps": )") + c.steps + "}");
        EXPECT_FALSE(r.passed);
        EXPECT_EQ(r.failedStep, c.step);
        EXPECT_NE(r.message.find(c.message), std::string::npos) << r.message;
    }
    // A broken file fails even when marked as a known failure.
    eng::ScenarioResult r = Run(R"({"status": "known-failure", "steps": [{"wiat": 1}]})");
    EXPECT_FALSE(r.passed);
}

TEST_F(ScenarioRunnerTest, TapUsesTheRegisteredResolverAndSaysSoWhenThereIsNone) {
    // The resolver is static, so one left by other code in the same program would make the first
    // scenario find a button. An empty function clears it.
    eng::StepRegistry::SetTapResolver({});
    eng::ScenarioResult none = Run(R"({"steps": [{"tap": "PlayButton"}]})");
    EXPECT_FALSE(none.passed);
    EXPECT_NE(none.message.find("no UI has registered a tap resolver"), std::string::npos) << none.message;

    // A resolver gives back a screen position, or fills in err and gives back nothing. The
    // position comes from world point (2, 3), so the recorder, which reports world coordinates,
    // must see upX == 2 once the tap has gone through the mapping and back.
    eng::StepRegistry::SetTapResolver([](const std::string& name, std::string& err) -> std::optional<eng::Vec2> {
        if (name == "PlayButton") return eng::ScreenMapping::WorldToScreen({2, 3});
        err = "no element named " + name;
        return std::nullopt;
    });
    eng::ScenarioResult ok = Run(R"({"steps": [{"instantiate": "Prefabs/Test/Recorder"}, {"tap": "PlayButton"},
        {"assert": ["ScenarioPointerRecorder.releases == 1", "ScenarioPointerRecorder.upX == 2"]}, {"tap": "Nope"}]})");
    eng::StepRegistry::SetTapResolver({});
    // Failing at step 4 also proves that the first tap and the assert on it passed. The text the
    // resolver put in err must then reach the message.
    EXPECT_EQ(ok.failedStep, 4) << ok.message;
    EXPECT_NE(ok.message.find("no element named Nope"), std::string::npos) << ok.message;
}

TEST_F(ScenarioRunnerTest, AKeptDataFolderIsOnlyEmptiedWhenAnEarlierRunMadeIt) {
    std::filesystem::path root = assets.Root() / "kept";
    // The folder carries the name that the runner would pick for a scenario called "test", and it
    // exists before the runner first sees the root. It therefore has no mark of an earlier run and
    // must be passed over for "test-2".
    std::filesystem::create_directories(root / "test");
    { std::ofstream(root / "test" / "notes.txt") << "someone else's"; }
    eng::ScenarioRunner::KeepDataIn(root);
    const char* doc = R"({"prefs": {"CoinKey": 7}, "steps": [{"assert": "Prefs.CoinKey == 7"}]})";
    eng::ScenarioResult r = Run(doc);
    EXPECT_TRUE(r.passed) << r.message;
    EXPECT_TRUE(std::filesystem::exists(root / "test" / "notes.txt")) << "a folder no run made is left alone";
    EXPECT_FALSE(std::filesystem::exists(root / "test" / "settings.sqlite"));
    EXPECT_TRUE(std::filesystem::exists(root / "test-2" / "settings.sqlite"));

    // The next run finds its own marked folder and starts it empty again.
    { std::ofstream(root / "test-2" / "stale.txt") << "from an earlier run"; }
    r = Run(doc);
    // The kept root is reset before the checks, as it is static and would otherwise send the data
    // of later runs into this folder.
    eng::ScenarioRunner::KeepDataIn({});
    EXPECT_TRUE(r.passed) << r.message;
    EXPECT_FALSE(std::filesystem::exists(root / "test-2" / "stale.txt"));
    EXPECT_TRUE(std::filesystem::exists(root / "test-2" / "settings.sqlite"));
    // Finding no "test-3" shows that the second run took "test-2" over again instead of moving on
    // to the next free number.
    EXPECT_FALSE(std::filesystem::exists(root / "test-3"));
    EXPECT_TRUE(std::filesystem::exists(root / "test" / "notes.txt"));

    // Without a kept root the folder is temporary again.
    EXPECT_TRUE(Run(R"({"steps": [{"assert": "Prefs.CoinKey == null"}]})").passed);
}

// A scenario file that cannot be read is one FAIL line naming the file, and the
// files after it still run.
TEST_F(ScenarioRunnerTest, AnUnreadableScenarioFileIsAFailLineAndTheRestRun) {
    // 1e999 is well-formed JSON but lies beyond a double's range, so it fails while the number is
    // converted and not on syntax.
    assets.Write("s/huge.json", R"({"steps": [{"wait": 1e999}]})");
    assets.Write("s/good.json", R"({"steps": [{"frames": 1}]})");
    // A folder with a .json name exists as a path, so a check for existence alone would let it
    // through to the parser.
    std::filesystem::create_directories(assets.Root() / "s/folder.json");
    std::vector<std::string> files;
    for (const char* f : {"s/huge.json", "s/folder.json", "s/good.json"}) files.push_back((assets.Root() / f).string());
    std::FILE* out = std::tmpfile();
    // The return value is 1 although two files fail: it says that something failed and is not the
    // number of failures. The report itself goes to the stream passed in.
    EXPECT_EQ(eng::ScenarioRunner::RunAll(files, out), 1);
    // The stream stands at its end after the writing, so without the rewind the read below would
    // give nothing.
    std::rewind(out);
    char buf[4096] = {};
    std::string text(buf, std::fread(buf, 1, sizeof buf - 1, out));
    std::fclose(out);
    EXPECT_NE(text.find("FAIL huge: scenario file: " + files[0] + ": not valid JSON: a number too big for a double"),
              std::string::npos) << text;
    EXPECT_NE(text.find("FAIL folder: scenario file: " + files[1] + ": is a folder, not a file"), std::string::npos) << text;
    EXPECT_NE(text.find("PASS good"), std::string::npos) << text;
    EXPECT_NE(text.find("1 passed, 2 failed"), std::string::npos) << text;
}

TEST_F(ScenarioRunnerTest, EveryCaseOfATableDrawsFromTheScenarioSeedAfresh) {
    // The step handler stays registered after this test ends, so what it writes to must live as
    // long as the program. A static also needs no capture. It is cleared first in case the test is
    // repeated in one process.
    static std::vector<uint32_t> draws;
    draws.clear();
    eng::StepRegistry::Add("test_draw", [](eng::StepContext&, const json& step) {
        // "$n" has to arrive here as a number: get<int>() throws on a string, so a value that is
        // nothing but a key takes on the type of the table's entry.
        for (int i = 0; i < step["test_draw"].get<int>(); ++i) draws.push_back(eng::Random::NextU32());
        return true;
    });
    // Each case draws a different number of times first, as cases of one table do
    // (one case's trap rolls more than another's): the next case must not see that.
    eng::ScenarioResult r = Run(R"({"seed": 7, "steps": [
        {"test_draw": 3},
        {"each": [{"n": 1}, {"n": 5}, {"n": 2}], "steps": [{"test_draw": "$n"}]}]})");
    ASSERT_TRUE(r.passed) << r.message;
    // The draws lie in order: 0 to 2 from the step before the table, 3 from the first case, 4 to 8
    // from the second, and 9 and 10 from the third. The test stops here on a wrong count, as the
    // indexes below would run past the end.
    ASSERT_EQ(draws.size(), 3u + 1 + 5 + 2);
    // The same generator, seeded with the scenario's 7, gives the reference values. A case that
    // carried on from the draws before it would start at the fourth value or later, not at the
    // first.
    eng::Random::Seed(7);
    uint32_t first = eng::Random::NextU32(), second = eng::Random::NextU32();
    EXPECT_EQ(draws[3], first);
    EXPECT_EQ(draws[4], first);
    EXPECT_EQ(draws[5], second);
    EXPECT_EQ(draws[9], first);
    EXPECT_EQ(draws[10], second);
}

// A key that begins another key ("n" and "net") does not eat into it.
TEST_F(ScenarioRunnerTest, ATableKeyThatBeginsAnotherLeavesTheLongerOneWhole) {
    // Static for the same reason as the draws above: the registered handler outlives the test.
    static std::vector<std::string> texts;
    texts.clear();
    eng::StepRegistry::Add("test_text", [](eng::StepContext&, const json& step) {
        texts.push_back(step["test_text"].get<std::string>());
        return true;
    });
    // Replacing "$n" first would turn "$net" into "1et". Here both keys stand in one text and
    // inside a longer word, so the number is written in as text.
    eng::ScenarioResult r = Run(R"({"steps": [
        {"each": [{"n": 1, "net": "max"}, {"n": 2, "net": "ironSource"}],
         "steps": [{"test_text": "Sdk.shownBy.$net == $n"}]}]})");
    ASSERT_TRUE(r.passed) << r.message;
    EXPECT_EQ(texts, (std::vector<std::string>{"Sdk.shownBy.max == 1", "Sdk.shownBy.ironSource == 2"}));
}
