/*
 * Builds a modal panel of tabbed text reports and the corner button that opens it, both under
 * SdkOverlay roots. Open either creates the node tree or gives the existing panel new tools, and
 * both paths end in Select, which runs the chosen tool's report and redraws the rows. Nothing
 * polls a report, so its text stays as it was when the tab was chosen. The static queries find the
 * panel through the current scene and read the state that the last Select left.
 */
#include "sdk/TestModePanel.h"

#include "engine/core/TypeBuilder.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilder.h"
#include "sdk/SdkOverlay.h"

namespace sdk {

GLOAM_DEFINE_COMPONENT(TestModePanel)

using eng::UiBuilder;

namespace {
constexpr float kPanelWidth = 960, kPanelHeight = 1240;
constexpr float kTabHeight = 110, kLineHeight = 64;
// Rows in the report area, the title included, which leaves 13 for the report.
constexpr int kMaxLines = 14;
}  // namespace

TestModePanel* TestModePanel::Current() {
    eng::Scene* scene = eng::Scene::Current();
    return scene ? scene->FindObjectOfType<TestModePanel>() : nullptr;
}

TestModePanel* TestModePanel::Open(std::vector<Tool> tools, size_t index) {
    if (tools.empty()) return nullptr;
    if (TestModePanel* open = Current()) {
        // The new list may be shorter than the old one, leaving index_ out of range until Select
        // clamps it.
        open->tools_ = std::move(tools);
        open->Select(index);
        return open;
    }
    eng::Node* root = SdkOverlay::Root(SdkOverlay::Layer::FullScreen);
    if (!root) return nullptr;
    const SdkLook& look = SdkOverlay::Look();
    eng::Node* n = UiBuilder::Fill(root, "TestModePanel");
    UiBuilder::AddImage(n, "", look.dim);  // takes the taps meant for the game underneath
    auto* panel = n->AddComponent<TestModePanel>();
    panel->tools_ = std::move(tools);

    eng::Node* body = UiBuilder::Panel(n, "Panel", "Ads test mode", look.panel, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0},
                                       {kPanelWidth, kPanelHeight}, {0.5f, 0.5f});
    // One tab per tool across the top.
    const size_t count = panel->tools_.size();
    // The 80 units are side margins. With three tools each tab gets 880 / 3, about 293 units, and
    // their centres fall at about -293, 0 and 293.
    const float tabWidth = (kPanelWidth - 80) / static_cast<float>(count);
    // The click handlers hold a Ref and test it, so a click arriving once the panel is gone does
    // nothing.
    eng::Ref<TestModePanel> self(panel);
    for (size_t i = 0; i < count; ++i) {
        const float x = -(kPanelWidth - 80) / 2 + tabWidth * (static_cast<float>(i) + 0.5f);
        eng::Node* tabs = UiBuilder::Create(body, "Tabs", {0.5f, 1}, {0.5f, 1}, {0, -30}, {kPanelWidth - 80, kTabHeight},
                                            {0.5f, 1});
        eng::Button* tab = UiBuilder::PillButton(tabs, panel->tools_[i].label, look.secondary, panel->tools_[i].label, "",
                                                 {x, 0}, {tabWidth - 16, kTabHeight});
        tab->onClick.AddListener([self, i] {
            if (TestModePanel* p = self.Get()) p->Select(i);
        });
    }
    // Must be set before the Select below, which draws no rows without this area. The offset
    // clears the tabs, which start 30 down and are 110 tall, by another 30.
    panel->lines_ = UiBuilder::Create(body, "Report", {0, 1}, {1, 1}, {0, -60 - kTabHeight},
                                      {-80, kLineHeight * kMaxLines}, {0.5f, 1});
    eng::Button* close = UiBuilder::PillButton(body, "TestModeClose", look.secondary, "Close", look.closeIcon,
                                               {0, -kPanelHeight / 2 + 130}, {420, 130});
    close->onClick.AddListener([self] {
        if (TestModePanel* p = self.Get()) p->Close();
    });
    panel->Select(index);
    return panel;
}

void TestModePanel::Select(size_t index) {
    if (tools_.empty()) return;
    // An index past the end picks the last tool: 5 with three tools gives 2.
    index_ = std::min(index, tools_.size() - 1);
    const Tool& tool = tools_[index_];
    std::vector<std::string> lines = tool.report ? tool.report() : std::vector<std::string>{};
    eng::Log::Info("ads") << tool.label << " opened";
    // Kept whole, before the cut to the visible rows, so ShowingLines also returns lines the panel
    // has no room for.
    report_ = lines;
    eng::Node* area = lines_.Get();
    if (!area) return;
    // The children are listed first so that Destroy is never called while walking the area's own
    // child list.
    std::vector<eng::Node*> old;
    for (const auto& child : area->Children()) old.push_back(child.get());
    if (eng::Scene* s = scene())
        for (eng::Node* child : old) s->Destroy(child);
    const SdkLook& look = SdkOverlay::Look();
    UiBuilder::AddText(UiBuilder::Create(area, "Title", {0, 1}, {1, 1}, {0, 0}, {0, kLineHeight}, {0.5f, 1}), tool.label,
                       48, look.ink);
    // A 20-line report shows its first 12 lines and then "..." in the thirteenth row.
    if (lines.size() > kMaxLines - 1) {
        lines.resize(kMaxLines - 1);
        lines.back() = "...";
    }
    for (size_t i = 0; i < lines.size(); ++i) {
        eng::Text* t = UiBuilder::AddText(
            UiBuilder::Create(area, "Line", {0, 1}, {1, 1}, {0, -kLineHeight * static_cast<float>(i + 1)},
                              {0, kLineHeight}, {0.5f, 1}),
            lines[i], 40, look.muted, 0, eng::Color::Black(), eng::UiTextAnchor::MiddleLeft);
        t->wrap = false;  // one line, shrunk to fit
        t->bestFit = true;
        t->maxSize = 40;
        t->minSize = 24;
    }
}

void TestModePanel::Close() {
    if (eng::Scene* s = scene()) s->Destroy(node());
}

std::string TestModePanel::ShowingTool() {
    TestModePanel* p = Current();
    return p && !p->tools_.empty() ? p->tools_[p->index_].label : "none";
}

std::vector<std::string> TestModePanel::ShowingLines() {
    TestModePanel* p = Current();
    return p ? p->report_ : std::vector<std::string>{};
}

// The function is kept and called at each tap, so the tools are those of that moment; if it
// returns none, Open shows nothing.
void TestModePanel::ShowOpener(std::function<std::vector<Tool>()> tools) {
    eng::Node* root = SdkOverlay::Root(SdkOverlay::Layer::Strips);
    if (!root || !tools) return;
    if (root->Find("AdsTestCorner")) return;  // one per scene
    const SdkLook& look = SdkOverlay::Look();
    // Below the top bar on the right, clear of the screens' own corner buttons.
    eng::Node* corner = UiBuilder::Create(root, "AdsTestCorner", {1, 1}, {1, 1}, {-20, -300}, {220, 80}, {1, 1});
    eng::Button* b = UiBuilder::PillButton(corner, "AdsTestButton", look.badge, "Ads test", "", {0, 0}, {220, 80});
    b->onClick.AddListener([tools] { Open(tools(), 0); });
}

bool TestModePanel::OpenerShowing() {
    eng::Node* root = eng::Scene::Current() ? SdkOverlay::Root(SdkOverlay::Layer::Strips) : nullptr;
    if (!root) return false;
    return root->Find("AdsTestCorner") != nullptr;
}

}  // namespace sdk
