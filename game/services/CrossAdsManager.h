#pragma once
// Cross-promotion of the studio's other games: a video view placed in a container of
// a screen. The entries come with remote configuration later; until then there is
// nothing to promote and a container stays empty.
#include "engine/core/Reflect.h"
#include "game/services/Singleton.h"
#include "sdk/ActionQueue.h"

namespace eng {
class Node;
}

namespace TALMIRO {

class CrossAdsManager : public Singleton<CrossAdsManager> {
    GLOAM_COMPONENT(CrossAdsManager)
public:
    std::shared_ptr<sdk::ActionQueue> ExecuteOnMainThread = std::make_shared<sdk::ActionQueue>();

    void Awake() override { RegisterSingleton(); }
    void Update() override {
        if (IsRegisteredSingleton()) ExecuteOnMainThread->Drain();
    }
    void OnDestroy() override {
        Singleton::OnDestroy();
        ExecuteOnMainThread->Clear();
    }

    void ShowCrossAds(eng::Node* container, float delayShow);
    void HideCrossAds();
    int showRequests = 0;
};

}  // namespace TALMIRO
