/*
 * Builds, places and removes the test banner and medium rectangle on the overlay. Show returns a
 * matching strip or hides the owner's old one and builds a new node tree; Hide and Collapse mark a
 * strip collapsed before its node is destroyed, and the queries skip collapsed strips.
 * Constructors and the destructor keep the Live list, which lets TopEdgePixels and the placing
 * calls reach strips without searching the scene. The place for the rectangle is shared state that
 * outlives any one strip, and ApplyPlace turns it into anchors and a scale.
 */
#include "sdk/BannerStrip.h"

#include <algorithm>

#include "engine/core/TypeBuilder.h"
#include "engine/ui/RectTransform.h"

#include "engine/core/Scene.h"
#include "engine/platform/Screen.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilder.h"
#include "sdk/SdkOverlay.h"

namespace sdk {

GLOAM_DEFINE_COMPONENT(BannerStrip)

using eng::UiBuilder;

namespace {
// The medium rectangle's own size in overlay canvas units (300 x 250 points) and its
// default place: its bottom edge this far above the screen's bottom.
constexpr float kMRecWidth = 900, kMRecHeight = 750, kMRecDefaultBottom = 560;

// While set is false the box is ignored and the default place applies.
struct MRecPlace {
    bool set = false;
    eng::Rect box;
};
MRecPlace& Place() {
    static MRecPlace place;
    return place;
}
}  // namespace

const char* BannerStrip::NodeName(StripKind kind) { return kind == StripKind::MRec ? "MRec" : "Banner"; }

bool BannerStrip::IsShowing(StripKind kind, const std::string& owner) {
    eng::Scene* scene = eng::Scene::Current();
    if (!scene) return false;
    // Both banner kinds count as one here: asking for Banner also finds a CollapsibleBanner. An
    // empty owner matches every owner.
    for (BannerStrip* s : scene->FindObjectsOfType<BannerStrip>())
        if ((kind == StripKind::MRec) == (s->kind == StripKind::MRec) && !s->collapsed &&
            (owner.empty() || s->owner == owner))
            return true;
    return false;
}

std::vector<BannerStrip*>& BannerStrip::Live() {
    static std::vector<BannerStrip*> live;
    return live;
}

BannerStrip::~BannerStrip() {
    auto& l = Live();
    // Live holds raw pointers, so a strip has to leave the list before its memory goes.
    l.erase(std::remove(l.begin(), l.end(), this), l.end());
}

float BannerStrip::TopEdgePixels(StripKind kind) {
    eng::Scene* scene = eng::Scene::Current();
    if (!scene) return 0;
    float top = 0;
    // The strips a search of the current scene's active nodes would find.
    for (BannerStrip* s : Live()) {
        const eng::Node* n = s->node();
        // Live spans all scenes and includes inactive and dying strips, so they are filtered out
        // here.
        if (!n || s->scene() != scene || !n->ActiveInHierarchy() || s->IsDestroyPending()) continue;
        if ((kind == StripKind::MRec) != (s->kind == StripKind::MRec) || s->collapsed) continue;
        if (auto* rt = s->GetComponent<eng::RectTransform>()) {
            rt->ApplyLayout();  // a strip made this frame is placed before it is measured
            // The highest edge wins when several owners' strips are up: tops at 150 and 180 pixels
            // give 180.
            top = std::max(top, rt->ScreenBounds().Max().y);
        }
    }
    return top;
}

void BannerStrip::SetMRecPlace(const eng::Rect& screenPixels) {
    MRecPlace& p = Place();
    // The same box again changes nothing, so a caller may repeat its place every frame without a
    // new layout.
    if (p.set && p.box == screenPixels) return;
    p.set = true;
    p.box = screenPixels;
    for (BannerStrip* s : Live())
        if (s->kind == StripKind::MRec) s->ApplyPlace();
}

void BannerStrip::ClearMRecPlace() {
    if (!Place().set) return;
    Place().set = false;
    for (BannerStrip* s : Live())
        if (s->kind == StripKind::MRec) s->ApplyPlace();
}

void BannerStrip::ApplyPlace() {
    eng::Node* n = node();
    auto* rt = n ? n->GetComponent<eng::RectTransform>() : nullptr;
    if (!rt) return;
    const MRecPlace& p = Place();
    const float sw = static_cast<float>(eng::Screen::width()), sh = static_cast<float>(eng::Screen::height());
    // Written as !(x > 0) so that a NaN size, as well as zero or a negative one, falls back to the
    // default place.
    if (!p.set || !(p.box.width > 0) || !(p.box.height > 0)) {
        rt->anchorMin = rt->anchorMax = {0.5f, 0};
        rt->pivot = {0.5f, 0};
        rt->anchoredPosition = {0, kMRecDefaultBottom};
        // An earlier box may have shrunk the strip, so the scale goes back to full size along with
        // the place.
        n->SetLocalScale({1, 1, 1});
        return;
    }
    // Screen pixels per canvas unit of the overlay this strip sits on.
    eng::Node* root = n->Parent();
    auto* scaler = root ? root->GetComponent<eng::CanvasScaler>() : nullptr;
    float perUnit = scaler ? scaler->ComputeScaleFactor() : 1.0f;
    if (!(perUnit > 0)) perUnit = 1;
    // The smallest ratio keeps the shape, and the 1 stops it growing. At 1 pixel per unit a 450 x
    // 750 box gives min(1, 0.5, 1) = 0.5, a strip of 450 x 375 pixels; at 0.5 pixels per unit the
    // same box gives min(1, 1, 2) = 1.
    const float fit = std::min({1.0f, p.box.width / perUnit / kMRecWidth, p.box.height / perUnit / kMRecHeight});
    // Kept whole inside the screen, even for a place that reaches past its edge.
    const float halfW = kMRecWidth * perUnit * fit / 2, halfH = kMRecHeight * perUnit * fit / 2;
    eng::Vec2 c = p.box.Center();
    // On a screen 1080 wide with halfW 450, a centre at x = 100 moves to 450. A strip wider than
    // the screen is centred instead, because std::clamp needs its lower bound not to exceed its
    // upper one.
    if (sw > 0) c.x = sw < 2 * halfW ? sw / 2 : std::clamp(c.x, halfW, sw - halfW);
    if (sh > 0) c.y = sh < 2 * halfH ? sh / 2 : std::clamp(c.y, halfH, sh - halfH);
    // The centre becomes a fraction of the screen, so x = 540 of 1080 anchors at 0.5. With a
    // centred pivot and no offset, the strip's middle sits exactly on that point.
    rt->anchorMin = rt->anchorMax = {sw > 0 ? c.x / sw : 0.5f, sh > 0 ? c.y / sh : 0.5f};
    rt->pivot = {0.5f, 0.5f};
    rt->anchoredPosition = {0, 0};
    rt->sizeDelta = {kMRecWidth, kMRecHeight};
    n->SetLocalScale({fit, fit, 1});
}

void BannerStrip::Hide(StripKind kind, const std::string& owner) {
    eng::Scene* scene = eng::Scene::Current();
    if (!scene) return;
    // The kinds are grouped as in IsShowing, which is how Show can use this to replace a plain
    // banner with a collapsible one and the other way round.
    for (BannerStrip* s : scene->FindObjectsOfType<BannerStrip>(true))
        if ((kind == StripKind::MRec) == (s->kind == StripKind::MRec) && (owner.empty() || s->owner == owner)) {
            s->collapsed = true;  // gone from now on, though destroyed at the end of the frame
            scene->Destroy(s->node());
        }
}

BannerStrip* BannerStrip::Show(StripKind kind, const std::string& owner, const std::string& network,
                               eng::Color accent) {
    eng::Scene* scene = eng::Scene::Current();
    if (!scene) return nullptr;
    // Here the kind must match exactly. A strip already up is returned as it is, so a new network
    // name or accent has no effect until it has been hidden.
    for (BannerStrip* s : scene->FindObjectsOfType<BannerStrip>())
        if (s->kind == kind && !s->collapsed && s->owner == owner) return s;
    Hide(kind, owner);
    eng::Node* root = SdkOverlay::Root();
    if (!root) return nullptr;
    const SdkLook& look = SdkOverlay::Look();
    eng::Node* n = kind == StripKind::MRec
                       ? UiBuilder::Create(root, NodeName(kind), {0.5f, 0}, {0.5f, 0}, {0, kMRecDefaultBottom},
                                           {kMRecWidth, kMRecHeight}, {0.5f, 0})
                       : UiBuilder::Create(root, NodeName(kind), {0, 0}, {1, 0}, {0, 0}, {0, 150}, {0.5f, 0});
    auto* strip = n->AddComponent<BannerStrip>();
    strip->kind = kind;
    strip->owner = owner;
    // A place set before this strip existed is applied now; without one this repeats the default
    // it was created with.
    if (kind == StripKind::MRec) strip->ApplyPlace();
    // Taps on the strip itself go on to the game; only the fold handle takes them.
    // The network's own tint over the game's paper, so two networks' strips differ at a glance.
    const eng::Color paper = eng::Color::Lerp(look.paper, accent, 0.3f).WithAlpha(1);
    UiBuilder::AddImage(n, look.stripFrame, paper, eng::ImageType::Sliced)->raycastTarget = false;
    const std::string label = network + (kind == StripKind::MRec ? " test advert  300 x 250"
                                         : kind == StripKind::CollapsibleBanner ? " test banner (collapsible)"
                                                                                : " test banner");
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
        // The handler holds a Ref and asks it at the tap, so a strip that is gone by then is left
        // alone.
        eng::Ref<BannerStrip> self(strip);
        fold->onClick.AddListener([self] {
            if (BannerStrip* s = self.Get()) s->Collapse();
        });
    }
    return strip;
}

void BannerStrip::Collapse() {
    if (collapsed) return;
    collapsed = true;
    // The callback is moved out before it runs, so it can run only once. As collapsed is already
    // set, a Collapse from inside it returns at once and IsShowing no longer counts this strip.
    // Hide does not come through here, so it never reports a close by the player.
    if (auto closed = std::move(onClosedByUser)) {
        onClosedByUser = nullptr;
        closed();
    }
    if (eng::Scene* s = scene()) s->Destroy(node());
}

}  // namespace sdk
