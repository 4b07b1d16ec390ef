// A label keeps what it made of its settings from one frame to the next; any setting
// that changes must give the picture a fresh label with those settings draws.
#include "tests/unit/render/RenderFixture.h"

#include <functional>

#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/FontLibrary.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

using namespace rendertest;

// Checks that a label which has already been drawn, then altered, gives the same picture as one
// built with those settings from the start. The fixture supplies a camera with a black background
// and a canvas, and Label hangs every label under that canvas. The test keeps one label through
// all the changes and compares whole pictures, so only one label may be active at each Draw.
class TextRedrawTest : public RenderFixture {
protected:
    void SetUp() override {
        RenderFixture::SetUp();
        eng::FontLibrary::Reset();
        // Skipping here leaves canvasNode null, but the test body then doesn't run; TearDown still
        // does.
        if (eng::FontLibrary::DisplayFile().empty()) GTEST_SKIP() << "no display font installed";
        AddCamera({0, 0}, 5, eng::Color::Black());
        eng::Canvas* canvas = eng::Canvas::Create(scene, "Canvas");
        canvas->node()->GetComponent<eng::CanvasScaler>()->uiScaleMode = eng::CanvasScaleMode::ConstantPixelSize;
        canvasNode = canvas->node();
    }
    void TearDown() override {
        RenderFixture::TearDown();
        eng::FontLibrary::Reset();
    }
    // Every label starts from identical settings, so kept and fresh differ only in what was drawn
    // before.
    eng::Text* Label(const char* name) {
        eng::Node* n = scene.CreateNode(name, canvasNode);
        auto* rt = n->AddComponent<eng::RectTransform>();
        rt->sizeDelta = {160, 60};
        auto* t = n->AddComponent<eng::Text>();
        t->text = "Day 1";
        t->fontSize = 24;
        t->color = eng::Color::White();
        return t;
    }
    eng::Node* canvasNode = nullptr;
};

TEST_F(TextRedrawTest, EveryChangedSettingDrawsWhatAFreshLabelDraws) {
    struct Change {
        const char* what;
        std::function<void(eng::Text*)> apply;
    };
    // Changes pile up and are never undone, so order matters: wrapping is tested with best fit,
    // the outline and the upper-left alignment still on.
    const Change changes[] = {
        {"the text", [](eng::Text* t) { t->text = "Day 12"; }},
        {"the colour", [](eng::Text* t) { t->color = eng::Color(1, 0.5f, 0, 1); }},
        {"the size", [](eng::Text* t) { t->fontSize = 30; }},
        {"the alignment", [](eng::Text* t) { t->alignment = eng::UiTextAnchor::UpperLeft; }},
        {"the outline", [](eng::Text* t) { t->outlineWidth = 2; }},
        {"best fit in a narrower box",
         [](eng::Text* t) {
             t->text = "Come back every day";
             t->bestFit = true;
             t->minSize = 8;
             t->maxSize = 40;
             t->GetComponent<eng::RectTransform>()->sizeDelta = {90, 60};
         }},
        {"wrapping", [](eng::Text* t) {
             t->text = "Come back every day";
             t->wrap = true;
             t->GetComponent<eng::RectTransform>()->sizeDelta = {80, 90};
         }},
    };
    eng::Text* kept = Label("Kept");
    for (size_t i = 0; i < std::size(changes); ++i) {
        Draw();  // the kept label draws with its settings before the change
        changes[i].apply(kept);
        eng::RgbaImage changed = Draw();
        // A fresh label with every change so far, alone on the canvas.
        kept->node()->SetActive(false);
        eng::Text* fresh = Label("Fresh");
        // For i = 2 this replays text, colour and size, giving "Day 12" in orange at 30.
        for (size_t k = 0; k <= i; ++k) changes[k].apply(fresh);
        eng::RgbaImage expected = Draw();
        EXPECT_TRUE(changed.pixels == expected.pixels) << changes[i].what;
        // Left active, this label would also show in the next pass's pictures.
        fresh->node()->SetActive(false);
        kept->node()->SetActive(true);
    }
}
