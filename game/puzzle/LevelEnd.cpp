// The level's end sequences, power-up effects and naming conventions.
#include <algorithm>
#include <array>

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/resources/Prefab.h"
#include "engine/tween/Tweens.h"
#include "game/meta/SectionSettings.h"
#include "game/puzzle/Feature.h"
#include "game/puzzle/GameController.h"
#include "game/puzzle/Items.h"
#include "game/puzzle/Level.h"
#include "game/puzzle/LossNotice.h"
#include "game/puzzle/PlayEvents.h"
#include "game/puzzle/PlayerController.h"
#include "game/puzzle/PuzzleFx.h"
#include "game/puzzle/PuzzleRules.h"
#include "game/objects/FxPlayer.h"
#include "game/objects/Trap.h"
#include "game/shared/ResourcesCache.h"
#include "game/shared/Utils.h"

using eng::Vec2;

namespace {
GameController* GC() { return GameController::Instance; }

// Lets a level leave out winPos or losePos: the end animation then plays where the body is.
Vec2 SpotOr(const eng::Ref<eng::Node>& spot, Vec2 fallback) {
    if (auto* n = spot.Get()) return n->Position().xy();
    return fallback;
}

template <class F> void EachFeature(std::vector<eng::Ref<Feature>>& list, F fn) {
    for (auto& r : list)
        if (Feature* f = r.Get()) fn(*f);
}
}  // namespace

// Chooses the ending: win, item loss or drop loss. Passing iswin skips the position test but not
// the item test. The HUD and nodes are hidden even if an ending was already chosen; below that,
// IsEnding lets only the first call go on.
void Level::CheckWin2(bool iswin) {
    if (PlayEvents* screens = PlayEvents::Current()) screens->HideHud();
    HideAllNode();
    GameController* gc = GC();
    if (!gc || gc->IsEnding) return;
    gc->IsEnding = true;
    PlayerController* p = player.Get();
    eng::Node* fin = finishPos.Get();
    bool inFinish = p && fin && p->hasWin(fin->Position().xy());
    eng::Ref<Level> self(this);
    if (inFinish || iswin) {
        Items* missing = nullptr;
        // An item that is still activated has not been collected. The first one in list order
        // decides the kind of loss: a gem at index 0 and a star at index 1, both left behind, give
        // "item-loss".
        for (auto& r : items)
            if (Items* it = r.Get(); it && it->isActivated) {
                missing = it;
                break;
            }
        eng::Ref<Items> missingRef(missing);
        // Kept apart from the Ref, which may be empty when the call runs 0.1 s later. The result
        // is then still a loss, with a null item, and not a win.
        bool anyMissing = missing != nullptr;
        eng::Tweens::DelayedCall(0.1f, [self, missingRef, anyMissing] {
            Level* lv = self.Get();
            if (!lv) return;
            if (!anyMissing) lv->PlayWin();
            else lv->PlayItemLoss(missingRef.Get());
        }).SetTarget(node());
        return;
    }
    IsMoving = false;
    *outcome_ = "drop-loss";
    eng::Tweens::DelayedCall(0.2f, [self] {
        if (auto* lv = self.Get()) lv->PlayDropLoss();
    }).SetTarget(node());
}

void Level::PlayWin() {
    *outcome_ = "win";
    PlayerController* p = player.Get();
    int n = PlayedLevelNumber();
    // A name set on the level takes precedence over the one built from its number; the sound below
    // follows the same rule.
    std::string animation = anim_Win.empty() ? GetAnimnationWin(n) : anim_Win;
    eng::Ref<Level> self(this);
    // The body position is read inside the call, so the fallback is where the body is after
    // timeDelayWin.
    eng::Tweens::DelayedCall(timeDelayWin, [self, animation] {
        Level* lv = self.Get();
        if (!lv) return;
        if (auto* pc = lv->player.Get())
            pc->DoWin(SpotOr(lv->winPos, pc->GetBodyPos()), animation, lv->loop_Win, lv->flip_Win);
    }).SetTarget(node());
    EachFeature(endingFeatures, [](Feature& f) { f.ActiveFeature(); });
    for (auto& r : traps)
        if (Trap* t = r.Get()) t->Deactivate();
    PuzzleFx::PlaySound(sound_Win.empty() ? GetSoundWin(n) : sound_Win);
    (void)p;
    // Counted from the start of PlayWin, not from the animation, so timeDelayWin eats into these
    // 1.5 s.
    eng::Tweens::DelayedCall(1.5f, [] {
        if (auto* g = GC()) g->OnEndGame(true);
    }).SetTarget(node());
}

// Accepts null, which is treated as an ordinary item. A star loss delays the animation by
// timeDelayLose and tells the features what LoseReason returned; other losses play at once and
// only switch the features off.
void Level::PlayItemLoss(Items* item) {
    bool star = item && item->itemsType == ItemsType::StarGroup;
    *outcome_ = star ? "star-loss" : "item-loss";
    // The body sits on the pad as in a win: say at once what was left behind.
    LossNotice::Show(item);
    std::vector<int> collected = star ? item->LoseReason() : std::vector<int>{};
    int n = PlayedLevelNumber();
    std::string animation = anim_Lose.empty() ? GetAnimnationLose(n) : anim_Lose;
    eng::Ref<Level> self(this);
    auto play = [self, animation] {
        Level* lv = self.Get();
        if (!lv) return;
        if (auto* pc = lv->player.Get())
            pc->DoLose(SpotOr(lv->losePos, pc->GetBodyPos()), animation, lv->loop_Lose, lv->flip_Lose);
    };
    if (star) {
        eng::Tweens::DelayedCall(timeDelayLose, play).SetTarget(node());
        // Capturing collected by reference works because EachFeature runs the function before it
        // returns; a delayed call would need a copy.
        EachFeature(endingFeatures, [&collected](Feature& f) {
            f.Deactivate();
            f.ActionLoseType(collected);
        });
    } else {
        play();
        EachFeature(endingFeatures, [](Feature& f) { f.Deactivate(); });
    }
    PuzzleFx::PlaySound(sound_Lose.empty() ? GetSoundLose(n) : sound_Lose);
    eng::Tweens::DelayedCall(1.5f, [] {
        if (auto* g = GC()) g->OnEndGame(false);
    }).SetTarget(node());
}

void Level::PlayDropLoss() {
    PlayerController* p = player.Get();
    eng::Node* lose2 = losePos2.Get();
    // The second losing spot applies only if the level has hasLose2 and a losePos2, and the body
    // is near it by kWinRadius. The features then get ActionLose2 and are not deactivated.
    if (hasLose2 && p && lose2 && PuzzleRules::IsNear(p->GetBodyPos(), lose2->Position().xy(), PuzzleRules::kWinRadius)) {
        *outcome_ = "drop-loss2";
        p->DoLose(lose2->Position().xy(), GetAnimnationLose2(PlayedLevelNumber()), true, false);
        EachFeature(endingFeatures, [](Feature& f) { f.ActionLose2(); });
    } else if (GameController::currentLevelID != 6) {
        EachFeature(endingFeatures, [](Feature& f) { f.Deactivate(); });
    }
    PuzzleFx::PlaySound("sfx_fail_sound");
    eng::Tweens::DelayedCall(1.0f, [] {
        if (auto* g = GC()) g->OnEndGame(false);
    }).SetTarget(node());
}

void Level::SmashAll(const std::vector<eng::Ref<eng::Node>>& list, const std::string& effect) {
    // Loaded once for the whole list. If it is missing, one warning is logged and the targets
    // still lose their traps and fade out.
    auto prefab = ResourcesCache::Load<eng::Prefab>(effect);
    bool warned = false;
    for (auto& r : list) {
        eng::Node* target = r.Get();
        // Targets that are already hidden, for instance by HideTrap, are not struck.
        if (!target || !target->ActiveInHierarchy()) continue;
        // The crack sounds at once, the burst starts a hundredth of a second later
        // and the effect is gone after 2 s.
        if (prefab) {
            FxPlayer::Spawn(prefab.get(), node(), target->Position(), 0.01f, 2.0f);
        } else if (!warned) {
            warned = true;
            eng::Log::Warn("level") << "effect \"" << effect << "\" is missing; things break without it";
        }
        // Struck is gone for good: a trap stops catching at the strike, not when its
        // picture has faded out (a body swinging through it meanwhile is not caught).
        for (Trap* t : target->GetComponentsInChildren<Trap>(true)) t->isActivated = false;
        eng::Ref<eng::Node> ref(target);
        eng::Tweens::DelayedCall(0.2f, [ref] { Utils::FadeHide(ref.Get(), 0.2f, true); }, true).SetTarget(node());
    }
}

void Level::DoLightning() {
    SmashAll(listBroken, "Effects/FxBroken");
    SmashAll(listLightning, "Effects/FxLightning");
}

// Uses the same test as SmashAll, so true means DoLightning has at least one target to strike.
bool Level::HasLightningTargets() const {
    for (const auto* list : {&listBroken, &listLightning})
        for (auto& r : *list)
            if (eng::Node* n = r.Get(); n && n->ActiveInHierarchy()) return true;
    return false;
}

void Level::DoBroken() { SmashAll(listBroken, "Effects/FxBroken"); }

// Switches the same targets off at once, with no effect or fade, after which HasLightningTargets
// returns false.
void Level::HideTrap() {
    for (auto& r : listBroken)
        if (auto* n = r.Get()) n->SetActive(false);
    for (auto& r : listLightning)
        if (auto* n = r.Get()) n->SetActive(false);
}

// --- naming conventions ------------------------------------------------------------

namespace {
// Pads the number to two digits: with a win suffix, level 7 gives "z-07-1-win" and level 12 gives
// "z-12-1-win". Past TotalLevel the number is replaced by beyondNumber, so those levels share
// "z-01-1-win" and "z-02-1-lose".
std::string EndName(int level, int beyondNumber, const char* suffix) {
    int number = level;
    std::string prefix;
    if (level > SectionSettings::TotalLevel()) {
        number = beyondNumber;
        prefix = "z-0";
    } else {
        prefix = level > 9 ? "z-" : "z-0";
    }
    return prefix + std::to_string(number) + suffix;
}

template <size_t N> bool In(const std::array<int, N>& list, int v) {
    return std::find(list.begin(), list.end(), v) != list.end();
}

// The order is free, as In searches from start to end. The size must match the entries: too small
// does not compile, and too large fills the rest with 0, which would then count as a listed level.
constexpr std::array<int, 33> kFlip{7,   8,   11,  12,  16,  21,  25,  26,  38,  46,  47,  49,  65,  77,  80,  85, 91,
                                    97,  118, 125, 126, 128, 129, 130, 133, 139, 140, 141, 142, 144, 146, 147, 148};
constexpr std::array<int, 11> kFlipLose{7, 11, 46, 77, 106, 115, 133, 139, 142, 144, 147};
}  // namespace

std::string Level::GetAnimnationWin(int level) { return EndName(level, 1, "-1-win"); }
std::string Level::GetAnimnationLose(int level) { return EndName(level, 2, "-1-lose"); }
std::string Level::GetAnimnationLose2(int level) { return EndName(level, 2, "-1-lose2"); }
bool Level::Flip(int level) { return In(kFlip, level); }
bool Level::FlipLose(int level) { return In(kFlipLose, level); }
bool Level::FlipLose2(int) { return false; }
// Level 36 is the only one whose win does not loop by this convention.
bool Level::Loop(int level) { return level != 36; }
bool Level::LoopLose(int) { return true; }
bool Level::LoopLose2(int) { return true; }
// Unlike the animation names, the number is neither padded nor replaced past TotalLevel: level 7
// gives "sfx_win_lvl7".
std::string Level::GetSoundWin(int level) { return "sfx_win_lvl" + std::to_string(level); }
std::string Level::GetSoundLose(int level) { return "sfx_lose_lvl" + std::to_string(level); }
