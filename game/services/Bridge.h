#pragma once
// The one door from the game to the services (adverts, purchases, analytics, store
// pages). Until the services layer is wired in, every call says what it was asked
// and answers honestly: no advert is available, so nothing is granted.
#include <functional>
#include <string>

class Bridge {
public:
    static inline bool IsMenuOrWinActive = false;

    static void SendEventLoadLevel(int level);
    static void SendEventShowHint(bool isSpecial, int level);
    static void ShowInterstitialAd(bool ignoreAdDuration);
    // onReward runs only when an advert was watched to the end; there is none yet.
    static void ShowRewardedAd(const std::string& placement, std::function<void()> onReward,
                               std::function<void()> onFailed = {});
    static bool IsRewardedAdReady() { return false; }
    static void ShowNormalBannerAd();
    static void ShowCollabsibleBannerAd();
    static void SetNoAds();

    // How many calls of each kind were made (tests and probes read these).
    static inline int interstitialRequests = 0;
    static inline int loadLevelEvents = 0;
    static inline int lastLoadedLevelEvent = 0;
};
