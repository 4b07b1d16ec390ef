#pragma once
// What the sdk library (the local stand-ins for the vendor SDKs) puts into the
// program. Called after eng::RegisterEngine, before RegisterGame.
namespace sdk {

// Idempotent: a second call does nothing.
void RegisterSdk();

// The pieces it lists, each defined beside what it registers.
void RegisterSdkOption();    // SdkConfig.cpp: --sdk-config
void RegisterSdkPump();      // SdkRun.cpp: the main-loop service that delivers due callbacks
void RegisterSdkScenario();  // SdkScenario.cpp: the "sdk" step and the Sdk.* probes

}  // namespace sdk
