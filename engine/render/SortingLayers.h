#pragma once
// The named sorting layers, back to front. Read from Settings/sorting_layers.json
// (a list of names) when the resource root has one, else the built-in table.
#include <string>
#include <vector>

namespace eng {

class SortingLayers {
public:
    static const std::vector<std::string>& Names();
    // Position of the layer, back to front. An unknown name is logged once and sorts
    // as "Default", so a typo in a level file still draws.
    static int IndexOf(const std::string& name);
    static int DefaultIndex();
    // Replaces the table (tests, tools); an empty list restores the file or built-in one.
    static void Set(std::vector<std::string> names);
    static const std::vector<std::string>& BuiltIn();
};

}  // namespace eng
