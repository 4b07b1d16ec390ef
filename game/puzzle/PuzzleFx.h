#pragma once
// The one-shot sounds the puzzle uses everywhere: play an effect clip by name. (Fades
// are Utils::FadeHide / FadeShow and their sprite and skeleton halves.)
#include <string>

class PuzzleFx {
public:
    // "Sounds/" + name on the effects channel; silent with no audio running.
    static void PlaySound(const std::string& name, float volume = 1.0f);
    // The last clip asked for (probes and tests listen to the puzzle through it).
    static const std::string& LastSound();
};
