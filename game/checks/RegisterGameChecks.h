#pragma once
// The game's tooling, apart from play: the probes and scenario steps scenarios use,
// and the level check (--check-levels, replay_hints). Its own library (game_checks);
// the game never includes it. Called after RegisterGame.

// Idempotent: a second call does nothing.
void RegisterGameChecks();

// The pieces RegisterGameChecks lists, each defined beside what it registers.
void RegisterSoundProbes();            // SoundProbes.cpp
void RegisterBeatChecks();             // BeatChecks.cpp
void RegisterBeatMixRender();          // BeatMixRender.cpp
void RegisterPuzzleProbes();           // PuzzleProbes.cpp
void RegisterSettingsScenarioSteps();  // SettingsScenarioSteps.cpp
void RegisterPuzzleScenarioSteps();    // PuzzleScenarioSteps.cpp
void RegisterLevelCheckMode();         // LevelCheckMode.cpp
void RegisterLevelSolveMode();         // LevelSolveMode.cpp
void RegisterHudProbes();              // HudProbes.cpp
void RegisterTrapProbes();             // TrapProbes.cpp
void RegisterTrapScenarioSteps();      // TrapScenarioSteps.cpp
void RegisterObjectProbes();           // ObjectProbes.cpp
void RegisterUiChecks();               // UiChecks.cpp
void RegisterServicesScenario();       // ServicesScenario.cpp
void RegisterRemoteScenario();         // RemoteScenario.cpp
void RegisterRewardChecks();           // RewardChecks.cpp
void RegisterCoinChecks();             // CoinChecks.cpp
void RegisterScreenFitProbes();        // ScreenFitProbes.cpp
void RegisterLevelFrameProbes();       // LevelFrameProbes.cpp
void RegisterShopChecks();             // ShopChecks.cpp
void RegisterLevelSelectChecks();      // LevelSelectChecks.cpp
void RegisterResultChecks();           // ResultChecks.cpp
void RegisterRoomChecks();             // RoomChecks.cpp
void RegisterViewPrinter();            // ViewPrinter.cpp (after the game set its main scene)
