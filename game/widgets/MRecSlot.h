#pragma once
// The room a screen keeps for the medium-rectangle advert. While the slot's node is
// active, the advert sits centred in the slot's rectangle (shrinking only if the slot
// is smaller than the advert); the screen lays its buttons out around the slot, so the
// advert never covers them. The last slot to show wins; when it hides, the advert goes
// back to the network's default place.
#include "engine/core/Reflect.h"

class MRecSlot : public eng::Component {
    GLOAM_COMPONENT(MRecSlot)
public:
    static void Reflect(eng::TypeBuilder<MRecSlot>& t);

    void OnEnable() override;
    void LateUpdate() override;
    void OnDisable() override;
    void OnDestroy() override;

    // The slot in use now (nullptr: none).
    static MRecSlot* Current() { return current_; }

private:
    void Tell();
    void Release();
    static inline MRecSlot* current_ = nullptr;
};
