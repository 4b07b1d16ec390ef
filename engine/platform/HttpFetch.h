#pragma once
// One web GET over libcurl, with the limits every download of the game keeps: only
// addresses WebAddress accepts (https; http on loopback), TLS peers and host names
// verified, a time-out for the connection and one for the whole transfer, a cap on
// the size, redirects followed only to https and at most a few times.
//
// To memory (`body`) or to a file: a file is written beside its final name
// ("name.part") and renamed only once the whole body has arrived and matches the
// length the server announced, so a cut transfer never leaves a file that looks
// whole. Blocking: run it on a worker (HttpWorker), never on the main thread.
//
//   HttpFetch::Request r{"https://cdn.example/v.mp4"};
//   r.toFile = dataDir / "cache3.mp4";
//   r.maxBytes = 8 << 20;
//   HttpFetch::Result res = HttpFetch::Run(r);
//   if (!res.ok) Log::Warn("net") << res.error;
#include <atomic>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace eng {

class HttpFetch {
public:
    struct Request {
        std::string url;
        double connectTimeout = 5;   // seconds to reach the server
        double timeout = 15;         // seconds for the whole transfer
        int64_t maxBytes = 1 << 20;  // larger bodies are refused
        std::filesystem::path toFile;  // empty: the body is kept in memory
        // file:// addresses are read only inside these folders (bundled documents).
        std::vector<std::filesystem::path> fileRoots;
    };
    struct Result {
        bool ok = false;
        long status = 0;  // HTTP status; 0 when none came
        std::string error;
        std::string body;  // when not written to a file
        int64_t bytes = 0;
        bool refused = false;  // the address was not fetched at all
    };

    // `cancel`, when given and set, stops a transfer under way within a fraction of a second.
    static Result Run(const Request& request, const std::atomic<bool>* cancel = nullptr);
};

}  // namespace eng
