#pragma once
// What the game library puts into the program, listed in one place: its component
// types, resource folders and the main scene. Called after eng::RegisterEngine and
// sdk::RegisterSdk; the game's tooling registers apart (game/checks).

// Idempotent: a second call does nothing.
void RegisterGame();

// The pieces RegisterGame lists, each defined beside what it registers.
void RegisterGameResourceFolders();  // shared/GameResourceFolders.cpp
void RegisterBeat();                 // beat/RegisterBeat.cpp
void RegisterRooms();                // rooms/RegisterRooms.cpp
