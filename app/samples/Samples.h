#pragma once
// The demo scenes of `--sample NAME`, each added by its own file.
namespace app {

void RegisterArtSample();
void RegisterAudioSample();
void RegisterCoreSample();
void RegisterPhysicsSample();
void RegisterSkeletonsSample();
void RegisterUiSample();
void RegisterTrapsSample();
void RegisterObjectsSample();
void RegisterBeatSample();
void RegisterRoomsSample();

}  // namespace app
