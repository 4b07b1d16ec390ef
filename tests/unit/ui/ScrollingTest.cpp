#include <algorithm>

#include "engine/core/TypeBuilder.h"
#include "engine/ui/ListCell.h"
#include "engine/ui/ListView.h"
#include "engine/ui/ListViewDelegate.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/ScrollSnap.h"
#include "tests/unit/ui/UiTestScene.h"

namespace {

using eng::Vec2;

class Scrolling : public uitest::UiScene {
protected:
    // A viewport of 400 x 600 pixels centred on the screen, with a content child.
    eng::ScrollRect* MakeScroll(bool horizontal, bool vertical) {
        eng::Canvas* canvas = PixelCanvas();
        eng::Image* view = Box(canvas->node(), "View", {270, 480}, {400, 600});
        view->node()->AddComponent<eng::RectMask>();
        auto* content = Rect(view->node(), "Content", {0, 1}, {1, 1}, {0, 0}, {0, 600}, {0.5f, 1});
        auto* sr = view->node()->AddComponent<eng::ScrollRect>();
        sr->content = content;
        sr->horizontal = horizontal;
        sr->vertical = vertical;
        return sr;
    }
};

// 40 rows of 275, like the level grid.
class Rows : public eng::ListCell {
    GLOAM_COMPONENT_DERIVED(Rows, ListCell)
};

class RowSource : public eng::ListViewDelegate {
public:
    eng::Node* templ = nullptr;
    int count = 40;
    int made = 0;
    int NumberOfCells(eng::ListView&) override { return count; }
    float CellSize(eng::ListView&, int) override { return 275; }
    eng::Node* CellView(eng::ListView& list, int dataIndex, int) override {
        ++made;
        eng::Node* v = list.GetCellView(*templ);
        v->name = "Row " + std::to_string(dataIndex);
        return v;
    }
};

TEST_F(Scrolling, RecyclingListKeepsOnlyVisibleRowsAndJumpsToAnIndex) {
    eng::ScrollRect* sr = MakeScroll(false, true);
    auto* list = sr->node()->AddComponent<eng::ListView>();
    auto* templ = Box(sr->node(), "RowTemplate", {0, 0}, {100, 275})->node();
    templ->AddComponent<Rows>();
    templ->SetActive(false);
    RowSource source;
    source.templ = templ;
    list->SetDelegate(&source);
    list->ReloadData();
    Frame();

    // 600 units of view over rows of 275: rows 0, 1 and 2 are (partly) in sight.
    EXPECT_EQ(list->ActiveDataIndices(), (std::vector<int>{0, 1, 2}));
    EXPECT_NEAR(list->ScrollSize(), 40 * 275 - 600, 1e-3);
    eng::Node* row1 = list->CellViewAt(1);
    ASSERT_NE(row1, nullptr);
    EXPECT_EQ(row1->GetComponent<Rows>()->dataIndex, 1);
    EXPECT_NEAR(row1->GetComponent<eng::RectTransform>()->ScreenBounds().y, 780 - 275 * 2, 1e-3);

    // Centre row 33: its centre lands on the view's centre.
    list->JumpToDataIndex(33, 0.5f, 0.5f);
    Frame();
    auto active = list->ActiveDataIndices();
    EXPECT_EQ(active, (std::vector<int>{32, 33, 34}));
    EXPECT_NEAR(list->CellViewAt(33)->GetComponent<eng::RectTransform>()->ScreenCenter().y, 480, 1e-2);
    EXPECT_EQ(list->CellViewAt(33)->name, "Row 33");

    // Offset 1 on the last row shows the end of the list.
    list->JumpToDataIndex(39, 1, 1);
    Frame();
    EXPECT_NEAR(list->ScrollPosition(), list->ScrollSize(), 1e-3);
    EXPECT_EQ(list->ActiveDataIndices().back(), 39);

    // Scrolling through everything reuses views instead of making one per row.
    for (float p = 0; p <= list->ScrollSize(); p += 100) list->SetScrollPosition(p);
    EXPECT_LE(list->ViewCount(), 5u);
    EXPECT_GE(source.made, 40) << "every row was asked for";

    // A reload with fewer cells drops the rest and starts at the top.
    source.count = 2;
    list->ReloadData();
    EXPECT_EQ(list->ActiveDataIndices(), (std::vector<int>{0, 1}));
    EXPECT_EQ(list->ScrollSize(), 0);
}

TEST_F(Scrolling, ButtonInsideAListScrollsItInsteadOfClicking) {
    eng::ScrollRect* sr = MakeScroll(false, true);
    auto* content = sr->content.Get();
    content->sizeDelta = {0, 2000};
    int clicks = 0;
    auto* cell = Rect(content->node(), "Cell", {0, 1}, {0, 1}, {200, -100}, {300, 150});
    cell->node()->AddComponent<eng::Image>();
    cell->node()->AddComponent<eng::Button>()->onClick.AddListener([&clicks] { ++clicks; });
    Frame();
    Vec2 at = content->node()->Find("Cell")->GetComponent<eng::RectTransform>()->ScreenCenter();
    Tap(at);
    EXPECT_EQ(clicks, 1) << "a plain tap still clicks";
    Drag(at, at + Vec2{0, 120}, 6);
    EXPECT_EQ(clicks, 1) << "a drag that starts on the button scrolls the list";
    EXPECT_GT(content->anchoredPosition.y, 100);
}

TEST_F(Scrolling, ReleaseAfterAFlingGlidesThenPullingPastTheEdgeSpringsBack) {
    eng::ScrollRect* sr = MakeScroll(false, true);
    auto* content = sr->content.Get();
    content->sizeDelta = {0, 3000};
    Frame();
    Drag({270, 300}, {270, 600}, 5);
    float atRelease = content->anchoredPosition.y;
    EXPECT_GT(sr->velocity().y, 100) << "the fling carries speed";
    Frame(30);
    EXPECT_GT(content->anchoredPosition.y, atRelease + 20) << "inertia keeps it moving";
    Frame(400);
    EXPECT_EQ(sr->velocity(), (Vec2{0, 0})) << "and it comes to rest";

    // Pull the top down past the start: it follows with resistance, then springs back.
    sr->SetVerticalNormalizedPosition(1);
    Frame();
    EXPECT_NEAR(content->anchoredPosition.y, 0, 1e-3);
    Drag({270, 600}, {270, 300}, 5, false);
    float pulled = content->anchoredPosition.y;
    EXPECT_LT(pulled, 0);
    EXPECT_GT(pulled, -300) << "rubber band: less than the finger moved";
    Release({270, 300});
    Frame(120);
    EXPECT_NEAR(content->anchoredPosition.y, 0, 0.5);
    EXPECT_NEAR(sr->verticalNormalizedPosition(), 1, 1e-3);
}

TEST_F(Scrolling, TheWheelGlidesTheListUnderThePointerAndStopsAtItsEnds) {
    eng::ScrollRect* sr = MakeScroll(false, true);
    auto* content = sr->content.Get();
    content->sizeDelta = {0, 3000};
    sr->scrollSensitivity = 200;
    Frame();
    eng::Input::InjectMove({270, 480});
    Frame();
    // One notch towards you: a glide down the list of about one step, spread over frames.
    eng::Input::InjectScroll({0, -1});
    Frame();
    Frame();
    float early = content->anchoredPosition.y;
    EXPECT_GT(early, 0);
    EXPECT_LT(early, 100) << "smooth, not a jump";
    Frame(240);
    EXPECT_NEAR(content->anchoredPosition.y, 200, 8);
    // Three notches in one frame go three times as far.
    eng::Input::InjectScroll({0, -3});
    Frame(240);
    EXPECT_NEAR(content->anchoredPosition.y, 800, 25);
    // Turning back stops the glide and goes the other way; past the top it springs back.
    eng::Input::InjectScroll({0, 10});
    Frame(300);
    EXPECT_NEAR(content->anchoredPosition.y, 0, 0.5);
    // Outside the viewport the wheel does nothing.
    eng::Input::InjectMove({20, 20});
    Frame();
    eng::Input::InjectScroll({0, -2});
    Frame(60);
    EXPECT_NEAR(content->anchoredPosition.y, 0, 0.5);
}

class SnapStrip : public Scrolling {
protected:
    eng::ScrollSnap* snap = nullptr;
    std::vector<int> changes;
    void SetUp() override {
        Scrolling::SetUp();
        eng::ScrollRect* sr = MakeScroll(true, false);
        for (int i = 0; i < 4; ++i) Rect(sr->content->node(), "Page" + std::to_string(i), {0, 0}, {0, 1}, {0, 0}, {100, 0});
        snap = sr->node()->AddComponent<eng::ScrollSnap>();
        snap->onPageChanged.AddListener([this](int p) { changes.push_back(p); });
        Frame();
    }
    float ContentX() { return snap->scrollRect()->content->anchoredPosition.x; }
};

TEST_F(SnapStrip, ReleaseSettlesOnTheNearestPage) {
    EXPECT_EQ(snap->PageCount(), 4);
    EXPECT_EQ(snap->CurrentPage(), 0);
    EXPECT_EQ(changes, (std::vector<int>{0}));
    // Less than half a page, slowly: back to page 0.
    Drag({400, 480}, {280, 480}, 40);
    Frame(60);
    EXPECT_EQ(snap->CurrentPage(), 0);
    EXPECT_NEAR(ContentX(), 0, 1e-3);
    // More than half a page, slowly: on to page 1, exactly aligned.
    Drag({400, 480}, {150, 480}, 40);
    Frame(60);
    EXPECT_EQ(snap->CurrentPage(), 1);
    EXPECT_NEAR(ContentX(), -400, 1e-3);
    // A quick short flick to the right goes back one page.
    Drag({200, 480}, {300, 480}, 3);
    Frame(60);
    EXPECT_EQ(snap->CurrentPage(), 0);
    EXPECT_EQ(changes, (std::vector<int>{0, 1, 0}));
}

TEST_F(SnapStrip, NextAndPreviousStopAtTheEnds) {
    for (int i = 0; i < 6; ++i) {
        snap->NextPage();
        Frame(30);
    }
    EXPECT_EQ(snap->CurrentPage(), 3);
    EXPECT_NEAR(ContentX(), -1200, 1e-3);
    snap->PreviousPage();
    Frame(30);
    EXPECT_EQ(snap->CurrentPage(), 2);
    EXPECT_EQ(changes, (std::vector<int>{0, 1, 2, 3, 2}));
}

}  // namespace

GLOAM_DEFINE_COMPONENT(Rows)
