/*
 * Renders one resource path through a SoundBank and writes the clip as a WAV file, returning 1 at
 * the first step that fails. Has runs before Get so that a missing path and a damaged file give
 * different messages.
 */
#include "engine/audio/SoundExport.h"

#include "engine/audio/SoundBank.h"
#include "engine/audio/WavFile.h"
#include "engine/core/Log.h"

namespace eng {

// The bank lives for this one call, so nothing it loads is kept for a later export.
int SoundExport::RenderToFile(std::string_view resourcePath, const std::filesystem::path& out) {
    SoundBank bank;
    return RenderToFile(bank, resourcePath, out);
}

int SoundExport::RenderToFile(SoundBank& bank, std::string_view resourcePath, const std::filesystem::path& out) {
    if (!bank.Has(resourcePath)) {
        Log::Error("audio") << "--render-sound: no sound or song at '" << resourcePath << "'";
        return 1;
    }
    ClipPtr clip = bank.Get(resourcePath);
    if (clip->Empty()) {
        Log::Error("audio") << "--render-sound: '" << resourcePath << "' could not be rendered (see the line above)";
        return 1;
    }
    std::string error;
    if (!WavFile::Write(out, *clip, error)) {
        Log::Error("audio") << "--render-sound: " << out.string() << ": " << error;
        return 1;
    }
    Log::Info("audio") << "wrote " << out.string() << " (" << clip->Seconds() << " s, peak " << clip->Peak() << ")";
    return 0;
}

}  // namespace eng
