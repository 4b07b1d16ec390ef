#include "sdk/BannerStrip.h"

#include <algorithm>

#include "engine/core/TypeBuilder.h"
#include "engine/ui/RectTransform.h"

#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilder.h"
#include "sdk/SdkOverlay.h"

namespace sdk {

GLOAM_DEFINE_COMPONENT(BannerStrip)

using eng::UiBuilder;

const char* BannerStrip::NodeName(StripKind kind) { return kind == StripKind::MRec ? "MRec" : "Banner"; }

bool BannerStrip::IsShowing(StripKind kind) {
    eng::Scene* scene = eng::Scene::Current();
    if (!scene) return false;
    for (BannerStrip* s : scene->FindObjectsOfType<BannerStrip>())
        if ((kind == StripKind::MRec) == (s->kind == StripKind::MRec) && !s->collapsed) return true;
    return false;
}

std::vector<BannerStrip*>& BannerStrip::Live() {
    static std::vector<BannerStrip*> live;
    return live;
}

BannerStrip::~BannerStrip() {
    auto& l = Live();
    l.erase(std::remove(l.begin(), l.end(), this), l.end());
}

float BannerStrip::TopEdgePixels(StripKind kind) {
    eng::Scene* scene = eng::Scene::Current();
    if (!scene) return 0;
    float top = 0;
    // The strips a search of the current scene's active nodes would find.
    for (BannerStrip* s : Live()) {
        const eng::Node* n = s->node();
        if (!n || s->scene() != scene || !n->ActiveInHierarchy() || s->IsDestroyPending()) continue;
        if ((kind == StripKind::MRec) != (s->kind == StripKind::MRec) || s->collapsed) continue;
        if (auto* rt = s->GetComponent<eng::RectTransform>()) top = std::max(top, rt->ScreenBounds().Max().y);
    }
    return top;
}

void BannerStrip::Hide(StripKind kind) {
    eng::Scene* scene = eng::Scene::Current();
    if (!scene) return;
    for (BannerStrip* s : scene->FindObjectsOfType<BannerStrip>(true))
        if ((kind == StripKind::MRec) == (s->kind == StripKind::MRec)) scene->Destroy(s->node());
}

BannerStrip* BannerStrip::Show(StripKind kind) {
    eng::Scene* scene = eng::Scene::Current();
    if (!scene) return nullptr;
    for (BannerStrip* s : scene->FindObjectsOfType<BannerStrip>())
        if (s->kind == kind && !s->collapsed) return s;
    Hide(kind);
    eng::Node* root = SdkOverlay::Root();
    if (!root) return nullptr;
    const SdkLook& look = SdkOverlay::Look();
    eng::Node* n = kind == StripKind::MRec
                       ? UiBuilder::Create(root, NodeName(kind), {0.5f, 0}, {0.5f, 0}, {0, 560}, {900, 750}, {0.5f, 0})
                       : UiBuilder::Create(root, NodeName(kind), {0, 0}, {1, 0}, {0, 0}, {0, 150}, {0.5f, 0});
    auto* strip = n->AddComponent<BannerStrip>();
    strip->kind = kind;
    // Taps on the strip itself go on to the game; only the fold handle takes them.
    UiBuilder::AddImage(n, look.stripFrame, look.paper, eng::ImageType::Sliced)->raycastTarget = false;
    const char* label = kind == StripKind::MRec ? "Test advert  300 x 250"
                        : kind == StripKind::CollapsibleBanner ? "Test banner (collapsible)"
                                                               : "Test banner";
    if (kind == StripKind::MRec && !look.picture.empty()) {
        eng::Image* pic = UiBuilder::AddImage(UiBuilder::At(n, "Art", {0, 60}, {360, 360}), look.picture);
        pic->preserveAspect = true;
        pic->raycastTarget = false;
    }
    UiBuilder::AddText(kind == StripKind::MRec ? UiBuilder::Create(n, "Label", {0, 0}, {1, 0}, {0, 90}, {-60, 90})
                                               : UiBuilder::Fill(n, "Label", 20),
                       label, kind == StripKind::MRec ? 52 : 50, look.ink);
    eng::Node* tag = UiBuilder::Create(n, "AdTag", {0, 1}, {0, 1}, {70, -40}, {100, 56});
    UiBuilder::AddImage(tag, look.badge.sprite, eng::Color::White(), eng::ImageType::Sliced)->raycastTarget = false;
    UiBuilder::AddText(UiBuilder::Fill(tag, "Text", 4), "AD", 34, look.badge.labelColor, 2, look.badge.outlineColor);
    if (kind == StripKind::CollapsibleBanner) {
        eng::Button* fold = UiBuilder::IconButton(n, "Collapse", look.secondary, look.closeIcon, {1, 1}, {-60, -40}, 72);
        eng::Ref<BannerStrip> self(strip);
        fold->onClick.AddListener([self] {
            if (BannerStrip* s = self.Get()) s->Collapse();
        });
    }
    return strip;
}

void BannerStrip::Collapse() {
    collapsed = true;
    if (eng::Scene* s = scene()) s->Destroy(node());
}

}  // namespace sdk
