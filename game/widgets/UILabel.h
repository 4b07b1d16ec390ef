#pragma once
// Puts a text on whatever label component a HUD or popup object carries.
#include <string>

#include "engine/ui/Words.h"

namespace eng {
class Node;
}

class UILabel {
public:
    static void Set(eng::Node* label, const eng::Words& text);
    static std::string Get(const eng::Node* label);
};
