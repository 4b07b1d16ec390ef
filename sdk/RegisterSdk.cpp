#include "sdk/RegisterSdk.h"

#include "engine/core/TypeInfo.h"
#include "sdk/AdCard.h"
#include "sdk/BannerStrip.h"
#include "sdk/ConfirmSheet.h"
#include "sdk/NativeAdView.h"
#include "sdk/TestModePanel.h"

namespace sdk {

void RegisterSdk() {
    static bool done = false;
    if (done) return;
    done = true;

    // The screens the stand-ins draw over the game.
    eng::TypeRegistry::Add<AdCard>();
    eng::TypeRegistry::Add<BannerStrip>();
    eng::TypeRegistry::Add<ConfirmSheet>();
    eng::TypeRegistry::Add<NativeAdView>();
    eng::TypeRegistry::Add<TestModePanel>();

    RegisterSdkOption();
    // After the engine's services, before the scene's frame: what the SDK thread owes
    // this frame is handed over when the frame begins.
    RegisterSdkPump();
    RegisterSdkScenario();
}

}  // namespace sdk
