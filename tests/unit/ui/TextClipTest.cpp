// A label's picture must hold every pixel the font draws for it: the line's end, the
// descenders and the overhang of italic-like glyph edges, at the sizes labels use.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/AssetRoot.h"
#include "engine/ui/FontLibrary.h"
#include "engine/ui/RichText.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextLayout.h"
#include "tests/unit/ui/FontInk.h"

namespace {

using eng::Color;
using uitest::FontInk;
using uitest::Ink;

class TextClip : public ::testing::Test {
protected:
    std::filesystem::path savedRoot;
    void SetUp() override {
        // Saved before the possible skip: TearDown runs after a skipped SetUp as well and needs
        // the value. Resetting the library after each change of root makes font lookups start
        // afresh.
        savedRoot = eng::AssetRoot::Get();
        eng::AssetRoot::Set(std::filesystem::path(GLOAM_SOURCE_DIR) / "assets");
        eng::FontLibrary::Reset();
        if (eng::FontLibrary::DisplayFile().empty()) GTEST_SKIP() << "no display font installed";
    }
    void TearDown() override {
        eng::AssetRoot::Set(savedRoot);
        eng::FontLibrary::Reset();
    }
    // A wrap of 0 leaves the text unwrapped. Rich text is off, so tags would be drawn as typed.
    static eng::TextLayout Lay(const std::string& text, int px, bool bold, const std::string& font, float wrap = 0) {
        eng::TextStyle style;
        style.fontFile = font;
        style.wrapWidth = wrap;
        return eng::TextLayout::Build(eng::RichText::Parse(text, Color::White(), px, bold, false), style);
    }
};

TEST_F(TextClip, ThePictureKeepsAllTheInkOfEveryLine) {
    struct Case {
        const char* text;
        bool bold;
    };
    // Long lines (rounding of the advances adds up), descenders, a trailing glyph that
    // reaches past its advance, and capitals only.
    const std::vector<Case> cases = {
        {"Press a green button to hear a sound", false},
        {"Press a green button to hear a sound", true},
        {"jumpy gypsy quilt, jiggly pogo", false},
        {"Wall of fog", false},
        {"SOUND BOARD", true},
        {"f", false},
    };
    std::vector<std::string> fonts = {eng::FontLibrary::DisplayFile()};
    std::string body = eng::FontLibrary::Resolve("Fonts/Body");
    // The body font joins in only if it resolves to a different file, which avoids running the
    // same cases twice.
    if (!body.empty() && body != fonts[0]) fonts.push_back(body);
    for (const std::string& font : fonts)
        for (const Case& c : cases)
            for (int px : {11, 13, 15, 16, 18, 21, 26, 32, 40}) {
                SCOPED_TRACE(font + " " + std::to_string(px) + "px '" + c.text + "'" + (c.bold ? " bold" : ""));
                eng::TextLayout l = Lay(c.text, px, c.bold, font);
                // FontInk draws a single line, so the comparison holds only if the layout made one
                // as well.
                ASSERT_EQ(l.lines.size(), 1u);
                double want = FontInk(font, px, c.bold, c.text);
                ASSERT_GT(want, 0);
                // The slack grows with the ink: for a sum of 500000 it is 50, well under the 255
                // of one solid pixel.
                EXPECT_NEAR(Ink(l.Render({})), want, want * 1e-4) << "part of the text fell outside the picture";
            }
}

TEST_F(TextClip, WrappedLinesKeepTheirEndsAndDescenders) {
    const std::string font = eng::FontLibrary::DisplayFile();
    for (int px : {15, 16, 26}) {
        SCOPED_TRACE(std::to_string(px) + "px");
        // The wrap width is the drawn width of words taken from the sentence itself, so an exact
        // fit is tested and not just a roomy one.
        float wrap = Lay("the hanging rope", px, false, font).width;
        eng::TextLayout l = Lay("swing the hanging rope to a glowing peg, quickly", px, false, font, wrap);
        ASSERT_GT(l.lines.size(), 1u);
        double want = 0;
        // The expected ink is built line by line from the layout's own breaks. A space dropped at
        // a break costs nothing, as it has no ink.
        for (const auto& line : l.lines) {
            std::string text;
            for (const auto& p : line.pieces) text += p.text;
            want += FontInk(font, px, false, text);
        }
        EXPECT_NEAR(Ink(l.Render({})), want, want * 1e-4);
        for (const auto& line : l.lines) EXPECT_LE(line.width, wrap) << "a wrapped line stays inside the wrap width";
        // A pixel short of the words' drawn width: they no longer fit on one line, even
        // though their glyph advances alone would.
        eng::TextLayout tight = Lay("the hanging rope", px, false, font, wrap - 1);
        // Together with the exact width above, this pins the break to within one pixel.
        EXPECT_EQ(tight.lines.size(), 2u);
        for (const auto& line : tight.lines) EXPECT_LE(line.width, wrap - 1);
    }
}

}  // namespace
