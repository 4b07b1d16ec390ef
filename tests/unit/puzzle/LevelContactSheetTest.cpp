// The contact sheet of level pictures: where each level's cell is, that a picture is
// shrunk by averaging (not by picking pixels), that a missing level leaves a marked
// empty cell, and reading titles and PNGs back from files, damaged ones included.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/render/RgbaImage.h"
#include "engine/render/TextRasterizer.h"
#include "game/checks/LevelContactSheet.h"

namespace {

eng::RgbaImage Solid(int w, int h, eng::Rgba8 c) {
    eng::RgbaImage img(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) img.Set(x, y, c);
    return img;
}

eng::Rgba8 CentreOf(const LevelContactSheet& sheet, int n) {
    int x = 0, y = 0;
    EXPECT_TRUE(sheet.Cell(n, x, y));
    return sheet.Image().At(x + sheet.CellWidth() / 2, y + sheet.CellHeight() / 2);
}

struct TempDir {
    std::filesystem::path path = std::filesystem::temp_directory_path() /
                                 ("sheet-test-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
                                  "-" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
    TempDir() { std::filesystem::create_directories(path); }
    ~TempDir() { std::filesystem::remove_all(path); }
    std::filesystem::path Write(const std::string& name, const std::string& text) const {
        std::ofstream(path / name) << text;
        return path / name;
    }
};

}  // namespace

TEST(LevelContactSheet, CellsRunInRowsAndKeepThePicturesApart) {
    LevelContactSheet sheet(11, 22, 5, 3);
    // Three rows of five cells of 180 x 320, with their label strips and gaps.
    EXPECT_EQ(sheet.Image().width, LevelContactSheet::kGap + 5 * (180 + LevelContactSheet::kGap));
    EXPECT_EQ(sheet.Image().height,
              LevelContactSheet::kGap + 3 * (320 + LevelContactSheet::kLabel + LevelContactSheet::kGap));
    int x = 0, y = 0;
    ASSERT_TRUE(sheet.Cell(17, x, y));  // the second row's second cell
    EXPECT_EQ(x, LevelContactSheet::kGap + (180 + LevelContactSheet::kGap));
    EXPECT_EQ(y, LevelContactSheet::kGap + (320 + LevelContactSheet::kLabel + LevelContactSheet::kGap));
    EXPECT_FALSE(sheet.Cell(10, x, y));
    EXPECT_FALSE(sheet.Cell(23, x, y));

    const eng::Rgba8 background = CentreOf(sheet, 13);
    sheet.Add(11, "Red", Solid(540, 960, {200, 10, 10, 255}));
    sheet.Add(12, "Blue", Solid(300, 200, {10, 10, 200, 255}));  // any size fills its cell
    sheet.AddMissing(14, "not made yet");
    sheet.Add(99, "off the sheet", Solid(540, 960, {0, 255, 0, 255}));  // ignored
    EXPECT_EQ(CentreOf(sheet, 11), (eng::Rgba8{200, 10, 10, 255}));
    EXPECT_EQ(CentreOf(sheet, 12), (eng::Rgba8{10, 10, 200, 255}));
    EXPECT_EQ(CentreOf(sheet, 13), background);  // nothing was said about 13
    const eng::Rgba8 empty = CentreOf(sheet, 14);
    EXPECT_NE(empty, background);
    EXPECT_NE(empty, (eng::Rgba8{200, 10, 10, 255}));
    // The picture stops at its cell: the gap to the next one keeps the background.
    ASSERT_TRUE(sheet.Cell(12, x, y));
    EXPECT_EQ(sheet.Image().At(x - LevelContactSheet::kGap / 2, y + 100), background);
}

TEST(LevelContactSheet, ShrinkingAveragesFineDetailInsteadOfDroppingIt) {
    // One-pixel stripes, black and white: picked pixels would come out all one or the
    // other; averaged they are grey.
    eng::RgbaImage stripes(540, 960);
    for (int y = 0; y < 960; ++y)
        for (int x = 0; x < 540; ++x)
            stripes.Set(x, y, x % 2 ? eng::Rgba8{255, 255, 255, 255} : eng::Rgba8{0, 0, 0, 255});
    LevelContactSheet sheet(1, 1, 1, 2);
    sheet.Add(1, "", stripes);
    const eng::Rgba8 c = CentreOf(sheet, 1);
    EXPECT_NEAR(c.r, 127, 2);
    EXPECT_EQ(c.r, c.g);
    EXPECT_EQ(c.a, 255);
}

TEST(LevelContactSheet, LabelsAreDrawnUnderEachPicture) {
    if (eng::TextRasterizer::DefaultFontFile().empty()) GTEST_SKIP() << "no font on this machine";
    LevelContactSheet sheet(1, 2, 2, 3);
    const eng::RgbaImage before = sheet.Image();
    sheet.Add(1, "A title long enough to need a second line here", Solid(540, 960, {0, 0, 0, 255}));
    sheet.AddMissing(2, "not made yet");
    for (int n : {1, 2}) {
        int x = 0, y = 0;
        ASSERT_TRUE(sheet.Cell(n, x, y));
        int changed[2] = {0, 0};  // the label's two lines
        for (int line = 0; line < 2; ++line)
            for (int yy = y + sheet.CellHeight() + 1 + line * 16; yy < y + sheet.CellHeight() + 16 + line * 16; ++yy)
                for (int xx = x; xx < x + sheet.CellWidth(); ++xx)
                    changed[line] += !(sheet.Image().At(xx, yy) == before.At(xx, yy));
        EXPECT_GT(changed[0], 20) << "level " << n;
        EXPECT_GT(changed[1], 20) << "level " << n;
    }
}

TEST(LevelContactSheet, TitlesAndPicturesReadBackFromFiles) {
    TempDir dir;
    auto good = dir.Write("level_1.json", R"({"format": 1, "root": {"components": [
        {"type": "Other", "fields": {"strTitle": "not this"}},
        {"type": "Level", "fields": {"strTitle": "Mind the gap"}}]}})");
    EXPECT_EQ(LevelContactSheet::TitleOf(good), "Mind the gap");
    for (const char* text : {"{ not json", R"({"root": {"components": [{"type": "Level", "fields": {}}]}})",
                             R"({"root": {"components": {"type": "Level"}}})", R"([1, 2])",
                             R"({"root": {"components": [{"type": "Level", "fields": {"strTitle": 7}}]}})"})
        EXPECT_EQ(LevelContactSheet::TitleOf(dir.Write("bad.json", text)), "") << text;
    EXPECT_EQ(LevelContactSheet::TitleOf(dir.path / "missing.json"), "");

    eng::RgbaImage img(3, 2);
    img.Set(0, 0, {1, 2, 3, 255});
    img.Set(2, 1, {250, 128, 7, 100});
    ASSERT_TRUE(img.SavePng((dir.path / "p.png").string()));
    eng::RgbaImage back = eng::RgbaImage::LoadPng((dir.path / "p.png").string());
    ASSERT_EQ(back.width, 3);
    ASSERT_EQ(back.height, 2);
    EXPECT_EQ(back.pixels, img.pixels);
    EXPECT_TRUE(eng::RgbaImage::LoadPng((dir.path / "nothing.png").string()).empty());
    EXPECT_TRUE(eng::RgbaImage::LoadPng(dir.Write("fake.png", "not a picture").string()).empty());
}
