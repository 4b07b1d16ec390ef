/*
 * Puts the demo scenes into the program, one call per sample; the static flag keeps a second call
 * from registering them again.
 */
#include "app/RegisterApp.h"

#include "app/samples/Samples.h"

namespace app {

void RegisterApp() {
    static bool done = false;
    if (done) return;
    done = true;

    RegisterArtSample();
    RegisterAudioSample();
    RegisterCoreSample();
    RegisterPhysicsSample();
    RegisterSkeletonsSample();
    RegisterUiSample();
    RegisterTrapsSample();
    RegisterObjectsSample();
    RegisterBeatSample();
    RegisterRoomsSample();
}

}  // namespace app
