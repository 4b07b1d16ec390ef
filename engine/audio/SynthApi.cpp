/*
 * Fills a table of function pointers from the synth's shared library and keeps it for later calls.
 * One macro list yields both the names to look up and the assignments, so the two run in the same
 * order and each pointer lands in its own member.
 */
#include "engine/audio/SynthApi.h"

#include "engine/core/Log.h"
#include "engine/platform/SharedLibrary.h"

#ifndef GLOAM_SYNTH_SONAME
#define GLOAM_SYNTH_SONAME "libfluidsynth.so.3"
#endif

namespace eng {

namespace {

struct Loaded {
    SynthApi api;
    std::string error;
    bool ok = false;
};

Loaded Load() {
    Loaded out;
#define GLOAM_SYNTH_NAME(name) #name,
    // The optional function goes last, so the second search can drop it by ending one name early.
    const std::vector<const char*> names{GLOAM_SYNTH_FUNCTIONS(GLOAM_SYNTH_NAME) "omp_set_num_threads"};
#undef GLOAM_SYNTH_NAME
    std::vector<void*> found;
    // The threading runtime is optional: without it, the synth alone.
    bool ok = SharedLibrary::FindAll("the soundfont synth", {GLOAM_SYNTH_SONAME}, names, found, out.error) ||
              SharedLibrary::FindAll("the soundfont synth", {GLOAM_SYNTH_SONAME},
                                     std::vector<const char*>(names.begin(), names.end() - 1), found, out.error);
    if (!ok) {
        Log::Warn("audio") << out.error;
        return out;
    }
    size_t i = 0;
#define GLOAM_SYNTH_BIND(name) out.api.name = reinterpret_cast<decltype(out.api.name)>(found[i++]);
    GLOAM_SYNTH_FUNCTIONS(GLOAM_SYNTH_BIND)
#undef GLOAM_SYNTH_BIND
    if (i < found.size()) out.api.omp_set_num_threads = reinterpret_cast<void (*)(int)>(found[i]);
    out.error.clear();
    out.ok = true;
    return out;
}

}  // namespace

const SynthApi* SynthApi::Get(std::string& error) {
    // A failure is kept too: later calls get the same error text without another search.
    static const Loaded loaded = Load();
    if (!loaded.ok) error = loaded.error;
    return loaded.ok ? &loaded.api : nullptr;
}

}  // namespace eng
