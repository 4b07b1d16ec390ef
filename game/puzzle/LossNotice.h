#pragma once
// A body on the pad with something still left in the level looks like a win until the
// lose animation: the player is told why at once, and what was missed pulses where it
// hangs until the level starts over.
#include <vector>

#include "engine/ui/Words.h"

namespace eng {
class Node;
}
class Items;

class LossNotice {
public:
    static constexpr float kSeconds = 1.8f;
    // The pieces, coins or stars of `missing` still in place, or the item itself.
    static std::vector<eng::Node*> Missed(Items* missing);
    // The line that says what was missed.
    static eng::Words Message(const Items* missing);
    // Says it and makes what was missed pulse.
    static void Show(Items* missing);
};
