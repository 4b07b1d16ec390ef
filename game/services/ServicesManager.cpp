#include "game/services/ServicesManager.h"

#include "engine/core/TypeBuilder.h"

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "sdk/AnalyticsSink.h"
#include "sdk/SdkConfig.h"
#include "sdk/SdkThread.h"

namespace TALMIRO {

GLOAM_DEFINE_COMPONENT(ServicesManager)

void ServicesManager::Awake() { RegisterSingleton(); }

void ServicesManager::Start() {
    if (!IsRegisteredSingleton()) return;
    // The analytics service checks its dependencies and answers on its own thread.
    std::weak_ptr<sdk::ActionQueue> weak = ExecuteOnMainThread;
    sdk::SdkThread::Get().Post(sdk::SdkConfig::Current().analyticsReadyDelay, [this, weak] {
        if (auto q = weak.lock())
            q->Enqueue([this] {
                isFirebaseReady = true;
                eng::Log::Info("services") << "Analytics ready; sending " << pendingEvents_.size() << " queued event(s)";
                auto queued = std::move(pendingEvents_);
                pendingEvents_.clear();
                for (const auto& [name, params] : queued) Send("firebase", name, params);
            });
    });
}

void ServicesManager::Update() {
    if (IsRegisteredSingleton()) ExecuteOnMainThread->Drain();
}

void ServicesManager::OnDestroy() {
    Singleton::OnDestroy();
    ExecuteOnMainThread->Clear();
}

void ServicesManager::SendEventToFirebase(const std::string& eventName) { SendEventToFirebase(eventName, ""); }

void ServicesManager::SendEventToAdjust(const std::string& eventToken) { SendEventToAdjust(eventToken, ""); }

void ServicesManager::SendEventToFirebase(const std::string& eventName, const std::string& paramsJson) {
    if (eventName.empty()) return;
    if (!isFirebaseReady) {
        pendingEvents_.emplace_back(eventName, paramsJson);
        return;
    }
    Send("firebase", eventName, paramsJson);
}

void ServicesManager::SendEventToAdjust(const std::string& eventToken, const std::string& paramsJson) {
    if (eventToken.empty()) return;
    Send("adjust", eventToken, paramsJson);
}

void ServicesManager::Send(const std::string& service, const std::string& name, const std::string& paramsJson) {
    nlohmann::json params = nlohmann::json::parse(paramsJson, nullptr, false);
    if (params.is_discarded() || !params.is_object()) params = nlohmann::json();
    sdk::AnalyticsSink::Get().Send(service, name, params);
}

}  // namespace TALMIRO
