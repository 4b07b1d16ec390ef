// Probes of what the stand-in adverts cover on the screens around play:
//
//   UI.mrecCovers     the title screen's (or loading screen's) buttons, logo, bar and
//                     hanging character
//                     that the medium-rectangle advert overlaps, by name, comma-joined;
//                     "" when it overlaps none; "no advert" when none shows; "off
//                     screen" when part of it lies beyond the screen
//   UI.bannerCovers   the same for the banner
#include <algorithm>
#include <string>

#include "engine/core/Scene.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/scenario/Probes.h"
#include "engine/ui/RectTransform.h"
#include "game/checks/RegisterGameChecks.h"
#include "game/widgets/BaseButton.h"
#include "game/menu/LoadingScreen.h"
#include "game/menu/MainMenu.h"
#include "game/puzzle/LevelFrame.h"
#include "game/puzzle/PlayerView.h"
#include "game/screens/UIController.h"
#include "sdk/BannerStrip.h"

namespace {

bool Overlap(const eng::Rect& a, const eng::Rect& b) {
    // Touching edges and empty rects (a folded settings button) do not count.
    const float w = std::min(a.x + a.width, b.x + b.width) - std::max(a.x, b.x);
    const float h = std::min(a.y + a.height, b.y + b.height) - std::max(a.y, b.y);
    return w > 0.5f && h > 0.5f;
}

void Collect(eng::Node* n, const eng::Rect& strip, std::string& out) {
    if (!n || !n->ActiveInHierarchy()) return;
    const bool element = n->GetComponent<BaseButton>() || n->name == "Logo" || n->name == "BarFrame";
    if (element)
        if (auto* rt = n->GetComponent<eng::RectTransform>(); rt && Overlap(rt->ScreenBounds(), strip))
            out += (out.empty() ? "" : ",") + n->name;
    for (const auto& c : n->Children()) Collect(c.get(), strip, out);
}

eng::ProbeValue Covers(bool mrec) {
    eng::Scene* scene = eng::Scene::Current();
    if (!scene) return {};
    const eng::RectTransform* stripRect = nullptr;
    for (sdk::BannerStrip* s : scene->FindObjectsOfType<sdk::BannerStrip>())
        if ((s->kind == sdk::StripKind::MRec) == mrec && !s->collapsed) stripRect = s->GetComponent<eng::RectTransform>();
    if (!stripRect) return eng::ProbeValue(std::string("no advert"));
    const eng::Rect r = stripRect->ScreenBounds();
    const float w = static_cast<float>(eng::Screen::width()), h = static_cast<float>(eng::Screen::height());
    if (r.x < -0.5f || r.y < -0.5f || r.x + r.width > w + 0.5f || r.y + r.height > h + 0.5f)
        return eng::ProbeValue(std::string("off screen"));
    std::string out;
    if (UIController* ui = UIController::Instance) {
        if (MainMenu* m = ui->mainMenu.Get()) {
            Collect(m->node(), r, out);
            // The character hangs in the world in front of the title screen.
            PlayerView* v = m->playerView.Get();
            eng::Camera* cam = eng::Camera::main();
            eng::Rect world;
            if (v && cam && m->node()->ActiveInHierarchy() && v->node()->ActiveInHierarchy() &&
                LevelFrame::DrawnBox(v->node(), false, world) && Overlap(LevelFrame::ScreenRectOf(*cam, world), r))
                out += (out.empty() ? "" : ",") + v->node()->name;
        }
        if (LoadingScreen* l = ui->loading.Get()) Collect(l->node(), r, out);
    }
    return eng::ProbeValue(out);
}

}  // namespace

void RegisterScreenFitProbes() {
    eng::Probes::Register("UI.mrecCovers", [] { return Covers(true); });
    eng::Probes::Register("UI.bannerCovers", [] { return Covers(false); });
}
