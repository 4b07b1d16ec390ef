// What the stand-in services cost a frame and an event, each next to its floor:
// the SDK thread's once-a-frame pump (nothing due: a lock; one answer due: a hand-over
// to the SDK thread and back) against a bare mutex lock, a main-thread queue round
// trip, an analytics line against a bare append-and-flush of the same bytes, and a
// receipt written in its own transaction against a settings write to the same file;
// and the services' frame with the four advert networks started and nothing due,
// against the same frame with the one network the game had before them (the vendor
// network alone), which is the floor of that figure.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <mutex>

#include "engine/core/AssetRoot.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/platform/Platform.h"
#include "engine/platform/Prefs.h"
#include "game/RegisterGame.h"
#include "game/services/AdmobMediation.h"
#include "game/services/AdsManager.h"
#include "game/services/IronSourceMediation.h"
#include "game/services/MAXMediation.h"
#include "game/services/VendorAdsBackup.h"
#include "sdk/RegisterSdk.h"
#include "sdk/SdkConfig.h"
#include "sdk/SdkOverlay.h"
#include "sdk/SdkRun.h"
#include "sdk/ActionQueue.h"
#include "sdk/AnalyticsSink.h"
#include "sdk/ReceiptBook.h"
#include "sdk/SdkThread.h"

namespace {

std::filesystem::path Dir() {
    static std::filesystem::path dir = [] {
        auto d = std::filesystem::temp_directory_path() / ("gloam_bench_services_" + std::to_string(getpid()));
        std::filesystem::create_directories(d);
        return d;
    }();
    return dir;
}

void BM_MutexFloor(benchmark::State& state) {
    std::mutex m;
    for (auto _ : state) {
        std::lock_guard lock(m);
        benchmark::ClobberMemory();
    }
}

void BM_PumpNothingDue(benchmark::State& state) {
    sdk::SdkThread& t = sdk::SdkThread::Get();
    t.Reset();
    double now = 0;
    for (auto _ : state) t.Pump(now += 1.0 / 60.0);
}

void BM_PumpOneAnswerDue(benchmark::State& state) {
    sdk::SdkThread& t = sdk::SdkThread::Get();
    t.Reset();
    double now = 0;
    int answers = 0;
    for (auto _ : state) {
        t.Post(0, [&answers] { ++answers; });
        t.Pump(now += 1.0 / 60.0);
    }
    benchmark::DoNotOptimize(answers);
}

void BM_QueueRoundTrip(benchmark::State& state) {
    sdk::ActionQueue q;
    int ran = 0;
    for (auto _ : state) {
        q.Enqueue([&ran] { ++ran; });
        q.Drain();
    }
    benchmark::DoNotOptimize(ran);
}

const char kLine[] = "{\"name\":\"LevelLoaded_07\",\"service\":\"firebase\",\"t\":1766630000.25}\n";

void BM_AppendFlushFloor(benchmark::State& state) {
    std::FILE* f = std::fopen((Dir() / "floor.jsonl").string().c_str(), "ab");
    for (auto _ : state) {
        std::fwrite(kLine, 1, sizeof kLine - 1, f);
        std::fflush(f);
    }
    std::fclose(f);
}

void BM_AnalyticsEvent(benchmark::State& state) {
    sdk::AnalyticsSink::Get().Open(Dir());
    for (auto _ : state) sdk::AnalyticsSink::Get().Send("firebase", "LevelLoaded_07");
    sdk::AnalyticsSink::Get().Close();
}

void BM_SettingsWriteFloor(benchmark::State& state) {
    eng::Prefs::Open(Dir());
    int i = 0;
    for (auto _ : state) eng::Prefs::SetInt("BenchKey", ++i);
    eng::Prefs::Close();
}

void BM_ReceiptWrite(benchmark::State& state) {
    eng::Prefs::Open(Dir());
    sdk::ReceiptBook book;
    book.Open(eng::Prefs::FilePath());
    for (auto _ : state) benchmark::DoNotOptimize(book.Add("gloamreach_coin_500", true));
    book.Close();
    eng::Prefs::Close();
}

// The advert manager and its adapters started, every load answered (no fill, so
// nothing shows), then frames with nothing due: the SDK thread's pump and the scene's
// frame, which drains each adapter's queue and looks at its retries.
void AdvertFrames(benchmark::State& state, bool fourNetworks) {
    sdk::RegisterSdk();
    RegisterGame();
    eng::Platform::SetHeadless(true);
    eng::AssetRoot::Set(std::filesystem::path(GLOAM_SOURCE_DIR) / "assets");
    eng::Prefs::Open(Dir());
    eng::Time::Reset();
    sdk::SdkRun::Begin(Dir());
    // Everything fills and stays loaded, so no retry or answer is due later.
    sdk::SdkConfig& c = sdk::SdkConfig::Current();
    c.rewarded = c.interstitial = c.appOpen = sdk::AdOutcome::Completed;
    c.banners = true;
    {
        eng::Scene scene;
        scene.MakeCurrent();
        TALMIRO::AdsManager::BeginRun();
        eng::Node* n = scene.CreateNode("AdsManager");
        if (fourNetworks) {
            n->AddComponent<TALMIRO::MAXMediation>();
            n->AddComponent<TALMIRO::IronSourceMediation>();
            n->AddComponent<TALMIRO::AdmobMediation>();
        }
        n->AddComponent<TALMIRO::VendorAdsBackup>();
        n->AddComponent<TALMIRO::AdsManager>();
        double now = 0;
        auto frame = [&] {
            now += 1.0 / 60.0;
            eng::Time::BeginFrame(1.0 / 60.0, now);
            sdk::SdkThread::Get().Pump(eng::Time::unscaledTime());
            scene.Frame();
        };
        for (int i = 0; i < 120; ++i) frame();  // started, every first load answered
        // No banner on screen and no refresh pending: what is left is the pump itself.
        if (auto* ads = TALMIRO::AdsManager::Existing()) {
            ads->ShowNormalBannerAd();
            if (auto* m = ads->max.Get()) m->HideBannerAd();
        }
        // The overlay the strips sat on stays, as in the game; the floor has one too.
        sdk::SdkOverlay::Root();
        for (int i = 0; i < 10; ++i) frame();
        for (auto _ : state) frame();
        scene.Clear();
    }
    sdk::SdkThread::Get().Reset();
    eng::Prefs::Close();
}

void BM_AdvertFrameOneNetwork(benchmark::State& state) { AdvertFrames(state, false); }
void BM_AdvertFrameFourNetworks(benchmark::State& state) { AdvertFrames(state, true); }

}  // namespace

BENCHMARK(BM_AdvertFrameOneNetwork)->Iterations(3000);
BENCHMARK(BM_AdvertFrameFourNetworks)->Iterations(3000);
BENCHMARK(BM_MutexFloor);
BENCHMARK(BM_PumpNothingDue);
BENCHMARK(BM_PumpOneAnswerDue);
BENCHMARK(BM_QueueRoundTrip);
BENCHMARK(BM_AppendFlushFloor);
BENCHMARK(BM_AnalyticsEvent);
BENCHMARK(BM_SettingsWriteFloor)->Iterations(300);
BENCHMARK(BM_ReceiptWrite)->Iterations(300);

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    std::error_code ec;
    std::filesystem::remove_all(Dir(), ec);
    return 0;
}
