#pragma once
// A video decoded on a thread of its own into a small queue of pictures, for a player
// that shows them at their times. The thread decodes only while the stream runs and
// the queue has room: a paused (hidden) stream decodes nothing, and one that falls
// behind never holds more than kQueue pictures.
//
//   auto s = std::make_shared<VideoStream>(path, true);
//   s->SetSize(320, 180);
//   s->SetRunning(true);
//   VideoFrame f; if (s->TakeDue(clock, f)) ...  // main thread, once a frame
#include <atomic>
#include <condition_variable>
#include <deque>
#include <filesystem>
#include <mutex>
#include <string>
#include <thread>

#include "engine/render/VideoDecoder.h"

namespace eng {

class VideoStream {
public:
    static constexpr size_t kQueue = 3;

    VideoStream(std::filesystem::path file, bool loop);
    ~VideoStream();
    VideoStream(const VideoStream&) = delete;
    VideoStream& operator=(const VideoStream&) = delete;

    // The picture size the next decoded pictures take.
    void SetSize(int width, int height);
    void SetRunning(bool running);
    // The newest picture whose time has come by `clock` (seconds since the stream
    // started), dropping older ones; false when none is due.
    bool TakeDue(double clock, VideoFrame& out);
    int64_t FramesDecoded() const { return decoded_.load(); }
    bool Ended() const { return ended_.load(); }
    bool Failed() const { return failed_.load(); }
    std::string Error() const;
    size_t Queued() const;
    const std::filesystem::path& File() const { return file_; }

private:
    void Loop();

    std::filesystem::path file_;
    bool loop_;
    mutable std::mutex mutex_;
    std::condition_variable wake_;
    std::deque<VideoFrame> queue_;
    VideoFrame spare_;
    int width_ = 0, height_ = 0;
    bool running_ = false;
    bool stop_ = false;
    std::string error_;
    std::atomic<int64_t> decoded_{0};
    std::atomic<bool> ended_{false}, failed_{false};
    std::thread thread_;
};

}  // namespace eng
