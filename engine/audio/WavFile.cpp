#include "engine/audio/WavFile.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <fstream>

namespace eng {

namespace {
uint32_t U32(const uint8_t* p) { return p[0] | (p[1] << 8) | (p[2] << 16) | (uint32_t(p[3]) << 24); }
uint16_t U16(const uint8_t* p) { return static_cast<uint16_t>(p[0] | (p[1] << 8)); }

float SampleAt(const uint8_t* p, int bits, bool isFloat) {
    if (isFloat) {
        if (bits == 32) { float f; std::memcpy(&f, p, 4); return std::isfinite(f) ? f : 0.0f; }
        double d; std::memcpy(&d, p, 8); return std::isfinite(d) ? static_cast<float>(d) : 0.0f;
    }
    switch (bits) {
        case 8: return (static_cast<int>(p[0]) - 128) / 128.0f;
        case 16: return static_cast<int16_t>(U16(p)) / 32768.0f;
        case 24: {
            int32_t v = static_cast<int32_t>((p[0] << 8) | (p[1] << 16) | (uint32_t(p[2]) << 24)) >> 8;
            return static_cast<float>(v) / 8388608.0f;
        }
        default: return static_cast<float>(static_cast<int32_t>(U32(p))) / 2147483648.0f;
    }
}

void Put16(std::vector<uint8_t>& b, uint16_t v) { b.push_back(uint8_t(v)); b.push_back(uint8_t(v >> 8)); }
void Put32(std::vector<uint8_t>& b, uint32_t v) { Put16(b, uint16_t(v)); Put16(b, uint16_t(v >> 16)); }
void PutTag(std::vector<uint8_t>& b, const char* tag) {
    for (int i = 0; i < 4; ++i) b.push_back(static_cast<uint8_t>(tag[i]));
}
}  // namespace

std::optional<std::vector<float>> WavFile::Decode(const std::vector<uint8_t>& b, std::string& error) {
    if (b.size() < 12 || std::memcmp(b.data(), "RIFF", 4) != 0 || std::memcmp(b.data() + 8, "WAVE", 4) != 0) {
        error = "not a RIFF/WAVE file";
        return std::nullopt;
    }
    int format = 0, channels = 0, bits = 0;
    uint32_t rate = 0;
    const uint8_t* data = nullptr;
    size_t dataSize = 0;
    size_t at = 12;
    while (at + 8 <= b.size()) {
        uint32_t size = U32(&b[at + 4]);
        size_t body = at + 8;
        size_t avail = b.size() - body;
        if (std::memcmp(&b[at], "fmt ", 4) == 0) {
            if (size < 16 || avail < 16) { error = "fmt chunk too short"; return std::nullopt; }
            format = U16(&b[body]);
            channels = U16(&b[body + 2]);
            rate = U32(&b[body + 4]);
            bits = U16(&b[body + 14]);
            if (format == 0xFFFE && size >= 26 && avail >= 26) format = U16(&b[body + 24]);  // extensible
        } else if (std::memcmp(&b[at], "data", 4) == 0) {
            data = &b[body];
            dataSize = std::min<size_t>(size, avail);  // a truncated file keeps what is there
        }
        if (size > avail) break;
        at = body + size + (size & 1);
    }
    if (!format) { error = "no fmt chunk"; return std::nullopt; }
    if (!data) { error = "no data chunk"; return std::nullopt; }
    bool isFloat = format == 3;
    if (format != 1 && !isFloat) { error = "unsupported encoding " + std::to_string(format); return std::nullopt; }
    bool bitsOk = isFloat ? (bits == 32 || bits == 64) : (bits == 8 || bits == 16 || bits == 24 || bits == 32);
    if (!bitsOk) { error = "unsupported sample size " + std::to_string(bits); return std::nullopt; }
    if (channels < 1 || channels > 32) { error = "bad channel count " + std::to_string(channels); return std::nullopt; }
    if (rate < 1000 || rate > 384000) { error = "bad sample rate " + std::to_string(rate); return std::nullopt; }

    size_t bytesPer = size_t(bits / 8);
    size_t frameBytes = bytesPer * size_t(channels);
    size_t frames = dataSize / frameBytes;
    std::vector<float> in(frames * 2);
    for (size_t f = 0; f < frames; ++f) {
        const uint8_t* p = data + f * frameBytes;
        float l = SampleAt(p, bits, isFloat);
        float r = channels > 1 ? SampleAt(p + bytesPer, bits, isFloat) : l;
        in[2 * f] = l;
        in[2 * f + 1] = r;
    }
    if (rate == uint32_t(AudioClip::kSampleRate) || frames < 2) return in;

    // Linear resampling: good enough for short effects, and exact for length.
    double ratio = double(rate) / AudioClip::kSampleRate;
    size_t outFrames = static_cast<size_t>(std::floor(double(frames - 1) / ratio)) + 1;
    std::vector<float> out(outFrames * 2);
    for (size_t i = 0; i < outFrames; ++i) {
        double src = double(i) * ratio;
        size_t i0 = std::min(static_cast<size_t>(src), frames - 1);
        size_t i1 = std::min(i0 + 1, frames - 1);
        float t = static_cast<float>(src - double(i0));
        for (int c = 0; c < 2; ++c) out[2 * i + size_t(c)] = in[2 * i0 + size_t(c)] * (1 - t) + in[2 * i1 + size_t(c)] * t;
    }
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
