/*
 * Sends named events to two analytics channels. Firebase events wait in pendingEvents_ until a
 * delayed task from Start marks the service ready; Adjust events go out at once. The ready task
 * passes through ExecuteOnMainThread, so Update must run before the waiting events leave.
 */
#include "game/services/ServicesManager.h"

#include "engine/core/TypeBuilder.h"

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
    // The SDK thread touches only the weak queue; this is used later, inside the task that Update
    // drains.
    sdk::SdkThread::Get().Post(sdk::SdkConfig::Current().analyticsReadyDelay, [this, weak] {
        if (auto q = weak.lock())
            q->Enqueue([this] {
                isFirebaseReady = true;
                eng::Log::Info("services") << "Analytics ready; sending " << pendingEvents_.size() << " queued event(s)";
                // Waiting events leave in the order they came, ahead of later ones, which now go
                // straight to the sink.
                auto queued = std::move(pendingEvents_);
                pendingEvents_.clear();
                for (const std::string& name : queued) sdk::AnalyticsSink::Get().Send("firebase", name);
            });
    });
}

void ServicesManager::Update() {
    if (IsRegisteredSingleton()) ExecuteOnMainThread->Drain();
}

void ServicesManager::OnDestroy() {
    Singleton::OnDestroy();
    // The ready task captures this, so it must not stay queued after the manager ends.
    ExecuteOnMainThread->Clear();
}

void ServicesManager::SendEventToFirebase(const std::string& eventName) {
    // An empty name is dropped before the queue, so it is neither kept nor sent.
    if (eventName.empty()) return;
    if (!isFirebaseReady) {
        pendingEvents_.push_back(eventName);
        return;
    }
    sdk::AnalyticsSink::Get().Send("firebase", eventName);
}

void ServicesManager::SendEventToAdjust(const std::string& eventToken) {
    if (eventToken.empty()) return;
    sdk::AnalyticsSink::Get().Send("adjust", eventToken);
}

}  // namespace TALMIRO
