#pragma once
// The asset lint's look at the screens: every label of a scene that shows a
// string-table key is laid out in every language, in its own font, size and box, and
// a text that does not fit (too wide for a one-line label, too tall for a wrapping
// one, at the smallest size best fit may take) is a problem of that language's table.
#include <vector>

#include "engine/resources/ResourceError.h"

namespace eng {

class Scene;

class TextFitLint {
public:
    // Lays out the scene's canvases first; inactive labels are checked too.
    static std::vector<ResourceError> Check(const Scene& scene);
    // Builds the game's main scene headlessly and checks it; nothing when no main
    // scene is registered.
    static std::vector<ResourceError> CheckMainScene();
};

}  // namespace eng
