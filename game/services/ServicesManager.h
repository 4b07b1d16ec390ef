#pragma once
// The outside services that are neither adverts nor purchases: the analytics service
// (events queued until it reports ready, then sent in order), the attribution
// service's events, remote configuration (fetched over the network on a worker, its
// values pushed into AdsManager, CrossAdsManager and RemoteValues), and messaging
// (the topic subscription and the push token handed to attribution).
//
// The analytics queue is capped: past analyticsQueueLimit events the oldest are
// dropped, with one line, so a service that never starts cannot eat memory.
#include <deque>
#include <map>
#include <memory>
#include <string>

#include "engine/core/Reflect.h"
#include "game/services/Singleton.h"
#include "sdk/ActionQueue.h"

namespace sdk {
class RemoteConfig;
class Messaging;
struct MessagingMessage;
}  // namespace sdk

namespace TALMIRO {

class ServicesManager : public Singleton<ServicesManager> {
    GLOAM_COMPONENT(ServicesManager)
public:
    static void Reflect(eng::TypeBuilder<ServicesManager>& t);

    std::shared_ptr<sdk::ActionQueue> ExecuteOnMainThread = std::make_shared<sdk::ActionQueue>();
    bool isFirebaseReady = false;
    // The messaging topic every player's device subscribes to.
    std::string topic = "gloamreach_all";

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    bool IsFirebaseInitialized() const { return isFirebaseReady; }
    // A parameterless analytics event; kept in order until the service is ready.
    void SendEventToFirebase(const std::string& eventName);
    void SendEventToAdjust(const std::string& eventToken);
    // With parameters: a JSON object's text ({"value": 0.002, "currency": "USD"}).
    void SendEventToFirebase(const std::string& eventName, const std::string& paramsJson);
    void SendEventToAdjust(const std::string& eventToken, const std::string& paramsJson);
    size_t QueuedEvents() const { return pendingEvents_.size(); }
    int DroppedEvents() const { return dropped_; }

    // Fetches the remote configuration again (the first fetch starts with the service).
    void FetchDataAsync();
    // Pushes every key of `values` (defaults for the missing ones) into the managers.
    void ApplyRemoteValues(const std::map<std::string, std::string>& values);
    // "none", "pending", "success", "cached", "failure", "off" (no address).
    const std::string& FetchState() const { return fetchState_; }

    int GetDaySinceFirstPlay();
    void TrackLevelCompletion(int levelNumber);
    void OnMessageReceived(const sdk::MessagingMessage& message);
    bool IsSubscribed() const { return subscribed_; }

private:
    static void Send(const std::string& service, const std::string& name, const std::string& paramsJson);
    void InitializeFirebase();
    void StartRemoteConfig();
    void StartMessaging();
    void SendQueued();

    // Names and their parameters' JSON text ("" for none), held until analytics is ready.
    std::deque<std::pair<std::string, std::string>> pendingEvents_;
    int dropped_ = 0;
    std::string fetchState_ = "none";
    bool subscribed_ = false;
    eng::RuntimeOnly<std::shared_ptr<sdk::RemoteConfig>> remote_;
    eng::RuntimeOnly<std::shared_ptr<sdk::Messaging>> messaging_;
};

}  // namespace TALMIRO
