#pragma once
// Base of the collectibles a level asks for: the win is refused while any of them
// is still armed (isActivated). The kinds override Active and the contact handling.
#include <vector>

#include "engine/core/Reflect.h"
#include "engine/render/ParticleSystem.h"
#include "game/puzzle/ItemsType.h"

namespace eng {
class Collider2D;
}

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
    // First entry of another collider into the item's trigger. A single item reports
    // itself to the controller when the body, a hand or an arm touches it while the
    // level plays; groups leave the work to their pieces.
    virtual void OnContact(eng::Collider2D* other);
    void OnTriggerEnter2D(eng::Collider2D* other) override { OnContact(other); }
    // Indexes of the pieces already collected; star groups report their stars here.
    virtual std::vector<int> LoseReason() const { return {}; }

    // The fly to the level's item icon; nothing once the item was collected.
    void EffectItem();

    // The body, a hand or an arm: the only things that pick anything up.
    static bool IsPicker(const eng::Collider2D* other);
};
