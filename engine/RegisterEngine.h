#pragma once
// What the engine library puts into the program, listed in one place: its component
// types, resource kinds, asset checks, scenario steps and probes, tool modes and the
// services of the main loop. The program calls RegisterEngine before the game's own.
namespace eng {

// Idempotent: a second call does nothing.
void RegisterEngine();

// The pieces RegisterEngine lists, each defined beside what it registers (those files
// do not include this header, so no module depends on the list of all of them).
void RegisterPrefabKind();          // resources/PrefabKind.cpp
void RegisterSkeletonKind();        // anim/SkeletonLoader.cpp
void RegisterSvgLint();             // render/SvgLint.cpp
void RegisterLayerTableLint();      // resources/LayerTable.cpp
void RegisterAssetLintMode();       // resources/AssetLintMode.cpp
void RegisterBuiltinSteps();        // scenario/BuiltinSteps.cpp
void RegisterEachStep();            // scenario/EachStep.cpp
void RegisterBuiltinProbes();       // scenario/BuiltinProbes.cpp
void RegisterUiScenarioHooks();     // scenario/UiScenarioHooks.cpp
void RegisterScenarioModes();       // scenario/ScenarioModes.cpp
void RegisterUiRenderPass();        // ui/UiRenderPass.cpp
void RegisterAudioService();        // audio/AudioService.cpp

}  // namespace eng
