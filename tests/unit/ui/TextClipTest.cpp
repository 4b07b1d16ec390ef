// A label's picture must hold every pixel the font draws for it: the line's end, the
// descenders and the overhang of italic-like glyph edges, at the sizes labels use.
#include <SDL2/SDL_ttf.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/AssetRoot.h"
#include "engine/core/SampleRegistry.h"
#include "engine/ui/FontLibrary.h"
#include "engine/ui/RichText.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextLayout.h"
#include "tests/unit/ui/UiTestScene.h"

namespace {

using eng::Color;

// Total coverage of a picture (alpha summed over every pixel).
double Ink(const eng::RgbaImage& img) {
    // The sum does not depend on where the text sits, so pictures with different margins can be
    // compared. Cutting off an inked pixel lowers it.
    double sum = 0;
    for (int y = 0; y < img.height; ++y)
        for (int x = 0; x < img.width; ++x) sum += img.At(x, y).a;
    return sum;
}

// The coverage the font itself draws for one line of text, straight from the font.
double FontInk(const std::string& file, int px, bool bold, const std::string& text) {
    // A result of -1 means the font could not be opened or drawn. Real text has positive ink, so a
    // caller can tell the two apart.
    TTF_Font* f = eng::FontLibrary::Open(file, px);
    if (!f) return -1;
    // The handle comes from the font library and is not closed here. The style is set back to
    // normal straight after drawing, before the result is checked, so the failure path leaves the
    // font unchanged too.
    TTF_SetFontStyle(f, bold ? TTF_STYLE_BOLD : TTF_STYLE_NORMAL);
    SDL_Surface* s = TTF_RenderUTF8_Blended(f, text.c_str(), SDL_Color{255, 255, 255, 255});
    TTF_SetFontStyle(f, TTF_STYLE_NORMAL);
    if (!s) return -1;
    // This format stores the bytes as R, G, B, A on any machine, which is why alpha is found at x
    // * 4 + 3.
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_RGBA32, 0);
    // Freed before the conversion is checked, so the early return leaks nothing.
    SDL_FreeSurface(s);
    if (!rgba) return -1;
    double sum = 0;
    SDL_LockSurface(rgba);
    for (int y = 0; y < rgba->h; ++y) {
        // Rows are stepped by pitch because a surface may pad them beyond w * 4 bytes.
        const uint8_t* row = static_cast<const uint8_t*>(rgba->pixels) + static_cast<size_t>(y) * rgba->pitch;
        for (int x = 0; x < rgba->w; ++x) sum += row[x * 4 + 3];
    }
    SDL_UnlockSurface(rgba);
    SDL_FreeSurface(rgba);
    return sum;
}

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

// The sound board's status line, best fit on and off: the fitted label fits its rect
// as drawn, and its picture holds the whole line.
class SoundBoardStatus : public uitest::UiScene {
protected:
    std::filesystem::path savedRoot;
    void SetUp() override {
        UiScene::SetUp();
        savedRoot = eng::AssetRoot::Get();
        eng::AssetRoot::Set(std::filesystem::path(GLOAM_SOURCE_DIR) / "assets");
        if (eng::FontLibrary::DisplayFile().empty()) GTEST_SKIP() << "no display font installed";
    }
    void TearDown() override {
        UiScene::TearDown();
        eng::AssetRoot::Set(savedRoot);
    }
};

TEST_F(SoundBoardStatus, TheStatusLineFitsAndIsDrawnWhole) {
    const eng::SampleInfo* sample = eng::SampleRegistry::Find("audio");
    ASSERT_NE(sample, nullptr);
    sample->build(scene);
    // The frames lay the scene out, so the matrix and the rect read below are current.
    Frame(2);
    eng::Node* n = scene.FindPath("Canvas/Sounds/Body/NowPlaying");
    ASSERT_NE(n, nullptr);
    auto* text = n->GetComponent<eng::Text>();
    const eng::Affine2& m = n->WorldMatrix();
    // Pixels per canvas unit, taken as the length of (c, d) so that a rotation does not change it:
    // (0, 0.5) and (0.3, 0.4) both give 0.5.
    float ppu = std::sqrt(m.c * m.c + m.d * m.d);
    eng::Rect r = n->GetComponent<eng::RectTransform>()->rect();
    for (bool fit : {true, false}) {
        SCOPED_TRACE(fit ? "best fit" : "fixed size");
        text->bestFit = fit;
        eng::TextStyle style;
        // Layout also fills in the style, which Render needs below to draw the label with its own
        // settings.
        eng::TextLayout l = text->Layout(ppu, &style);
        ASSERT_EQ(l.lines.size(), 1u);
        if (fit) {
            // The rect is in canvas units and the layout in pixels, hence the factor. A fixed size
            // may overrun its rect, so this is checked for best fit alone.
            EXPECT_LE(l.width, r.width * ppu + 0.5f) << "best fit must measure the line as it is drawn";
        }
        std::string line;
        for (const auto& p : l.lines[0].pieces) line += p.text;
        // Checked before the ink, because FontInk is given this same string and a shortened line
        // would otherwise match itself.
        EXPECT_EQ(line, "Press a green button to hear a sound");
        // Best fit picks its own pixel size, so the reference drawing takes font, size and weight
        // from the laid-out piece.
        const auto& piece = l.lines[0].pieces[0];
        EXPECT_NEAR(Ink(l.Render(style)), FontInk(piece.font, piece.pixelSize, piece.bold, line),
                    FontInk(piece.font, piece.pixelSize, piece.bold, line) * 1e-4);
    }
}

}  // namespace
