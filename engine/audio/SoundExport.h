#pragma once
// `gloamreach --render-sound PATH --out FILE.wav`: any sound or song of the bank,
// rendered as it would play, written as a 16-bit stereo WAV file.
#include <filesystem>
#include <string_view>

namespace eng {

class SoundBank;

class SoundExport {
public:
    // 0 on success; 1 with one log line when the path does not resolve, the sound is
    // damaged or the file cannot be written.
    static int RenderToFile(std::string_view resourcePath, const std::filesystem::path& out);
    static int RenderToFile(SoundBank& bank, std::string_view resourcePath, const std::filesystem::path& out);
};

}  // namespace eng
