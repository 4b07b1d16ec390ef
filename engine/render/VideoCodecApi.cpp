#include "engine/render/VideoCodecApi.h"

#include <vector>

#include "engine/core/Log.h"
#include "engine/platform/SharedLibrary.h"

// The build names the libraries it compiled against; these are the fallbacks.
#ifndef GLOAM_VIDEO_SONAMES
#define GLOAM_VIDEO_SONAMES "libavformat.so.59", "libavcodec.so.59", "libswscale.so.6", "libavutil.so.57"
#endif

namespace eng {

namespace {

struct Loaded {
    VideoCodecApi api;
    std::string error;
    bool ok = false;
};

Loaded Load() {
    Loaded out;
    std::vector<SharedLibrary> libs;
    for (const char* soname : {GLOAM_VIDEO_SONAMES}) {
        libs.emplace_back(soname);
        if (!libs.back().IsOpen()) {
            out.error = "the video decoder is not installed (" + libs.back().Error() + ")";
            Log::Warn("video") << out.error;
            return out;
        }
    }
    auto find = [&libs](const char* name) -> void* {
        for (const auto& lib : libs)
            if (void* p = lib.Symbol(name)) return p;
        return nullptr;
    };
#define GLOAM_VIDEO_BIND(name)                                                           \
    out.api.name = reinterpret_cast<decltype(out.api.name)>(find(#name));                \
    if (!out.api.name) {                                                                 \
        out.error = std::string("the video decoder lacks ") + #name;                     \
        Log::Warn("video") << out.error;                                                 \
        return out;                                                                      \
    }
    GLOAM_VIDEO_FUNCTIONS(GLOAM_VIDEO_BIND)
#undef GLOAM_VIDEO_BIND
    out.ok = true;
    return out;
}

}  // namespace

const VideoCodecApi* VideoCodecApi::Get(std::string& error) {
    static const Loaded loaded = Load();
    if (!loaded.ok) error = loaded.error;
    return loaded.ok ? &loaded.api : nullptr;
}

}  // namespace eng
