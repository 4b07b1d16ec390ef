/*
 * Expands one macro list twice, first into the names to look up and then into typed assignments,
 * so a function added to that list is resolved and bound without another edit here.
 */
#include "engine/platform/CurlApi.h"

#include "engine/core/Log.h"
#include "engine/platform/SharedLibrary.h"

#ifndef GLOAM_CURL_SONAME
#define GLOAM_CURL_SONAME "libcurl.so.4"
#endif

namespace eng {

namespace {

struct Loaded {
    CurlApi api;
    std::string error;
    bool ok = false;
};

Loaded Load() {
    Loaded out;
#define GLOAM_CURL_NAME(name) #name,
    const std::vector<const char*> names{GLOAM_CURL_FUNCTIONS(GLOAM_CURL_NAME)};
#undef GLOAM_CURL_NAME
    std::vector<void*> found;
    if (!SharedLibrary::FindAll("the download library", {GLOAM_CURL_SONAME}, names, found, out.error)) {
        Log::Warn("net") << out.error;
        return out;
    }
    // The binding relies on found having the order of names: index 0 is curl_global_init in both,
    // index 1 curl_easy_init, and so on.
    size_t i = 0;
#define GLOAM_CURL_BIND(name) out.api.name = reinterpret_cast<decltype(out.api.name)>(found[i++]);
    GLOAM_CURL_FUNCTIONS(GLOAM_CURL_BIND)
#undef GLOAM_CURL_BIND
    out.api.curl_global_init(CURL_GLOBAL_DEFAULT);
    out.ok = true;
    return out;
}

}  // namespace

const CurlApi* CurlApi::Get(std::string& error) {
    static const Loaded loaded = Load();
    if (!loaded.ok) error = loaded.error;
    return loaded.ok ? &loaded.api : nullptr;
}

}  // namespace eng
