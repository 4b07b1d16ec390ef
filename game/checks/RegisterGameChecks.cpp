/*
 * Hooks the game's tooling into the engine's scenario system: one call runs each piece's own
 * register function, then gives the session recorder the probe names that sum up how a session
 * ended, and the scenario runner the reset for a fresh start.
 */
#include "game/checks/RegisterGameChecks.h"

#include "engine/scenario/ScenarioRunner.h"
#include "engine/scenario/SessionRecorder.h"
#include "game/checks/ScenarioFreshStart.h"

namespace {

// What a recorded session's replay must end with: the same level, outcome, coins and
// progress. Keys the store does not hold at the end are left out of the check.
void RegisterRecordedOutcome() {
    // These are plain strings that must match probe names registered elsewhere, such as
    // "Win.wonLevel" from RegisterResultChecks; a probe renamed there has to be renamed here too.
    for (const char* probe :
         {"GameController.currentLevelID", "GameController.IsPlaying", "GameController.countLose", "Level.outcome",
          "Win.wonLevel", "Prefs.CoinKey", "Prefs.HintKey", "Prefs.PowerUpKey", "Prefs.BiggestPlayLevelKey",
          "Prefs.CurrentLevelKey", "Prefs.LastLevelKey", "Prefs.ListHandTypeActiveKey", "Prefs.ListSkinActivesKey",
          "Prefs.ListThemeActiveKey", "Prefs.CurrentHandDataKey", "Prefs.CurrentSkinDataKey",
          "Prefs.CurrentThemeActiveKey"})
        eng::SessionRecorder::AddOutcomeProbe(probe);
}

}  // namespace

void RegisterGameChecks() {
    static bool done = false;
    if (done) return;
    // Set before the pieces run, so a call made from inside one of them would return at once
    // instead of registering twice.
    done = true;

    RegisterSoundProbes();
    RegisterBeatChecks();
    RegisterBeatMixRender();
    RegisterPuzzleProbes();
    RegisterSettingsScenarioSteps();
    RegisterPuzzleScenarioSteps();
    RegisterLevelCheckMode();
    RegisterLevelCover();
    RegisterLevelSolveMode();
    RegisterHudProbes();
    RegisterTrapProbes();
    RegisterTrapScenarioSteps();
    RegisterObjectProbes();
    RegisterUiChecks();
    RegisterUiOverlapProbes();
    RegisterServicesScenario();
    RegisterRemoteScenario();
    RegisterRewardChecks();
    RegisterCoinChecks();
    RegisterScreenFitProbes();
    RegisterLevelFrameProbes();
    RegisterShopChecks();
    RegisterLevelSelectChecks();
    RegisterResultChecks();
    RegisterRoomChecks();
    RegisterViewPrinter();
    RegisterRecordedOutcome();
    eng::ScenarioRunner::AddFreshStart(ScenarioFreshStart::Reset);
}
