// A UI picture turned by a quarter, half or three-quarter turn is drawn turned, not
// mirrored: the software renderer's copy of an axis-aligned quad can only flip.
#include <gtest/gtest.h>

#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "tests/unit/render/RenderFixture.h"

namespace {

using rendertest::kBlue;
using rendertest::kRed;

class TurnedImageDraw : public rendertest::RenderFixture {};

TEST_F(TurnedImageDraw, EachQuarterTurnLandsTheHalvesWhereTheTurnTakesThem) {
    AddCamera();
    eng::Canvas* canvas = eng::Canvas::Create(scene, "Canvas");
    canvas->node()->GetComponent<eng::CanvasScaler>()->uiScaleMode = eng::CanvasScaleMode::ConstantPixelSize;
    eng::Node* n = scene.CreateNode("Halves", canvas->node());
    n->AddComponent<eng::RectTransform>()->sizeDelta = {120, 60};
    n->AddComponent<eng::Image>()->SetSprite("halves");  // red on the left, blue on the right
    // Where the picture's left (red) half lands, as a pixel offset from the centre (rows go down).
    struct Case {
        float degrees;
        int redX, redY;
    } cases[] = {{0, -30, 0}, {90, 0, 30}, {180, 30, 0}, {270, 0, -30}, {-90, 0, -30}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.degrees);
        n->SetLocalRotation(c.degrees);
        eng::RgbaImage img = Draw();
        const int cx = kSize / 2, cy = kSize / 2;
        EXPECT_TRUE(rendertest::Near(img.At(cx + c.redX, cy + c.redY), kRed))
            << rendertest::Describe(img.At(cx + c.redX, cy + c.redY));
        // The blue half's far end, clear of the green stripe near it.
        EXPECT_TRUE(rendertest::Near(img.At(cx - c.redX * 3 / 2, cy - c.redY * 3 / 2), kBlue))
            << rendertest::Describe(img.At(cx - c.redX * 3 / 2, cy - c.redY * 3 / 2));
    }
}

}  // namespace
