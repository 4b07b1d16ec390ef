#pragma once
// The one door the game uses to load sprites, level objects and sounds by resource
// path. Caching is the resource loader's business; asking again is cheap.
#include <memory>
#include <string_view>

#include "engine/resources/Resources.h"

class ResourcesCache {
public:
    // nullptr when nothing of type T lives at the path (the loader has logged it).
    template <class T> static std::shared_ptr<T> Load(std::string_view path) { return eng::Resources::Load<T>(path); }
};
