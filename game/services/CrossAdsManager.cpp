/*
 * Logs each cross-promotion request and hide; no view is placed in the container yet.
 */
#include "game/services/CrossAdsManager.h"

#include "engine/core/TypeBuilder.h"

#include "engine/core/Log.h"
#include "engine/core/Node.h"

namespace TALMIRO {

GLOAM_DEFINE_COMPONENT(CrossAdsManager)

void CrossAdsManager::ShowCrossAds(eng::Node* container, float delayShow) {
    // Counts each call, including one with a null container, which the log line names "(none)".
    ++showRequests;
    eng::Log::Debug("services") << "cross-promotion for " << (container ? container->name : std::string("(none)"))
                                << " in " << delayShow << " s: nothing to promote yet";
}

void CrossAdsManager::HideCrossAds() { eng::Log::Debug("services") << "cross-promotion hidden"; }

}  // namespace TALMIRO
