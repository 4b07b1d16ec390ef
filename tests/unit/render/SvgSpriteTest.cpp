/*
 * Checks how SVG art becomes pixels: its proportions at several scales, the pivot and border read
 * from the root element, the rounding of scales into cached buckets, and the limits on picture
 * size. The fixture tests ask SpriteLibrary for sprites such as "halves" and "red" by name and
 * probe single pixels of the result. The two plain tests need no fixture: one walks the real asset
 * folder, the other writes its own oversized picture. SpriteLibrary keeps state between calls, so
 * the test that counts log lines clears it before and after.
 */
#include "tests/unit/render/RenderFixture.h"

#include "engine/render/SpriteLibrary.h"
#include "engine/render/SvgSprite.h"
#include "engine/core/Log.h"
#include "engine/resources/AssetLint.h"
#include "tests/unit/resources/TempAssets.h"

using namespace rendertest;

class SvgSpriteTest : public RenderFixture {};

// First column (from the left) whose pixel is mostly green, on the middle row.
static int FirstGreenColumn(const eng::RgbaImage& img) {
    // A result of -1 means no column qualified. The thresholds let a blended edge pixel through
    // only if it is still mostly green, so the answer can be about a pixel off the exact edge.
    for (int x = 0; x < img.width; ++x) {
        eng::Rgba8 p = img.At(x, img.height / 2);
        if (p.g > 200 && p.r < 60 && p.b < 60) return x;
    }
    return -1;
}

TEST_F(SvgSpriteTest, RendersAtTwoScalesWithTheSameProportions) {
    // halves: 200x100 user units = 2x1 world units; green stripe from 150 to 160.
    const eng::SvgSprite* s = eng::SpriteLibrary::Find("halves");
    // Stops the test here on a missing sprite, since the next lines dereference the pointer.
    ASSERT_NE(s, nullptr);
    EXPECT_FLOAT_EQ(s->WorldSize().x, 2);
    EXPECT_FLOAT_EQ(s->WorldSize().y, 1);
    for (float ppu : {40.0f, 100.0f}) {
        SCOPED_TRACE(ppu);
        eng::RgbaImage img = eng::SpriteLibrary::Rasterize("halves", ppu);
        ASSERT_EQ(img.width, static_cast<int>(2 * ppu));
        ASSERT_EQ(img.height, static_cast<int>(ppu));
        // The samples sit well inside each colour, away from blended edges. At 40 pixels per unit
        // the picture is 80 wide: column 20 is user unit 50, in the red, and column 50 is user
        // unit 125, in the blue before the stripe.
        EXPECT_TRUE(Near(img.At(img.width / 4, img.height / 2), kRed));
        EXPECT_TRUE(Near(img.At(img.width * 5 / 8, img.height / 2), kBlue));
        // The stripe starts at 150 of 200 units, so at 0.75 of the width: column 60 of 80, or 150
        // of 200. One pixel of slack covers rounding.
        EXPECT_NEAR(FirstGreenColumn(img) / static_cast<float>(img.width), 0.75f, 1.0f / img.width + 1e-4f);
        EXPECT_EQ(img.At(1, 1).a, 255) << "opaque art stays opaque";
    }
    // Scales whose pixel size rounds unevenly still fill the picture to every edge:
    // no half-transparent seam on a tile or a full-screen backdrop.
    for (float ppu : {33.3f, 47.7f, 13.1f}) {
        SCOPED_TRACE(ppu);
        eng::RgbaImage img = eng::SpriteLibrary::Rasterize("halves", ppu);
        for (int y = 0; y < img.height; ++y) {
            ASSERT_EQ(img.At(0, y).a, 255) << "left edge, row " << y;
            ASSERT_EQ(img.At(img.width - 1, y).a, 255) << "right edge, row " << y;
        }
        for (int x = 0; x < img.width / 4; ++x) {  // the red half, short of the inner seams
            ASSERT_EQ(img.At(x, 0).a, 255) << "top edge, column " << x;
            ASSERT_EQ(img.At(x, img.height - 1).a, 255) << "bottom edge, column " << x;
        }
    }
}

TEST_F(SvgSpriteTest, PivotAndBorderComeFromTheRootElementOrDefaults) {
    struct Case {
        const char* svg;
        eng::Vec2 pivot;
        std::array<float, 4> border;
    } cases[] = {
        {R"(<svg width="10" height="10" data-pivot="0.25 0" data-border="1 2 3 4">)", {0.25f, 0}, {1, 2, 3, 4}},
        {R"(<svg width="10" data-pivot = '0.5,1' height="10">)", {0.5f, 1}, {0, 0, 0, 0}},
        {R"(<svg width="10" height="10" data-pivot="left">)", {0.5f, 0.5f}, {0, 0, 0, 0}},
        {R"(<svg data-border="1 2 -3 4" width="10">)", {0.5f, 0.5f}, {0, 0, 0, 0}},
        {R"(<svg width="10" xdata-pivot="0 0"><g data-pivot="0 0"/>)", {0.5f, 0.5f}, {0, 0, 0, 0}},
        {R"(<svg width="10" data-pivot="nan 0">)", {0.5f, 0.5f}, {0, 0, 0, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.svg);
        eng::Vec2 pivot;
        std::array<float, 4> border;
        // The cases cover single quotes, a comma and spaces round the equals sign. A value that is
        // not all valid falls back as a whole: one negative border number drops all four. The name
        // must match in full and sit on the root, so neither "xdata-pivot" nor the pivot of an
        // inner element counts.
        eng::SvgSprite::ParseRootAttributes(c.svg, pivot, border);
        EXPECT_FLOAT_EQ(pivot.x, c.pivot.x);
        EXPECT_FLOAT_EQ(pivot.y, c.pivot.y);
        EXPECT_EQ(border, c.border);
    }
}

TEST_F(SvgSpriteTest, BucketsRoundUpInSmallSteps) {
    for (float ppu : {1.0f, 20.0f, 47.9f, 48.0f, 333.0f}) {
        float b = eng::SpriteLibrary::Bucket(ppu);
        EXPECT_GE(b, ppu * 0.9999f);
        // A bucket may exceed the request by at most about 19 percent: a request of 20 must land
        // between roughly 20 and 23.8.
        EXPECT_LT(b, ppu * 1.19f + 1e-3f);
        EXPECT_EQ(eng::SpriteLibrary::Bucket(b), b) << "a bucket is its own bucket";
    }
    EXPECT_EQ(eng::SpriteLibrary::Bucket(0), 1.0f);
    // NaN fails ordered comparisons, so it could slip through a simple range check; it must end at
    // 1 just as zero does.
    EXPECT_EQ(eng::SpriteLibrary::Bucket(std::nanf("")), 1.0f);
    // The same bucket hands back the cached picture.
    auto a = eng::SpriteLibrary::Raster("red", 30);
    // 30 and 31 must share a bucket for this to hold, so a change to the bucket steps can break it
    // without any caching fault.
    auto b = eng::SpriteLibrary::Raster("red", 31);
    ASSERT_TRUE(a);
    EXPECT_EQ(a.get(), b.get());
}

TEST_F(SvgSpriteTest, HugeOrTinyScalesStayWithinLimits) {
    // Asks for 2,000,000 by 1,000,000 pixels. The limit has to shrink both sides together, or the
    // 2:1 shape checked below is lost.
    eng::RgbaImage big = eng::SpriteLibrary::Rasterize("halves", 1e6f);
    EXPECT_LE(big.width, eng::SvgSprite::kMaxPixels);
    EXPECT_EQ(big.width, 2 * big.height);
    // Here the exact size would be 0.002 by 0.001 pixels, which must become at least one pixel
    // each way, not an empty picture.
    eng::RgbaImage tiny = eng::SpriteLibrary::Rasterize("halves", 0.001f);
    EXPECT_GE(tiny.width, 1);
    EXPECT_GE(tiny.height, 1);
    EXPECT_TRUE(eng::SpriteLibrary::Rasterize("Nowhere/ghost", 10).empty());
}

// Every sprite the game ships must load and rasterise with some visible pixels.
TEST(SvgSpriteAssets, EveryShippedSvgRasterises) {
    std::filesystem::path root = std::filesystem::path(GLOAM_SOURCE_DIR) / "assets";
    int files = 0;
    std::vector<std::string> bad;
    for (auto& e : std::filesystem::recursive_directory_iterator(root)) {
        if (e.path().extension() != ".svg") continue;
        ++files;
        auto s = eng::SvgSprite::Load(e.path());
        if (!s) {
            bad.push_back(e.path().string() + " (does not load)");
            continue;
        }
        eng::RgbaImage img = s->Rasterize(16);
        bool visible = false;
        // Alpha is the fourth byte of each pixel, hence the start at 3 and the step of 4. The loop
        // ends at the first pixel that is not fully transparent.
        for (size_t i = 3; i < img.pixels.size() && !visible; i += 4) visible = img.pixels[i] > 0;
        if (!visible) bad.push_back(e.path().string() + " (draws nothing)");
    }
    // Without this an empty or wrong folder would pass, having nothing to fail on.
    EXPECT_GT(files, 0);
    for (auto& b : bad) ADD_FAILURE() << b;
}

// A picture too large to rasterise is refused with one line, once, and draws nothing.
TEST(SvgSpriteLimits, TooLargeAPictureIsRefusedWithOneLine) {
    testing_support::TempAssets assets;
    assets.Write("Art/huge.svg",
                 R"(<svg xmlns="http://www.w3.org/2000/svg" width="1e9" height="100"><rect width="1e9" height="100" fill="#f00"/></svg>)");
    eng::SpriteLibrary::Clear();
    std::vector<std::string> lines;
    eng::Log::SetSink([&](eng::LogLevel, std::string_view source, const std::string& msg) {
        if (source == "render") lines.push_back(msg);
        return false;
    });
    EXPECT_EQ(eng::SpriteLibrary::Find("Art/huge"), nullptr);
    EXPECT_EQ(eng::SpriteLibrary::Find("Art/huge"), nullptr);
    EXPECT_TRUE(eng::SpriteLibrary::Rasterize("Art/huge", 100).empty());
    // The sink holds a reference to the local list, so it is removed before the first ASSERT,
    // which could leave the function early.
    eng::Log::SetSink(nullptr);
    // Two lookups and one rasterise call asked for the picture, yet one line is expected: the
    // refusal is not logged again.
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find("too large to draw"), std::string::npos) << lines[0];
    eng::AssetLint::Report report = eng::AssetLint::Run(assets.Root());
    ASSERT_EQ(report.problems.size(), 1u);
    EXPECT_NE(report.problems[0].what.find("too large to draw"), std::string::npos) << report.problems[0].what;
    eng::SpriteLibrary::Clear();
}
