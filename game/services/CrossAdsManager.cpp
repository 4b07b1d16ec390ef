/*
 * Keeps a list of promoted games in the settings store and their videos in the data folder, and
 * shows one at random in the container a screen offers. InitCrossAds queues the parsing of a new
 * list, which removes stale files and posts a job per entry to the worker. Each job reports back
 * through the same queue, where the entry is saved once its video plays. ShowCrossAds picks among
 * saved entries whose file exists and sets a start time. Update drives it all: it drains the
 * queue, starts the pop-in and animates it. One view moves between containers.
 */
#include "game/services/CrossAdsManager.h"

#include "engine/core/TypeBuilder.h"

#include <algorithm>
#include <set>

#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/platform/HttpWorker.h"
#include "engine/platform/Platform.h"
#include "engine/platform/Prefs.h"
#include "engine/platform/WebAddress.h"
#include "engine/render/VideoDecoder.h"
#include "engine/tween/Ease.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilder.h"
#include "engine/ui/VideoImage.h"
#include "game/services/CrossAdsPanel.h"
#include "game/services/RemoteValues.h"
#include "sdk/SdkRun.h"

namespace TALMIRO {

GLOAM_DEFINE_COMPONENT(CrossAdsManager)

void CrossAdsManager::Reflect(eng::TypeBuilder<CrossAdsManager>& t) {
    t.Field("downloadTimeout", &CrossAdsManager::downloadTimeout)
        .Field("maxVideoBytes", &CrossAdsManager::maxVideoBytes)
        .Field("maxCacheBytes", &CrossAdsManager::maxCacheBytes)
        .Field("popSeconds", &CrossAdsManager::popSeconds);
}

void CrossAdsManager::Awake() {
    // An object that does not get registered stops before it starts a worker or builds a view;
    // Start and Update make the same test.
    if (!RegisterSingleton()) return;
    dataDir_ = sdk::SdkRun::DataDir();
    *worker_ = std::make_shared<eng::HttpWorker>();
    BuildView();
}

void CrossAdsManager::Start() {
    if (!IsRegisteredSingleton()) return;
    // Does nothing when Awake already built the view; it matters when Awake had no scene to build
    // in.
    BuildView();
    // A screen that asked before the view could be made gets it now.
    if (eng::Node* waiting = container_.Get()) ShowCrossAds(waiting, pendingDelay_);
    else HideCrossAds();
}

void CrossAdsManager::Update() {
    if (!IsRegisteredSingleton()) return;
    // Drained first, so an entry saved by a finished download can be shown within this same frame.
    ExecuteOnMainThread->Drain();
    const float now = eng::Time::unscaledTime();
    // A negative time means that nothing is waiting. It is cleared before PopIn, so one request
    // pops in once.
    if (popAt_ >= 0 && now >= popAt_) {
        popAt_ = -1;
        PopIn();
    }
    // The frame scales in with an overshoot while it fades in, on the unscaled clock.
    CrossAdsPanel* p = crossAdsPanel.Get();
    if (popStart_ >= 0 && p && p->viewFrame.Get()) {
        // With popSeconds at 0.5, a quarter of a second after the start gives t = 0.5. Zero or
        // less jumps straight to the end instead of dividing.
        const float t = popSeconds > 0 ? std::min(1.0f, (now - popStart_) / popSeconds) : 1.0f;
        const float k = eng::EaseEvaluate(eng::Ease::OutBack, t);
        p->viewFrame->SetLocalScale({k, k, 1});
        if (auto* g = p->viewFrame->GetComponent<eng::CanvasGroup>()) g->alpha = eng::EaseEvaluate(eng::Ease::InQuad, t);
        // Cleared only after the step at t = 1 has been applied, so the frame comes to rest at
        // full size and full opacity.
        if (t >= 1) popStart_ = -1;
    }
}

void CrossAdsManager::OnDestroy() {
    Singleton::OnDestroy();
    // Waiting actions hold a pointer to this manager, so they are dropped rather than left to run
    // after it is gone.
    ExecuteOnMainThread->Clear();
    worker_->reset();  // stops a download under way; its part file is removed
    // The view is this manager's, wherever a screen placed it.
    if (CrossAdsPanel* p = crossAdsPanel.Get())
        if (eng::Scene* s = scene()) {
            // The view may hang under a screen's container instead of the canvas, so destroying
            // the canvas alone could leave it behind.
            s->Destroy(p->node());
            if (eng::Node* canvas = canvas_.Get()) s->Destroy(canvas);
        }
}

void CrossAdsManager::BuildView() {
    // Can return without having made a view when there is no scene, so callers test the panel
    // again afterwards.
    if (crossAdsPanel.Get() || !scene()) return;
    eng::Canvas* canvas = eng::Canvas::Create(*scene(), "CrossAdsCanvas", 40);
    canvas_ = canvas->node();
    eng::Node* root = eng::UiBuilder::Create(canvas->node(), "CrossAds", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {640, 180});
    crossAdsPanel = CrossAdsPanel::Build(root);
    eng::Log::Debug("crossads") << "cross-promotion view ready";
    if (eng::Node* frame = crossAdsPanel->viewFrame.Get()) {
        // Starts at no size and fully transparent, so nothing is seen before the first pop-in.
        frame->SetLocalScale({0, 0, 1});
        if (auto* g = frame->GetComponent<eng::CanvasGroup>()) g->alpha = 0;
    }
}

// The stored number is clamped because it bounds the loop over slots in ShowCrossAds; a negative
// or oversized value cannot stretch that loop.
int CrossAdsManager::CrossAdsTotal() const { return std::clamp(eng::Prefs::GetInt(CROSS_ADS_TOTAL, 0), 0, kMaxEntries); }
void CrossAdsManager::SetCrossAdsTotal(int total) { eng::Prefs::SetInt(CROSS_ADS_TOTAL, total); }

std::filesystem::path CrossAdsManager::GetCachePath(const CrossAdsInfo& info) const {
    // Id 12 gives cache12.mp4. The name depends on the id alone, so a new video address under an
    // old id lands on the same file.
    return dataDir_ / ("cache" + std::to_string(info.id) + ".mp4");
}

std::optional<CrossAdsInfo> CrossAdsManager::LoadCrossAdsInfo(int index) const {
    const std::string text = eng::Prefs::GetString(CROSS_ADS_INFO + std::to_string(index));
    // An empty text is simply a slot with no entry and logs nothing; only a text that cannot be
    // read gets an error line.
    if (text.empty()) return std::nullopt;
    std::string why;
    auto info = CrossAdsInfo::FromJson(text, &why);
    if (!info) eng::Log::Error("crossads") << "Can't load Cross Ads Info " << index << ": " << why;
    return info;
}

void CrossAdsManager::SaveCrossAdsInfo(const CrossAdsInfo& info, int index) {
    eng::Prefs::SetString(CROSS_ADS_INFO + std::to_string(index), info.ToJson());
}

std::vector<CrossAdsInfo> CrossAdsManager::ParseList(const std::string& value) {
    std::vector<CrossAdsInfo> out;
    std::set<int> ids;
    size_t start = 0;
    int n = 0;
    // The last entry sets start to size + 1, which ends the loop. For "a;b" start goes 0, 2, 4; an
    // empty value is read once, as a blank entry.
    while (start <= value.size()) {
        size_t end = value.find(';', start);
        std::string entry = value.substr(start, end == std::string::npos ? std::string::npos : end - start);
        start = end == std::string::npos ? value.size() + 1 : end + 1;
        // Blank entries are counted too, so the number in a warning matches the position in the
        // text.
        ++n;
        if (entry.find_first_not_of(" \t\r\n") == std::string::npos) continue;
        std::vector<std::string> f;
        // Each dash separates two fields: 3-v-p-Name gives four. Anything after a fourth dash
        // lands in further fields, which are not read.
        for (size_t a = 0;;) {
            size_t b = entry.find('-', a);
            f.push_back(entry.substr(a, b == std::string::npos ? std::string::npos : b - a));
            if (b == std::string::npos) break;
            a = b + 1;
        }
        auto skip = [n](const std::string& why) {
            eng::Log::Warn("crossads") << "cross-promotion entry " << n << " left out: " << why;
        };
        if (f.size() < 4) {
            skip("it has " + std::to_string(f.size()) + " of the 4 fields id-video-page-name");
            continue;
        }
        auto id = RemoteValues::ParseWholeNumber(f[0]);
        // The range is tested before the cast below, so the value surely fits an int.
        if (!id || *id <= 0 || *id > 1000000) {
            skip("its id '" + f[0] + "' is not a whole number from 1");
            continue;
        }
        // Ids have to differ because they name the cache files. An id is taken from this point on,
        // even if the entry is then refused for one of its addresses.
        if (!ids.insert(static_cast<int>(*id)).second) {
            skip("id " + f[0] + " is taken by an earlier entry");
            continue;
        }
        eng::WebAddress video = eng::WebAddress::Parse(f[1]), page = eng::WebAddress::Parse(f[2]);
        if (!video.IsFetchable()) {
            skip("its video address is refused: " + video.Refusal());
            continue;
        }
        if (!page.IsFetchable()) {
            skip("its page address is refused: " + page.Refusal());
            continue;
        }
        // Tested last, so refused entries do not use up a place; each valid entry past the limit
        // gets its own warning.
        if (static_cast<int>(out.size()) == kMaxEntries) {
            skip("only " + std::to_string(kMaxEntries) + " games are promoted at once");
            continue;
        }
        out.push_back({static_cast<int>(*id), f[1], f[2], f[3]});
    }
    return out;
}

void CrossAdsManager::InitCrossAds(const std::string& value) {
    eng::Log::Info("crossads") << "Init Cross Ads";
    ExecuteOnMainThread->Enqueue([this, value] {
        if (value.empty()) return;
        listCrossAdsInfo = ParseList(value);
        // A list with no usable entry leaves the stored entries and the cached files as they were,
        // so the earlier games can still be shown.
        if (listCrossAdsInfo.empty()) return;
        // Set before any download has finished. Slots still empty are passed over by ShowCrossAds,
        // and slots left from a longer list lie beyond the total.
        SetCrossAdsTotal(static_cast<int>(listCrossAdsInfo.size()));
        // Videos of games no longer listed only take room.
        std::set<std::string> keep;
        for (const CrossAdsInfo& e : listCrossAdsInfo) keep.insert(GetCachePath(e).filename().string());
        std::error_code ec;
        for (const auto& f : std::filesystem::directory_iterator(dataDir_, ec)) {
            const std::string name = f.path().filename().string();
            // rfind at position 0 tests for a prefix. The kept names all end in .mp4, so a
            // leftover .part file is removed whatever its id.
            if (name.rfind("cache", 0) == 0 && (f.path().extension() == ".mp4" || f.path().extension() == ".part") &&
                !keep.count(name)) {
                std::filesystem::remove(f.path(), ec);
                eng::Log::Info("crossads") << "removed " << name << ", of a game no longer promoted";
            }
        }
        for (int i = 0; i < static_cast<int>(listCrossAdsInfo.size()); ++i) {
            const CrossAdsInfo& e = listCrossAdsInfo[i];
            std::optional<CrossAdsInfo> stored = LoadCrossAdsInfo(i);
            // Only the id and the video address decide what the cached file holds; a changed name
            // or page needs no new download.
            const bool same = stored && stored->id == e.id && stored->videoUrl == e.videoUrl;
            if (!same) {
                // The slot's old entry goes now, so it is not shown while the new video comes.
                eng::Prefs::DeleteKey(CROSS_ADS_INFO + std::to_string(i));
            } else if (*stored != e) {
                SaveCrossAdsInfo(e, i);  // a new name or page for the same video
            }
            DownloadVideo(e, i, same);
        }
    });
}

void CrossAdsManager::DownloadVideo(const CrossAdsInfo& info, int index, bool checkCached) {
    if (info.videoUrl.empty() || !*worker_) return;
    const std::filesystem::path file = GetCachePath(info);
    std::error_code ec;
    // The slot held another entry, so a file of this name may contain a different video. Left in
    // place, it could pass as the new one.
    if (!checkCached && std::filesystem::exists(file, ec)) std::filesystem::remove(file, ec);
    // The job holds the queue weakly: once the queue is gone, a late report is dropped.
    std::weak_ptr<sdk::ActionQueue> alive = ExecuteOnMainThread;
    // The folder, the limits and the timeout are copied, so the job reads no member on the worker;
    // this is used only in the action it queues.
    const std::filesystem::path dir = dataDir_;
    const long long perFile = maxVideoBytes, cacheCap = maxCacheBytes;
    const double timeout = downloadTimeout;
    (*worker_)->Post([=, this](const std::atomic<bool>& cancel) {
        std::error_code e;
        auto report = [&](bool ok, const std::string& why, bool fetched) {
            if (auto q = alive.lock())
                q->Enqueue([this, info, index, ok, why, fetched] {
                    if (ok) {
                        // Reached only once the file is known to play, which keeps a new entry out
                        // of the settings until its video has come.
                        SaveCrossAdsInfo(info, index);
                        if (!fetched) {
                            ++cachedKept;  // the cached copy still plays: nothing was fetched
                            return;
                        }
                        ++downloadsCompleted;
                        eng::Log::Info("crossads") << "Completed Download! " << info.videoUrl;
                        // A screen that opened before any video had come gets this one now.
                        CrossAdsPanel* p = crossAdsPanel.Get();
                        // An id of 0 means that nothing has been chosen. A game already chosen is
                        // left alone, so later downloads do not swap it.
                        if (input.id == 0 && p && container_.Get())
                            ShowCrossAds(container_.Get(), 0);
                    } else {
                        ++downloadsFailed;
                        eng::Log::Warn("crossads") << "Download Error: " << why;
                    }
                });
        };
        std::string why;
        if (checkCached && std::filesystem::exists(file, e)) {
            if (eng::VideoDecoder::IsPlayable(file, &why)) return report(true, "", false);
            eng::Log::Warn("crossads") << file.filename().string() << " no longer plays (" << why << "); fetching it again";
            std::filesystem::remove(file, e);
        }
        // The whole cache stays under its cap: what the other videos take is not ours.
        long long others = 0;
        for (const auto& f : std::filesystem::directory_iterator(dir, e))
            if (f.path().filename().string().rfind("cache", 0) == 0 && f.path() != file) others += f.file_size(e);
        // With a file limit of 20, a cache cap of 50 and 45 taken by other videos, 5 is left for
        // this one. At 50 or more nothing is fetched.
        const long long room = std::min(perFile, cacheCap - others);
        if (room <= 0) return report(false, info.videoUrl + ": the video cache is full", true);
        eng::Log::Info("crossads") << "Downloading..." << info.videoUrl;
        eng::HttpFetch::Request r;
        r.url = info.videoUrl;
        r.toFile = file;
        r.maxBytes = room;
        r.timeout = timeout;
        eng::HttpFetch::Result res = eng::HttpFetch::Run(r, &cancel);
        // A cancelled job reports nothing, so it counts neither as completed nor as failed.
        if (cancel) return;
        if (!res.ok) return report(false, res.error, true);
        // A successful answer can still be something other than a video. The file has to go,
        // because ShowCrossAds checks only that it exists.
        if (!eng::VideoDecoder::IsPlayable(file, &why)) {
            std::filesystem::remove(file, e);
            return report(false, info.videoUrl + " is not a video we can play (" + why + ")", true);
        }
        report(true, "", true);
    });
}

size_t CrossAdsManager::DownloadsBusy() const { return *worker_ ? (*worker_)->Busy() : 0; }
bool CrossAdsManager::WaitDownloads(double seconds) const { return !*worker_ || (*worker_)->WaitIdle(seconds); }

bool CrossAdsManager::IsShowing() const {
    CrossAdsPanel* p = crossAdsPanel.Get();
    return p && p->node()->ActiveInHierarchy() && p->objCrossAds.Get() && p->objCrossAds->ActiveInHierarchy();
}

bool CrossAdsManager::HasVideo() const {
    CrossAdsPanel* p = crossAdsPanel.Get();
    return p && p->video.Get() && !p->video->Source().empty();
}

void CrossAdsManager::Layout(eng::Node* container) {
    CrossAdsPanel* p = crossAdsPanel.Get();
    auto* rt = p->node()->GetComponent<eng::RectTransform>();
    rt->Stretch();
    auto* crt = container->GetComponent<eng::RectTransform>();
    // The floor of 40 keeps the video height positive: 40 - 28 = 12. For 640 by 180 the height is
    // 152 and 16:9 gives a width of about 270, under the cap of 427. At 300 wide and the same
    // height, the cap of 200 wins.
    const float h = crt ? std::max(40.0f, crt->rect().height) : 180.0f;
    const float w = crt ? std::max(80.0f, crt->rect().width) : 640.0f;
    // The video keeps 16:9 at the frame's left, at most two thirds of its width; the
    // name takes the rest.
    const float videoH = h - 28, videoW = std::min(videoH * 16 / 9, w * 2 / 3);
    if (auto* v = p->video.Get()) {
        auto* vr = v->node()->GetComponent<eng::RectTransform>();
        vr->sizeDelta = {videoW, vr->sizeDelta.y};
    }
    if (auto* t = p->textGameName.Get()) {
        auto* tr = t->node()->GetComponent<eng::RectTransform>();
        tr->anchoredPosition = {-16, 0};
        // The name gives up the video's width plus 48 for the gaps: a 270 wide video makes this
        // -318, an amount taken off the anchored area.
        tr->sizeDelta = {-(videoW + 48), -20};
    }
}

void CrossAdsManager::ShowCrossAds(eng::Node* container, float delay) {
    ++showRequests;
    if (!container) return;
    eng::Log::Debug("crossads") << "show asked by " << container->name;
    container->SetAsLastSibling();
    BuildView();  // a screen may open before this manager's first frame
    CrossAdsPanel* p = crossAdsPanel.Get();
    if (!p || !p->viewFrame.Get()) {
        container_ = container;  // shown once the view exists (Start)
        pendingDelay_ = delay;
        return;
    }
    p->OnClickCross = [this] { LoadLinkGame(); };
    eng::Node* view = p->node();
    container_ = container;
    view->SetParent(container, false);
    // Reset on each move, since the view may come from another container where its place or scale
    // differed.
    view->SetLocalPosition({0, 0, 0});
    view->SetLocalRotation(0);
    view->SetLocalScale({1, 1, 1});
    Layout(container);
    eng::Node* frame = p->viewFrame.Get();
    // An earlier pop-in may have left the frame at full size, so it is hidden again before the new
    // one.
    frame->SetLocalScale({0, 0, 1});
    frame->SetLocalPosition({0, 0, 0});
    if (auto* g = frame->GetComponent<eng::CanvasGroup>()) g->alpha = 0;
    view->SetActive(true);
    std::vector<CrossAdsInfo> cached;
    std::error_code ec;
    for (int i = 0; i < CrossAdsTotal(); ++i)
        if (auto info = LoadCrossAdsInfo(i); info && info->id != 0 && std::filesystem::exists(GetCachePath(*info), ec))
            cached.push_back(*info);
    // Cleared before the choice, so with nothing cached a click or a pop-in finds id 0 and does
    // nothing.
    input = CrossAdsInfo{};
    if (p->objCrossAds.Get()) p->objCrossAds->SetActive(false);
    eng::Log::Debug("crossads") << "cross-promotion in " << container->name << ": " << cached.size() << " cached video(s)";
    // container_ stays set, so the first download to finish can come back here and show its video.
    if (cached.empty()) return;
    // Three cached videos give the bounds 0 and 2. An empty list has already returned, as its
    // upper bound would be -1.
    input = cached[static_cast<size_t>(eng::Random::Range(0, static_cast<int>(cached.size()) - 1))];
    // Counted on the unscaled clock in Update: a screen that pauses the game, or stops
    // every tween on its way in, still gets its frame.
    popAt_ = eng::Time::unscaledTime() + std::max(0.0f, delay);
}

void CrossAdsManager::PopIn() {
    CrossAdsPanel* p = crossAdsPanel.Get();
    // The view may have been switched off during the delay. The request is then spent, because
    // Update has already cleared its time.
    if (!p || !p->node()->ActiveInHierarchy() || input.id == 0) return;
    if (eng::Node* content = p->objCrossAds.Get()) {
        content->SetActive(true);
        content->SetLocalScale({1, 1, 1});
    }
    eng::Node* frame = p->viewFrame.Get();
    frame->SetActive(true);
    // Update animates after calling this, so the first step falls in the same frame.
    popStart_ = eng::Time::unscaledTime();  // Update runs the pop-in
    if (auto* v = p->video.Get()) {
        const std::filesystem::path file = GetCachePath(input);
        // A video already playing from this file runs on instead of starting again.
        if (v->Source() != file || !v->IsPlaying()) v->Play(file);
    }
    if (auto* t = p->textGameName.Get()) t->text = input.gameName;
}

void CrossAdsManager::HideCrossAds() {
    popAt_ = popStart_ = -1;  // a pop-in still waiting is called off
    // Without this, a download finishing later would find a container and open the view again.
    container_ = nullptr;
    CrossAdsPanel* p = crossAdsPanel.Get();
    if (!p) return;
    decodedAtHide = p->video.Get() ? p->video->FramesDecoded() : 0;
    p->node()->SetActive(false);
    if (p->viewFrame.Get()) p->viewFrame->SetActive(false);
    if (p->objCrossAds.Get()) p->objCrossAds->SetActive(false);
}

void CrossAdsManager::LoadLinkGame() {
    if (input.id == 0) return;  // nothing shown: nothing to open
    CrossAdsPanel* p = crossAdsPanel.Get();
    if (eng::Platform::internetReachability() == eng::NetworkReachability::NotReachable) {
        // The message takes the place of the game's name; the next PopIn writes the name back.
        if (p && p->textGameName.Get()) p->textGameName->SetKey("connect_internet");
        return;
    }
    // The entry was read back from the settings store, not taken straight from ParseList, so its
    // address is tested again before it is opened.
    eng::WebAddress page = eng::WebAddress::Parse(input.gameUrl);
    if (!page.IsFetchable()) {
        eng::Log::Warn("crossads") << "refused to open " << input.gameUrl << ": " << page.Refusal();
        return;
    }
    eng::Log::Info("crossads") << "open the page of " << input.gameName << ": " << input.gameUrl;
    lastOpenedGameUrl = input.gameUrl;
    eng::Platform::OpenURL(input.gameUrl);
}

}  // namespace TALMIRO
