/*
 * Decodes the picture stream of a video file into scaled 32-bit pictures with a running time. Open
 * sets up the container, the codec and the output size; each Next then pulls one picture through
 * Decode, converts it and stamps its time. Looping rewinds inside Decode and shifts the times, so
 * they keep rising across loops. A failure goes through Fail, which records the reason and closes
 * everything, while the plain end of the file returns false with no error set.
 */
#include "engine/render/VideoDecoder.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/render/VideoCodecApi.h"

namespace eng {

VideoDecoder::~VideoDecoder() { Close(); }

// Works on a half-opened decoder and can be repeated: each pointer is tested, and the FFmpeg calls
// that take its address null it. The scaler's call does not, so scale_ is reset by hand. av_ stays
// for the next Open.
void VideoDecoder::Close() {
    if (scale_) av_->sws_freeContext(scale_);
    scale_ = nullptr;
    if (frame_) av_->av_frame_free(&frame_);
    if (packet_) av_->av_packet_free(&packet_);
    if (codec_) av_->avcodec_free_context(&codec_);
    if (format_) av_->avformat_close_input(&format_);
    stream_ = -1;
    draining_ = false;
}

// Close leaves error_ alone, so the reason outlives the decoder. Returning false lets callers
// write return Fail(...).
bool VideoDecoder::Fail(const std::string& why) {
    error_ = file_.filename().string() + ": " + why;
    Close();
    return false;
}

bool VideoDecoder::Open(const std::filesystem::path& file, int width, int height) {
    Close();
    file_ = file;
    error_.clear();
    decoded_ = 0;
    loopOffset_ = lastTime_ = 0;
    std::string unavailable;
    if (!av_ && !(av_ = VideoCodecApi::Get(unavailable))) return Fail(unavailable);
    av_->av_log_set_level(AV_LOG_QUIET);  // our own line says what went wrong
    if (av_->avformat_open_input(&format_, file.c_str(), nullptr, nullptr) < 0) {
        format_ = nullptr;
        return Fail("not a video file we can read");
    }
    if (av_->avformat_find_stream_info(format_, nullptr) < 0) return Fail("no stream information");
    const AVCodec* decoder = nullptr;
    stream_ = av_->av_find_best_stream(format_, AVMEDIA_TYPE_VIDEO, -1, -1, &decoder, 0);
    if (stream_ < 0 || !decoder) return Fail("no picture stream");
    AVStream* s = format_->streams[stream_];
    codec_ = av_->avcodec_alloc_context3(decoder);
    if (!codec_ || av_->avcodec_parameters_to_context(codec_, s->codecpar) < 0) return Fail("cannot set up the decoder");
    // Has to be set before avcodec_open2, which starts the threads.
    codec_->thread_count = 0;  // as many as the decoder likes
    if (av_->avcodec_open2(codec_, decoder, nullptr) < 0) return Fail("cannot open the decoder");
    srcW_ = codec_->width;
    srcH_ = codec_->height;
    if (srcW_ <= 0 || srcH_ <= 0 || srcW_ > kMaxSide || srcH_ > kMaxSide) return Fail("an unusable picture size");
    timeBase_ = av_q2d(s->time_base);
    AVRational rate = av_->av_guess_frame_rate(format_, s, nullptr);
    // The rate only fills in for missing timestamps and spaces the loops, so a guess of 30 will do
    // when the file names none.
    fps_ = rate.num > 0 && rate.den > 0 ? av_q2d(rate) : 30.0;
    fps_ = std::clamp(fps_, 1.0, 120.0);
    duration_ = format_->duration > 0 ? static_cast<double>(format_->duration) / AV_TIME_BASE : 0;
    frame_ = av_->av_frame_alloc();
    packet_ = av_->av_packet_alloc();
    if (!frame_ || !packet_) return Fail("out of memory");
    SetOutputSize(width, height);
    return true;
}

void VideoDecoder::SetOutputSize(int width, int height) {
    // Zero or less means the source size, so this needs srcW_ and srcH_ from Open.
    outW_ = std::clamp(width > 0 ? width : srcW_, 1, kMaxSide);
    outH_ = std::clamp(height > 0 ? height : srcH_, 1, kMaxSide);
}

bool VideoDecoder::Rewind() {
    if (av_->av_seek_frame(format_, stream_, 0, AVSEEK_FLAG_BACKWARD) < 0) return false;
    // A drained decoder takes no more packets until it is flushed.
    av_->avcodec_flush_buffers(codec_);
    draining_ = false;
    // The next loop starts one picture after the last one of this loop.
    loopOffset_ = lastTime_ + 1.0 / fps_;
    return true;
}

// Feeds packets until the decoder gives a picture into frame_.
bool VideoDecoder::Decode(bool loop) {
    int errors = 0;
    bool rewound = false;
    for (;;) {
        // Asks for a picture before feeding, since one packet can yield several; EAGAIN means the
        // decoder wants more input.
        int r = av_->avcodec_receive_frame(codec_, frame_);
        if (r == 0) return true;
        if (r == AVERROR_EOF) {
            // A loop that gave no picture at all would spin forever.
            if (!loop || rewound || decoded_ == 0 || !Rewind()) return false;
            rewound = true;
            continue;
        }
        if (r != AVERROR(EAGAIN)) return Fail("the picture data is damaged");
        if (draining_) return false;
        r = av_->av_read_frame(format_, packet_);
        if (r < 0) {
            draining_ = true;
            // A null packet tells the decoder that input has ended, so it gives up the pictures it
            // still holds and then reports AVERROR_EOF.
            av_->avcodec_send_packet(codec_, nullptr);
            continue;
        }
        if (packet_->stream_index == stream_) {
            // Up to 32 rejected packets are skipped per call, so a little damage does not stop the
            // video; the 33rd does.
            if (av_->avcodec_send_packet(codec_, packet_) < 0 && ++errors > 32) {
                av_->av_packet_unref(packet_);
                return Fail("the picture data is damaged");
            }
        }
        // Packets of other streams, such as sound, are dropped here too; each read needs its own
        // unref.
        av_->av_packet_unref(packet_);
    }
}

bool VideoDecoder::Next(VideoFrame& out, bool loop) {
    if (!IsOpen()) return false;
    if (!Decode(loop)) return false;
    if (frame_->width != srcW_ || frame_->height != srcH_ || frame_->width <= 0) {
        av_->av_frame_unref(frame_);
        return Fail("the picture size changed inside the file");
    }
    // Returns the same context while sizes and format match, else frees it and makes another, so
    // the result must replace scale_. BGRA bytes are ARGB words on a little-endian machine, the
    // layout TextureCache::Stream takes.
    scale_ = av_->sws_getCachedContext(scale_, srcW_, srcH_, static_cast<AVPixelFormat>(frame_->format), outW_, outH_,
                                  AV_PIX_FMT_BGRA, SWS_BILINEAR, nullptr, nullptr, nullptr);
    if (!scale_) {
        av_->av_frame_unref(frame_);
        return Fail("cannot convert its pictures");
    }
    out.width = outW_;
    out.height = outH_;
    out.pixels.resize(static_cast<size_t>(outW_) * outH_ * 4);
    uint8_t* dst[4] = {out.pixels.data(), nullptr, nullptr, nullptr};
    int stride[4] = {outW_ * 4, 0, 0, 0};
    av_->sws_scale(scale_, frame_->data, frame_->linesize, 0, srcH_, dst, stride);
    const int64_t pts = frame_->best_effort_timestamp;
    double t = pts != AV_NOPTS_VALUE ? pts * timeBase_ : lastTime_ - loopOffset_ + 1.0 / fps_;
    if (format_->streams[stream_]->start_time != AV_NOPTS_VALUE)
        t -= format_->streams[stream_]->start_time * timeBase_;
    // Time never runs backwards: a picture stamped before the previous one gets that one's time,
    // and the first is no earlier than 0.
    out.time = std::max(loopOffset_ + t, decoded_ ? lastTime_ : 0.0);
    lastTime_ = out.time;
    ++decoded_;
    av_->av_frame_unref(frame_);
    return true;
}

bool VideoDecoder::IsPlayable(const std::filesystem::path& file, std::string* why) {
    VideoDecoder d;
    VideoFrame f;
    // Decoding one real picture catches files that open but hold nothing decodable; 16x16 keeps
    // the conversion small.
    bool ok = d.Open(file, 16, 16) && d.Next(f);
    if (!ok && why) *why = d.Error().empty() ? "no picture in it" : d.Error();
    return ok;
}

}  // namespace eng
