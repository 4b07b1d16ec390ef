#pragma once
// The asset lint's look at what a level or prefab names: every sprite, skeleton,
// sound and prefab path in it must be a file inside the resource root. The loader
// only leaves a missing picture out, which is easy to miss on a small screen.
#include <string>

#include "engine/resources/ResourceKind.h"

namespace eng {

class PrefabPathLint {
public:
    // Reads ctx.file and adds one error per path that names nothing.
    static void Check(ResourceLoadContext& ctx);
    // True when `path` names a file of that field type ("sprite path" ...) under the root.
    static bool Exists(const std::string& fieldType, const std::string& path);
};

}  // namespace eng
