#pragma once
// Sends its object back to the mode's pool a while after each time it is switched on.
#include "engine/core/Reflect.h"
#include "engine/core/Routine.h"

namespace VamboMusicBeat {

class ObjectPoolDespawn : public eng::Component {
    GLOAM_COMPONENT(ObjectPoolDespawn)
public:
    float timeToDespawn = 2;

    static void Reflect(eng::TypeBuilder<ObjectPoolDespawn>& t);
    void OnEnable() override;

private:
    eng::Routine Later();
};

}  // namespace VamboMusicBeat
