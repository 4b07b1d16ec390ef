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
// Full-screen adverts and the store's sheet cover the banner strips, as on a phone.
constexpr int kFullScreenOrder = 110;
}  // namespace

void SdkOverlay::SetLook(const SdkLook& look) { LookStore() = look; }
const SdkLook& SdkOverlay::Look() { return LookStore(); }

eng::Node* SdkOverlay::Root(Layer layer) {
    eng::Scene* scene = eng::Scene::Current();
    if (!scene) return nullptr;
    const bool full = layer == Layer::FullScreen;
    const char* name = full ? "SdkOverlayFullScreen" : "SdkOverlay";
    if (eng::Node* n = scene->FindNode(name)) return n;
    return eng::Canvas::Create(*scene, name, full ? kFullScreenOrder : kOverlayOrder)->node();
}

bool SdkOverlay::Scripted() { return !eng::Application::Instance() || eng::Platform::IsHeadless(); }

}  // namespace sdk
