/*
 * Answers lookups by name over the loaded skeleton tables. Bones, slots and skins are searched in
 * order, giving the first match or -1, while animations go through a map that Index must have
 * built beforehand.
 */
#include "engine/anim/SkeletonData.h"

namespace eng {

int SkeletonData::FindBone(std::string_view bone) const {
    for (size_t i = 0; i < bones.size(); ++i)
        if (bones[i].name == bone) return static_cast<int>(i);
    return -1;
}

int SkeletonData::FindSlot(std::string_view slot) const {
    for (size_t i = 0; i < slots.size(); ++i)
        if (slots[i].name == slot) return static_cast<int>(i);
    return -1;
}

int SkeletonData::FindSkin(std::string_view skin) const {
    for (size_t i = 0; i < skins.size(); ++i)
        if (skins[i].name == skin) return static_cast<int>(i);
    return -1;
}

// An animation's own name wins over an alias of the same name. An alias is followed one step only,
// so its target must be a real animation name.
const AnimationData* SkeletonData::FindAnimation(std::string_view animation) const {
    std::string key(animation);
    if (auto it = animationIndex_.find(key); it != animationIndex_.end()) return &animations[it->second];
    if (auto a = aliases.find(animation); a != aliases.end())
        if (auto it = animationIndex_.find(a->second); it != animationIndex_.end()) return &animations[it->second];
    return nullptr;
}

const SkeletonData::Attachment* SkeletonData::FindAttachment(int skin, int slot, std::string_view attachmentName) const {
    if (slot < 0 || slot >= static_cast<int>(slots.size())) return nullptr;
    std::string key(attachmentName);
    // The loader refuses cycles; the bound keeps a hand-built table from hanging us.
    int n = static_cast<int>(skins.size());
    // A skin 2 with base 0 is searched as 2, then 0, and ends at that skin's base of -1.
    for (int s = skin, hops = 0; s >= 0 && s < n && hops <= n; s = skins[s].base, ++hops) {
        const auto& bySlot = skins[s].slots;
        if (slot < static_cast<int>(bySlot.size()))
            if (auto it = bySlot[slot].find(key); it != bySlot[slot].end()) return &it->second;
    }
    return nullptr;
}

// The map stores positions, so it must be rebuilt whenever animations is reordered or resized.
// With duplicate names the last one wins.
void SkeletonData::Index() {
    animationIndex_.clear();
    for (size_t i = 0; i < animations.size(); ++i) animationIndex_[animations[i].name] = static_cast<int>(i);
}

}  // namespace eng
