#pragma once
// What the app library puts into the program: the demo scenes. Called last, after
// the engine's, the sdk's and the game's Register functions (see GameRuntime::Register).
namespace app {

// Idempotent: a second call does nothing.
void RegisterApp();

}  // namespace app
