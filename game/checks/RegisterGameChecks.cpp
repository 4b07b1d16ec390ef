#include "game/checks/RegisterGameChecks.h"

void RegisterGameChecks() {
    static bool done = false;
    if (done) return;
    done = true;

    RegisterSoundProbes();
    RegisterPuzzleProbes();
    RegisterSettingsScenarioSteps();
    RegisterPuzzleScenarioSteps();
    RegisterLevelCheckMode();
    RegisterLevelSolveMode();
    RegisterHudProbes();
    RegisterTrapProbes();
    RegisterTrapScenarioSteps();
    RegisterObjectProbes();
    RegisterUiChecks();
    RegisterServicesScenario();
    RegisterRewardChecks();
    RegisterCoinChecks();
    RegisterScreenFitProbes();
    RegisterLevelFrameProbes();
    RegisterShopChecks();
    RegisterLevelSelectChecks();
    RegisterResultChecks();
    RegisterViewPrinter();
}
