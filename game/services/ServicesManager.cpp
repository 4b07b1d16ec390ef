/*
 * Runs the game's analytics events, remote configuration and push messaging. SDK callbacks arrive
 * on other threads, so they only put work into ExecuteOnMainThread, which Update drains; the state
 * here is changed by that drained work. Start leads to InitializeFirebase, which opens the event
 * queue and then starts remote configuration and messaging. Events for Firebase wait in
 * pendingEvents_ until then. Fetched values are activated one queued step after the fetch and then
 * handed to the advert managers.
 */
#include "game/services/ServicesManager.h"

#include "engine/core/TypeBuilder.h"

#include <chrono>
#include <ctime>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/platform/Prefs.h"
#include "game/services/AdmobMediation.h"
#include "game/services/AdsManager.h"
#include "game/services/CrossAdsManager.h"
#include "game/services/RemoteValues.h"
#include "sdk/AnalyticsSink.h"
#include "sdk/Messaging.h"
#include "sdk/RemoteConfig.h"
#include "sdk/SdkConfig.h"
#include "sdk/SdkRun.h"
#include "sdk/SdkThread.h"

namespace TALMIRO {

GLOAM_DEFINE_COMPONENT(ServicesManager)

void ServicesManager::Reflect(eng::TypeBuilder<ServicesManager>& t) { t.Field("topic", &ServicesManager::topic); }

void ServicesManager::Awake() {
    // A second instance stops here, and the same test in Start and Update keeps it idle.
    if (!RegisterSingleton()) return;
    // The social SDK has nothing to start on a desktop; the app counts as activated.
    eng::Log::Debug("services") << "Facebook SDK initialised; app activated";
}

void ServicesManager::Start() {
    if (!IsRegisteredSingleton()) return;
    // The analytics service checks its dependencies and answers on its own thread.
    std::weak_ptr<sdk::ActionQueue> weak = ExecuteOnMainThread;
    // The delayed task only enqueues, so InitializeFirebase runs in Update. Holding the queue
    // weakly lets the task do nothing once the queue is gone.
    sdk::SdkThread::Get().Post(sdk::SdkConfig::Current().analyticsReadyDelay, [this, weak] {
        if (auto q = weak.lock()) q->Enqueue([this] { InitializeFirebase(); });
    });
}

void ServicesManager::InitializeFirebase() {
    eng::Log::Info("services") << "Firebase Initialized";
    // Must be set before SendQueued, which returns at once while it is false.
    isFirebaseReady = true;
    if (!pendingEvents_.empty())
        eng::Log::Info("services") << "Analytics ready; sending " << pendingEvents_.size() << " queued event(s)";
    SendQueued();
    StartRemoteConfig();
    StartMessaging();
}

void ServicesManager::Update() {
    if (!IsRegisteredSingleton()) return;
    // Drained first, so an analytics start waiting in the queue takes effect before the send
    // below.
    ExecuteOnMainThread->Drain();
    SendQueued();
}

void ServicesManager::OnDestroy() {
    Singleton::OnDestroy();
    // The queued closures hold this object's pointer, so they are dropped before the services are
    // taken down.
    ExecuteOnMainThread->Clear();
    // The holder is empty if StartMessaging has not run, for instance when the object goes before
    // analytics is ready.
    if (*messaging_) (*messaging_)->Unsubscribe();
    messaging_->reset();
    remote_->reset();  // stops a fetch under way and joins its thread
}

// Sends the oldest event first and removes it only after Send returns.
void ServicesManager::SendQueued() {
    if (!isFirebaseReady) return;
    while (!pendingEvents_.empty()) {
        Send("firebase", pendingEvents_.front().first, pendingEvents_.front().second);
        pendingEvents_.pop_front();
    }
}

void ServicesManager::SendEventToFirebase(const std::string& eventName) { SendEventToFirebase(eventName, ""); }

void ServicesManager::SendEventToAdjust(const std::string& eventToken) { SendEventToAdjust(eventToken, ""); }

void ServicesManager::SendEventToFirebase(const std::string& eventName, const std::string& paramsJson) {
    if (eventName.empty()) return;
    // At least 1: with a limit of 0, the test below would hold for an empty queue and pop_front
    // would have nothing to remove.
    const size_t limit = static_cast<size_t>(std::max(1, sdk::SdkConfig::Current().analyticsQueueLimit));
    if (pendingEvents_.size() >= limit) {
        // Warns at the first drop only; later drops are just counted.
        if (dropped_ == 0)
            eng::Log::Warn("services") << "the analytics service is not ready and " << limit
                                       << " events wait; the oldest are dropped from now on";
        pendingEvents_.pop_front();
        ++dropped_;
    }
    // Events pass through the queue even when analytics is ready, so a new one cannot overtake
    // those still waiting.
    pendingEvents_.emplace_back(eventName, paramsJson);
    SendQueued();
}

// Sent at once, without waiting for isFirebaseReady.
void ServicesManager::SendEventToAdjust(const std::string& eventToken, const std::string& paramsJson) {
    if (eventToken.empty()) return;
    Send("adjust", eventToken, paramsJson);
}

void ServicesManager::Send(const std::string& service, const std::string& name, const std::string& paramsJson) {
    // Parsing without exceptions: the "" passed by the short overloads, broken JSON, or a
    // non-object such as "[1]" all become null parameters, and the event is still sent.
    nlohmann::json params = nlohmann::json::parse(paramsJson, nullptr, false);
    if (params.is_discarded() || !params.is_object()) params = nlohmann::json();
    sdk::AnalyticsSink::Get().Send(service, name, params);
}

// Creates the remote object and gives it the table's defaults before the first fetch;
// FetchDataAsync returns at once without that object.
void ServicesManager::StartRemoteConfig() {
    *remote_ = std::make_shared<sdk::RemoteConfig>(sdk::SdkRun::DataDir());
    (*remote_)->SetDefaults(RemoteValues::Defaults());
    eng::Log::Info("remote") << "RemoteConfig configured and ready!";
    FetchDataAsync();
}

void ServicesManager::FetchDataAsync() {
    if (!*remote_) return;
    const sdk::RemoteConfig::Settings settings = sdk::RemoteConfig::CurrentSettings();
    if (settings.url.empty()) {
        fetchState_ = "off";
        eng::Log::Debug("remote") << "no remote configuration address (--remote-config or sdk.json); built-in values stay";
        return;
    }
    eng::Log::Info("remote") << "Fetching data...";
    // Set before the fetch starts, so the result's state comes after it and is not overwritten.
    fetchState_ = "pending";
    std::weak_ptr<sdk::ActionQueue> weak = ExecuteOnMainThread;
    (*remote_)->FetchAsync(settings, [this, weak](const sdk::RemoteConfig::FetchResult& result) {
        auto q = weak.lock();
        if (!q) return;
        // The result is copied into the closure, because the reference is only good during the
        // callback.
        q->Enqueue([this, result] {
            if (result.status != sdk::RemoteConfig::FetchStatus::Success) {
                fetchState_ = "failure";
                eng::Log::Warn("remote") << "Fetch encountered an error. " << result.error
                                         << "; the built-in values stay";
                return;
            }
            // This tells only that the data arrived; RemoteValues::applied tells that it was put
            // to use.
            fetchState_ = result.fromCache ? "cached" : "success";
            eng::Log::Info("remote") << "Fetch completed successfully!";
            // Activated on the next frame, then applied.
            ExecuteOnMainThread->Enqueue([this] {
                // Checked again because this runs in a later step. If Activate returns false, the
                // values in use stay.
                if (!*remote_ || !(*remote_)->Activate()) return;
                eng::Log::Info("remote") << "Remote data loaded and ready (last fetch time "
                                         << static_cast<long long>((*remote_)->LastFetchTime()) << ").";
                ApplyRemoteValues((*remote_)->All());
            });
        });
    });
}

// Reads all keys first, then passes them on. A key missing from the map takes its default, so each
// application sets every value anew and does not keep an earlier remote one.
void ServicesManager::ApplyRemoteValues(const std::map<std::string, std::string>& values) {
    for (auto& [key, value] : values)
        eng::Log::Debug("remote") << "key: " << key << " - " << (value.size() > 80 ? value.substr(0, 80) + "..." : value);
    RemoteValues& rv = RemoteValues::Current();
    int refused = 0;
    // Counts refusals over all keys in one place. The cast to int loses nothing, as the widest
    // whole-number range in the table ends at 3600.
    auto whole = [&](const char* name) {
        return static_cast<int>(RemoteValues::WholeNumberOf(values, RemoteValues::Find(name), &refused));
    };
    const int adduration = whole("adduration");
    const int adTimeout = whole("ad_timeout");
    const int backup = whole("backup_network");
    rv.bannerRefreshTime = whole("banner_refresh_time");
    rv.limitUserCloseBanner = whole("limit_user_close_banner");
    const bool fullCollapsible =
        RemoteValues::BooleanOf(values, RemoteValues::Find("use_full_collapsible_banner"), &refused);
    const std::string inhouse = RemoteValues::TextOf(values, RemoteValues::Find("ad_inhouse"), &refused);
    // Existing() may give nothing; the two banner values are already kept in RemoteValues by then,
    // but the other advert settings are not stored there.
    if (AdsManager* ads = AdsManager::Existing()) {
        ads->AdDuration = static_cast<float>(adduration);
        ads->SetAdTimeOut(static_cast<float>(adTimeout));
        ads->IsUseFullCollapsibleBanner = fullCollapsible;
        ads->SetBackupNetwork(backup);
        if (AdmobMediation* admob = ads->admob.Get()) {
            admob->SetBannerRefreshTime(static_cast<float>(rv.bannerRefreshTime));
            admob->SetLimitUserCloseBanner(rv.limitUserCloseBanner);
        }
    }
    // An empty text leaves the cross adverts untouched.
    if (!inhouse.empty())
        if (CrossAdsManager* cross = CrossAdsManager::Existing()) cross->InitCrossAds(inhouse);
    rv.applied = true;
    rv.refused = refused;
    eng::Log::Info("remote") << "remote values applied (" << refused << " refused)";
}

void ServicesManager::StartMessaging() {
    std::weak_ptr<sdk::ActionQueue> weak = ExecuteOnMainThread;
    sdk::Messaging::Listener l;
    // Captures only the queue, since passing the token on needs nothing from this object.
    l.onToken = [weak](const std::string& token) {
        eng::Log::Info("messaging") << "Received Registration Token";
        if (auto q = weak.lock()) q->Enqueue([token] { sdk::AnalyticsSink::Get().SetPushToken("adjust", token); });
    };
    l.onMessage = [this, weak](const sdk::MessagingMessage& m) {
        if (auto q = weak.lock()) q->Enqueue([this, m] { OnMessageReceived(m); });
    };
    *messaging_ = sdk::Messaging::Create(std::move(l));
    (*messaging_)->SubscribeAsync(topic, [this, weak](bool ok, const std::string& error) {
        auto q = weak.lock();
        if (!q) return;
        // subscribed_ is written in the drained work, not on the thread that reports the result.
        q->Enqueue([this, ok, error] {
            subscribed_ = ok;
            if (ok) {
                eng::Log::Info("messaging") << "SubscribeAsync completed";
                sdk::AnalyticsSink::Get().Send("firebase", "topic_subscribed");
            } else {
                eng::Log::Warn("messaging") << "SubscribeAsync encounted an error. " << error;
            }
        });
    });
    eng::Log::Info("messaging") << "Firebase Messaging Initialized";
    (*messaging_)->SetTokenRegistrationOnInitEnabled(false);
    eng::Log::Debug("messaging") << "RequestPermissionAsync completed";
}

// Only logs the message, leaving out empty parts; nothing in the game changes because of it.
void ServicesManager::OnMessageReceived(const sdk::MessagingMessage& m) {
    eng::Log::Info("messaging") << "Received a new message";
    if (m.hasNotification) {
        eng::Log::Info("messaging") << "title: " << m.title;
        eng::Log::Info("messaging") << "body: " << m.body;
        if (!m.androidChannelId.empty()) eng::Log::Info("messaging") << "android channel_id: " << m.androidChannelId;
    }
    if (!m.from.empty()) eng::Log::Info("messaging") << "from: " << m.from;
    if (!m.link.empty()) eng::Log::Info("messaging") << "link: " << m.link;
    if (!m.data.empty()) {
        eng::Log::Info("messaging") << "data:";
        for (auto& [k, v] : m.data) eng::Log::Info("messaging") << " " << k << ": " << v;
    }
}

namespace {
// The local calendar date, in the same format GetDaySinceFirstPlay reads back. Its 10 characters
// and the terminator fit the buffer.
std::string Today() {
    std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char buf[16];
    std::strftime(buf, sizeof buf, "%Y-%m-%d", &local);
    return buf;
}
}  // namespace

// Counts calendar days, not spans of 24 hours. The first call stores today and returns 0, and so
// does a call that finds an unreadable date.
int ServicesManager::GetDaySinceFirstPlay() {
    const std::string first = eng::Prefs::GetString("first_play_date");
    std::tm t{};
    if (first.empty() || !strptime(first.c_str(), "%Y-%m-%d", &t)) {
        if (!first.empty()) eng::Log::Warn("services") << "first_play_date '" << first << "' is not a date; counting from today";
        eng::Prefs::SetString("first_play_date", Today());
        return 0;
    }
    t.tm_hour = 12;  // noon keeps a daylight-saving hour from tipping the day count
    // A negative value lets mktime work out whether daylight saving applied on that date; the zero
    // from the initialiser would claim it did not.
    t.tm_isdst = -1;
    const std::time_t then = std::mktime(&t);
    std::tm today{};
    std::time_t now = std::time(nullptr);
    localtime_r(&now, &today);
    today.tm_hour = 12;
    today.tm_min = today.tm_sec = 0;
    today.tm_isdst = -1;
    const double days = std::difftime(std::mktime(&today), then) / 86400.0;
    // Adding 0.5 rounds to the nearest day: across a clock change, noon to noon may be 23 hours,
    // 0.958 days, which becomes 1.458 and is cut to 1. A device clock set back before the first
    // day gives 0.
    return days < 0 ? 0 : static_cast<int>(days + 0.5);
}

// Does its work when the queue is next drained. The event carries the level in its name, while the
// day count goes only to the log.
void ServicesManager::TrackLevelCompletion(int levelNumber) {
    ExecuteOnMainThread->Enqueue([this, levelNumber] {
        const int d = GetDaySinceFirstPlay();
        SendEventToFirebase("completed_level_" + std::to_string(levelNumber));
        eng::Log::Info("services") << "Logged: Level " << levelNumber << " completed on day " << d
                                   << " (day_of_play_level_" << levelNumber << " = D" << d << ")";
    });
}

}  // namespace TALMIRO
