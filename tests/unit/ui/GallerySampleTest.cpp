// The widget gallery driven the way a player drives it: taps by element path through
// the event system and the injected pointer, drags over the list and the strip. The
// checks are on the widgets themselves (events heard, values, pages, recycled views),
// not on the texts the sample shows.
#include "engine/core/SampleRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/ListView.h"
#include "engine/ui/ScrollSnap.h"
#include "engine/ui/Toggle.h"
#include "tests/unit/ui/UiTestScene.h"

#include <memory>
#include <vector>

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
    template <class T> T* Widget(const std::string& path) { return scene.FindPath("Canvas/" + path)->GetComponent<T>(); }
    // Counts the taps a button hears from now on.
    int* Clicks(const std::string& path) {
        auto counter = std::make_shared<int>(0);
        Widget<eng::Button>(path)->onClick.AddListener([counter] { ++*counter; });
        counters.push_back(counter);
        return counter.get();
    }
    std::vector<std::shared_ptr<int>> counters;
    eng::Node* Popup() { return scene.FindPath("PopupCanvas/Popup"); }
    Vec2 CentreOf(const std::string& path) {
        return scene.FindPath(path)->GetComponent<eng::RectTransform>()->ScreenCenter();
    }
};

TEST_F(Gallery, ButtonsAnswerTapsAndTheDisabledOneStaysSilent) {
    ASSERT_FALSE(Widget<eng::Button>("Buttons/Body/Locked")->IsInteractable());
    int* locked = Clicks("Buttons/Body/Locked");
    int* shop = Clicks("Buttons/Body/Shop");
    TapPath("Buttons/Body/Locked");
    EXPECT_EQ(*locked, 0);
    TapPath("Buttons/Body/Shop");
    TapPath("Buttons/Body/Shop");
    EXPECT_EQ(*shop, 2);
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
    int* shop = Clicks("Buttons/Body/Shop");
    TapPath("Buttons/Body/Shop");
    EXPECT_EQ(*shop, 1);
}

TEST_F(Gallery, SwitchesFlipAndTabsStayExclusive) {
    auto* sound = Widget<eng::Toggle>("Toggles/Body/Sound");
    std::vector<bool> heard;
    sound->onValueChanged.AddListener([&heard](bool on) { heard.push_back(on); });
    bool was = sound->isOn;
    TapPath("Toggles/Body/Sound");
    EXPECT_EQ(sound->isOn, !was);
    EXPECT_EQ(heard, std::vector<bool>{!was});
    auto tab = [&](const char* name) { return Widget<eng::Toggle>(std::string("Toggles/Body/Tabs/") + name); };
    for (const char* pick : {"Themes", "Arms", "Themes"}) {
        TapPath(std::string("Toggles/Body/Tabs/") + pick);
        int on = 0;
        for (const char* name : {"Hands", "Arms", "Themes"}) on += tab(name)->isOn;
        EXPECT_EQ(on, 1) << pick;
        EXPECT_TRUE(tab(pick)->isOn) << pick;
    }
}

TEST_F(Gallery, LevelListRecyclesJumpsAndOpensARow) {
    auto* list = scene.FindPath("Canvas/Levels/Body/Viewport")->GetComponent<eng::ListView>();
    EXPECT_EQ(list->NumberOfCells(), 120);
    EXPECT_LE(list->ViewCount(), 8u) << "only the rows in sight have views";
    TapPath("Buttons/Body/Jump");
    auto active = list->ActiveDataIndices();
    ASSERT_FALSE(active.empty());
    EXPECT_TRUE(std::find(active.begin(), active.end(), 59) != active.end());
    // The rows in sight have views of their own, made from the template, which stays hidden.
    eng::Node* row = list->CellViewAt(59);
    ASSERT_NE(row, nullptr);
    EXPECT_TRUE(row->ActiveInHierarchy());
    for (int index : active) {
        if (index == 59) continue;
        EXPECT_NE(list->CellViewAt(index), row) << index;
    }
    EXPECT_FALSE(scene.FindPath("Canvas/Levels/Body/Viewport/RowTemplate")->ActiveSelf());

    // A drag scrolls the list back up.
    float before = list->ScrollPosition();
    Vec2 c = CentreOf("Canvas/Levels/Body/Viewport");
    Drag(c + Vec2{0, 100}, c - Vec2{0, 100}, 8);
    Frame(120);
    EXPECT_LT(list->ScrollPosition(), before - 150);

    // A tap on a row reaches it through the recycled view: a locked row opens nothing,
    // an open one the popup.
    auto tapRow = [&](int index) {
        list->JumpToDataIndex(index, 0.5f, 0.5f);
        Frame();
        eng::Node* r = list->CellViewAt(index);
        ASSERT_NE(r, nullptr);
        Tap(r->GetComponent<eng::RectTransform>()->ScreenCenter());
    };
    tapRow(99);
    EXPECT_FALSE(Popup()->ActiveSelf());
    tapRow(4);
    EXPECT_TRUE(Popup()->ActiveSelf());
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
    // A short flick back goes one page, not back to the start.
    Drag(c - Vec2{60, 0}, c + Vec2{60, 0}, 6);
    Frame(40);
    EXPECT_EQ(snap->CurrentPage(), 1);
}

}  // namespace
