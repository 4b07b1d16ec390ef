#pragma once
// A piece of an item group: flies up to its group's icon (at the height of the level's item
// icon) and tells its group when it lands.
#include "game/objects/ItemPiece.h"

class GroupHander : public ItemPiece {
    GLOAM_COMPONENT_DERIVED(GroupHander, ItemPiece)
public:
    eng::Vec2 posTarget;

    void SetData(int id_, eng::Vec2 posTarget_, std::function<void(int)> callback_) {
        id = id_;
        posTarget = posTarget_;
        callback = std::move(callback_);
    }

protected:
    eng::Vec3 FlyTarget() const override;
};
