#pragma once
// The soundfont synth's functions, taken from its library the first time a song is
// rendered (most starts find every song in the cache and never need it).
#include <fluidsynth.h>

#include <string>

#define GLOAM_SYNTH_FUNCTIONS(X)                                                                          \
    X(fluid_set_log_function) X(new_fluid_settings) X(delete_fluid_settings) X(fluid_settings_setnum)     \
    X(fluid_settings_setint) X(new_fluid_synth) X(delete_fluid_synth) X(new_fluid_defsfloader)            \
    X(fluid_sfloader_set_callbacks) X(fluid_synth_add_sfloader) X(fluid_synth_sfload)                     \
    X(fluid_synth_program_select) X(fluid_synth_cc) X(fluid_synth_noteon) X(fluid_synth_noteoff)          \
    X(fluid_synth_all_notes_off) X(fluid_synth_write_float)

namespace eng {

struct SynthApi {
#define GLOAM_SYNTH_MEMBER(name) decltype(&::name) name = nullptr;
    GLOAM_SYNTH_FUNCTIONS(GLOAM_SYNTH_MEMBER)
#undef GLOAM_SYNTH_MEMBER
    // From the threading runtime the synth may be built with; nullptr when it is not.
    void (*omp_set_num_threads)(int) = nullptr;

    // Loaded once, on the first call from any thread; nullptr (and `error` says why) when
    // the library or one of its functions is missing.
    static const SynthApi* Get(std::string& error);
};

}  // namespace eng
