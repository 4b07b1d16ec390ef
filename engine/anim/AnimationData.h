#pragma once
// One named animation of a skeleton: keyed channels per bone and per slot, and
// events at times. Bone keys are relative to the setup pose (rotation and
// translation are added, scale multiplies), so one animation fits every skin and
// every proportion of the same rig. Slot keys are absolute.
#include <string>
#include <vector>

#include "engine/anim/Curve.h"
#include "engine/core/Math.h"

namespace eng {

class Skeleton;

template <class V>
struct AnimKey {
    float time = 0;
    V value{};
    Curve curve;  // from this key to the next
};

struct AnimEvent {
    float time = 0;
    std::string name;
    int intValue = 0;
    float floatValue = 0;
    std::string stringValue;
};

class AnimationData {
public:
    struct BoneTimeline {
        int bone = -1;
        std::vector<AnimKey<float>> rotate;     // degrees added to the setup rotation
        std::vector<AnimKey<Vec2>> translate;   // world units added to the setup position
        std::vector<AnimKey<Vec2>> scale;       // factors on the setup scale
    };
    // An attachment key names the attachment to show; `hidden` shows nothing.
    struct AttachmentKey {
        float time = 0;
        std::string name;
        bool hidden = false;
    };
    struct SlotTimeline {
        int slot = -1;
        std::vector<AnimKey<Color>> color;
        std::vector<AnimKey<float>> alpha;
        std::vector<AttachmentKey> attachment;  // always stepped
    };

    std::string name;
    float duration = 0;
    std::vector<BoneTimeline> bones;
    std::vector<SlotTimeline> slots;
    std::vector<AnimEvent> events;  // sorted by time

    // Writes every channel this animation keys at `time` (seconds, already looped
    // or clamped by the caller) over whatever the skeleton holds; channels it does
    // not key stay as they are, which is how higher tracks layer over lower ones.
    void Apply(Skeleton& skeleton, float time) const;

    // The value of a keyed channel at `time`: the first key's value before it, the
    // last key's after it, and the key's curve in between.
    static float Sample(const std::vector<AnimKey<float>>& keys, float time);
    static Vec2 Sample(const std::vector<AnimKey<Vec2>>& keys, float time);
    static Color Sample(const std::vector<AnimKey<Color>>& keys, float time);
};

}  // namespace eng
