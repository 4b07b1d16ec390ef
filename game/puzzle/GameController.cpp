#include "game/puzzle/GameController.h"

#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/core/TypeBuilder.h"
#include "engine/input/Input.h"
#include "engine/platform/Platform.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "engine/resources/Prefab.h"
#include "engine/resources/Resources.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/StringTable.h"
#include "engine/ui/Words.h"
#include "game/meta/SectionSettings.h"
#include "game/meta/Wallet.h"
#include "game/puzzle/HandController.h"
#include "game/puzzle/Level.h"
#include "game/puzzle/PlayEvents.h"
#include "game/puzzle/PlayerController.h"
#include "game/puzzle/PuzzleFx.h"
#include "game/puzzle/PuzzleRules.h"
#include "game/puzzle/SpecialLevels.h"
#include "game/services/Bridge.h"
#include "game/shared/ResourcesCache.h"
#include "game/shared/TaskUtil.h"
#include "game/shared/Utility.h"

GLOAM_DEFINE_COMPONENT(GameController)

void GameController::Reflect(eng::TypeBuilder<GameController>& t) {
    t.Field("_canvasScaler", &GameController::_canvasScaler)
        .Field("IsUnlockAllLevel", &GameController::IsUnlockAllLevel)
        .Field("gpUi", &GameController::gpUi)
        .Field("backgrounds", &GameController::backgrounds)
        .Field("itemPos", &GameController::itemPos)
        .Field("hand", &GameController::hand)
        .Field("levelParent", &GameController::levelParent)
        .Field("particle", &GameController::particle)
        .Field("notify", &GameController::notify);
}

using eng::Vec2;
using eng::Vec3;

namespace {
template <class T> bool Contains(const std::vector<T>& list, T v) {
    return std::find(list.begin(), list.end(), v) != list.end();
}

// A level's title in the player's language: the tables keep the shipped titles under
// "title_" and their words; a title they lack (a level made elsewhere) shows as written.
eng::Words LevelTitle(const std::string& title) {
    if (title.empty()) return title;
    const std::string key = "title_" + eng::KeyNamed(title);
    bool found = false;
    eng::StringTable::TextIn(eng::StringTable::kReference, key, &found);
    return found ? eng::Tr(key) : eng::Words(title);
}
}  // namespace

void GameController::Awake() {
    Instance = this;
    eng::Platform::SetTargetFrameRate(60);
    Init();
}

void GameController::OnDestroy() {
    // Cleared only while it still points here, so destroying an older controller does not drop a
    // newer one.
    if (Instance == this) Instance = nullptr;
}

int GameController::TotalCoinEarned() const { return Wallet::EarnedCoins(); }
void GameController::SetTotalCoinEarned(int v) { Wallet::SetEarnedCoins(v); }



void GameController::Init() {
    if (IsUnlockAllLevel) SectionSettings::SetBiggestPlayLevel(120);
    currentLevelID = SectionSettings::BiggestPlayLevel();
    SectionSettings::SetCurrentLevel(SectionSettings::BiggestPlayLevel());
    SectionSettings::SetVibrateEnable(SectionSettings::VibrateEnable());
    SectionSettings::RepairAppearance();
    IsPlaySpecialLevel = false;
    IsPlayAdsLevel = false;
    currentSpecialLevelId = GetCurrentSpecialLevel();
}

void GameController::FitCanvasMatch() {
    *canvasMatchScreen_ = eng::Screen::version();
    if (auto* scaler = _canvasScaler.Get()) {
        int match = PuzzleRules::CanvasMatchFor(CurrentScreenAspect());
        // A negative match means no choice for this aspect, so the scaler keeps its current
        // setting.
        if (match >= 0) scaler->matchWidthOrHeight = static_cast<float>(match);
    }
}

void GameController::Start() {
    FitCanvasMatch();
    ChangeBackground();
    isMove = false;
    isInPact = false;
    // A level entered before this first frame (a scenario's start step) keeps its attempt.
    if (!_currentLevel.Get()) {
        isHint = false;
        countLose = 0;
    }
    eng::Ref<GameController> self(this);
    eng::Tweens::DelayedCall(0.02f, [self] {
        GameController* gc = self.Get();
        if (!gc) return;
        // Feeding the node its own position looks idle, but it copies x and y into itemPos_, the
        // fallback ItemPos uses without a node, and sets the node's z to 0.
        if (auto* n = gc->itemPos.Get()) gc->SetItemPos(n->Position().xy());
    }).SetTarget(node());
}

Level* GameController::currentLevel() const { return _currentLevel.Get(); }

Vec2 GameController::ItemPos() const {
    if (auto* n = itemPos.Get()) return n->Position().xy();
    return itemPos_;
}

void GameController::SetItemPos(Vec2 p) {
    itemPos_ = p;
    if (auto* n = itemPos.Get()) n->SetPosition({p.x, p.y, 0});
}

// Tests the special flag before the ads flag, the same priority LoadDataLevel uses to choose what
// to load, so the reported number matches the level on screen.
int GameController::PlayedLevelNumber() {
    if (IsPlaySpecialLevel) return currentSpecialLevelId;
    if (IsPlayAdsLevel) return currentAdsLevelId;
    return currentLevelID;
}

// Maps a main level to the special level that closes its range. Upper bounds are inclusive: 8
// gives 8, 9 gives 12 and 21 gives 127. Level 2 and below give 2, while everything above 163 gives
// 167.
int GameController::SpecialLevelFor(int id) {
    if (id < 3) return 2;
    if (id <= 8) return 8;
    if (id <= 12) return 12;
    if (id <= 14) return 14;
    if (id <= 20) return 20;
    if (id <= 127) return 127;
    if (id <= 136) return 136;
    if (id <= 142) return 142;
    if (id <= 163) return 163;
    return 167;
}

int GameController::GetCurrentSpecialLevel() const { return SpecialLevelFor(currentLevelID); }

float GameController::CurrentScreenAspect() const {
    float aspect = static_cast<float>(eng::Screen::width()) / static_cast<float>(eng::Screen::height());
    // The main camera's aspect replaces the raw screen ratio when there is one. The result is
    // rounded to two decimals, so 1080x1920 gives 0.56 rather than 0.5625.
    if (auto* cam = eng::Camera::main()) aspect = cam->aspect();
    return TaskUtil::Round(aspect, 2);
}

void GameController::DestroyChildren(eng::Node* parent) {
    if (!parent) return;
    eng::Scene* scene = parent->GetScene();
    if (!scene) return;
    for (auto& child : parent->Children()) scene->Destroy(child.get());
}

// --- level lifecycle ----------------------------------------------------------------

void GameController::StartHintSoon() {
    isHint = true;
    // Bound to the level just loaded: a reload in between drops it, so a plain attempt
    // that follows quickly never shows a path meant for the one before.
    eng::Ref<GameController> self(this);
    eng::Ref<Level> loaded(currentLevel());
    eng::Tweens::DelayedCall(0.2f, [self, loaded] {
        GameController* gc = self.Get();
        Level* lv = loaded.Get();
        if (gc && lv && gc->currentLevel() == lv) lv->OnHint();
    });
}

void GameController::LoadLevel() {
    isHint = false;
    lastLoadedLevel = 0;
    bool hint = currentLevelID <= 2 && !IsPlaySpecialLevel;
    LoadDataLevel(true);
    if (hint) StartHintSoon();
}

void GameController::OnReplay() {
    isHint = false;
    // Levels 3 and 4 show the hint from the second loss in a row. OnEndGame raises countLose
    // before it schedules the replay, so the count read here already includes the loss just
    // suffered.
    bool hint = !IsPlaySpecialLevel && countLose > 1 && (currentLevelID == 3 || currentLevelID == 4);
    LoadDataLevel(true);
    if (hint) StartHintSoon();
}

void GameController::LoadDataLevel(bool sendevent) {
    const int shown = IsPlaySpecialLevel ? -currentSpecialLevelId : PlayedLevelNumber();
    levelIsReplay = shown == lastLoadedLevel;
    lastLoadedLevel = shown;
    if (auto* cam = eng::Camera::main()) cam->node()->SetPosition({0, 0, -10});
    eng::Node* parent = levelParent.Get() ? levelParent.Get() : node();
    if (Level* old = _currentLevel.Get()) {
        // The old level stops taking part at once; it is removed at the end of the frame.
        old->node()->SetActive(false);
    }
    DestroyChildren(parent);
    _currentLevel.Reset();
    // The last win's confetti does not rain on the next level.
    if (auto* p = particle.Get())
        for (auto* ps : p->node()->GetComponentsInChildren<eng::ParticleSystem>(true)) ps->Stop(true);
    eng::Resources::ReleaseUnused();
    PlayEvents* screens = PlayEvents::Current();
    if (screens) screens->LevelLoading();

    std::string path;
    eng::Words text;
    if (IsPlaySpecialLevel) {
        text = eng::Tr("special_level_n", {std::to_string(currentSpecialLevelId)});
        path = SpecialLevels::Path(currentSpecialLevelId);
    } else {
        int n = IsPlayAdsLevel ? currentAdsLevelId : currentLevelID;
        text = eng::Tr("level_n", {std::to_string(n)});
        path = "Levels/level_" + std::to_string(n);
    }
    if (screens) screens->ShowLevelNumber(text);

    std::shared_ptr<eng::Prefab> prefab = levelSource ? levelSource(path) : nullptr;
    if (!prefab) prefab = ResourcesCache::Load<eng::Prefab>(path);
    Level* level = nullptr;
    if (prefab && node()->GetScene()) {
        eng::Node* inst = node()->GetScene()->Instantiate(prefab->Root(), parent);
        level = inst ? inst->GetComponentInChildren<Level>(true) : nullptr;
        if (!level) {
            eng::Log::Warn("puzzle") << path << " has no Level component; nothing to play";
            if (inst) node()->GetScene()->Destroy(inst);
        }
    }
    if (!level) {
        // The loader has named the missing or damaged file; no level means no play.
        ++missingLevelLoads;
        IsPlaying = false;
        IsEnding = false;
        IsLockHande = false;
        isMove = false;
        // Past the last level that ships, the player is told rather than shown an empty
        // sky, and the HUD stays up so its restart leads back to the last level there is.
        if (screens) {
            screens->ShowLevelTitle(eng::Tr("more_levels_on_the_way"), false);
            screens->ShowHud();
        }
        return;
    }
    _currentLevel = level;
    level->Init();
    if (screens) screens->ShowLevelTitle(LevelTitle(level->strTitle), true);
    isMove = false;
    handControl.Reset();
    IsLockHande = false;
    IsPlaying = true;
    IsEnding = false;
    if (sendevent && !IsPlaySpecialLevel)
        if (Bridge* bridge = Bridge::Instance()) bridge->SendEventLoadLevel(PlayedLevelNumber());
    if (screens) screens->ShowHud();
}

// Searches downwards for the nearest level that can be loaded, starting no higher than the total.
// With a total of 120, asking for 130 starts at 120 and asking for 50 starts at 49. Returns 0 when
// nothing is found, which is also the answer for level 1.
int GameController::LastShippedLevelBefore(int level) const {
    for (int n = std::min(level - 1, SectionSettings::TotalLevel()); n >= 1; --n) {
        const std::string path = "Levels/level_" + std::to_string(n);
        if (levelSource && levelSource(path)) return n;
        if (eng::Resources::Exists<eng::Prefab>(path)) return n;
    }
    return 0;
}

// Starts a main level with a fresh loss count. Unlike ChangeLevel it writes nothing to
// SectionSettings, so the stored current level stays as it was.
void GameController::PlayLevel(int level) {
    IsPlaySpecialLevel = false;
    IsPlayAdsLevel = false;
    currentLevelID = level;
    countLose = 0;
    LoadLevel();
}

void GameController::PlayNextAfterWin() {
    if (IsPlaySpecialLevel || IsPlayAdsLevel) {
        // Both flags must be down before the load, because LoadDataLevel picks its path from them;
        // otherwise the side level would open again.
        IsPlaySpecialLevel = false;
        IsPlayAdsLevel = false;
        ChangeLevel(SectionSettings::BiggestPlayLevel());
        OnReplay();
    } else {
        OnNextLevel();
    }
}

// Coming from a special or ads level, currentLevelID is left alone, so the player returns to the
// main level they were on instead of moving past it.
void GameController::OnNextLevel() {
    if (IsPlaySpecialLevel || IsPlayAdsLevel) {
        IsPlaySpecialLevel = false;
        IsPlayAdsLevel = false;
    } else if (currentLevelID < 120) {
        ChangeLevel(currentLevelID + 1);
    } else {
        // From level 120 on, an earlier level is drawn at random. It is not stored, so saved
        // progress does not drop.
        currentLevelID = eng::Random::Range(30, 39);
    }
    countLose = 0;
    LoadLevel();
}

void GameController::ChangeLevel(int value) {
    // Moving on from the frontier (a skip) opens the next level; moving on from a level
    // played beyond the frontier opens nothing in between.
    const int frontier = SectionSettings::BiggestPlayLevel();
    if (currentLevelID == frontier && value == frontier + 1) SectionSettings::SetBiggestPlayLevel(value);
    currentLevelID = value;
    SectionSettings::SetCurrentLevel(value);
}

void GameController::ChangeLevelMax(int value) {
    if (SectionSettings::BiggestPlayLevel() < value) SectionSettings::SetBiggestPlayLevel(value);
}

void GameController::ClearLevel() {
    // Covers a level that hangs under this node. One kept under a separate levelParent is not
    // reached by this call and is destroyed on its own below.
    DestroyChildren(node());
    if (levelParent.Get() && levelParent.Get() != node()) {
        // The level must not outlive the screen that showed it.
        if (Level* lv = _currentLevel.Get()) node()->GetScene()->Destroy(lv->node());
    }
    _currentLevel.Reset();
    IsPlaying = false;
}

// Each appends in one store transaction, so another copy's additions are kept too.
void GameController::AddLevelActive(int level) { Wallet::AddLevel(Wallet::Levels::Unlocked, level); }
void GameController::AddLevelPass(int level) { Wallet::AddLevel(Wallet::Levels::Passed, level); }
void GameController::AddSpecialLevelActive(int level) { Wallet::AddLevel(Wallet::Levels::SpecialUnlocked, level); }
void GameController::AddSpecialLevelPass(int level) { Wallet::AddLevel(Wallet::Levels::SpecialPassed, level); }

void GameController::OnEndGame(bool iswin) {
    if (!IsPlaying) return;
    hand.Reset();
    IsPlaying = false;
    IsEnding = true;
    isMove = false;
    if (PlayEvents* screens = PlayEvents::Current()) screens->HideHud();
    eng::Ref<GameController> self(this);
    if (iswin) {
        countLose = 0;
        if (!IsPlaySpecialLevel && !IsPlayAdsLevel) {
            const int frontier = SectionSettings::BiggestPlayLevel();
            if (currentLevelID > frontier && currentLevelID <= 120) {
                // Played out of order (a level given on the command line, a level file
                // opened by a tool): the level counts as won by itself (the win popup
                // records it, after it has read whether this was its first win), and
                // the levels between the frontier and it stay as they were.
            } else if (currentLevelID < 120) {
                if (currentLevelID == frontier) SectionSettings::SetBiggestPlayLevel(currentLevelID + 1);
            } else if (currentLevelID == 120 && !SectionSettings::IsWinAll()) {
                SectionSettings::SetIsWinAll(true);
            }
        }
        if (IsPlaySpecialLevel) AddSpecialLevelPass(currentSpecialLevelId);
        // The celebration is a group of emitters under one node; they all fire.
        if (auto* p = particle.Get())
            for (auto* ps : p->node()->GetComponentsInChildren<eng::ParticleSystem>()) ps->Play();
        PuzzleFx::PlaySound("sfx_win_pop_up");
        eng::Tweens::DelayedCall(1.0f, [self] {
            GameController* gc = self.Get();
            if (!gc || !gc->IsEnding) return;
            if (Level* lv = gc->currentLevel()) lv->StopAction();
            if (PlayEvents* screens = PlayEvents::Current()) screens->OpenWin();
        }).SetTarget(node());
        return;
    }
    countLose += 1;
    if (Level* lv = currentLevel()) lv->StopAction();
    if (countLose == 3 && IsPlaySpecialLevel) IsPlaySpecialLevel = false;
    auto replay = [self] {
        if (GameController* gc = self.Get()) gc->OnReplay();
    };
    PlayEvents* screens = PlayEvents::Current();
    if (!screens || !screens->FadeAround(replay)) eng::Tweens::DelayedCall(0.15f, replay, true);
    if (Bridge* bridge = Bridge::Instance()) bridge->ShowInterstitialAd(false);
}

void GameController::ShowInpact(Vec2 point) {
    auto prefab = ResourcesCache::Load<eng::Prefab>("Inpacts/Inpact");
    if (!prefab || !node()->GetScene()) return;
    eng::Node* fx = node()->GetScene()->Instantiate(prefab->Root(), node());
    fx->SetPosition({point.x, point.y, 0});
    fx->SetActive(true);
    skeletonInpat = fx->GetComponentInChildren<eng::SkeletonAnimation>(true);
    if (auto* s = skeletonInpat.Get()) s->SetAnimation(0, "animation", false);
    // The effect may be removed with its parent before the 0.4 seconds are over, so the timer
    // holds a Ref and destroys the node only if it still exists.
    eng::Ref<eng::Node> ref(fx);
    eng::Tweens::DelayedCall(0.4f, [ref] {
        if (auto* f = ref.Get())
            if (auto* s = f->GetScene()) s->Destroy(f);
    });
}

void GameController::OnRemoveAdsCallback() {
    SectionSettings::SetRemoveAds(true);
    if (Bridge* bridge = Bridge::Instance()) bridge->SetNoAds();
    // Called last, so the listener finds the no-ads flag already stored.
    if (RemoveAsdFinish) RemoveAsdFinish();
}

void GameController::OpenVibrate(bool IsOpen) { SectionSettings::SetVibrateEnable(IsOpen); }
void GameController::OpenMusic(bool) {}

void GameController::ChangeHint(int value) {
    PuzzleFx::PlaySound("sfx_hint");
    // The store is the count: the copy read at start-up may be stale by now (the HUD
    // spends hints straight in the store).
    Wallet::AddHints(value);
}

// --- touches ------------------------------------------------------------------------

eng::Vec3 GameController::GetPos() const {
    // The finger that pressed (the one the mouse button stands for), wherever it sits
    // in the list: a second finger that touched first must not steer the hand.
    for (int i = 0; i < eng::Input::touchCount(); ++i) {
        eng::Touch t = eng::Input::GetTouch(i);
        if (t.fingerId == 0) return {t.position.x, t.position.y, 0};
    }
    // Reached when no touch has finger id 0, as with a real mouse.
    Vec2 m = eng::Input::mousePosition();
    return {m.x, m.y, 0};
}

namespace {
Vec2 ToWorld(Vec3 screen) {
    if (auto* cam = eng::Camera::main()) return cam->ScreenToWorldPoint(screen).xy();
    // Without a main camera the screen coordinates pass through unchanged.
    return screen.xy();
}
}  // namespace

void GameController::Update() {
    // A resized window picks the HUD's match again, as a start on that screen would.
    if (eng::Screen::version() != *canvasMatchScreen_) FitCanvasMatch();
    // The HUD's touch surface: the whole screen except where the interface is.
    if (eng::Input::GetMouseButtonDown(0)) {
        // A press on the interface never sets isMove, so the drag and release that follow it are
        // ignored as well.
        if (!Utility::CheckTouchUI()) MouseDown();
    } else if (eng::Input::GetMouseButtonUp(0)) {
        MouseUp();
    } else if (eng::Input::GetMouseButton(0)) {
        MouseDrag();
    }
}

void GameController::MouseDown() {
    if (isMove || !IsPlaying || IsEnding) return;
    Level* lv = currentLevel();
    PlayerController* p = lv ? lv->player.Get() : nullptr;
    if (!p) return;
    if (PlayEvents* screens = PlayEvents::Current()) screens->PlayerTouched();
    Vec2 w = ToWorld(GetPos());
    handControl.Reset();
    startPos = w;
    HandController* l = p->leftHand.Get();
    HandController* r = p->rightHand.Get();
    if (l && r && l->IsKinematic() && r->IsKinematic())
        handControl = PuzzleRules::PicksRightHand(startPos, l->Position2D(), r->Position2D()) ? r : l;
    HandController* h = handControl.Get();
    if (!h) return;
    isMove = true;
    offset = h->Position2D() - startPos;
    h->MouseDown(h->Position2D());
    h->MouseDrag(h->Position2D());
}

void GameController::MouseDrag() {
    if (!isMove || !IsPlaying || IsEnding) return;
    if (HandController* h = handControl.Get()) h->MouseDrag(ToWorld(GetPos()) + offset);
}

void GameController::MouseUp() {
    if (!isMove || !IsPlaying || IsEnding) return;
    // Cleared before the hand is looked up, so the next press works even if the hand has gone.
    // When an attempt ends in mid-drag, OnEndGame has already cleared it, and the hand gets no
    // MouseUp from here.
    isMove = false;
    if (HandController* h = handControl.Get()) h->MouseUp(ToWorld(GetPos()) + offset);
}
