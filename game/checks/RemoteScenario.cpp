// Scenario support for remote configuration, messaging and cross-promotion, which
// talk to a real (loopback) server: a "net_settle" step that plays frames until the
// fetch has ended and every download has landed (bounded in real seconds), and probes.
//
//   {"net_settle": 20}
//   {"services_restart": true}   the services start again on the same data folder, as
//                                at the next start of the game (a fresh fetch, the
//                                cross-promotion list read again, the cache kept)
//   {"crossads_damage": 2}       cuts the cached video of id 2 to a third
//
// Probes: Remote.fetchState ("off", "pending", "success", "cached", "failure"),
// Remote.applied, Remote.refused, Remote.bannerRefreshTime, Remote.limitUserCloseBanner,
// Ads.AdDuration, Ads.adTimeOut, Ads.backupNetwork (0 vendor first, 1 AdMob first),
// Ads.fullCollapsible, Messaging.subscribed, Messaging.pushToken, Analytics.dropped,
// CrossAds.total, CrossAds.listed, CrossAds.downloaded, CrossAds.failed, CrossAds.cachedKept,
// CrossAds.showing, CrossAds.gameName, CrossAds.framesDecoded, CrossAds.framesShown,
// CrossAds.decodedWhileHidden, CrossAds.videoFailed, CrossAds.lastOpened, CrossAds.file.<id> (the cache file is there),
// CrossAds.stored.<index> (the id stored at that index, 0 for none).
#include "game/checks/RegisterGameChecks.h"

#include <chrono>
#include <filesystem>
#include <thread>

#include <nlohmann/json.hpp>

#include "engine/core/Scene.h"
#include "engine/scenario/Probes.h"
#include "engine/scenario/StepContext.h"
#include "engine/scenario/StepRegistry.h"
#include "engine/ui/Text.h"
#include "engine/ui/VideoImage.h"
#include "game/services/AdsManager.h"
#include "game/services/CrossAdsManager.h"
#include "game/services/CrossAdsPanel.h"
#include "game/services/RemoteValues.h"
#include "game/services/ServicesManager.h"
#include "game/services/ServicesScene.h"
#include "sdk/AnalyticsSink.h"

namespace {

using json = nlohmann::json;
using TALMIRO::CrossAdsManager;
using TALMIRO::ServicesManager;

// One look at the network work, without waiting; NetSettle calls it after each frame.
bool Settled() {
    ServicesManager* s = ServicesManager::Existing();
    CrossAdsManager* c = CrossAdsManager::Existing();
    // With either manager absent there is nothing to wait for, so the step passes instead of
    // running into its deadline.
    if (!s || !c) return true;
    const std::string& f = s->FetchState();
    // "none" and "pending" both mean the fetch has not ended; any other state, "failure" included,
    // counts as ended. A non-empty main-thread queue also keeps the wait going, because work
    // handed to it has yet to run in a frame.
    if (f == "none" || f == "pending" || s->ExecuteOnMainThread->Size() > 0) return false;
    return c->DownloadsBusy() == 0 && c->ExecuteOnMainThread->Size() == 0;
}

// Plays frames until three in a row end settled. One busy frame sets the count back to zero:
// settled, settled, busy, settled, settled, settled passes after the sixth frame. Even an idle
// game plays three frames.
bool NetSettle(eng::StepContext& c, const json& step) {
    const json& v = step["net_settle"];
    if (!v.is_number() || v.get<double>() <= 0) return c.Fail("\"net_settle\" takes the most real seconds to wait");
    // The limit is real time on a monotonic clock, so neither the virtual frame time nor a change
    // of the system clock moves it.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(v.get<double>());
    int calm = 0;
    while (calm < 3) {
        // Checked only between frames, so a slow frame can run past the limit before the step
        // fails.
        if (std::chrono::steady_clock::now() > deadline)
            return c.Fail("the network work had not settled after " + std::to_string(v.get<double>()) + " s");
        c.Frame();
        calm = Settled() ? calm + 1 : 0;
        // Leave the worker threads room; the frames are virtual anyway.
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return true;
}

// Tears down the service nodes and builds them again in the same scene. The step's value is not
// read; the key alone triggers the restart.
bool ServicesRestart(eng::StepContext& c, const json&) {
    // Nodes are found by name, and a name that is not found is skipped without failing, so a
    // service node renamed elsewhere must be renamed here or it will not be destroyed.
    for (const char* name : {"Bridge", "AdsManager", "IAPManager", "ServicesManager", "CrossAdsManager"})
        if (eng::Node* n = c.scene().FindNode(name)) c.scene().Destroy(n);
    // A frame runs between the teardown and the build, so the two do not fall into the same frame.
    c.Frame();
    ServicesScene::Build(c.scene());
    c.Frame();
    return true;
}

// Cuts a cached video to a third, as a full disk or a killed copy might leave it.
bool CrossAdsDamage(eng::StepContext& c, const json& step) {
    const json& v = step["crossads_damage"];
    CrossAdsManager* m = CrossAdsManager::Existing();
    if (!v.is_number_integer() || !m) return c.Fail("\"crossads_damage\" takes the id of a cached video");
    TALMIRO::CrossAdsInfo info;
    // Only the id is filled in before the cache path is asked for; the "CrossAds.file." probe does
    // the same, so both look at the same file for an id.
    info.id = v.get<int>();
    std::error_code ec;
    const auto file = m->GetCachePath(info);
    // The error_code form reports a missing file through ec instead of throwing, which lets the
    // step fail with the path in its message.
    const auto size = std::filesystem::file_size(file, ec);
    if (ec) return c.Fail("no cached video " + file.string());
    // Whole-number division, keeping the start of the file: 1000 bytes become 333, and a file of 1
    // or 2 bytes becomes empty.
    std::filesystem::resize_file(file, size / 3, ec);
    if (ec) return c.Fail("cannot cut " + file.string() + ": " + ec.message());
    c.Frame();
    return true;
}

// Takes a double so that whole-number counts and settings reach scenarios as the same kind of
// number.
eng::ProbeValue Num(double v) { return eng::ProbeValue(v); }

// Wraps a reader of the manager as a probe. The manager is looked up at each read, not at
// registration, because "services_restart" destroys its node and a kept pointer would dangle.
// Without a manager the probe gives an empty value.
template <class F> eng::Probes::Fn Cross(F get) {
    return [get]() -> eng::ProbeValue {
        CrossAdsManager* m = CrossAdsManager::Existing();
        return m ? get(*m) : eng::ProbeValue();
    };
}

// The panel's video image, or null when the panel or its video is not there; callers turn null
// into 0 or false.
eng::VideoImage* Video(CrossAdsManager& m) {
    TALMIRO::CrossAdsPanel* p = m.crossAdsPanel.Get();
    return p ? p->video.Get() : nullptr;
}

}  // namespace

void RegisterRemoteScenario() {
    eng::StepRegistry::Add("net_settle", NetSettle);
    eng::StepRegistry::Add("services_restart", ServicesRestart);
    eng::StepRegistry::Add("crossads_damage", CrossAdsDamage);
    using TALMIRO::AdsManager;
    using TALMIRO::RemoteValues;
    eng::Probes::Register("Remote.fetchState", [] {
        ServicesManager* s = ServicesManager::Existing();
        return s ? eng::ProbeValue(s->FetchState()) : eng::ProbeValue();
    });
    // The Remote values from here on come from RemoteValues directly, so unlike Remote.fetchState
    // they can be read with no ServicesManager.
    eng::Probes::Register("Remote.applied", [] { return eng::ProbeValue(RemoteValues::Current().applied); });
    eng::Probes::Register("Remote.refused", [] { return Num(RemoteValues::Current().refused); });
    eng::Probes::Register("Remote.bannerRefreshTime", [] { return Num(RemoteValues::Current().bannerRefreshTime); });
    eng::Probes::Register("Remote.limitUserCloseBanner",
                          [] { return Num(RemoteValues::Current().limitUserCloseBanner); });
    // The same late lookup as Cross, for the ads manager. The returned closure holds its own copy
    // of the reader, so it stays valid after this function has returned.
    auto ads = [](auto get) {
        return [get]() -> eng::ProbeValue {
            AdsManager* a = AdsManager::Existing();
            return a ? get(*a) : eng::ProbeValue();
        };
    };
    eng::Probes::Register("Ads.AdDuration", ads([](AdsManager& a) { return Num(a.AdDuration); }));
    eng::Probes::Register("Ads.adTimeOut", ads([](AdsManager& a) { return Num(a.adTimeOut); }));
    // Exposes the enum's numeric value, so reordering its members changes what scenarios compare
    // against.
    eng::Probes::Register("Ads.backupNetwork", ads([](AdsManager& a) { return Num(static_cast<int>(a.BackupAdNetwork)); }));
    eng::Probes::Register("Ads.fullCollapsible", ads([](AdsManager& a) { return eng::ProbeValue(a.IsUseFullCollapsibleBanner); }));
    // Reads false, not empty, when there is no manager.
    eng::Probes::Register("Messaging.subscribed", [] {
        ServicesManager* s = ServicesManager::Existing();
        return eng::ProbeValue(s && s->IsSubscribed());
    });
    // Tells only whether a push token is held, never the token itself.
    eng::Probes::Register("Messaging.pushToken", [] { return eng::ProbeValue(sdk::AnalyticsSink::Get().HasPushToken()); });
    eng::Probes::Register("Analytics.dropped", [] {
        ServicesManager* s = ServicesManager::Existing();
        return s ? Num(s->DroppedEvents()) : eng::ProbeValue();
    });
    eng::Probes::Register("CrossAds.total", Cross([](CrossAdsManager& m) { return Num(m.CrossAdsTotal()); }));
    eng::Probes::Register("CrossAds.listed", Cross([](CrossAdsManager& m) { return Num(static_cast<double>(m.listCrossAdsInfo.size())); }));
    eng::Probes::Register("CrossAds.downloaded", Cross([](CrossAdsManager& m) { return Num(m.downloadsCompleted); }));
    eng::Probes::Register("CrossAds.failed", Cross([](CrossAdsManager& m) { return Num(m.downloadsFailed); }));
    eng::Probes::Register("CrossAds.cachedKept", Cross([](CrossAdsManager& m) { return Num(m.cachedKept); }));
    eng::Probes::Register("CrossAds.showRequests", Cross([](CrossAdsManager& m) { return Num(m.showRequests); }));
    eng::Probes::Register("CrossAds.showing", Cross([](CrossAdsManager& m) { return eng::ProbeValue(m.IsShowing()); }));
    // A missing panel or label reads as an empty string, the same as a label with no text.
    eng::Probes::Register("CrossAds.gameName", Cross([](CrossAdsManager& m) {
        TALMIRO::CrossAdsPanel* p = m.crossAdsPanel.Get();
        return eng::ProbeValue(p && p->textGameName.Get() ? p->textGameName->text : std::string());
    }));
    // Without a video image this is 0, so a scenario cannot tell "no player" from "nothing decoded
    // yet" by this probe alone.
    eng::Probes::Register("CrossAds.framesDecoded", Cross([](CrossAdsManager& m) {
        eng::VideoImage* v = Video(m);
        return Num(v ? static_cast<double>(v->FramesDecoded()) : 0);
    }));
    eng::Probes::Register("CrossAds.framesShown", Cross([](CrossAdsManager& m) {
        eng::VideoImage* v = Video(m);
        return Num(v ? static_cast<double>(v->FramesShown()) : 0);
    }));
    // Frames decoded beyond the manager's decodedAtHide mark, and 0 while the ad is showing. With
    // the mark at 120 and 125 frames decoded, it reads 5 once hidden; a player that stopped with
    // the panel stays at 0.
    eng::Probes::Register("CrossAds.decodedWhileHidden", Cross([](CrossAdsManager& m) {
        eng::VideoImage* v = Video(m);
        return Num(v && !m.IsShowing() ? static_cast<double>(v->FramesDecoded() - m.decodedAtHide) : 0);
    }));
    eng::Probes::Register("CrossAds.videoFailed", Cross([](CrossAdsManager& m) {
        eng::VideoImage* v = Video(m);
        return eng::ProbeValue(v && v->Failed());
    }));
    eng::Probes::Register("CrossAds.lastOpened", Cross([](CrossAdsManager& m) { return eng::ProbeValue(m.lastOpenedGameUrl); }));
    // The reader gets the text after the prefix: "CrossAds.stored.2" passes "2". No manager or an
    // index that does not parse gives no value, which is different from the 0 of an empty slot.
    eng::Probes::RegisterPrefix("CrossAds.stored.", [](const std::string& index) -> std::optional<eng::ProbeValue> {
        CrossAdsManager* m = CrossAdsManager::Existing();
        auto i = TALMIRO::RemoteValues::ParseWholeNumber(index);
        if (!m || !i) return std::nullopt;
        auto info = m->LoadCrossAdsInfo(static_cast<int>(*i));
        return Num(info ? info->id : 0);
    });
    // Tells only that a file exists, not that it is whole: a video cut by "crossads_damage" still
    // counts. An error while looking reads as false.
    eng::Probes::RegisterPrefix("CrossAds.file.", [](const std::string& id) -> std::optional<eng::ProbeValue> {
        CrossAdsManager* m = CrossAdsManager::Existing();
        if (!m || !TALMIRO::RemoteValues::ParseWholeNumber(id)) return std::nullopt;
        TALMIRO::CrossAdsInfo info;
        info.id = static_cast<int>(*TALMIRO::RemoteValues::ParseWholeNumber(id));
        std::error_code ec;
        return eng::ProbeValue(std::filesystem::exists(m->GetCachePath(info), ec));
    });
}
