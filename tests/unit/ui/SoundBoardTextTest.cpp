// The sound board sample's status line, drawn through the engine's text: best fit on
// and off, the fitted label fits its rect as drawn, and its picture holds the whole line.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/core/AssetRoot.h"
#include "engine/core/SampleRegistry.h"
#include "engine/ui/FontLibrary.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextLayout.h"
#include "tests/unit/ui/FontInk.h"
#include "tests/unit/ui/UiTestScene.h"

namespace {

using uitest::FontInk;
using uitest::Ink;

// Builds the registered "audio" sample in a test scene and checks its status label twice, with
// best fit on and then off. Each pass lays the line out at the label's own pixel scale and
// compares the ink of the rendered picture with the ink the font gives for the same string. The
// asset root is shared state, so the fixture saves it before pointing it at the source tree's
// assets, and puts it back even when the test is skipped.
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
    Frame(2);
    eng::Node* n = scene.FindPath("Canvas/Sounds/Body/NowPlaying");
    ASSERT_NE(n, nullptr);
    auto* text = n->GetComponent<eng::Text>();
    const eng::Affine2& m = n->WorldMatrix();
    // The length of (c, d) is the number of pixels per unit, whatever the rotation: c = 0 and d =
    // 1.5 give 1.5.
    float ppu = std::sqrt(m.c * m.c + m.d * m.d);
    eng::Rect r = n->GetComponent<eng::RectTransform>()->rect();
    for (bool fit : {true, false}) {
        SCOPED_TRACE(fit ? "best fit" : "fixed size");
        text->bestFit = fit;
        eng::TextStyle style;
        eng::TextLayout l = text->Layout(ppu, &style);
        ASSERT_EQ(l.lines.size(), 1u);
        if (fit) {
            EXPECT_LE(l.width, r.width * ppu + 0.5f) << "best fit must measure the line as it is drawn";
        }
        // A line may be split into pieces, so they are joined before comparing.
        std::string line;
        for (const auto& p : l.lines[0].pieces) line += p.text;
        EXPECT_EQ(line, "Press a green button to hear a sound");
        const auto& piece = l.lines[0].pieces[0];
        EXPECT_NEAR(Ink(l.Render(style)), FontInk(piece.font, piece.pixelSize, piece.bold, line),
                    FontInk(piece.font, piece.pixelSize, piece.bold, line) * 1e-4);
    }
}

}  // namespace
