/*
 * Turns font names into files on disk through a table built from built-in candidates and
 * fonts.json. The table sits in one mutex-guarded state and is read lazily: a lookup loads it
 * first if it was dropped or the resource root has changed since. Resolve tries the table, then a
 * font file under the resource root, then the display font, and its result is what Open takes. An
 * empty string means no file was found.
 */
#include "engine/ui/FontLibrary.h"

#include "engine/core/JsonFile.h"

#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <map>
#include <mutex>

#include "engine/core/AssetRoot.h"
#include "engine/core/Log.h"
#include "engine/render/FontCache.h"

namespace eng {

namespace {

struct State {
    std::mutex mutex;
    bool loaded = false;
    std::string root;
    // Holds just the names for which some candidate exists.
    std::map<std::string, std::string> files;  // name -> existing file
    uint64_t generation = 0;                   // one more at every load
};

State& S() {
    static State s;
    return s;
}

// The error_code overload makes a failed file query count as "not there" instead of throwing.
bool Exists(const std::string& f) {
    std::error_code ec;
    return !f.empty() && std::filesystem::is_regular_file(f, ec);
}

// Used when fonts.json is missing or lists nothing that exists.
const std::map<std::string, std::vector<std::string>>& BuiltIn() {
    static const std::map<std::string, std::vector<std::string>> table = {
        {"Display",
         {"/usr/share/fonts/truetype/comfortaa/Comfortaa-Bold.ttf", "/usr/share/fonts/truetype/quicksand/Quicksand-Bold.ttf",
          "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf"}},
        {"Fallback", {"/usr/share/fonts/truetype/wqy/wqy-microhei.ttc", "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf"}},
    };
    return table;
}

// The caller must hold the mutex. Marking the table loaded up front means a missing or bad
// fonts.json is not read again on every lookup.
void LoadLocked(State& s) {
    s.loaded = true;
    ++s.generation;
    s.root = AssetRoot::Get().string();
    s.files.clear();
    std::map<std::string, std::vector<std::string>> candidates = BuiltIn();
    if (auto file = AssetRoot::Resolve("Fonts/fonts", ".json")) {
        std::string unreadable;  // a file that does not parse reads as null and is reported below
        nlohmann::json j = JsonFile::Read(*file, unreadable).value_or(nlohmann::json());
        if (!j.is_object()) {
            Log::Error("ui") << "Fonts/fonts.json: not a JSON object of name: [files]; using the built-in fonts";
        } else {
            for (auto& [name, list] : j.items()) {
                std::vector<std::string> files;
                if (list.is_string()) files.push_back(list.get<std::string>());
                else if (list.is_array())
                    for (auto& f : list)
                        if (f.is_string()) files.push_back(f.get<std::string>());
                if (files.empty()) {
                    Log::Error("ui") << "Fonts/fonts.json: " << name << ": expected a list of font files; ignored";
                    continue;
                }
                // The file's list first, the built-in one behind it.
                auto& c = candidates[name];
                // A name without a built-in entry, such as "Body", finds an empty list here, so
                // only its own files count.
                files.insert(files.end(), c.begin(), c.end());
                c = files;
            }
        }
    }
    for (auto& [name, list] : candidates)
        for (const std::string& f : list)
            if (Exists(f)) {
                s.files[name] = f;
                break;
            }
}

// The caller must hold the mutex, since this may rebuild the table.
std::string FileFor(State& s, const std::string& name) {
    if (!s.loaded || s.root != AssetRoot::Get().native()) LoadLocked(s);
    auto it = s.files.find(name);
    return it == s.files.end() ? std::string() : it->second;
}

}  // namespace

std::string FontLibrary::DisplayFile() {
    std::lock_guard lock(S().mutex);
    return FileFor(S(), "Display");
}

std::string FontLibrary::FallbackFile() {
    std::lock_guard lock(S().mutex);
    return FileFor(S(), "Fallback");
}

std::string FontLibrary::Resolve(const std::string& fontPath) {
    if (fontPath.empty()) return DisplayFile();
    std::string name = fontPath;
    if (name.rfind("Fonts/", 0) == 0) name = name.substr(6);
    {
        std::lock_guard lock(S().mutex);
        std::string f = FileFor(S(), name);
        if (!f.empty()) return f;
    }
    // Searches with the full path, not the shortened name: "Fonts/Title" is tried as "Fonts/Title"
    // with each extension in turn.
    for (const char* ext : {".ttf", ".otf", ".ttc"})
        if (auto file = AssetRoot::Resolve(fontPath, ext)) return file->string();
    Log::Once(LogLevel::Warn, "ui", "unknown font '" + fontPath + "'; using the display font");
    return DisplayFile();
}

TTF_Font* FontLibrary::Open(const std::string& file, int pixelSize) {
    if (file.empty()) {
        Log::Once(LogLevel::Warn, "ui", "no font is installed; UI text is not drawn");
        return nullptr;
    }
    return FontCache::Open(file, pixelSize, "ui");
}

// Reloads a stale table before answering, so a changed root shows up in the number at once.
uint64_t FontLibrary::Generation() {
    std::lock_guard lock(S().mutex);
    State& s = S();
    if (!s.loaded || s.root != AssetRoot::Get().native()) LoadLocked(s);
    return s.generation;
}

void FontLibrary::Reset() {
    FontCache::CloseAll();
    std::lock_guard lock(S().mutex);
    // The generation is kept, so the next load still gives a number not seen before.
    S().loaded = false;
}

}  // namespace eng
