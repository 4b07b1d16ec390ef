#pragma once
// The live pose of one skeleton: every bone's local and world transform, every
// slot's colour and attachment, the skin in use and an overall tint. Animations
// write into it; the drawing reads from it.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/SkeletonData.h"
#include "engine/core/Math.h"

namespace eng {

class Skeleton {
public:
    struct BonePose {
        Vec2 position{};
        float rotation = 0;
        Vec2 scale{1, 1};
        Affine2 world{};  // in the skeleton's own space (the owning node's local frame)
    };
    struct SlotPose {
        Color color{};
        // Points into the skeleton data (setup or key names), which outlives the pose.
        const std::string* attachment = nullptr;
    };

    explicit Skeleton(std::shared_ptr<const SkeletonData> data);

    const SkeletonData& Data() const { return *data_; }
    const std::shared_ptr<const SkeletonData>& DataPtr() const { return data_; }

    void SetToSetupPose();
    void SetBonesToSetupPose();
    void SetSlotsToSetupPose();
    // Parents before children: one pass, since the data orders bones that way.
    void UpdateWorldTransform();

    // False (and the skin unchanged) when the data has no such skin.
    bool SetSkin(std::string_view skin);
    const std::string& SkinName() const { return data_->skins[skin_].name; }
    int SkinIndex() const { return skin_; }

    BonePose& Bone(int i) { return bones_[i]; }
    const BonePose& Bone(int i) const { return bones_[i]; }
    SlotPose& Slot(int i) { return slots_[i]; }
    const SlotPose& Slot(int i) const { return slots_[i]; }
    size_t BoneCount() const { return bones_.size(); }
    size_t SlotCount() const { return slots_.size(); }
    const BonePose* FindBone(std::string_view name) const;

    // What the slot shows now through the current skin, or nullptr.
    const SkeletonData::Attachment* AttachmentOf(int slot) const;
    // The slot's attachment transform in skeleton space.
    Affine2 AttachmentTransform(int slot, const SkeletonData::Attachment& a) const;
    // Slot colour times the overall tint (whose alpha reaches every slot).
    Color FinalColor(int slot) const { return color * slots_[slot].color; }

    Color color{};  // overall tint and alpha

private:
    std::shared_ptr<const SkeletonData> data_;
    std::vector<BonePose> bones_;
    std::vector<SlotPose> slots_;
    int skin_ = 0;
};

}  // namespace eng
