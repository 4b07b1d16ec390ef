#pragma once
// Advances every enabled particle system of a scene once a frame, after LateUpdate.
#include <cstddef>
#include <vector>

#include "engine/core/SceneModule.h"

namespace eng {

class ParticleSystem;

class ParticleModule : public SceneModule {
public:
    explicit ParticleModule(Scene&) {}
    void Add(ParticleSystem* p);
    void Remove(ParticleSystem* p);
    void Animate(Scene& scene, float dt, float unscaledDt) override;
    size_t Count() const { return systems_.size(); }

private:
    std::vector<ParticleSystem*> systems_;
};

}  // namespace eng
