/*
 * Assembles the cross-promotion view in code and wires its tap. A content node fills the root and
 * a frame fills the content; the plate, the video and the name hang on that frame, which is also
 * the button. The panel keeps references to these parts, and a tap goes through ClickCrossAds to
 * whatever callback OnClickCross holds at that moment.
 */
#include "game/services/CrossAdsPanel.h"

#include "engine/core/Node.h"
#include "engine/core/TypeBuilder.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiBuilder.h"
#include "engine/ui/VideoImage.h"

namespace TALMIRO {

GLOAM_DEFINE_COMPONENT(CrossAdsPanel)

CrossAdsPanel* CrossAdsPanel::Build(eng::Node* root) {
    auto* panel = root->AddComponent<CrossAdsPanel>();
    const eng::Color ink = eng::Color::FromBytes(38, 35, 56);
    eng::Node* content = eng::UiBuilder::Fill(root, "CrossAdsContent");
    eng::Node* frame = eng::UiBuilder::Fill(content, "ViewFrame");
    frame->AddComponent<eng::CanvasGroup>();
    eng::Image* plate = eng::UiBuilder::AddImage(frame, "UI/panel", eng::Color::White(), eng::ImageType::Sliced);
    plate->pixelsPerUnitMultiplier = 2.5f;
    // The video keeps 16:9 on the frame's left, the name beside it.
    eng::Node* screen = eng::UiBuilder::Create(frame, "Video", {0, 0}, {0, 1}, {16, 0}, {0, -28}, {0, 0.5f});
    auto* video = screen->AddComponent<eng::VideoImage>();
    // Neither the video nor the name takes raycasts, so a tap over them reaches the button on the
    // frame.
    video->raycastTarget = false;
    eng::Node* label = eng::UiBuilder::Create(frame, "GameName", {0, 0}, {1, 1}, {0, 0}, {0, -20}, {1, 0.5f});
    eng::Text* name = eng::UiBuilder::AddText(label, "", 40, ink);
    name->bestFit = true;
    name->minSize = 20;
    name->maxSize = 40;
    name->raycastTarget = false;
    auto* button = frame->AddComponent<eng::Button>();
    eng::Ref<CrossAdsPanel> self(panel);
    // The panel is looked up on each click, so a click after it is gone does nothing.
    button->onClick.AddListener([self] {
        if (auto* p = self.Get()) p->ClickCrossAds();
    });
    panel->parent = root;
    panel->textGameName = name;
    panel->viewFrame = frame;
    panel->objCrossAds = content;
    panel->video = video;
    return panel;
}

}  // namespace TALMIRO
