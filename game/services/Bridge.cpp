#include "game/services/Bridge.h"

#include "engine/core/Log.h"

void Bridge::SendEventLoadLevel(int level) {
    ++loadLevelEvents;
    lastLoadedLevelEvent = level;
    eng::Log::Debug("bridge") << "level loaded event: level " << level;
}

void Bridge::SendEventShowHint(bool isSpecial, int level) {
    eng::Log::Debug("bridge") << "hint event: " << (isSpecial ? "special " : "") << "level " << level;
}

void Bridge::ShowInterstitialAd(bool ignoreAdDuration) {
    ++interstitialRequests;
    eng::Log::Debug("bridge") << "interstitial asked for" << (ignoreAdDuration ? " (ignoring the interval)" : "")
                              << ": no advert available";
}

void Bridge::ShowRewardedAd(const std::string& placement, std::function<void()> /*onReward*/,
                            std::function<void()> onFailed) {
    eng::Log::Info("bridge") << "rewarded advert '" << placement << "' asked for: no advert available";
    if (onFailed) onFailed();
}

void Bridge::ShowNormalBannerAd() { eng::Log::Debug("bridge") << "normal banner asked for: no advert available"; }

void Bridge::ShowCollabsibleBannerAd() {
    eng::Log::Debug("bridge") << "collapsible banner asked for: no advert available";
}

void Bridge::SetNoAds() { eng::Log::Info("bridge") << "adverts switched off"; }
