/*
 * Builds small canvases and drives a simulated pointer over them to pin down which element gets a
 * press, a click or a hit, and which gets nothing. A test places its boxes and buttons, runs a
 * frame before any pointer event, then presses, moves and releases, or asks the event system
 * directly what lies at a point. Buttons report through int counters that are handed in by address
 * and are not reset within a test, so an expected count includes the taps before it. Changing the
 * order of the taps therefore changes the numbers further down.
 */
#include <algorithm>
#include <string>
#include <vector>

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "engine/ui/UiLayers.h"
#include "tests/unit/ui/UiTestScene.h"

namespace {

using eng::Vec2;

// Adds nothing to the shared scene fixture; it gives these tests a suite name of their own.
class EventRouting : public uitest::UiScene {};

TEST_F(EventRouting, TheTopmostElementTakesThePress) {
    eng::Canvas* low = PixelCanvas("Low", 0);
    eng::Canvas* high = PixelCanvas("High", 5);
    int under = 0, over = 0, sibling = 0, onHigh = 0;
    ButtonAt(low->node(), "Under", {100, 100}, {100, 100}, &under);
    ButtonAt(low->node(), "Over", {120, 100}, {100, 100}, &over);  // later sibling: drawn on top
    ButtonAt(low->node(), "Alone", {400, 100}, {100, 100}, &sibling);
    // Made first but sorted higher: it covers a button of the low canvas.
    ButtonAt(high->node(), "HighButton", {400, 100}, {60, 60}, &onHigh);
    Frame();

    // Under spans x 50 to 150 and Over 70 to 170, so x = 110 lies in both and x = 60 in the first
    // alone.
    Tap({110, 100});
    EXPECT_EQ(over, 1);
    EXPECT_EQ(under, 0);
    Tap({60, 100});  // only the lower one is there
    EXPECT_EQ(under, 1);
    Tap({400, 100});
    EXPECT_EQ(onHigh, 1);
    EXPECT_EQ(sibling, 0) << "the higher canvas covers the lower one";
    // HighButton is 60 wide and ends at x = 430, while Alone is 100 wide and reaches 450, so this
    // point near Alone's corner is clear of the higher canvas.
    Tap({440, 60});
    EXPECT_EQ(sibling, 1);

    // A tap goes to one element, but this query also lists what lies beneath it, topmost first
    // across canvases.
    auto hits = eng::EventSystem::RaycastAll(scene, {400, 100});
    ASSERT_EQ(hits.size(), 2u);
    EXPECT_EQ(hits[0].node->name, "HighButton");
    EXPECT_EQ(hits[1].node->name, "Alone");
}

TEST_F(EventRouting, CanvasGroupsBlockOrLetThrough) {
    eng::Canvas* canvas = PixelCanvas();
    int clicks = 0;
    ButtonAt(canvas->node(), "Play", {270, 480}, {200, 100}, &clicks);
    // A full-screen popup panel above the button.
    eng::Image* popup = Box(canvas->node(), "Popup", {270, 480}, {540, 960});
    auto* group = popup->node()->AddComponent<eng::CanvasGroup>();
    Frame();
    Tap({270, 480});
    EXPECT_EQ(clicks, 0) << "a panel that blocks raycasts swallows the tap";
    EXPECT_TRUE(eng::EventSystem::IsPointerOverUI(scene, {270, 480}));

    // The popup stays active and full-screen, and the group's flag alone changes. The flag
    // therefore has to be honoured as it stands when the tap happens, not as it was when the group
    // was added.
    group->blocksRaycasts = false;
    Tap({270, 480});
    EXPECT_EQ(clicks, 1) << "a group that does not block lets the tap through";

    // A group around the button that is not interactable stops its clicks.
    auto* buttonGroup = scene.FindNode("Play")->AddComponent<eng::CanvasGroup>();
    // The popup still lets taps through here, so the count staying at 1 comes from this group and
    // not from the panel above.
    buttonGroup->interactable = false;
    Tap({270, 480});
    EXPECT_EQ(clicks, 1);
}

TEST_F(EventRouting, AClickNeedsPressAndReleaseOnTheSameInteractableButton) {
    eng::Canvas* canvas = PixelCanvas();
    int a = 0, b = 0;
    eng::Button* A = ButtonAt(canvas->node(), "A", {100, 100}, {100, 100}, &a);
    ButtonAt(canvas->node(), "B", {300, 100}, {100, 100}, &b);
    Frame();

    // The sum covers both ways to get this wrong: crediting A for the press or B for the release.
    Press({100, 100});
    Release({300, 100});
    EXPECT_EQ(a + b, 0) << "pressed on A, released on B";
    Press({100, 100});
    Release({100, 300});
    EXPECT_EQ(a, 0) << "released on nothing";
    Press({100, 100});
    // The press stays with A while the pointer is over B, so coming back before the release
    // completes the click. The release is 10 units away from the press but still inside A: the
    // element has to match, not the exact point.
    MoveTo({300, 100});
    MoveTo({100, 110});
    Release({100, 110});
    EXPECT_EQ(a, 1) << "sliding off and back on still counts";

    A->interactable = false;
    Tap({100, 100});
    EXPECT_EQ(a, 1) << "a non-interactable button ignores taps";
    A->interactable = true;
    // The button is made interactable again first, so being inactive is the one thing left that
    // can stop the tap.
    A->node()->SetActive(false);
    Tap({100, 100});
    EXPECT_EQ(a, 1);
    EXPECT_FALSE(eng::EventSystem::IsPointerOverUI(scene, {100, 100})) << "inactive elements take no hits";
}

TEST_F(EventRouting, PressedLookTintsScalesAndRestores) {
    eng::Canvas* canvas = PixelCanvas();
    eng::Button* b = ButtonAt(canvas->node(), "B", {100, 100}, {100, 100}, nullptr);
    auto* img = b->node()->GetComponent<eng::Image>();
    Frame();
    Press({100, 100});
    // The tint sits on the Image and the scale on the node, so both have to be put back on
    // release, or the button would keep part of its pressed look.
    EXPECT_EQ(img->transitionTint, b->pressedColor);
    EXPECT_NEAR(b->node()->LocalScale().x, b->pressScale, 1e-6);
    Release({100, 100});
    EXPECT_EQ(img->transitionTint, b->normalColor);
    EXPECT_EQ(b->node()->LocalScale(), (eng::Vec3{1, 1, 1}));
    b->interactable = false;
    // No pointer event follows the change of the flag, so a frame is run before the disabled tint
    // is read.
    Frame();
    EXPECT_EQ(img->transitionTint, b->disabledColor);
}

TEST_F(EventRouting, TogglesFlipAndTabsStayExclusive) {
    eng::Canvas* canvas = PixelCanvas();
    auto* groupNode = scene.CreateNode("Tabs", canvas->node());
    groupNode->AddComponent<eng::RectTransform>()->Stretch();
    auto* group = groupNode->AddComponent<eng::ToggleGroup>();
    std::vector<eng::Toggle*> tabs;
    std::vector<int> changes(3, 0);
    for (int i = 0; i < 3; ++i) {
        // The tabs are centred at x = 100, 250 and 400 and are 100 wide, so they do not overlap
        // and a tap on a centre reaches one tab.
        eng::Image* img = Box(groupNode, "Tab" + std::to_string(i), {100.0f + 150 * i, 100}, {100, 100});
        auto* t = img->node()->AddComponent<eng::Toggle>();
        auto* mark = scene.CreateNode("On", img->node());
        mark->AddComponent<eng::RectTransform>();
        t->graphic = mark;
        t->group = group;
        // The starting state is set before the listener is added, so switching the first tab on
        // here cannot be counted as a change.
        t->isOn = i == 0;
        // The index is captured by value because the loop variable is gone by the time a tap runs
        // the listener. The vector is captured by reference and has to outlive those taps.
        t->onValueChanged.AddListener([&changes, i](bool) { ++changes[static_cast<size_t>(i)]; });
        tabs.push_back(t);
    }
    Frame();
    EXPECT_TRUE(tabs[0]->graphic->ActiveSelf());
    EXPECT_FALSE(tabs[1]->graphic->ActiveSelf());
    Tap({250, 100});
    EXPECT_TRUE(tabs[1]->isOn);
    EXPECT_FALSE(tabs[0]->isOn);
    EXPECT_FALSE(tabs[0]->graphic->ActiveSelf());
    Tap({250, 100});
    EXPECT_TRUE(tabs[1]->isOn) << "the tab that is on stays on";
    // The first tap on the middle tab notifies two toggles, the one going on and the one going
    // off. The second tap changes nothing and must not notify, which leaves 1, 1, 0.
    EXPECT_EQ(changes, (std::vector<int>{1, 1, 0}));

    // A free toggle flips both ways; setting it without notifying is silent.
    tabs[2]->group = nullptr;
    tabs[2]->SetIsOnWithoutNotify(true);
    Tap({400, 100});
    // The toggle was switched on silently, so the tap turns it off and its count goes from 0 to 1.
    // A setter that notified would make it 2.
    EXPECT_FALSE(tabs[2]->isOn);
    EXPECT_EQ(changes[2], 1);
}

TEST_F(EventRouting, PointerOverUiAndTheDontDrawLayer) {
    eng::Canvas* canvas = PixelCanvas();
    eng::Image* plain = Box(canvas->node(), "Plain", {100, 100}, {100, 100});
    eng::Image* marked = Box(canvas->node(), "Marked", {300, 100}, {100, 100});
    marked->node()->layer = eng::UiLayers::kDontDraw;
    eng::Image* decoration = Box(canvas->node(), "Decoration", {500, 100}, {60, 60});
    decoration->raycastTarget = false;
    Frame();
    EXPECT_TRUE(eng::EventSystem::IsPointerOverUI(scene, {100, 100}));
    // Plain is hit as well, so the layer query has to compare the layer of the hit element rather
    // than report that something was hit.
    EXPECT_FALSE(eng::EventSystem::IsPointerOverLayer(scene, {100, 100}, eng::UiLayers::kDontDraw));
    EXPECT_TRUE(eng::EventSystem::IsPointerOverLayer(scene, {300, 100}, eng::UiLayers::kDontDraw));
    EXPECT_FALSE(eng::EventSystem::IsPointerOverUI(scene, {500, 100})) << "not a ray cast target";
    EXPECT_FALSE(eng::EventSystem::IsPointerOverUI(scene, {270, 700}));
    // The query below takes no position and goes by the current pointer, which therefore has to be
    // moved over Plain first.
    MoveTo({100, 100});
    EXPECT_TRUE(eng::EventSystem::IsPointerOverGameObject());
    (void)plain;
}

TEST_F(EventRouting, TapByNameOrPathGoesThroughTheInputPath) {
    eng::Canvas* canvas = PixelCanvas();
    auto* popups = scene.CreateNode("Popups", canvas->node());
    popups->AddComponent<eng::RectTransform>()->Stretch();
    auto* win = Rect(popups, "WinPopup", {0, 0}, {1, 1}, {0, 0}, {0, 0})->node();
    auto* panel = Rect(win, "Panel", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {400, 400})->node();
    int next = 0, hidden = 0;
    eng::Button* nb = ButtonAt(panel, "NextButton", {200, 100}, {200, 80}, &next);
    eng::Button* hb = ButtonAt(panel, "Hidden", {200, 300}, {200, 80}, &hidden);
    // The node keeps its place in the tree, so the lookup still finds it, and the refusal below
    // gives a different reason from that of a path matching nothing.
    hb->node()->SetActive(false);
    Frame();

    std::string error;
    // The path may start partway down the tree: Canvas and Popups are left out here. The frames
    // after it let the press and release play out before the counter is read.
    ASSERT_TRUE(eng::EventSystem::Tap(scene, "WinPopup/Panel/NextButton", &error)) << error;
    Frame(3);
    EXPECT_EQ(next, 1);
    // A path from the canvas down and a bare name find the same button. No frame runs between the
    // two taps, yet neither may be lost: the count goes from 1 to 3.
    ASSERT_TRUE(eng::EventSystem::Tap(scene, "Canvas/Popups/WinPopup/Panel/NextButton", &error)) << error;
    ASSERT_TRUE(eng::EventSystem::Tap(scene, "NextButton", &error)) << error;
    Frame(5);
    EXPECT_EQ(next, 3);

    EXPECT_FALSE(eng::EventSystem::Tap(scene, "WinPopup/Panel/Nope", &error));
    EXPECT_NE(error.find("no UI element"), std::string::npos) << error;
    EXPECT_FALSE(eng::EventSystem::Tap(scene, "Hidden", &error));
    EXPECT_NE(error.find("not active"), std::string::npos) << error;
    // Something drawn over the button: the player could not tap it either.
    Box(canvas->node(), "Cover", nb->node()->GetComponent<eng::RectTransform>()->ScreenCenter(), {50, 50});
    Frame();
    // The cover is 50 by 50 on a button of 200 by 80, but it sits on the centre, and that is
    // enough for the tap to be refused.
    EXPECT_FALSE(eng::EventSystem::Tap(scene, "NextButton", &error));
    EXPECT_NE(error.find("covered by"), std::string::npos) << error;
    // Frames are run before the count is read, so a tap sent in spite of the refusal would show up
    // as 4.
    Frame(3);
    EXPECT_EQ(next, 3);
}

}  // namespace

// The event system works out rects, canvas groups and masks on its way down the tree;
// its hits must be exactly the elements that say they are hit on their own, through
// a blocking group with a child that ignores it, a mask, and a plain node in between.
TEST_F(EventRouting, HitsAgreeWithEachElementsOwnRaycast) {
    eng::Canvas* canvas = PixelCanvas();
    eng::RectTransform* panel = Rect(canvas->node(), "Panel", {0, 0}, {1, 1}, {0, 0}, {-40, -40});
    panel->node()->AddComponent<eng::Image>();
    Box(panel->node(), "Corner", {60, 60}, {80, 80});
    eng::Image* blocked = Box(panel->node(), "Blocked", {200, 200}, {160, 160});
    auto* off = blocked->node()->AddComponent<eng::CanvasGroup>();
    off->blocksRaycasts = false;
    eng::Image* under = Box(blocked->node(), "StillBlocked", {0, 0}, {40, 40});
    eng::Image* own = Box(blocked->node(), "OwnGroup", {40, 40}, {40, 40});
    own->node()->AddComponent<eng::CanvasGroup>()->ignoreParentGroups = true;
    // The child has no group of its own, so its refusal has to come from the parent's group.
    // OwnGroup has the same parent but ignores its groups.
    EXPECT_FALSE(under->Raycast(under->rectTransform()->ScreenCenter()));
    eng::Image* masked = Box(panel->node(), "Masked", {380, 600}, {100, 100});
    masked->node()->AddComponent<eng::RectMask>();
    Box(masked->node(), "Spill", {80, 0}, {120, 40});  // reaches out of its mask
    eng::Node* plain = scene.CreateNode("Plain", panel->node());
    Box(plain, "UnderPlain", {300, 300}, {50, 50});
    Frame();

    std::vector<eng::Graphic*> all = canvas->node()->GetComponentsInChildren<eng::Graphic>();
    int hitsSeen = 0;
    // The scan visits 24 columns by 33 rows, 792 points in all. Names are unique among these
    // graphics, so comparing names is enough to compare elements and their order.
    for (float x = 5; x < 540; x += 23)
        for (float y = 5; y < 960; y += 29) {
            std::vector<std::string> expected;
            for (eng::Graphic* g : all)
                if (g->Raycast({x, y})) expected.push_back(g->node()->name);
            std::vector<std::string> got;
            for (const eng::RaycastResult& r : eng::EventSystem::RaycastAll(scene, {x, y})) got.push_back(r.node->name);
            std::reverse(got.begin(), got.end());  // topmost first; the elements are listed in draw order
            EXPECT_EQ(got, expected) << "at " << x << ", " << y;
            hitsSeen += static_cast<int>(got.size());
        }
    // Two empty lists also compare equal, so this makes sure that the scan met real elements.
    EXPECT_GT(hitsSeen, 100);
}

// A finger that goes down on no UI element (dragging in the world) never presses a
// button it slides over, and lifting it there clicks nothing.
TEST_F(EventRouting, ADragThatStartedOnTheWorldLeavesButtonsAlone) {
    eng::Canvas* canvas = PixelCanvas();
    int clicks = 0;
    eng::Button* b = ButtonAt(canvas->node(), "B", {270, 100}, {200, 100}, &clicks);
    auto* img = b->node()->GetComponent<eng::Image>();
    Frame();
    // The path ends at the centre of the button with the finger still down, so the tint and scale
    // are read while it rests there, before the release.
    Drag({270, 700}, {270, 100}, 6, false);
    EXPECT_EQ(img->transitionTint, b->normalColor);
    EXPECT_EQ(b->node()->LocalScale(), (eng::Vec3{1, 1, 1}));
    Release({270, 100});
    EXPECT_EQ(clicks, 0);
    Tap({270, 100});
    EXPECT_EQ(clicks, 1) << "the button still takes a tap of its own";
}
