#pragma once
// Alpha fades for sprites and skeletons, used by the character, traps, level objects
// and the lucky spin. They run on game time with the tween library's default ease.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

class DateTime;

namespace eng {
class Node;
class SpriteRenderer;
class SkeletonAnimation;
}  // namespace eng

class Utils {
public:
    // In: alpha to 0 (colour kept), the renderer's node shown, then 0 -> 1. Out: the
    // current alpha -> 0. `onDone` runs at the end, or at once without a renderer.
    // Game time, unless `realTime` (a fade that must run while the game clock stands).
    static void FadeSpriteRenderer(eng::SpriteRenderer* renderer, float duration, bool fadeIn,
                                   std::function<void()> onDone = {}, bool realTime = false);
    // 0 -> 1 or 1 -> 0 on the skeleton's overall alpha; leaves activation alone. The
    // skeleton may go away meanwhile: the fade then just runs out and `onDone` still runs.
    static void FadeSkeletonAnimation(eng::SkeletonAnimation* skeleton, float duration, bool fadeIn,
                                      std::function<void()> onDone = {}, bool realTime = false);
    // Fades out every active sprite and skeleton of the node and its descendants, then
    // deactivates the node (after `duration` even when there is nothing to fade).
    static void FadeHide(eng::Node* object, float duration, bool realTime = false);
    // Shows the node and fades every active sprite and skeleton under it in from 0.
    static void FadeShow(eng::Node* object, float duration);

    // Short counters: 12345 -> "12.3K", 2500000 -> "2.5M", then "B" and "L"; below
    // 10 000 the plain number. FormatNumber1 drops the decimal ("12K").
    static std::string FormatNumber(int64_t n);
    static std::string FormatNumber1(int64_t n);
    // Zero-padded to five digits; "00000" for a negative score.
    static std::string GetStringScore(int n);
    // "mm:ss", each part at least two digits, "00" for a negative part.
    static std::string TimeString(int seconds);
    // Milliseconds and seconds from 1970-01-01 00:00 to the wall-clock reading of t.
    static int64_t TimeStemp(const DateTime& t);
    static int64_t TimeStempSeconds(const DateTime& t);
    // `length` characters drawn from 0-9 and a-z with the game's random source.
    static std::string GetRandomString(int length);
    // Every entry followed by ",".
    static std::string GetString(const std::vector<std::string>& list);
};
