#pragma once
// What the puzzle tells the screens above it, and the little it asks of them. The
// puzzle never includes a screen: the screens register one PlayEvents (RegisterGame
// does), and with none registered, or with no screen up to answer, each call says so
// and the puzzle plays on without it (a bare level in a test, a tool run).
#include "engine/ui/Words.h"
#include <functional>
#include <string>

#include "engine/core/Math.h"

class PlayEvents {
public:
    virtual ~PlayEvents() = default;

    // The registered screens, or nullptr.
    static PlayEvents* Current();
    // Registers `events` (nullptr takes the registration back).
    static void Set(PlayEvents* events);

    // --- the HUD
    // A level is about to load: the HUD's random skin offer is drawn afresh.
    virtual void LevelLoading() = 0;
    // The finger went down on the level: the HUD's offer steps aside.
    virtual void PlayerTouched() = 0;
    virtual void ShowLevelNumber(const eng::Words& text) = 0;
    // The level's title; `fresh` starts the level's HUD state over (a new level, not a
    // missing one).
    virtual void ShowLevelTitle(const eng::Words& text, bool fresh) = 0;
    // The HUD shows, its buttons up to date.
    virtual void ShowHud() = 0;
    virtual void HideHud() = 0;
    // The screen rects of the HUD's top and bottom bars while both show; false while
    // the HUD is hidden or has no bars.
    virtual bool HudBars(eng::Rect& top, eng::Rect& bottom) const = 0;
    // A short line over the play for `seconds`: why a level ended, a rule met for the
    // first time. It stays up while the HUD's bars are hidden.
    virtual void ShowNotice(const eng::Words& text, float seconds) = 0;

    // --- the screens around play
    // The play screen opens (and loads the current level); false when no screen does it.
    virtual bool EnterPlay() = 0;
    virtual bool OnPlayScreen() const = 0;
    virtual bool OnTitleScreen() const = 0;
    // The screen fades out and in around `between`; false when nothing fades.
    virtual bool FadeAround(std::function<void()> between) = 0;

    // --- the end of a level
    virtual void OpenWin() = 0;
    // Offers a revive; `answer` gets whether the player revived. False when no screen
    // can ask (the caller answers for itself).
    virtual bool AskRevive(std::function<void(bool)> answer) = 0;
    // The gift some levels start with.
    virtual void OfferGift() = 0;
};
