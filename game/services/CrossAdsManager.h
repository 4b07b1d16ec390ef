#pragma once
// Cross-promotion of the studio's other games. The list arrives with remote
// configuration ("ad_inhouse": entries split by ';', fields by '-': id, video address,
// store address, name); each game's video is downloaded once into the data folder
// (cache{id}.mp4) and remembered in the settings store (CROSS_ADS_TOTAL,
// CROSS_ADS_INFO{index}); a screen that places the view in a container of its own
// gets a random cached video, looping and muted, with the game's name, and a tap
// opens the game's page.
//
// What the network hands us is checked before it is used:
// - only https addresses (plain http on loopback) are fetched or opened; an entry with
//   any other address, fewer than four fields, an id that is not a whole number, or
//   the id of an earlier entry is left out with one line, and the rest still count;
// - downloads run on a worker with a time-out and a size cap per file and for the
//   whole cache, are written aside and renamed, and are opened as a video before they
//   are remembered; a cached file that no longer plays is deleted and fetched again;
//   files of games no longer listed are deleted;
// - a tap with nothing shown does nothing.
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Reflect.h"
#include "engine/core/Ref.h"
#include "game/services/CrossAdsInfo.h"
#include "game/services/Singleton.h"
#include "sdk/ActionQueue.h"

namespace eng {
class Node;
class HttpWorker;
}  // namespace eng

namespace TALMIRO {

class CrossAdsPanel;

class CrossAdsManager : public Singleton<CrossAdsManager> {
    GLOAM_COMPONENT(CrossAdsManager)
public:
    static void Reflect(eng::TypeBuilder<CrossAdsManager>& t);
    static constexpr const char* CROSS_ADS_INFO = "CROSS_ADS_INFO";
    static constexpr const char* CROSS_ADS_TOTAL = "CROSS_ADS_TOTAL";
    static constexpr int kMaxEntries = 16;

    eng::Ref<CrossAdsPanel> crossAdsPanel;
    CrossAdsInfo input;
    std::vector<CrossAdsInfo> listCrossAdsInfo;
    std::shared_ptr<sdk::ActionQueue> ExecuteOnMainThread = std::make_shared<sdk::ActionQueue>();
    // Limits of the downloads (editor).
    double downloadTimeout = 30;
    long long maxVideoBytes = 8ll << 20;
    long long maxCacheBytes = 48ll << 20;
    float popSeconds = 0.35f;

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    int CrossAdsTotal() const;
    void SetCrossAdsTotal(int total);
    void InitCrossAds(const std::string& value);
    void ShowCrossAds(eng::Node* container, float delay);
    void HideCrossAds();
    std::optional<CrossAdsInfo> LoadCrossAdsInfo(int index) const;
    void SaveCrossAdsInfo(const CrossAdsInfo& info, int index);
    std::filesystem::path GetCachePath(const CrossAdsInfo& info) const;
    void DownloadVideo(const CrossAdsInfo& info, int index, bool checkCached);
    void LoadLinkGame();

    // The list's entries as parsed (bad ones left out, with a line each).
    static std::vector<CrossAdsInfo> ParseList(const std::string& value);
    // For probes and tests.
    int cachedKept = 0;
    int downloadsCompleted = 0;
    int downloadsFailed = 0;
    int showRequests = 0;
    std::string lastOpenedGameUrl;
    long long decodedAtHide = 0;  // the video's decoded pictures when it was last hidden
    bool IsShowing() const;
    bool HasVideo() const;
    size_t DownloadsBusy() const;
    bool WaitDownloads(double seconds) const;

private:
    void BuildView();
    void Layout(eng::Node* container);
    void PopIn();
    std::filesystem::path dataDir_;
    eng::RuntimeOnly<std::shared_ptr<eng::HttpWorker>> worker_;
    float popAt_ = -1;  // unscaled time of the pending pop-in; -1: none
    float popStart_ = -1;  // unscaled time the pop-in began; -1: not popping
    eng::Ref<eng::Node> container_;
    eng::Ref<eng::Node> canvas_;
    float pendingDelay_ = 0;
};

}  // namespace TALMIRO
