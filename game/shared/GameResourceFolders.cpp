// The game keeps prefabs in a few folders of its own besides Prefabs/ and Levels/:
// the impact effect under Inpacts/ and the break and lightning bursts under Effects/.
#include "engine/resources/Resources.h"
#include "game/RegisterGame.h"

void RegisterGameResourceFolders() {
    eng::Resources::ClaimFolder("prefab", "Inpacts");
    eng::Resources::ClaimFolder("prefab", "Effects");
    // The special levels, beside their shop cards.
    eng::Resources::ClaimFolder("prefab", "SpecialLevels");
}
