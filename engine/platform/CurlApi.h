#pragma once
// The web transfer library's functions, taken from it on the first download: a start
// that fetches nothing never maps it and the two dozen libraries it pulls in.
// Its option setters are called through pointers, so their type-checking macros are off.
#define CURL_DISABLE_TYPECHECK 1
#include <curl/curl.h>

#include <string>

#define GLOAM_CURL_FUNCTIONS(X)                                                                           \
    X(curl_global_init) X(curl_easy_init) X(curl_easy_cleanup) X(curl_easy_setopt) X(curl_easy_getinfo)   \
    X(curl_easy_perform) X(curl_easy_strerror) X(curl_multi_init) X(curl_multi_add_handle)                \
    X(curl_multi_remove_handle) X(curl_multi_cleanup) X(curl_multi_perform) X(curl_multi_poll)            \
    X(curl_multi_info_read)

namespace eng {

struct CurlApi {
#define GLOAM_CURL_MEMBER(name) decltype(&::name) name = nullptr;
    GLOAM_CURL_FUNCTIONS(GLOAM_CURL_MEMBER)
#undef GLOAM_CURL_MEMBER

    // Loaded (and globally initialised) once, on the first call from any thread; nullptr
    // (and `error` says why) when the library or one of its functions is missing.
    static const CurlApi* Get(std::string& error);
};

}  // namespace eng
