#pragma once
// Layer names for data files ("layer": "UI"). The table lives in
// Settings/layers.json under the resource root ({"Default": 0, "UI": 5, ...});
// without that file the built-in names below apply.
#include <map>
#include <optional>
#include <string>

namespace eng {

class LayerTable {
public:
    static constexpr int kMaxLayer = 31;
    static std::optional<int> Find(const std::string& name);
    static std::string NameOf(int layer);  // "" when the layer has no name
    static std::string KnownNames();
    // Re-reads the file (the resource root changed, tests).
    static void Reload();

private:
    static const std::map<std::string, int>& Table();
};

}  // namespace eng
