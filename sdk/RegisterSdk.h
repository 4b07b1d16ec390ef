#pragma once
// What the sdk library (the local stand-ins for the vendor SDKs) puts into the
// program. Called after eng::RegisterEngine, before RegisterGame.
namespace sdk {

// Idempotent: a second call does nothing.
void RegisterSdk();

}  // namespace sdk
