/*
 * Draws one level of the grid from the player's progress and decides what a tap on it does.
 * SetData binds the view to a level id, asks StateOf for its state and sets sprite, colours and
 * marks to match. OnLevelButtonClick checks the progress again, then either starts the level or
 * offers a rewarded advert for it. The choice of level passes to the game through GameController's
 * static flags and ChangeLevel, which are set before the UIController opens the game screen.
 */
#include "game/levelselect/LevelCellView.h"
#include "game/meta/Wallet.h"

#include <algorithm>

#include "engine/core/TypeBuilder.h"
#include "game/meta/SectionSettings.h"
#include "game/puzzle/GameController.h"
#include "game/puzzle/PuzzleFx.h"
#include "game/services/Bridge.h"
#include "game/levelselect/ListLevel.h"
#include "game/screens/UIController.h"

GLOAM_DEFINE_COMPONENT(LevelCellView)

void LevelCellView::Reflect(eng::TypeBuilder<LevelCellView>& t) {
    t.Field("container", &LevelCellView::container)
        .Field("itemLevelIdText", &LevelCellView::itemLevelIdText)
        .Field("objTick", &LevelCellView::objTick)
        .Field("objLock", &LevelCellView::objLock)
        .Field("objQuestion", &LevelCellView::objQuestion)
        .Field("bgImage", &LevelCellView::bgImage)
        .Field("iconImage", &LevelCellView::iconImage)
        .Field("spritePass", &LevelCellView::spritePass)
        .Field("spritePlaying", &LevelCellView::spritePlaying)
        .Field("spriteNotPass", &LevelCellView::spriteNotPass)
        .Field("color_Normal", &LevelCellView::color_Normal)
        .Field("color_Lock", &LevelCellView::color_Lock)
        .Field("color_Current", &LevelCellView::color_Current)
        .Field("color_Outline_Normal", &LevelCellView::color_Outline_Normal)
        .Field("color_Outline_Lock", &LevelCellView::color_Outline_Lock)
        .Field("color_Outline_Current", &LevelCellView::color_Outline_Current)
        .Field("button", &LevelCellView::button);
}

namespace {
bool Contains(const std::vector<int>& list, int v) { return std::find(list.begin(), list.end(), v) != list.end(); }
}  // namespace

// Doesn't compare the id with the progress itself, so callers test id > BiggestPlayLevel first.
bool LevelCellView::OpenBeyondFrontier(int id) {
    return Contains(Wallet::LevelList(Wallet::Levels::Unlocked), id) || Contains(Wallet::LevelList(Wallet::Levels::Passed), id);
}

LevelCellView::State LevelCellView::StateOf(int id) {
    const int B = SectionSettings::BiggestPlayLevel();
    const int T = SectionSettings::TotalLevel();
    // The last level needs its own test because the progress can't move past it. With 40 levels
    // and B at 40, level 40 stays Current until IsWinAll is true. With B at 12, level 11 is
    // Passed, 12 is Current and 13 is Locked unless it is in one of the two lists.
    if (id < B || (id == B && B == T && SectionSettings::IsWinAll())) return State::Passed;
    if (id == B) return State::Current;
    // Beyond the frontier a level is open when an advert unlocked it or when it was won
    // out of order; only a win shows it passed.
    if (id > B && OpenBeyondFrontier(id)) return State::AdsUnlocked;
    return State::Locked;
}

const char* LevelCellView::StateName(State s) {
    switch (s) {
        case State::Passed: return "passed";
        case State::Current: return "current";
        case State::AdsUnlocked: return "unlocked";
        case State::Locked: return "locked";
    }
    return "";
}

void LevelCellView::Awake() {
    // A recycled view keeps its wiring: a copy made from the template wires itself once.
    if (auto* b = button.Get(); b && b->onClick.ListenerCount() == 0) {
        // The listener holds a Ref rather than a bare pointer and does nothing if it no longer
        // resolves.
        eng::Ref<LevelCellView> self(this);
        b->onClick.AddListener([self] {
            if (auto* c = self.Get()) c->OnLevelButtonClick();
        });
    }
}

// Ids start at 1 and the list is ignored. An id past the end, such as 39 of 38 levels, hides the
// container but keeps the old ID and state_, so CurrentState means nothing for a hidden cell.
void LevelCellView::SetData(const std::vector<std::shared_ptr<Data>>&, int idCell) {
    const bool inRange = idCell >= 1 && idCell <= SectionSettings::TotalLevel();
    if (auto* c = container.Get()) c->SetActive(inRange);
    if (auto* icon = iconImage.Get()) icon->node()->SetActive(false);
    if (!inRange) return;
    ID = idCell;
    node()->name = "Level " + std::to_string(ID);
    if (auto* t = itemLevelIdText.Get()) t->text = std::to_string(ID);
    state_ = StateOf(ID);

    // Because views are reused, every look starts from these defaults and is applied in full
    // below; a mark left unset would carry over from the previous level.
    std::string sprite = spriteNotPass;
    eng::Color fill = color_Normal, outline = color_Outline_Normal;
    bool tick = false, lock = false, question = false;
    switch (state_) {
        case State::Passed: sprite = spritePass; tick = true; break;
        case State::Current:
            sprite = spritePlaying;
            fill = color_Current;
            outline = color_Outline_Current;
            question = true;
            break;
        case State::AdsUnlocked:
            // Both ways of being open share one state, so the win list is read again here to
            // choose the sprite. Neither gets a tick.
            sprite = Contains(Wallet::LevelList(Wallet::Levels::Passed), ID) ? spritePass : spriteNotPass;
            break;
        case State::Locked:
            fill = color_Lock;
            outline = color_Outline_Lock;
            lock = true;
            break;
    }
    if (auto* bg = bgImage.Get()) bg->SetSprite(sprite);
    if (auto* t = itemLevelIdText.Get()) {
        t->color = fill;
        t->outlineColor = outline;
    }
    if (auto* n = objTick.Get()) n->SetActive(tick);
    if (auto* n = objLock.Get()) n->SetActive(lock);
    if (auto* n = objQuestion.Get()) n->SetActive(question);
    // Locked cells stay tappable too, since the tap is what offers the advert.
    if (auto* b = button.Get()) b->interactable = true;
}

void LevelCellView::OnLevelButtonClick() {
    if (ID < 1 || ID > SectionSettings::TotalLevel()) return;
    PuzzleFx::PlaySound("sfx_btn_play");
    // Cleared before branching so that no mode from an earlier game carries over. This also
    // happens when the advert then pays nothing.
    GameController::IsPlaySpecialLevel = false;
    GameController::IsPlayAdsLevel = false;
    const int B = SectionSettings::BiggestPlayLevel();
    if (ID > B && !OpenBeyondFrontier(ID)) {
        // Locked: a rewarded advert unlocks this one level (the progress stays where it is).
        const int id = ID;
        if (Bridge* bridge = Bridge::Instance()) {
            bridge->SendEventUnlockLevelByAd(id);
            bridge->ShowRewardedAd([id] {
                ListLevel* list = ListLevel::instance;
                // The advert was watched: the unlock is kept, and play starts if the
                // player is still on the list.
                if (list && list->IsShow) {
                    GameController::IsPlaySpecialLevel = false;
                    GameController::IsPlayAdsLevel = true;
                    GameController::currentAdsLevelId = id;
                    if (auto* ui = UIController::Instance) ui->ShowGamePlay();
                }
                // Runs whether or not the list is still open, so leaving it during the advert
                // doesn't lose the unlock.
                if (auto* gc = GameController::Instance) gc->AddLevelActive(id);
            });
        }
        // An advert closed early pays nothing: the level stays locked and nothing starts.
        return;
    }
    // With B at 12, a tap on 9 goes through ChangeLevel(9), while an open 15 is played as an
    // advert level and ChangeLevel isn't called.
    if (ID <= B) {
        if (auto* gc = GameController::Instance) gc->ChangeLevel(ID);
    } else {
        GameController::IsPlayAdsLevel = true;
        GameController::currentAdsLevelId = ID;
    }
    if (auto* ui = UIController::Instance) ui->ShowGamePlay();
    // Only levels that were already open get here; the locked branch has returned, so a rewarded
    // advert isn't followed by this one.
    if (Bridge* bridge = Bridge::Instance()) bridge->ShowInterstitialAd(true);
}
