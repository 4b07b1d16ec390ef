#pragma once
// Analytics for the game: events for the analytics service (queued until it reports
// ready) and for the attribution service, both written by the stand-in sink as lines
// of analytics.jsonl. Remote configuration (the advert pacing values), messaging and
// the day-of-play events arrive here later; their places are marked below.
#include <string>
#include <vector>

#include "engine/core/Reflect.h"
#include "game/services/Singleton.h"
#include "sdk/ActionQueue.h"

namespace TALMIRO {

class ServicesManager : public Singleton<ServicesManager> {
    GLOAM_COMPONENT(ServicesManager)
public:
    std::shared_ptr<sdk::ActionQueue> ExecuteOnMainThread = std::make_shared<sdk::ActionQueue>();
    bool isFirebaseReady = false;

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    // A parameterless analytics event; kept in order until the service is ready.
    void SendEventToFirebase(const std::string& eventName);
    void SendEventToAdjust(const std::string& eventToken);
    // With parameters: a JSON object's text ({"value": 0.002, "currency": "USD"}).
    void SendEventToFirebase(const std::string& eventName, const std::string& paramsJson);
    void SendEventToAdjust(const std::string& eventToken, const std::string& paramsJson);
    size_t QueuedEvents() const { return pendingEvents_.size(); }

private:
    static void Send(const std::string& service, const std::string& name, const std::string& paramsJson);
    // Names and their parameters' JSON text ("" for none).
    std::vector<std::pair<std::string, std::string>> pendingEvents_;
    // Remote configuration: fetched values set AdsManager's pacing here (later).
    // Messaging: the topic subscription and the push token (later).
};

}  // namespace TALMIRO
