#pragma once
// One level of the level select grid: its number and its state at a glance (won: tick;
// the level the progress has reached: question mark; beyond it: padlock, unless a
// rewarded advert unlocked it). Tapping plays it, or offers the advert that unlocks it.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Reflect.h"
#include "engine/core/Math.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

class Data;

class LevelCellView : public eng::Component {
    GLOAM_COMPONENT(LevelCellView)
public:
    enum class State { Passed, Current, AdsUnlocked, Locked };

    int ID = 0;
    eng::Ref<eng::Node> container;
    eng::Ref<eng::Text> itemLevelIdText;
    eng::Ref<eng::Node> objTick, objLock, objQuestion;
    eng::Ref<eng::Image> bgImage;
    eng::Ref<eng::Image> iconImage;
    std::string spritePass, spritePlaying, spriteNotPass;
    eng::Color color_Normal, color_Lock, color_Current;
    eng::Color color_Outline_Normal, color_Outline_Lock, color_Outline_Current;
    eng::Ref<eng::Button> button;

    static void Reflect(eng::TypeBuilder<LevelCellView>& t);

    // The state of level `id` for the progress now.
    static State StateOf(int id);
    // Beyond the progress: unlocked by an advert, or won when played out of order.
    static bool OpenBeyondFrontier(int id);
    static const char* StateName(State s);

    void SetData(const std::vector<std::shared_ptr<Data>>& data, int idCell);
    void OnLevelButtonClick();
    State CurrentState() const { return state_; }

    void Awake() override;

private:
    State state_ = State::Locked;
};
