// The widget gallery driven the way a player drives it: taps by element path through
// the event system and the injected pointer, drags over the list and the strip.
#include "engine/core/SampleRegistry.h"
#include "engine/ui/ListView.h"
#include "engine/ui/ScrollSnap.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "tests/unit/ui/UiTestScene.h"

namespace {

using eng::Vec2;

class Gallery : public uitest::UiScene {
protected:
    void SetUp() override {
        UiScene::SetUp();
        const eng::SampleInfo* sample = eng::SampleRegistry::Find("ui");
        ASSERT_NE(sample, nullptr);
        sample->build(scene);
        Frame(2);
    }
    void TapPath(const std::string& path) {
        std::string error;
        ASSERT_TRUE(eng::EventSystem::Tap(scene, path, &error)) << error;
        Frame(3);
    }
    std::string Status() { return scene.FindPath("Canvas/Buttons/Body/Status")->GetComponent<eng::Text>()->text; }
    eng::Node* Popup() { return scene.FindPath("PopupCanvas/Popup"); }
    Vec2 CentreOf(const std::string& path) {
        return scene.FindPath(path)->GetComponent<eng::RectTransform>()->ScreenCenter();
    }
};

TEST_F(Gallery, ButtonsAnswerTapsAndTheDisabledOneStaysSilent) {
    std::string before = Status();
    TapPath("Buttons/Body/Locked");
    EXPECT_EQ(Status(), before);
    TapPath("Buttons/Body/Shop");
    TapPath("Buttons/Body/Shop");
    EXPECT_EQ(Status(), "SHOP tapped 2 times");
}

TEST_F(Gallery, PopupScalesInBlocksTheGalleryAndCloses) {
    ASSERT_FALSE(Popup()->ActiveSelf());
    TapPath("Buttons/Body/Play");
    ASSERT_TRUE(Popup()->ActiveSelf());
    eng::Node* panel = Popup()->Find("Panel");
    EXPECT_LT(panel->LocalScale().x, 1.0f) << "still growing right after the tap";
    Frame(40);
    EXPECT_FLOAT_EQ(panel->LocalScale().x, 1.0f);
    // The dimmed screen covers the gallery: its buttons cannot be reached.
    std::string error;
    EXPECT_FALSE(eng::EventSystem::Tap(scene, "Buttons/Body/Shop", &error));
    EXPECT_NE(error.find("covered by"), std::string::npos) << error;
    TapPath("Popup/Panel/Close");
    Frame(30);
    EXPECT_FALSE(Popup()->ActiveSelf());
    TapPath("Buttons/Body/Shop");
    EXPECT_EQ(Status(), "SHOP tapped 1 time");
}

TEST_F(Gallery, SwitchesFlipAndTabsStayExclusive) {
    auto* sound = scene.FindPath("Canvas/Toggles/Body/Sound")->GetComponent<eng::Toggle>();
    bool was = sound->isOn;
    TapPath("Toggles/Body/Sound");
    EXPECT_EQ(sound->isOn, !was);
    EXPECT_EQ(Status(), was ? "Sound off" : "Sound on");
    TapPath("Toggles/Body/Tabs/Themes");
    int on = 0;
    for (const char* tab : {"Hands", "Arms", "Themes"})
        on += scene.FindPath(std::string("Canvas/Toggles/Body/Tabs/") + tab)->GetComponent<eng::Toggle>()->isOn;
    EXPECT_EQ(on, 1);
    EXPECT_EQ(Status(), "Tab: Themes");
}

TEST_F(Gallery, LevelListRecyclesJumpsAndOpensARow) {
    auto* list = scene.FindPath("Canvas/Levels/Body/Viewport")->GetComponent<eng::ListView>();
    EXPECT_EQ(list->NumberOfCells(), 120);
    EXPECT_LE(list->ViewCount(), 8u) << "only the rows in sight have views";
    TapPath("Buttons/Body/Jump");
    auto active = list->ActiveDataIndices();
    ASSERT_FALSE(active.empty());
    EXPECT_TRUE(std::find(active.begin(), active.end(), 59) != active.end());
    // Each recycled row shows its own level, not the template's.
    eng::Node* row = list->CellViewAt(59);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->Find("Card/Badge/Number")->GetComponent<eng::Text>()->text, "60");
    EXPECT_FALSE(scene.FindPath("Canvas/Levels/Body/Viewport/RowTemplate")->ActiveSelf());

    // A drag scrolls the list back up.
    float before = list->ScrollPosition();
    Vec2 c = CentreOf("Canvas/Levels/Body/Viewport");
    Drag(c + Vec2{0, 100}, c - Vec2{0, 100}, 8);
    Frame(120);
    EXPECT_LT(list->ScrollPosition(), before - 150);

    // A tap on a locked row only says so; one on an open row opens the popup.
    auto tapRow = [&](int index) {
        list->JumpToDataIndex(index, 0.5f, 0.5f);
        Frame();
        eng::Node* r = list->CellViewAt(index);
        ASSERT_NE(r, nullptr);
        Tap(r->GetComponent<eng::RectTransform>()->ScreenCenter());
    };
    tapRow(99);
    EXPECT_EQ(Status(), "Level 100 is locked");
    EXPECT_FALSE(Popup()->ActiveSelf());
    tapRow(4);
    EXPECT_TRUE(Popup()->ActiveSelf());
    EXPECT_EQ(scene.FindPath("PopupCanvas/Popup/Panel/Title/Text")->GetComponent<eng::Text>()->text, "Level 5");
}

TEST_F(Gallery, StripSnapsToPagesFromDragsAndArrows) {
    auto* snap = scene.FindPath("Canvas/Themes/Body/Viewport")->GetComponent<eng::ScrollSnap>();
    EXPECT_EQ(snap->PageCount(), 5);
    TapPath("Themes/Body/Next");
    Frame(30);
    EXPECT_EQ(snap->CurrentPage(), 1);
    Vec2 c = CentreOf("Canvas/Themes/Body/Viewport");
    Drag(c + Vec2{150, 0}, c - Vec2{150, 0}, 30);
    Frame(40);
    EXPECT_EQ(snap->CurrentPage(), 2);
    EXPECT_EQ(scene.FindPath("Canvas/Themes/Body/Page")->GetComponent<eng::Text>()->text, "3 / 5");
}

}  // namespace
