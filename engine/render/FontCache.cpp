#include "engine/render/FontCache.h"

#include <SDL2/SDL_ttf.h>

#include <algorithm>
#include <climits>
#include <cstdint>
#include <map>
#include <mutex>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/MappedFile.h"

namespace eng {

namespace {

struct State {
    std::mutex mutex;
    struct Open {
        TTF_Font* font = nullptr;
        uint64_t lastUsed = 0;
    };
    std::map<std::pair<std::string, int>, Open> open;
    // Each font file is mapped once and every size of it reads from the mapping: opening
    // a size and loading its glyphs then cost no file seeks and reads. Mappings outlive
    // the fonts that read them (they go at Shutdown, after every font is closed).
    std::map<std::string, MappedFile> files;
    uint64_t frame = 1;
    // Fonts still open when the program ends are closed while the font renderer still runs.
    ~State() {
        if (!TTF_WasInit()) return;
        for (auto& [key, o] : open)
            if (o.font) TTF_CloseFont(o.font);
        open.clear();
    }
};

State& S() {
    static State s;
    return s;
}

void CloseAllLocked(State& s) {
    for (auto& [key, o] : s.open)
        if (o.font) TTF_CloseFont(o.font);
    s.open.clear();
}

}  // namespace

TTF_Font* FontCache::Open(const std::string& file, int pixelSize, const char* logSource) {
    pixelSize = std::clamp(pixelSize, 1, 512);
    State& s = S();
    std::lock_guard lock(s.mutex);
    auto key = std::make_pair(file, pixelSize);
    if (auto it = s.open.find(key); it != s.open.end()) {
        it->second.lastUsed = s.frame;
        return it->second.font;
    }
    if (!TTF_WasInit() && TTF_Init() != 0) {
        Log::Once(LogLevel::Warn, logSource, std::string("cannot start the font renderer: ") + TTF_GetError());
        return (s.open[key] = {nullptr, s.frame}).font;
    }
    auto mapped = s.files.find(file);
    if (mapped == s.files.end()) mapped = s.files.emplace(file, MappedFile(file)).first;
    TTF_Font* f = nullptr;
    if (mapped->second.Data() && mapped->second.Size() <= size_t(INT32_MAX)) {
        SDL_RWops* rw = SDL_RWFromConstMem(mapped->second.Data(), static_cast<int>(mapped->second.Size()));
        f = rw ? TTF_OpenFontRW(rw, 1, pixelSize) : nullptr;
    } else {
        s.files.erase(mapped);  // not mappable (or not there): the font renderer says why
        f = TTF_OpenFont(file.c_str(), pixelSize);
    }
    if (!f) Log::Once(LogLevel::Warn, logSource, "cannot open font " + file + ": " + TTF_GetError());
    else TTF_SetFontHinting(f, TTF_HINTING_LIGHT);
    return (s.open[key] = {f, s.frame}).font;
}

void FontCache::EndFrame() {
    State& s = S();
    std::lock_guard lock(s.mutex);
    if (s.open.size() > kKeepOpen) {
        std::vector<std::pair<uint64_t, std::pair<std::string, int>>> idle;
        for (auto& [key, o] : s.open)
            if (o.lastUsed != s.frame) idle.push_back({o.lastUsed, key});
        std::sort(idle.begin(), idle.end());
        size_t excess = s.open.size() - kKeepOpen;
        for (size_t i = 0; i < idle.size() && i < excess; ++i) {
            auto it = s.open.find(idle[i].second);
            if (it->second.font) TTF_CloseFont(it->second.font);
            s.open.erase(it);
        }
    }
    ++s.frame;
}

size_t FontCache::OpenCount() {
    std::lock_guard lock(S().mutex);
    return S().open.size();
}

void FontCache::CloseAll() {
    std::lock_guard lock(S().mutex);
    CloseAllLocked(S());
}

void FontCache::Shutdown() {
    std::lock_guard lock(S().mutex);
    CloseAllLocked(S());
    S().files.clear();
    if (TTF_WasInit()) TTF_Quit();
}

}  // namespace eng
