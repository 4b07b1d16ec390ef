#include <gtest/gtest.h>

#include "game/puzzle/LevelFrame.h"
#include "game/puzzle/PuzzleRules.h"

namespace {

// Where a world height lands on the screen, in pixels from the bottom, for a camera at y 0.
float PixelOf(float worldY, const LevelFrame::Framing& f, int h) {
    const float ppu = static_cast<float>(h) / (2.0f * f.orthographicSize);
    return 0.5f * static_cast<float>(h) + (worldY - f.offsetY) * ppu;
}

}  // namespace

TEST(LevelFrameTest, ThePlayfieldFitsBetweenTheBarsOnEveryPhoneShape) {
    struct Case {
        int w, h;
        float bandBottom, bandTop;  // the bottom bar's top and the top bar's foot
        const char* what;
    } cases[] = {
        {540, 960, 125, 810, "9:16, no banner"},
        {540, 960, 215, 810, "9:16, a banner lifting the bar"},
        {1080, 2400, 250, 2100, "9:20, width decides"},
        {1080, 2400, 420, 2100, "9:20 with a banner"},
        {720, 960, 215, 810, "3:4 with a banner"},
        {450, 1050, 190, 925, "9:21 with a banner"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const float base = PuzzleRules::FittedOrthoSize(10, c.w, c.h);
        const LevelFrame::Framing f = LevelFrame::FitBand(base, c.w, c.h, c.bandBottom, c.bandTop);
        EXPECT_GE(f.orthographicSize, base - 1e-4f) << "never closer than the plain fit";
        EXPECT_NEAR(PixelOf(LevelFrame::kBottom, f, c.h), c.bandBottom, 0.5f) << "the ground stands on the bar";
        EXPECT_LE(PixelOf(LevelFrame::kTop, f, c.h), c.bandTop + 0.5f) << "the pegs stay under the title";
        const float viewWidth = 2 * f.orthographicSize * c.w / static_cast<float>(c.h);
        EXPECT_GE(viewWidth, LevelFrame::kRight - LevelFrame::kLeft - 1e-3f) << "the playfield's width in sight";
    }
    // A band that is the whole of a tall screen leaves the narrow-screen fit exactly.
    const float base = PuzzleRules::FittedOrthoSize(10, 1080, 2400);
    EXPECT_NEAR(LevelFrame::FitBand(base, 1080, 2400, 0, 2400).orthographicSize, base, 1e-4f);
}

TEST(LevelFrameTest, ABandTooThinOrBrokenKeepsThePlainFit) {
    for (auto [lo, hi] : {std::pair{500.0f, 600.0f}, {600.0f, 500.0f}, {0.0f, std::nanf("")}}) {
        const LevelFrame::Framing f = LevelFrame::FitBand(10, 540, 960, lo, hi);
        EXPECT_FLOAT_EQ(f.orthographicSize, 10);
        EXPECT_FLOAT_EQ(f.offsetY, 0);
    }
    EXPECT_FLOAT_EQ(LevelFrame::FitBand(10, 0, 960, 100, 800).orthographicSize, 10);
}

TEST(LevelFrameTest, ALevelDrawnAboveThePlayfieldIsFramedUnderTheTitleToo) {
    // A bat at the top edge reaches half a unit over kTop; past kHighestTop the frame stops growing.
    for (float top : {LevelFrame::kTop + 0.5f, LevelFrame::kHighestTop, 30.0f}) {
        SCOPED_TRACE(top);
        const float base = PuzzleRules::FittedOrthoSize(10, 540, 960);
        const LevelFrame::Framing f = LevelFrame::FitBand(base, 540, 960, 125, 775, top);
        EXPECT_NEAR(PixelOf(LevelFrame::kBottom, f, 960), 125, 0.5f);
        EXPECT_NEAR(PixelOf(std::min(top, LevelFrame::kHighestTop), f, 960), 775, 0.5f);
    }
    // A top below the usual playfield's frames the usual playfield.
    const LevelFrame::Framing plain = LevelFrame::FitBand(10, 540, 960, 125, 775);
    EXPECT_FLOAT_EQ(LevelFrame::FitBand(10, 540, 960, 125, 775, 2.0f).orthographicSize, plain.orthographicSize);
}
