#pragma once
// The fades and one-shot sounds the puzzle uses everywhere: fade every sprite and
// skeleton of an object (and below) in or out, play an effect clip by name. Kept in
// one place so the level code reads like the behaviour it describes.
#include <functional>
#include <string>

namespace eng {
class Node;
class SpriteRenderer;
class SkeletonAnimation;
}  // namespace eng

class PuzzleFx {
public:
    // Fades out over `seconds`, then deactivates the object.
    static void FadeHide(eng::Node* node, float seconds, bool ignoreTimeScale = false);
    // Activates the object at alpha 0 and fades it in.
    static void FadeShow(eng::Node* node, float seconds, bool ignoreTimeScale = false);
    static void FadeSprite(eng::SpriteRenderer* sprite, float from, float to, float seconds,
                           std::function<void()> done = {});
    static void FadeSkeleton(eng::SkeletonAnimation* skeleton, float from, float to, float seconds,
                             std::function<void()> done = {});
    // "Sounds/" + name on the effects channel; silent with no audio running.
    static void PlaySound(const std::string& name, float volume = 1.0f);
    // The last clip asked for (probes and tests listen to the puzzle through it).
    static const std::string& LastSound();
};
