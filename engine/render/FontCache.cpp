/*
 * Opens fonts on demand and keeps them by file and clamped pixel size, so a repeated request
 * returns the same pointer. Open starts SDL_ttf when needed, while CloseAll and Shutdown empty the
 * map under the same mutex. After either, a later Open loads the font again.
 */
#include "engine/render/FontCache.h"

#include <SDL2/SDL_ttf.h>

#include <algorithm>
#include <map>
#include <mutex>

#include "engine/core/Log.h"

namespace eng {

namespace {

struct State {
    std::mutex mutex;
    std::map<std::pair<std::string, int>, TTF_Font*> open;
    // Fonts still open when the program ends are closed while the font renderer still runs.
    ~State() {
        if (!TTF_WasInit()) return;
        for (auto& [key, f] : open)
            if (f) TTF_CloseFont(f);
    }
};

State& S() {
    static State s;
    return s;
}

// The caller must hold the mutex. It is not recursive, so Shutdown calls this instead of CloseAll.
void CloseAllLocked(State& s) {
    for (auto& [key, f] : s.open)
        if (f) TTF_CloseFont(f);
    s.open.clear();
}

}  // namespace

TTF_Font* FontCache::Open(const std::string& file, int pixelSize, const char* logSource) {
    pixelSize = std::clamp(pixelSize, 1, 512);
    State& s = S();
    std::lock_guard lock(s.mutex);
    auto key = std::make_pair(file, pixelSize);
    if (auto it = s.open.find(key); it != s.open.end()) return it->second;
    if (!TTF_WasInit() && TTF_Init() != 0) {
        Log::Once(LogLevel::Warn, logSource, std::string("cannot start the font renderer: ") + TTF_GetError());
        return s.open[key] = nullptr;
    }
    TTF_Font* f = TTF_OpenFont(file.c_str(), pixelSize);
    if (!f) Log::Once(LogLevel::Warn, logSource, "cannot open font " + file + ": " + TTF_GetError());
    else TTF_SetFontHinting(f, TTF_HINTING_LIGHT);
    // A failed open is stored as null too, so later requests return at once until the map is
    // cleared.
    return s.open[key] = f;
}

void FontCache::CloseAll() {
    std::lock_guard lock(S().mutex);
    CloseAllLocked(S());
}

void FontCache::Shutdown() {
    std::lock_guard lock(S().mutex);
    CloseAllLocked(S());
    if (TTF_WasInit()) TTF_Quit();
}

}  // namespace eng
