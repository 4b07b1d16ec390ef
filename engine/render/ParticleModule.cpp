#include "engine/render/ParticleModule.h"

#include <algorithm>

#include "engine/render/ParticleSystem.h"

namespace eng {

void ParticleModule::Add(ParticleSystem* p) {
    if (std::find(systems_.begin(), systems_.end(), p) == systems_.end()) systems_.push_back(p);
}

void ParticleModule::Remove(ParticleSystem* p) {
    // Null the slot rather than erase, so a system disabled from inside another's
    // step (none do today) cannot shift the list under the loop.
    std::replace(systems_.begin(), systems_.end(), p, static_cast<ParticleSystem*>(nullptr));
}

void ParticleModule::Animate(Scene&, float dt, float unscaledDt) {
    for (size_t i = 0; i < systems_.size(); ++i)
        if (ParticleSystem* p = systems_[i]) p->Simulate(p->useUnscaledTime ? unscaledDt : dt);
    systems_.erase(std::remove(systems_.begin(), systems_.end(), nullptr), systems_.end());
}

}  // namespace eng
