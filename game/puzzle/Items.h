#pragma once
// Base of the collectibles a level asks for: the win is refused while any of them
// is still armed (isActivated). The kinds override Active and the contact handling.
#include <vector>

#include "engine/core/Reflect.h"
#include "engine/render/ParticleSystem.h"
#include "game/puzzle/ItemsType.h"

class Items : public eng::Component {
    GLOAM_COMPONENT(Items)
public:
    int Id = 0;
    ItemsType itemsType = ItemsType::Normal;
    bool isActivated = true;
    eng::Ref<eng::ParticleSystem> particle;

    static void Reflect(eng::TypeBuilder<Items>& t);

    void Awake() override { OnCreated(); }
    virtual void OnCreated();
    virtual void Active() { isActivated = false; }
    // Indexes of the pieces already collected; star groups report their stars here.
    virtual std::vector<int> LoseReason() const { return {}; }
};
