#include "sdk/SdkRun.h"
#include "sdk/RegisterSdk.h"

#include <memory>

#include "engine/core/Time.h"
#include "engine/platform/AppService.h"
#include "engine/platform/Platform.h"
#include "engine/platform/Prefs.h"
#include "sdk/AnalyticsSink.h"
#include "sdk/AppStateNotifier.h"
#include "sdk/DeviceClock.h"
#include "sdk/NativeAdView.h"
#include "sdk/SdkConfig.h"
#include "sdk/SdkOverlay.h"
#include "sdk/SdkThread.h"
#include "sdk/TestAdNetwork.h"

namespace sdk {

namespace {

// Once a frame, before the scene runs, the SDK thread delivers what is due.
class SdkPump : public eng::AppService {
public:
    const char* Name() const override { return "sdk"; }
    void BeginFrame(eng::Application&) override {
        SdkThread::Get().Pump(eng::Time::unscaledTime());
        // The application-state notifier tells the advert SDK when the game went to
        // the background or came back, before the scene's frame.
        AppStateNotifier::Poll();
    }
};

}  // namespace

void RegisterSdkPump() {
    eng::AppServiceRegistry::Add("sdk", [] { return std::unique_ptr<eng::AppService>(new SdkPump()); });
}

std::filesystem::path SdkRun::DataDir() {
    if (eng::Prefs::IsOpen()) return eng::Prefs::FilePath().parent_path();
    return eng::Platform::persistentDataPath();
}

void SdkRun::Begin(const std::filesystem::path& dataDir) {
    SdkThread::Get().Reset();
    SdkThread::Get().Pump(eng::Time::unscaledTime());
    TestAdNetwork::ResetRun();
    NativeAdView::ResetRun();
    AppStateNotifier::Reset();
    DeviceClock::Reset();
    SdkConfig::Load(dataDir, SdkOverlay::Scripted());
    AnalyticsSink::Get().Open(dataDir);
}

}  // namespace sdk
