/*
 * Loads the video libraries at run time and fills a table of function pointers from them, once per
 * process. Get runs Load on its first call and hands out the stored result, failure included, so a
 * missing library is not looked for again.
 */
#include "engine/render/VideoCodecApi.h"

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
#define GLOAM_VIDEO_NAME(name) #name,
    const std::vector<const char*> names{GLOAM_VIDEO_FUNCTIONS(GLOAM_VIDEO_NAME)};
#undef GLOAM_VIDEO_NAME
    std::vector<void*> found;
    if (!SharedLibrary::FindAll("the video decoder", {GLOAM_VIDEO_SONAMES}, names, found, out.error)) {
        Log::Warn("video") << out.error;
        return out;
    }
    size_t i = 0;
// Names and bindings expand from the same list, so found[i] belongs to the i-th member.
#define GLOAM_VIDEO_BIND(name) out.api.name = reinterpret_cast<decltype(out.api.name)>(found[i++]);
    GLOAM_VIDEO_FUNCTIONS(GLOAM_VIDEO_BIND)
#undef GLOAM_VIDEO_BIND
    out.ok = true;
    return out;
}

}  // namespace

// On success error is left untouched.
const VideoCodecApi* VideoCodecApi::Get(std::string& error) {
    static const Loaded loaded = Load();
    if (!loaded.ok) error = loaded.error;
    return loaded.ok ? &loaded.api : nullptr;
}

}  // namespace eng
