#pragma once
// A coin of a coin group: flies to the level's item icon and tells its group at once.
#include "game/objects/ItemPiece.h"

class CoinHandler : public ItemPiece {
    GLOAM_COMPONENT_DERIVED(CoinHandler, ItemPiece)
public:
    void SetData(int id_, std::function<void(int)> callback_) {
        id = id_;
        callback = std::move(callback_);
    }

protected:
    eng::Vec3 FlyTarget() const override;
    bool ReportsAtOnce() const override { return true; }
    bool TurnsUpright() const override { return true; }
};
