#pragma once
// Textures of drawn labels for one SDL renderer, by a key that names everything the
// picture depends on; labels left undrawn for a while are released.
#include <SDL2/SDL.h>

#include <functional>
#include <map>
#include <string>

#include "engine/render/RgbaImage.h"

namespace eng {

class UiTextCache {
public:
    struct Entry {
        SDL_Texture* texture = nullptr;
        int width = 0, height = 0;
        uint64_t lastUsed = 0;
    };
    explicit UiTextCache(SDL_Renderer* renderer) : renderer_(renderer) {}
    ~UiTextCache() { Clear(); }
    UiTextCache(const UiTextCache&) = delete;
    UiTextCache& operator=(const UiTextCache&) = delete;

    // The entry for `key`, drawing it with `make` the first time.
    const Entry& Get(const std::string& key, const std::function<RgbaImage()>& make);
    void EndFrame();
    void Clear();
    size_t Count() const { return entries_.size(); }
    static constexpr uint64_t kEvictAfterFrames = 300;

private:
    SDL_Renderer* renderer_;
    std::map<std::string, Entry> entries_;
    uint64_t frame_ = 0;
};

}  // namespace eng
