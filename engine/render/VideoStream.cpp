/*
 * Decodes a video on a worker thread that sleeps until told to run, opens the file, then
 * alternates between waiting for room in the queue and decoding one picture into it. The player's
 * thread takes due pictures out and gives its old buffer back for reuse. One mutex guards the
 * queue, the spare buffer, the requested size and the run and stop flags.
 */
#include "engine/render/VideoStream.h"

#include "engine/core/Log.h"

namespace eng {

VideoStream::VideoStream(std::filesystem::path file, bool loop) : file_(std::move(file)), loop_(loop) {
    thread_ = std::thread([this] { Loop(); });
}

// The worker uses this object's members, so it must have returned before they go; a decode under
// way finishes first.
VideoStream::~VideoStream() {
    {
        std::lock_guard lock(mutex_);
        stop_ = true;
    }
    wake_.notify_all();
    if (thread_.joinable()) thread_.join();
}

// Needs no wake-up: the worker compares sizes after its wait, before the next decode. Pictures
// already queued keep their old size.
void VideoStream::SetSize(int width, int height) {
    std::lock_guard lock(mutex_);
    width_ = width;
    height_ = height;
}

void VideoStream::SetRunning(bool running) {
    {
        std::lock_guard lock(mutex_);
        running_ = running;
    }
    wake_.notify_all();
}

std::string VideoStream::Error() const {
    std::lock_guard lock(mutex_);
    return error_;
}

size_t VideoStream::Queued() const {
    std::lock_guard lock(mutex_);
    return queue_.size();
}

bool VideoStream::TakeDue(double clock, VideoFrame& out) {
    bool took = false;
    {
        std::lock_guard lock(mutex_);
        // With times 0.04, 0.08 and 0.12 queued and a clock of 0.10, out ends up holding 0.08 and
        // 0.12 stays.
        while (!queue_.empty() && queue_.front().time <= clock) {
            // The frame handed back last becomes the thread's spare buffer.
            std::swap(out, queue_.front());
            spare_ = std::move(queue_.front());
            queue_.pop_front();
            took = true;
        }
    }
    if (took) wake_.notify_all();
    return took;
}

void VideoStream::Loop() {
    VideoDecoder decoder;
    int w = 0, h = 0;
    {
        std::unique_lock lock(mutex_);
        wake_.wait(lock, [this] { return stop_ || running_; });
        if (stop_) return;
        w = width_;
        h = height_;
    }
    if (!decoder.Open(file_, w, h)) {
        std::lock_guard lock(mutex_);
        error_ = decoder.Error();
        failed_ = ended_ = true;
        return;
    }
    for (;;) {
        VideoFrame frame;
        {
            std::unique_lock lock(mutex_);
            wake_.wait(lock, [this] { return stop_ || (running_ && queue_.size() < kQueue); });
            if (stop_) return;
            if (width_ != w || height_ != h) {
                w = width_;
                h = height_;
                decoder.SetOutputSize(w, h);
            }
            frame = std::move(spare_);
        }
        // Decoding runs without the lock, so TakeDue never waits for it.
        if (!decoder.Next(frame, loop_)) {
            std::lock_guard lock(mutex_);
            if (!decoder.Error().empty()) {
                error_ = decoder.Error();
                failed_ = true;
            }
            ended_ = true;
            return;
        }
        ++decoded_;
        std::lock_guard lock(mutex_);
        queue_.push_back(std::move(frame));
    }
}

}  // namespace eng
