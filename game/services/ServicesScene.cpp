/*
 * Builds the services nodes of a play scene after putting process-wide state back to a fresh
 * start. Build calls BeginRun, which resets the bridge, the managers and the remote values and
 * begins the SDK run, and only then creates the nodes. The order matters: ServicesManager's
 * BeginRun sets its registered instance to null, so running it after the nodes exist would
 * unregister a live manager. Build ends by linking the store's start-up to the purchase flags.
 */
#include "game/services/ServicesScene.h"

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/platform/Platform.h"
#include "game/services/AdmobMediation.h"
#include "game/services/AdsManager.h"
#include "game/services/IronSourceMediation.h"
#include "game/services/MAXMediation.h"
#include "game/services/VendorAdsBackup.h"
#include "game/services/Bridge.h"
#include "game/services/CrossAdsManager.h"
#include "game/services/IAPManager.h"
#include "game/services/PurchaseFlags.h"
#include "game/services/RemoteValues.h"
#include "game/services/ServicesManager.h"
#include "sdk/SdkOverlay.h"
#include "sdk/SdkRun.h"

namespace {

// The game's palette and sprites, so the test advert and the confirm sheet read as
// the game's own screens.
sdk::SdkLook GameLook() {
    const eng::Color ink = eng::Color::FromBytes(38, 35, 56);
    sdk::SdkLook look;
    look.panel = eng::PanelLook{"UI/panel", "UI/panel_header", eng::Color::White(), ink, 1.6f, 56};
    look.primary = eng::ButtonLook{"UI/button_green", eng::Color::White(), eng::Color::FromBytes(47, 138, 69), 4, 1.4f};
    look.secondary = eng::ButtonLook{"UI/button_grey", eng::Color::White(), eng::Color::FromBytes(110, 118, 144), 4, 1.4f};
    look.badge = eng::ButtonLook{"UI/button_orange", eng::Color::White(), eng::Color::FromBytes(192, 96, 30), 4, 1.4f};
    look.closeIcon = "UI/icon_close";
    look.closeFace = "UI/button_grey";
    look.picture = "UI/icon_ads";
    look.stripFrame = "UI/panel";
    look.ink = ink;
    // The same 38, 35, 56 as the ink, at alpha 225 of 255, so about 88% opaque.
    look.dim = eng::Color::FromBytes(38, 35, 56, 225);
    look.paper = eng::Color::FromBytes(218, 245, 254);
    look.muted = eng::Color::FromBytes(110, 118, 144);
    return look;
}

}  // namespace

// Registrations and quit flags are static and outlive a scene. Destroying the registered
// ServicesManager leaves its quit flag set, and Instance() would answer nullptr throughout the
// next game if this did not clear it.
void ServicesScene::BeginRun() {
    ++runNumber_;
    Bridge::BeginRun();
    TALMIRO::AdsManager::BeginRun();
    TALMIRO::IAPManager::BeginRun();
    TALMIRO::ServicesManager::BeginRun();
    TALMIRO::CrossAdsManager::BeginRun();
    TALMIRO::RemoteValues::Reset();
    sdk::SdkRun::Begin(sdk::SdkRun::DataDir());
    sdk::SdkOverlay::SetLook(GameLook());
}

void ServicesScene::Build(eng::Scene& scene) {
    BeginRun();
    scene.CreateNode("Bridge")->AddComponent<Bridge>();
    // The four network adapters sit on the advert manager's node, made before it so it
    // finds them when it wakes.
    eng::Node* ads = scene.CreateNode("AdsManager");
    ads->AddComponent<TALMIRO::MAXMediation>();
    ads->AddComponent<TALMIRO::IronSourceMediation>();
    ads->AddComponent<TALMIRO::AdmobMediation>();
    ads->AddComponent<TALMIRO::VendorAdsBackup>();
    ads->AddComponent<TALMIRO::AdsManager>();
    // The pointer is kept so the listener can be added once all the services nodes exist.
    auto* iap = scene.CreateNode("IAPManager")->AddComponent<TALMIRO::IAPManager>();
    scene.CreateNode("ServicesManager")->AddComponent<TALMIRO::ServicesManager>();
    scene.CreateNode("CrossAdsManager")->AddComponent<TALMIRO::CrossAdsManager>();
    // Each start of the store rewrites the purchase flags from its receipts.
    iap->AddIAPInitializedListener([] {
        // The lambda captures nothing, so it stays valid however late or often it is called.
        eng::Log::Info("services") << "OnIAPInitializedEvent";
        PurchaseFlags::UpdateFromReceipts();
    });
}
