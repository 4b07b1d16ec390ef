/*
 * Converts between WAV bytes and interleaved float stereo. Reading loads the whole file into
 * memory and passes it to Decode, where SDL parses the header and an SDL audio stream converts
 * format, channels and rate. Writing goes the other way: Encode builds the complete file in memory
 * and Write stores it in one call. Failures come back as text in the error parameter, and each
 * exit from Decode has to release the SDL objects made so far.
 */
#include "engine/audio/WavFile.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fstream>

namespace eng {

namespace {
// Low byte first, as RIFF requires: Put32 of 0x11223344 appends 44 33 22 11.
void Put16(std::vector<uint8_t>& b, uint16_t v) { b.push_back(uint8_t(v)); b.push_back(uint8_t(v >> 8)); }
void Put32(std::vector<uint8_t>& b, uint32_t v) { Put16(b, uint16_t(v)); Put16(b, uint16_t(v >> 16)); }
void PutTag(std::vector<uint8_t>& b, const char* tag) {
    for (int i = 0; i < 4; ++i) b.push_back(static_cast<uint8_t>(tag[i]));
}
}  // namespace

std::optional<std::vector<float>> WavFile::Decode(const std::vector<uint8_t>& bytes, std::string& error) {
    // SDL takes the size as an int, so larger inputs are refused before the cast below.
    if (bytes.empty() || bytes.size() > size_t(INT32_MAX)) {
        error = "not a RIFF/WAVE file";
        return std::nullopt;
    }
    // A truncated data chunk keeps the whole frames that are there.
    SDL_SetHint(SDL_HINT_WAVE_TRUNCATION, "dropframe");
    // This wraps the bytes without copying them, so they must outlive the load.
    SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    SDL_AudioSpec wav;
    Uint8* buffer = nullptr;
    Uint32 length = 0;
    // The 1 makes SDL close rw itself, on failure too, so no path here frees it.
    if (!rw || !SDL_LoadWAV_RW(rw, 1, &wav, &buffer, &length)) {
        error = SDL_GetError();
        if (error.empty()) error = "not a readable WAVE file";
        return std::nullopt;
    }
    // Whatever the file holds, the stream gives interleaved float stereo at the mixer's rate.
    SDL_AudioStream* stream =
        SDL_NewAudioStream(wav.format, wav.channels, wav.freq, AUDIO_F32SYS, 2, AudioClip::kSampleRate);
    if (!stream) {
        error = std::string("cannot convert the samples: ") + SDL_GetError();
        SDL_FreeWAV(buffer);
        return std::nullopt;
    }
    // In small pieces: SDL 2.26's stream loses most of a put of some hundred bytes or
    // more when it raises the rate a lot (800 frames at 8 kHz gave 1728 of 4800 at 48 kHz).
    constexpr Uint32 kPiece = 512;
    // The first failed put ends the loop and skips the flush, leaving SDL's error text for the
    // message below.
    bool put = true;
    for (Uint32 at = 0; put && at < length; at += kPiece)
        put = SDL_AudioStreamPut(stream, buffer + at, static_cast<int>(std::min(kPiece, length - at))) == 0;
    // The flush releases samples the converter still holds back; without it the end of the sound
    // would be missing.
    put = put && SDL_AudioStreamFlush(stream) == 0;
    SDL_FreeWAV(buffer);
    std::vector<float> out;
    if (put) {
        // The stream may hand its output over in more than one piece.
        while (int available = SDL_AudioStreamAvailable(stream)) {
            size_t at = out.size();
            out.resize(at + static_cast<size_t>(available) / sizeof(float));
            int got = SDL_AudioStreamGet(stream, out.data() + at, available);
            if (got <= 0) {
                out.resize(at);
                break;
            }
            // The buffer grew by what was announced; this trims it to what was delivered.
            out.resize(at + static_cast<size_t>(got) / sizeof(float));
        }
        // Clearing the lowest bit drops an odd last sample, so left and right stay paired: 9601
        // becomes 9600.
        out.resize(out.size() & ~size_t(1));
    } else {
        error = std::string("cannot convert the samples: ") + SDL_GetError();
    }
    SDL_FreeAudioStream(stream);
    if (!put) return std::nullopt;
    return out;
}

std::optional<std::vector<float>> WavFile::Read(const std::filesystem::path& file, std::string& error) {
    std::ifstream in(file, std::ios::binary);
    if (!in) { error = "cannot open"; return std::nullopt; }
    std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    return Decode(bytes, error);
}

std::vector<uint8_t> WavFile::Encode(const AudioClip& clip) {
    const auto& s = clip.Samples();
    uint32_t dataBytes = static_cast<uint32_t>(s.size() * 2);
    std::vector<uint8_t> b;
    // The header takes 44 bytes, and the RIFF size leaves out its own first 8. One stereo frame is
    // 4 data bytes, giving a RIFF size of 40 and a 48-byte file.
    b.reserve(44 + dataBytes);
    PutTag(b, "RIFF");
    Put32(b, 36 + dataBytes);
    PutTag(b, "WAVE");
    PutTag(b, "fmt ");
    Put32(b, 16);
    Put16(b, 1);
    Put16(b, 2);
    Put32(b, AudioClip::kSampleRate);
    Put32(b, AudioClip::kSampleRate * 4);
    Put16(b, 4);
    Put16(b, 16);
    PutTag(b, "data");
    Put32(b, dataBytes);
    for (float v : s) {
        // Clamping keeps louder samples from wrapping round in 16 bits; 1.5 is stored as 32767 and
        // -1.0 as -32767.
        float c = std::clamp(v, -1.0f, 1.0f);
        Put16(b, static_cast<uint16_t>(static_cast<int16_t>(std::lrint(c * 32767.0f))));
    }
    return b;
}

bool WavFile::Write(const std::filesystem::path& file, const AudioClip& clip, std::string& error) {
    std::vector<uint8_t> b = Encode(clip);
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    if (!out) { error = "cannot open for writing"; return false; }
    out.write(reinterpret_cast<const char*>(b.data()), static_cast<std::streamsize>(b.size()));
    if (!out) { error = "write failed"; return false; }
    return true;
}

}  // namespace eng
