/*
 * Holds one skeleton's live pose and works out where its bones and attachments lie. Construction
 * sizes the bone and slot arrays to match the shared data, so one index serves both. Local values
 * and attachment names are written first, then UpdateWorldTransform must run before the world
 * matrices, and the attachment transforms built on them, are current.
 */
#include "engine/anim/Skeleton.h"

namespace eng {

Skeleton::Skeleton(std::shared_ptr<const SkeletonData> data) : data_(std::move(data)) {
    bones_.resize(data_->bones.size());
    slots_.resize(data_->slots.size());
    SetToSetupPose();
    UpdateWorldTransform();
}

void Skeleton::SetToSetupPose() {
    SetBonesToSetupPose();
    SetSlotsToSetupPose();
}

void Skeleton::SetBonesToSetupPose() {
    for (size_t i = 0; i < bones_.size(); ++i) {
        const auto& b = data_->bones[i];
        bones_[i].position = b.position;
        bones_[i].rotation = b.rotation;
        bones_[i].scale = b.scale;
    }
}

void Skeleton::SetSlotsToSetupPose() {
    for (size_t i = 0; i < slots_.size(); ++i) {
        const auto& s = data_->slots[i];
        slots_[i].color = s.color;
        // Null stands for an empty slot, so AttachmentOf stops before any skin lookup. The pointer
        // stays good because data_ shares ownership of the string.
        slots_[i].attachment = s.attachment.empty() ? nullptr : &s.attachment;
    }
}

void Skeleton::UpdateWorldTransform() {
    for (size_t i = 0; i < bones_.size(); ++i) {
        BonePose& b = bones_[i];
        Affine2 local = Affine2::TRS(b.position, b.rotation, b.scale);
        int parent = data_->bones[i].parent;
        // With no rotation or scale, a parent at world (2, 0) and a child at local (1, 0) give the
        // child world (3, 0).
        b.world = parent >= 0 ? bones_[parent].world * local : local;
    }
}

bool Skeleton::SetSkin(std::string_view skin) {
    int s = data_->FindSkin(skin);
    if (s < 0) return false;
    skin_ = s;
    return true;
}

const Skeleton::BonePose* Skeleton::FindBone(std::string_view name) const {
    int i = data_->FindBone(name);
    return i >= 0 ? &bones_[i] : nullptr;
}

const SkeletonData::Attachment* Skeleton::AttachmentOf(int slot) const {
    const std::string* name = slots_[slot].attachment;
    if (!name) return nullptr;
    return data_->FindAttachment(skin_, slot, *name);
}

Affine2 Skeleton::AttachmentTransform(int slot, const SkeletonData::Attachment& a) const {
    const BonePose& bone = bones_[data_->slots[slot].bone];
    return bone.world * Affine2::TRS(a.offset, a.rotation, a.scale);
}

}  // namespace eng
