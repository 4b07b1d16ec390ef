/*
 * Turns keyed channels into values and writes them into a skeleton's pose. Each channel is sampled
 * on its own, and Apply combines bone values with the setup pose while slot values replace what is
 * there. Keys must be sorted by time, since sampling uses a binary search.
 */
#include "engine/anim/AnimationData.h"

#include <algorithm>

#include "engine/anim/Skeleton.h"

namespace eng {

namespace {

float Lerp(float a, float b, float t) { return a + (b - a) * t; }
Vec2 Lerp(Vec2 a, Vec2 b, float t) { return a + (b - a) * t; }
Color Lerp(Color a, Color b, float t) { return Color::Lerp(a, b, t); }

template <class V>
V SampleKeys(const std::vector<AnimKey<V>>& keys, float time) {
    if (keys.empty()) return V{};
    // This test and the next leave only times strictly inside the keys, so the search below always
    // has a key on both sides.
    if (time <= keys.front().time) return keys.front().value;
    if (time >= keys.back().time) return keys.back().value;
    // First key strictly after `time`; the segment starts one before it.
    auto next = std::upper_bound(keys.begin(), keys.end(), time,
                                 [](float t, const AnimKey<V>& k) { return t < k.time; });
    const AnimKey<V>& a = *(next - 1);
    const AnimKey<V>& b = *next;
    float span = b.time - a.time;
    float u = span > 0 ? (time - a.time) / span : 1.0f;
    return Lerp(a.value, b.value, a.curve.Apply(u));
}

}  // namespace

float AnimationData::Sample(const std::vector<AnimKey<float>>& keys, float time) { return SampleKeys(keys, time); }
Vec2 AnimationData::Sample(const std::vector<AnimKey<Vec2>>& keys, float time) { return SampleKeys(keys, time); }
Color AnimationData::Sample(const std::vector<AnimKey<Color>>& keys, float time) { return SampleKeys(keys, time); }

void AnimationData::Apply(Skeleton& skeleton, float time) const {
    const SkeletonData& data = skeleton.Data();
    for (const BoneTimeline& tl : bones) {
        Skeleton::BonePose& pose = skeleton.Bone(tl.bone);
        const SkeletonData::Bone& setup = data.bones[tl.bone];
        // Built on the setup value, not the current pose, so tracks do not add up: setup 30 and
        // key -10 give 20 whatever a lower track wrote.
        if (!tl.rotate.empty()) pose.rotation = setup.rotation + SampleKeys(tl.rotate, time);
        if (!tl.translate.empty()) pose.position = setup.position + SampleKeys(tl.translate, time);
        if (!tl.scale.empty()) {
            Vec2 s = SampleKeys(tl.scale, time);
            pose.scale = {setup.scale.x * s.x, setup.scale.y * s.y};
        }
    }
    for (const SlotTimeline& tl : slots) {
        Skeleton::SlotPose& pose = skeleton.Slot(tl.slot);
        if (!tl.color.empty()) pose.color = SampleKeys(tl.color, time);
        // Runs after the colour channel, so a separate alpha key wins over the colour's own alpha.
        if (!tl.alpha.empty()) pose.color.a = SampleKeys(tl.alpha, time);
        if (!tl.attachment.empty() && time >= tl.attachment.front().time) {
            auto next = std::upper_bound(tl.attachment.begin(), tl.attachment.end(), time,
                                         [](float t, const AttachmentKey& k) { return t < k.time; });
            const AttachmentKey& k = *(next - 1);
            // Points into this animation's key, which must outlive the pose.
            pose.attachment = k.hidden ? nullptr : &k.name;
        }
    }
}

}  // namespace eng
