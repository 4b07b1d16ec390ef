#pragma once
// What the game library puts into the program, listed in one place: its component
// types, resource folders, the main scene, and the probes, scenario steps and tool
// modes it adds. Called after eng::RegisterEngine and sdk::RegisterSdk.

// Idempotent: a second call does nothing.
void RegisterGame();

// The pieces RegisterGame lists, each defined beside what it registers.
void RegisterGameResourceFolders();    // shared/GameResourceFolders.cpp
void RegisterSoundManagerProbes();     // meta/SoundManager.cpp
void RegisterSettingsScenarioSteps();  // meta/SettingsScenarioSteps.cpp
void RegisterPuzzleProbes();           // puzzle/PuzzleProbes.cpp
void RegisterPuzzleScenarioSteps();    // puzzle/PuzzleScenarioSteps.cpp
void RegisterLevelCheckMode();         // puzzle/LevelCheckMode.cpp
