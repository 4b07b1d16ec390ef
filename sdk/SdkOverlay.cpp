#include "sdk/SdkOverlay.h"

#include "engine/core/Scene.h"
#include "engine/platform/Application.h"
#include "engine/platform/Platform.h"
#include "engine/ui/Canvas.h"

namespace sdk {

namespace {
SdkLook& LookStore() {
    static SdkLook look;
    return look;
}
constexpr int kOverlayOrder = 100;  // above every canvas of the game
}  // namespace

void SdkOverlay::SetLook(const SdkLook& look) { LookStore() = look; }
const SdkLook& SdkOverlay::Look() { return LookStore(); }

eng::Node* SdkOverlay::Root() {
    eng::Scene* scene = eng::Scene::Current();
    if (!scene) return nullptr;
    if (eng::Node* n = scene->FindNode("SdkOverlay")) return n;
    return eng::Canvas::Create(*scene, "SdkOverlay", kOverlayOrder)->node();
}

bool SdkOverlay::Scripted() { return !eng::Application::Instance() || eng::Platform::IsHeadless(); }

}  // namespace sdk
