// The test advert card's labels stay inside their boxes whatever the network is called.
#include "engine/core/Node.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/FontLibrary.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "sdk/AdCard.h"
#include "tests/unit/ui/UiTestScene.h"

namespace {

class AdCardTest : public uitest::UiScene {};

// Shows the card once for each of the two formats, with a long network name, and measures the line
// laid out in the "Kind" node against that node's own box.
TEST_F(AdCardTest, TheFormatLineFitsOnOneLineForALongNetworkName) {
    if (eng::FontLibrary::DisplayFile().empty()) GTEST_SKIP() << "no display font installed";
    for (bool rewarded : {false, true}) {
        SCOPED_TRACE(rewarded ? "rewarded" : "interstitial");
        sdk::AdCard::Request request;
        request.network = "Farawaynetworks";
        request.format = rewarded ? "rewarded" : "interstitial";
        request.rewarded = rewarded;
        sdk::AdCard* card = sdk::AdCard::Show(request, std::nullopt, [](bool) {});
        ASSERT_NE(card, nullptr);
        // The layouts are brought up to date by hand, since no frame has run since the card was
        // shown and the box is read just below.
        eng::Canvas::UpdateAllLayouts(scene);
        eng::Node* kind = card->node()->FindDeep("Kind");
        ASSERT_NE(kind, nullptr);
        auto* text = kind->GetComponent<eng::Text>();
        const eng::Rect box = kind->GetComponent<eng::RectTransform>()->rect();
        eng::TextLayout layout = text->Layout(1.0f);
        EXPECT_EQ(layout.lines.size(), 1u) << text->text;
        // The half unit allows for rounding in the measured text.
        EXPECT_LE(layout.width, box.width + 0.5f) << text->text;
        EXPECT_LE(layout.height, box.height + 0.5f) << text->text;
        // The card is destroyed and a frame is run before the next format is shown, so the two
        // cards don't share the scene.
        scene.Destroy(card->node());
        Frame();
    }
}

}  // namespace
