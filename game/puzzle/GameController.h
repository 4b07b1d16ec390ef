#pragma once
// The one controller of the puzzle: the run-wide progress mirror, the life of the
// single loaded level (load, replay, next, clear, end), the play flags every other
// puzzle component tests, the routing of touches to a hand, the appearance
// catalogue, and the trap and collectible dispatch.
#include <functional>
#include <string>
#include <vector>

#include <memory>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/Reflect.h"
#include "engine/render/ParticleSystem.h"
#include "engine/resources/Prefab.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/CanvasScaler.h"
#include "game/objects/TrapType.h"
#include "game/puzzle/GameState.h"
#include "game/shared/HandType.h"
#include "game/shared/SkinType.h"
#include "game/shared/ThemeType.h"

class HandController;
class Items;
class Level;
class Trap;

class GameController : public eng::Component {
    GLOAM_COMPONENT(GameController)
public:
    static inline GameController* Instance = nullptr;
    // The HUD title when the level asked for does not exist (yet).
    static constexpr const char* kNoLevelTitle = "More levels are on the way!";
    // Coins, hints, power-ups and what is owned or unlocked live in the store alone and
    // change through the Wallet, one transaction each; nothing here mirrors them.
    static inline int currentAdsLevelId = 0;
    static inline int currentSpecialLevelId = 0;
    static inline int currentLevelID = 1;
    static inline bool IsPlaySpecialLevel = false;
    static inline bool IsPlayAdsLevel = false;

    eng::Ref<eng::CanvasScaler> _canvasScaler;
    bool IsUnlockAllLevel = false;
    GameState _gameState = GameState::Normal;
    eng::Ref<eng::Node> gpUi;
    std::vector<eng::Ref<eng::SpriteRenderer>> backgrounds;
    eng::Ref<eng::Node> itemPos;
    eng::Ref<eng::Node> hand;
    eng::Ref<eng::Node> levelParent;
    eng::Ref<eng::SkeletonAnimation> skeletonInpat;
    float resizeRatio = 0;
    bool IsLockHande = false;
    bool IsPlaying = false;
    bool IsEnding = false;
    bool isHint = false;
    std::string actionName;
    eng::Ref<Level> _currentLevel;
    int countLose = 0;
    // The level on show is the one shown before it played again (a replay after a win
    // or a loss, a hint): its gift was offered when it first loaded, and is not offered
    // again. A level entered from the menus starts afresh.
    bool levelIsReplay = false;
    int lastLoadedLevel = 0;
    bool isMove = false;
    eng::Ref<eng::ParticleSystem> particle;
    eng::Ref<eng::Node> notify;
    eng::Vec2 startPos;
    eng::Vec2 offset;
    std::function<void()> RemoveAsdFinish;
    eng::Ref<HandController> handControl;
    float speed = 0;
    bool isInPact = false;

    static void Reflect(eng::TypeBuilder<GameController>& t);

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    Level* currentLevel() const;
    // Coins gained since the last reset, whatever paid them (the wallet counts them).
    int TotalCoinEarned() const;
    void SetTotalCoinEarned(int v);
    eng::Vec2 ItemPos() const;
    void SetItemPos(eng::Vec2 p);

    // --- level lifecycle --------------------------------------------------------------
    void LoadLevel();
    void LoadDataLevel(bool sendevent);
    void OnReplay();
    void OnNextLevel();
    // What "next" means after a win: back to the numbered level the progress reached after
    // an advert or special level, else the next numbered level.
    void PlayNextAfterWin();
    void ClearLevel();
    void OnEndGame(bool iswin);
    void ChangeLevel(int value);
    void ChangeLevelMax(int value);
    void AddLevelActive(int level);
    void AddLevelPass(int level);
    void AddSpecialLevelActive(int level);
    void AddSpecialLevelPass(int level);
    int GetCurrentSpecialLevel() const;
    static int SpecialLevelFor(int levelId);
    void ShowInpact(eng::Vec2 point);
    static int PlayedLevelNumber();

    // --- touches ------------------------------------------------------------------------
    void MouseDown();
    void MouseDrag();
    void MouseUp();
    eng::Vec3 GetPos() const;
    float CurrentScreenAspect() const;

    void OnRemoveAdsCallback();
    void OpenVibrate(bool IsOpen);
    void OpenMusic(bool IsOpen);
    void ChangeState(GameState state) { _gameState = state; }
    bool IsState(GameState state) const { return _gameState == state; }
    static void ChangeHint(int value);
    void Refesh() { isHint = false; }
    // A level is live: loaded, not ended.
    bool IsLive() const { return IsPlaying && !IsEnding; }

    // --- appearance catalogue -------------------------------------------------------------
    void ChangeHandType(HandType hand);
    void ChangeSkinType(SkinType skin);
    void ChangThemeType(ThemeType theme);
    static std::vector<HandType> GetListHandTypeInActive();
    static std::vector<SkinType> GetListSkinTypeInActive();
    static std::string GetSpriteButtonHandType(HandType handType);
    static std::string GetSpriteGifHandType(HandType handType);
    static std::string GetSpriteItemSkin(SkinType skinType);
    static std::string GetSpriteItemHandType(HandType handType);
    static std::string GetSpriteHandTypeNormal(HandType handType);
    static std::string GetSpriteHandTypeActive(HandType handType);
    static std::string GetIconSpecialLevel(int level);
    static std::string GetIconLevel(int level);
    static std::string GetTheme();
    static std::string ThemePath(ThemeType theme);
    static eng::Color GetBackgroundColor(ThemeType themeType);
    void ChangeBackground();

    // --- level objects ----------------------------------------------------------------------
    void TrapHandler(Trap* trap);
    // The loss sequence of a trap kind (the trap itself may be gone by then).
    void TrapHandler(TrapType type);
    void ActiveTrap(Trap* trap);
    void DoActionTrap(bool isActiveFeture);
    void ItemsHandler(Items* items);

    // The number of levels the loader found no resource for (the level check reads it).
    static inline int missingLevelLoads = 0;
    // Where LoadDataLevel takes a level from before asking the resources (tests point it
    // at a folder of their own); nullptr or an empty answer falls through to the resources.
    static inline std::function<std::shared_ptr<eng::Prefab>(const std::string& path)> levelSource;

    // Plays numbered level `level` from a fresh attempt, without touching the progress.
    // The highest level below `level` that ships (a resource exists for it), 0 if none.
    int LastShippedLevelBefore(int level) const;
    void PlayLevel(int level);

private:
    void Init();
    void DestroyChildren(eng::Node* parent);
    void StartHintSoon();
    void FitCanvasMatch();
    eng::RuntimeOnly<uint32_t> canvasMatchScreen_;
    eng::Vec2 itemPos_{};
};
