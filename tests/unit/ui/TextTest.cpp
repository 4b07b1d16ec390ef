// Labels: the rich-text tags, the fallback font for Chinese, wrapping and best fit.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/core/Scene.h"
#include "engine/platform/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/FontLibrary.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RichText.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextLayout.h"

namespace {

using eng::Color;
using eng::RichText;
using eng::TextRun;

// Follows a label's text from tags to picture. RichText::Parse cuts a string into runs of one
// colour, weight and size, TextLayout::Build arranges the runs into lines of pieces that each name
// their font, and Render draws those pieces. The parser is tested alone and needs no font; the
// layout tests skip when no display font is installed. The last two put a Text component in a
// scene, where best fit searches for the size and the layout is then made with it.
const Color kBase = Color::White();
const Color kRed = Color::FromBytes(255, 0, 0);

// One parser case: the name shown on failure, the input, and the runs expected from a white,
// regular, size 40 base.
struct RichCase {
    const char* what;
    const char* text;
    std::vector<TextRun> runs;
};

TEST(RichTextParse, TagsSplitRunsAndAnythingElseShowsAsTyped) {
    // Open tags nest, so "z" below is red and bold from the outer tags and 20 from its own.
    // Whatever is not a proper tag stays in the text and does not split the run.
    const RichCase cases[] = {
        {"plain", "Level 12", {{"Level 12", kBase, false, 40}}},
        {"colour",
         "a<color=#ff0000>b</color>c",
         {{"a", kBase, false, 40}, {"b", kRed, false, 40}, {"c", kBase, false, 40}}},
        {"nested bold and size inside colour",
         "<color=#ff0000>x<b>y<size=20>z</size></b></color>",
         {{"x", kRed, false, 40}, {"y", kRed, true, 40}, {"z", kRed, true, 20}}},
        {"colour with alpha", "<color=#ff000080>h</color>", {{"h", Color::FromBytes(255, 0, 0, 128), false, 40}}},
        {"a stray less-than", "3 < 4 > 2", {{"3 < 4 > 2", kBase, false, 40}}},
        {"named colours are not tags", "<color=red>x</color>", {{"<color=red>x</color>", kBase, false, 40}}},
        {"bad sizes are not tags", "<size=abc>x<size=0>y", {{"<size=abc>x<size=0>y", kBase, false, 40}}},
        {"a close with nothing open", "x</b>y", {{"x</b>y", kBase, false, 40}}},
        {"unclosed tag runs to the end", "<b>bold", {{"bold", kBase, true, 40}}},
        {"an unterminated tag", "x<b", {{"x<b", kBase, false, 40}}},
    };
    for (const RichCase& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(RichText::Parse(c.text, kBase, 40, false, true), c.runs);
    }
    EXPECT_EQ(RichText::Parse("<b>x</b>", kBase, 40, false, false),
              (std::vector<TextRun>{{"<b>x</b>", kBase, false, 40}}))
        << "rich text off shows the tags";
}

class TextLayoutTest : public ::testing::Test {
protected:
    void SetUp() override {
        if (eng::FontLibrary::DisplayFile().empty()) GTEST_SKIP() << "no display font installed";
    }
    // Lays text out at size 32 with rich text on; a wrap of 0 means no wrapping.
    static eng::TextLayout Lay(const std::string& text, float wrap = 0) {
        eng::TextStyle style;
        style.wrapWidth = wrap;
        return eng::TextLayout::Build(RichText::Parse(text, kBase, 32, false, true), style);
    }
    // Joins the lines with '|' so that one string shows where the breaks fell. An empty line at
    // the very start leaves no bar, because nothing has been written yet.
    static std::string Lines(const eng::TextLayout& l) {
        std::string out;
        for (const auto& line : l.lines) {
            if (!out.empty()) out += '|';
            for (const auto& p : line.pieces) out += p.text;
        }
        return out;
    }
};

TEST_F(TextLayoutTest, GlyphsTheDisplayFontLacksComeFromTheFallback) {
    std::string fallback = eng::FontLibrary::FallbackFile();
    // With one font for both scripts there would be no change of font to split the line at.
    if (fallback.empty() || fallback == eng::FontLibrary::DisplayFile()) GTEST_SKIP() << "no separate fallback font";
    eng::TextLayout l = Lay("Room 客厅");
    ASSERT_EQ(l.lines.size(), 1u);
    std::vector<std::pair<std::string, std::string>> pieces;
    for (const auto& p : l.lines[0].pieces) pieces.push_back({p.text, p.font});
    // A piece ends where the font changes, so the space stays with the Latin half.
    ASSERT_EQ(pieces.size(), 2u);
    EXPECT_EQ(pieces[0], (std::pair<std::string, std::string>{"Room ", eng::FontLibrary::DisplayFile()}));
    EXPECT_EQ(pieces[1], (std::pair<std::string, std::string>{"客厅", fallback}));
    EXPECT_GT(l.lines[0].pieces[1].x, 0);
    eng::RgbaImage img = l.Render({});
    ASSERT_FALSE(img.empty());
    // The Chinese half of the picture has ink: the glyphs were drawn, not dropped.
    int inked = 0;
    for (int y = 0; y < img.height; ++y)
        for (int x = static_cast<int>(l.lines[0].pieces[1].x) + 1; x < img.width; ++x) inked += img.At(x, y).a > 128;
    EXPECT_GT(inked, 50);
}

TEST_F(TextLayoutTest, WrapsAtSpacesAndBetweenChineseCharacters) {
    eng::TextLayout wide = Lay("swing to the finish");
    float widest = 0;
    // No word is wider than this, so with 2 pixels to spare every break can fall at a space.
    for (const char* word : {"swing", "to", "the", "finish"}) widest = std::max(widest, Lay(word).width);
    eng::TextLayout narrow = Lay("swing to the finish", widest + 2);
    EXPECT_EQ(Lines(wide), "swing to the finish");
    EXPECT_GT(narrow.lines.size(), 1u);
    for (const auto& line : narrow.lines) EXPECT_LE(line.width, widest + 2);
    EXPECT_EQ(Lines(narrow).find("| "), std::string::npos) << "no line starts with a space: " << Lines(narrow);

    float twoChars = Lay("客厅").width;
    // Room for two characters and one pixel more: six characters make three lines of two, with no
    // spaces to break at.
    eng::TextLayout cjk = Lay("客厅卧室厨房", twoChars + 1);
    EXPECT_EQ(Lines(cjk), "客厅|卧室|厨房");
    EXPECT_EQ(Lines(Lay("one\ntwo")), "one|two");
    // The byte 0xFF never occurs in valid UTF-8; the expected bytes EF BF BD encode U+FFFD.
    EXPECT_EQ(Lines(Lay("\xff ok")), "\xEF\xBF\xBD ok") << "a broken byte shows as a replacement mark";
}

TEST_F(TextLayoutTest, OutlinePadsThePictureAndBestFitShrinksToTheRect) {
    eng::TextStyle plain, outlined;
    outlined.outlinePixels = 4;
    eng::TextLayout l = Lay("Coins");
    // One layout drawn with two styles: an outline of 4 pixels adds 4 on each side, so 8 to both
    // width and height.
    eng::RgbaImage a = l.Render(plain), b = l.Render(outlined);
    EXPECT_EQ(b.width, a.width + 8);
    EXPECT_EQ(b.height, a.height + 8);

    eng::Screen::Set(540, 960);
    eng::Scene scene;
    scene.MakeCurrent();
    eng::Node* n = scene.CreateNode("Label");
    auto* rt = n->AddComponent<eng::RectTransform>();
    rt->sizeDelta = {200, 90};
    auto* t = n->AddComponent<eng::Text>();
    t->text = "A LONG BUTTON LABEL";
    t->wrap = false;
    t->bestFit = true;
    t->minSize = 8;
    t->maxSize = 48;
    int fitted = t->FittedSize(1);
    EXPECT_LT(fitted, 48);
    // The half pixel allows for rounding in the measured width.
    EXPECT_LE(t->Layout(1).width, 200.5f);
    t->text = "OK";
    EXPECT_EQ(t->FittedSize(1), 48) << "short text keeps the largest size";
    // The size is searched again whenever something it reads changed, and only then
    // kept: the text, the rect, the scale, the bounds.
    t->text = "A LONG BUTTON LABEL";
    // "OK" had just been fitted at 48, so getting the first size back shows that the search
    // follows the text.
    EXPECT_EQ(t->FittedSize(1), fitted);
    rt->sizeDelta = {120, 90};
    EXPECT_LT(t->FittedSize(1), fitted) << "a narrower rect";
    rt->sizeDelta = {200, 90};
    EXPECT_EQ(t->FittedSize(1), fitted);
    // At scale 0.5 the 200 unit rect is only 100 pixels wide, and the fitted size is in pixels.
    EXPECT_LT(t->FittedSize(0.5f), fitted) << "half the pixels: a smaller size";
    t->maxSize = 12;
    // The label fits at 12, so the new upper bound is itself the answer.
    EXPECT_EQ(t->FittedSize(1), 12);
    scene.Clear();
}

// A wrapping label whose one word is wider than the box at the largest size: best fit
// takes a size at which the word stays whole rather than cutting it over two lines
// (a language switch's "English" on a small round button).
TEST_F(TextLayoutTest, BestFitKeepsAWrappedWordWhole) {
    // At size 32 the word is wider than 60 pixels, so it is cut and the layout says so. A break at
    // a space, or between Chinese characters, does not count as a cut.
    EXPECT_TRUE(Lay("English", 60).brokeWord);
    EXPECT_FALSE(Lay("Eng lish", 300).brokeWord);
    EXPECT_FALSE(Lay("客厅卧室厨房", 40).brokeWord) << "scripts without spaces break anywhere";

    eng::Screen::Set(540, 960);
    eng::Scene scene;
    scene.MakeCurrent();
    eng::Node* n = scene.CreateNode("Label");
    auto* rt = n->AddComponent<eng::RectTransform>();
    rt->sizeDelta = {120, 100};
    auto* t = n->AddComponent<eng::Text>();
    t->text = "English";
    t->bestFit = true;
    t->minSize = 10;
    t->maxSize = 48;
    const eng::TextLayout l = t->Layout(1);
    // One line and no broken word together show that the size was reduced until "English" fitted
    // the 120 wide box whole.
    EXPECT_EQ(l.lines.size(), 1u);
    EXPECT_FALSE(l.brokeWord);
    EXPECT_LE(l.width, 120.5f);
    scene.Clear();
}

}  // namespace
