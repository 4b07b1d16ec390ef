#pragma once
// The text form of a reference in prefab and level files:
//   "#leftHand"                  the node with id leftHand in this file
//   "#leftHand/HandController"   its (first) HandController component
//   "#n1:marker"                 the node with id marker inside the nested instance n1
//   "#root"                      the file's root node (inside overrides: the instance's root)
#include <string>
#include <string_view>

namespace eng {

struct RefAddress {
    std::string id;    // "leftHand", "n1:marker", "root"
    std::string type;  // component type name, empty for the node itself

    // False (with a reason) when the text is not of the form above.
    static bool Parse(std::string_view text, RefAddress& out, std::string& err);
    // Ids are letters, digits, '_', '-' and '.'; ':' only separates nesting levels.
    static bool IsValidId(std::string_view id);
    std::string ToString() const { return "#" + id + (type.empty() ? "" : "/" + type); }
};

}  // namespace eng
