// The sound board sample driven through its buttons and switches, with the headless
// mixer following the virtual clock frame by frame.
#include "engine/audio/AudioSystem.h"
#include "engine/core/AssetRoot.h"
#include "engine/core/SampleRegistry.h"
#include "engine/ui/ListView.h"
#include "engine/ui/Text.h"
#include "tests/unit/ui/UiTestScene.h"

namespace {

class SoundBoard : public uitest::UiScene {
protected:
    // Not started by SetUp. A test that wants sound calls Init before Build; otherwise IsRunning
    // stays false and Step drives the scene alone.
    eng::AudioSystem audio;
    std::filesystem::path savedRoot;

    void SetUp() override {
        UiScene::SetUp();
        // The asset root outlives the test, so the old value is kept for TearDown to put back.
        savedRoot = eng::AssetRoot::Get();
        eng::AssetRoot::Set(std::filesystem::path(GLOAM_SOURCE_DIR) / "assets");
    }
    // Called by the test and not by SetUp, which leaves room to start the mixer first. It returns
    // void because the ASSERT macros need that.
    void Build() {
        const eng::SampleInfo* sample = eng::SampleRegistry::Find("audio");
        ASSERT_NE(sample, nullptr);
        sample->build(scene);
        Step(2);
    }
    // The scene goes first, while the audio system its controls may use is still up.
    void TearDown() override {
        UiScene::TearDown();
        audio.Shutdown();
        eng::AssetRoot::Set(savedRoot);
    }
    // Each step is one scene frame followed by 1/60 s of mixer time, so Step(60) moves the loops
    // on by one second.
    void Step(int frames) {
        for (int i = 0; i < frames; ++i) {
            Frame();
            if (audio.IsRunning()) audio.Update(1.0 / 60);
        }
    }
    // The three steps let labels catch up with the tap, and they also advance the mixer by 0.05 s,
    // which counts in the loop timings below.
    void TapPath(const std::string& path) {
        std::string error;
        ASSERT_TRUE(eng::EventSystem::Tap(scene, path, &error)) << error;
        Step(3);
    }
    std::string TextAt(const std::string& path) {
        eng::Node* n = scene.FindPath(path);
        // A missing node yields its path as text, so a failed comparison names what was not found.
        return n ? n->GetComponent<eng::Text>()->text : "(missing " + path + ")";
    }
    std::string LoopState(const std::string& loop) { return TextAt("Canvas/Loops/Body/" + loop + "/State"); }
    std::string Status() { return TextAt("Canvas/Sounds/Body/NowPlaying"); }
    eng::ListView* List() { return scene.FindPath("Canvas/Sounds/Body/Viewport")->GetComponent<eng::ListView>(); }
};

TEST_F(SoundBoard, ListsTheWholeBankAndStaysSilentWithoutAudio) {
    Build();
    EXPECT_GT(List()->NumberOfCells(), 50);
    eng::Node* first = List()->CellViewAt(0);
    ASSERT_NE(first, nullptr);
    // Searching backwards from position 0 can match only at the start, which makes this a prefix
    // test.
    EXPECT_EQ(first->Find("Card/Name")->GetComponent<eng::Text>()->text.rfind("Sounds/", 0), 0u)
        << "effects come first";
    Tap(first->Find("Card/Play")->GetComponent<eng::RectTransform>()->ScreenCenter());
    EXPECT_NE(Status().find("stays silent"), std::string::npos) << Status();
    TapPath("Loops/Body/Drums");  // a switch with no mixer does nothing, and nothing breaks
    EXPECT_EQ(LoopState("Drums"), "off");
}

TEST_F(SoundBoard, PlayButtonsPlayAndLoopsJoinAndLeaveOnTheCycle) {
    ASSERT_TRUE(audio.Init({.headless = true}));
    Build();
    eng::Mixer& mixer = audio.GetMixer();
    eng::Node* first = List()->CellViewAt(0);
    ASSERT_NE(first, nullptr);
    Tap(first->Find("Card/Play")->GetComponent<eng::RectTransform>()->ScreenCenter());
    EXPECT_EQ(Status().rfind("Playing Sounds/", 0), 0u) << Status();
    EXPECT_GE(mixer.ActiveVoices(), 1);
    TapPath("Sounds/Body/StopAll");
    Step(2);
    EXPECT_EQ(mixer.ActiveVoices(), 0);

    // The first loop starts the group at once.
    TapPath("Loops/Body/Drums");
    EXPECT_EQ(LoopState("Drums"), "playing");
    Step(60);
    // A second one waits for the next 4 s boundary, about three seconds away.
    TapPath("Loops/Body/Bass");
    std::string waiting = LoopState("Bass");
    ASSERT_EQ(waiting.rfind("joins in ", 0), 0u) << waiting;
    // Since the drums started, 3 + 60 + 3 steps have passed, which is 1.1 s, leaving 2.9 s of the
    // 4 s cycle. The prefix "joins in " is 9 characters long, so the number starts at index 9.
    EXPECT_NEAR(std::stod(waiting.substr(9)), 2.9, 0.15);
    EXPECT_EQ(TextAt("Canvas/Loops/Body/Cycle/Count"), "1 of 4");
    // 180 steps are 3 s, just past the 2.9 s still to wait.
    Step(180);
    EXPECT_EQ(LoopState("Bass"), "playing");
    EXPECT_EQ(TextAt("Canvas/Loops/Body/Cycle/Count"), "2 of 4");

    // Switched off, a loop plays its cycle out.
    TapPath("Loops/Body/Drums");
    EXPECT_EQ(LoopState("Drums").rfind("ends in ", 0), 0u) << LoopState("Drums");
    // 250 steps are about 4.17 s, longer than a whole cycle, so the boundary is passed wherever in
    // the cycle the switch was tapped.
    Step(250);
    EXPECT_EQ(LoopState("Drums"), "off");
    EXPECT_EQ(LoopState("Bass"), "playing");
}

}  // namespace
