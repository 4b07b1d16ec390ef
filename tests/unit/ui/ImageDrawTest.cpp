// Images drawn for real into an offscreen target: which pixels a fill covers, and
// where a nine-sliced frame keeps its borders.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <memory>
#include <string>

#include "engine/core/Scene.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderTarget.h"
#include "engine/render/SceneRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace {

using eng::FillMethod;
using eng::Vec2;

constexpr int kSize = 200;

class ImageDraw : public ::testing::Test {
protected:
    eng::Scene scene;
    std::unique_ptr<eng::RenderTarget> target;
    eng::Image* image = nullptr;

    void SetUp() override {
        eng::Screen::Set(kSize, kSize);
        scene.MakeCurrent();
        target = eng::RenderTarget::CreateOffscreen(kSize, kSize);
        ASSERT_TRUE(target);
        eng::Node* cam = scene.CreateNode("Camera");
        cam->AddComponent<eng::Camera>()->backgroundColor = eng::Color::Black();
        eng::Canvas* canvas = eng::Canvas::Create(scene, "Canvas");
        auto* scaler = canvas->node()->GetComponent<eng::CanvasScaler>();
        scaler->uiScaleMode = eng::CanvasScaleMode::ConstantPixelSize;
        // A white 160 x 160 square in the middle of the target.
        eng::Node* n = scene.CreateNode("Fill", canvas->node());
        auto* rt = n->AddComponent<eng::RectTransform>();
        rt->sizeDelta = {160, 160};
        image = n->AddComponent<eng::Image>();
        image->type = eng::ImageType::Filled;
    }
    void TearDown() override {
        scene.Clear();
        target.reset();
        eng::Screen::Set(540, 960);
    }
    // Whether the pixel `radius` pixels from the centre towards `degrees` (counter-
    // clockwise from the right) is lit.
    static bool Lit(const eng::RgbaImage& img, float degrees, float radius = 50) {
        float a = degrees * 3.14159265f / 180;
        int x = static_cast<int>(std::floor(kSize / 2 + std::cos(a) * radius));
        int y = static_cast<int>(std::floor(kSize / 2 - std::sin(a) * radius));  // rows go down
        return img.At(x, y).r > 128;
    }
};

// Eight probes between the compass points (22.5, 67.5, ... degrees), '1' where the
// fill must cover the square and '0' where it must not.
struct FillCase {
    const char* what;
    FillMethod method;
    int origin;
    bool clockwise;
    float amount;
    const char* lit;
};

TEST_F(ImageDraw, FillsCoverTheRightPixels) {
    const FillCase cases[] = {
        {"radial nothing", FillMethod::Radial360, 2, true, 0, "00000000"},
        {"radial quarter from the top, clockwise: top-right", FillMethod::Radial360, 2, true, 0.25f, "11000000"},
        {"radial quarter from the top, anticlockwise: top-left", FillMethod::Radial360, 2, false, 0.25f, "00110000"},
        {"radial three quarters from the bottom, clockwise", FillMethod::Radial360, 0, true, 0.75f, "11111100"},
        {"radial whole", FillMethod::Radial360, 2, true, 1, "11111111"},
        {"quarter-circle from the bottom-left corner, half", FillMethod::Radial90, 0, true, 0.5f, "01111000"},
        {"half-circle about the bottom edge, half, clockwise", FillMethod::Radial180, 0, true, 0.5f, "00111100"},
        {"horizontal from the left, half", FillMethod::Horizontal, 0, true, 0.5f, "00111100"},
        {"vertical from the top, half", FillMethod::Vertical, 1, true, 0.5f, "11110000"},
    };
    for (const FillCase& c : cases) {
        SCOPED_TRACE(c.what);
        image->fillMethod = c.method;
        image->fillOrigin = c.origin;
        image->fillClockwise = c.clockwise;
        image->SetFillAmount(c.amount);
        eng::SceneRenderer::Render(scene, *target);
        eng::RgbaImage img = target->ReadPixels();
        std::string got;
        for (int k = 0; k < 8; ++k) got += Lit(img, 22.5f + 45 * k) ? '1' : '0';
        EXPECT_EQ(got, c.lit);
        EXPECT_FALSE(Lit(img, 0, 95)) << "nothing outside the rect";
    }
}

TEST_F(ImageDraw, RadialFillGrowsWithTheAmountInEveryShape) {
    // The covered share of the rect follows the amount, for a square and a wide bar.
    eng::UiMesh mesh;
    for (Vec2 size : {Vec2{100, 100}, Vec2{300, 60}})
        for (float amount : {0.1f, 0.25f, 0.4f, 0.5f, 0.8f, 1.0f}) {
            eng::Rect r{0, 0, size.x, size.y};
            mesh.Clear();
            eng::ImageMesh::Filled(mesh, r, FillMethod::Radial360, 0, amount, true);
            float share = mesh.Area() / (size.x * size.y);
            // A sweep from the middle of an edge: exact at the quarter points.
            if (amount == 0.25f || amount == 0.5f || amount == 1.0f) {
                EXPECT_NEAR(share, amount, 1e-4) << size.x << "x" << size.y << " at " << amount;
            }
            EXPECT_GT(share, 0) << amount;
            EXPECT_LE(share, 1 + 1e-5) << amount;
        }
}

TEST(ImageMeshSliced, CornersKeepTheirSizeAndShrinkOnlyWhenTheRectIsTooSmall) {
    const std::array<float, 4> border{20, 10, 30, 40};  // left, top, right, bottom
    struct Case {
        eng::Rect rect;
        float scale;
        float left, right, bottom, top;  // widths of the border columns and rows drawn
        size_t quads;
    } cases[] = {
        {{0, 0, 400, 200}, 1, 20, 30, 40, 10, 9},
        {{0, 0, 400, 200}, 0.5f, 10, 15, 20, 5, 9},  // a finer multiplier thins the borders
        {{0, 0, 25, 25}, 1, 10, 15, 20, 5, 4},       // smaller than both borders: they share it, no middle
    };
    for (const Case& c : cases) {
        eng::UiMesh mesh;
        eng::ImageMesh::Sliced(mesh, c.rect, {100, 100}, border, c.scale, true);
        ASSERT_EQ(mesh.indices.size(), c.quads * 6);
        // The lower-left quad is the first: its far corner is where the borders end.
        const eng::UiVertex& far = mesh.vertices[2];
        EXPECT_NEAR(far.position.x, c.left, 1e-4);
        EXPECT_NEAR(far.position.y, c.bottom, 1e-4);
        EXPECT_NEAR(far.uv.x, 0.2f, 1e-6) << "the corner shows the sprite's whole corner";
        EXPECT_NEAR(far.uv.y, 0.6f, 1e-6);
        // The upper-right quad is the last.
        const eng::UiVertex& inner = mesh.vertices[mesh.vertices.size() - 4];
        EXPECT_NEAR(c.rect.width - inner.position.x, c.right, 1e-4);
        EXPECT_NEAR(c.rect.height - inner.position.y, c.top, 1e-4);
        EXPECT_NEAR(mesh.Area(), c.rect.width * c.rect.height, 1e-2);
    }
    eng::UiMesh hollow;
    eng::ImageMesh::Sliced(hollow, {0, 0, 400, 200}, {100, 100}, border, 1, false);
    EXPECT_EQ(hollow.indices.size(), 8u * 6) << "no centre without fillCenter";
    EXPECT_FALSE(hollow.Contains({200, 100}));
}

}  // namespace
