#pragma once
// A skeleton as loaded from its file: the setup pose (bones and slots), the skins
// with their attachments, the animations and the alias table. Immutable once
// loaded and shared by every skeleton that shows it.
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/anim/AnimationData.h"
#include "engine/core/Math.h"

namespace eng {

class SkeletonData {
public:
    struct Bone {
        std::string name;
        int parent = -1;  // always before the bone itself, so one pass poses the tree
        Vec2 position{};
        float rotation = 0;
        Vec2 scale{1, 1};
    };
    struct Slot {
        std::string name;
        int bone = 0;
        std::string attachment;  // empty: nothing shown in the setup pose
        Color color{};
    };
    // An SVG sprite placed on the slot's bone.
    struct Attachment {
        std::string name;
        std::string sprite;  // resource path, "Art/Skeleton/Head/face"
        Vec2 offset{};
        float rotation = 0;
        Vec2 scale{1, 1};
    };
    struct Skin {
        std::string name;
        int base = -1;  // skin consulted when this one lacks an attachment: "default" unless named; -1 for "default" itself
        // Per slot index: attachment name -> attachment.
        std::vector<std::unordered_map<std::string, Attachment>> slots;
    };

    std::string name;  // the resource path it was loaded from, for log lines
    std::vector<Bone> bones;
    std::vector<Slot> slots;           // in draw order, back to front
    std::vector<Skin> skins;           // skins[0] is "default"
    std::vector<AnimationData> animations;
    std::map<std::string, std::string, std::less<>> aliases;  // asked-for name -> animation name
    std::vector<std::string> eventNames;

    int FindBone(std::string_view bone) const;
    int FindSlot(std::string_view slot) const;
    int FindSkin(std::string_view skin) const;
    // An animation by its own name, or through the alias table; nullptr when neither.
    const AnimationData* FindAnimation(std::string_view animation) const;
    bool HasAnimation(std::string_view animation) const { return FindAnimation(animation) != nullptr; }
    // The attachment `attachmentName` of `slot` in `skin`, falling back along the
    // skin's base chain to the default skin; nullptr when none has it.
    const Attachment* FindAttachment(int skin, int slot, std::string_view attachmentName) const;

    // Builds the name index after loading; the loader calls it.
    void Index();

private:
    std::unordered_map<std::string, int> animationIndex_;
};

}  // namespace eng
