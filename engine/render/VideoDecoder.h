#pragma once
// Reads a video file with FFmpeg and hands out its pictures one by one, scaled to the
// size asked for, as 32-bit pixels in the byte order SDL calls ARGB8888 (B, G, R, A in
// memory), so they go into a texture as they are. Sound is never decoded. At the end
// of the file it can start again from the first picture, with times that keep
// counting up, so a looping player never sees time go backwards.
//
// Bad files (not a video, damaged, cut short, absurd sizes) fail Open or end early
// with one log line; they never crash.
//
//   VideoDecoder d;
//   if (d.Open(path, 320, 180)) while (d.Next(frame)) ...
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

struct AVFormatContext;
struct AVCodecContext;
struct AVFrame;
struct AVPacket;
struct SwsContext;

namespace eng {

struct VideoCodecApi;

struct VideoFrame {
    int width = 0, height = 0;
    double time = 0;              // seconds from the first picture of the first loop
    std::vector<uint8_t> pixels;  // width * height * 4
};

class VideoDecoder {
public:
    VideoDecoder() = default;
    ~VideoDecoder();
    VideoDecoder(const VideoDecoder&) = delete;
    VideoDecoder& operator=(const VideoDecoder&) = delete;

    // `width` x `height`: the size pictures come out at (0: the video's own).
    bool Open(const std::filesystem::path& file, int width = 0, int height = 0);
    void Close();
    bool IsOpen() const { return format_ != nullptr; }
    // A new output size for the pictures after this one.
    void SetOutputSize(int width, int height);
    // The next picture; false at the end (or on an error), unless `loop` starts again.
    bool Next(VideoFrame& out, bool loop = false);

    int SourceWidth() const { return srcW_; }
    int SourceHeight() const { return srcH_; }
    double FrameRate() const { return fps_; }
    double Duration() const { return duration_; }
    int64_t FramesDecoded() const { return decoded_; }
    const std::string& Error() const { return error_; }

    // Opens the file and decodes its first picture: whether it is a playable video.
    static bool IsPlayable(const std::filesystem::path& file, std::string* why = nullptr);

    static constexpr int kMaxSide = 4096;

private:
    bool Fail(const std::string& why);
    bool Decode(bool loop);
    bool Rewind();

    const VideoCodecApi* av_ = nullptr;  // the decoder's functions, loaded on the first Open
    AVFormatContext* format_ = nullptr;
    AVCodecContext* codec_ = nullptr;
    AVFrame* frame_ = nullptr;
    AVPacket* packet_ = nullptr;
    SwsContext* scale_ = nullptr;
    int stream_ = -1;
    int srcW_ = 0, srcH_ = 0, outW_ = 0, outH_ = 0;
    double fps_ = 30, duration_ = 0, timeBase_ = 0;
    double loopOffset_ = 0, lastTime_ = 0;
    int64_t decoded_ = 0;
    bool draining_ = false;
    std::string error_;
    std::filesystem::path file_;
};

}  // namespace eng
