#pragma once
// The video decoder's functions, taken from its libraries the first time a video is
// opened: a start that shows none never maps them.
extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/imgutils.h>
#include <libswscale/swscale.h>
}

#include <string>

#define GLOAM_VIDEO_FUNCTIONS(X)                                                                          \
    X(av_log_set_level) X(avformat_open_input) X(avformat_find_stream_info) X(avformat_close_input)       \
    X(av_find_best_stream) X(av_guess_frame_rate) X(av_seek_frame) X(av_read_frame)                       \
    X(avcodec_alloc_context3) X(avcodec_free_context) X(avcodec_parameters_to_context) X(avcodec_open2)   \
    X(avcodec_flush_buffers) X(avcodec_send_packet) X(avcodec_receive_frame) X(av_frame_alloc)            \
    X(av_frame_free) X(av_frame_unref) X(av_packet_alloc) X(av_packet_free) X(av_packet_unref)            \
    X(sws_getCachedContext) X(sws_scale) X(sws_freeContext)

namespace eng {

struct VideoCodecApi {
#define GLOAM_VIDEO_MEMBER(name) decltype(&::name) name = nullptr;
    GLOAM_VIDEO_FUNCTIONS(GLOAM_VIDEO_MEMBER)
#undef GLOAM_VIDEO_MEMBER

    // Loaded once, on the first call from any thread; nullptr (and `error` says why) when
    // a library or one of its functions is missing.
    static const VideoCodecApi* Get(std::string& error);
};

}  // namespace eng
