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
    SharedLibrary lib(GLOAM_SYNTH_SONAME);
    if (!lib.IsOpen()) {
        out.error = "the soundfont synth is not installed (" + lib.Error() + ")";
        Log::Warn("audio") << out.error;
        return out;
    }
#define GLOAM_SYNTH_BIND(name)                                                           \
    out.api.name = reinterpret_cast<decltype(out.api.name)>(lib.Symbol(#name));          \
    if (!out.api.name) {                                                                 \
        out.error = std::string("the soundfont synth lacks ") + #name;                   \
        Log::Warn("audio") << out.error;                                                 \
        return out;                                                                      \
    }
    GLOAM_SYNTH_FUNCTIONS(GLOAM_SYNTH_BIND)
#undef GLOAM_SYNTH_BIND
    out.api.omp_set_num_threads = reinterpret_cast<void (*)(int)>(lib.Symbol("omp_set_num_threads"));
    out.ok = true;
    return out;
}

}  // namespace

const SynthApi* SynthApi::Get(std::string& error) {
    static const Loaded loaded = Load();
    if (!loaded.ok) error = loaded.error;
    return loaded.ok ? &loaded.api : nullptr;
}

}  // namespace eng
