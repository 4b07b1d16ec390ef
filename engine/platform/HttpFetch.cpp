/*
 * Carries out one GET on the calling thread and puts the reason for a failure in the result's
 * error text. Run sends file addresses to ReadBundled and refuses what WebAddress does not accept,
 * then drives curl until the transfer ends, breaks a limit or is cancelled. A Sink on Run's stack
 * links it with the curl callbacks: OnData stores the bytes and notes why it stopped, and Run
 * reads those notes afterwards to choose the message.
 */
#include "engine/platform/HttpFetch.h"

#include <cstdio>
#include <fstream>

#include "engine/platform/CurlApi.h"
#include "engine/platform/WebAddress.h"

namespace eng {

namespace {

// Must outlive the transfer, since curl holds a plain pointer to it. The bytes go to file when
// that is set, otherwise to body.
struct Sink {
    std::string* body = nullptr;
    std::FILE* file = nullptr;
    int64_t max = 0;
    int64_t got = 0;
    bool tooLarge = false;
    bool writeFailed = false;
    const std::atomic<bool>* cancel = nullptr;
};

size_t OnData(char* data, size_t size, size_t count, void* user) {
    auto* s = static_cast<Sink*>(user);
    const size_t n = size * count;
    // The whole chunk is dropped when it would pass the limit: with max 100 and got 90, a chunk of
    // 20 makes 110, so nothing is stored and got stays 90. Counting here also covers servers that
    // announce no length.
    if (s->got + static_cast<int64_t>(n) > s->max) {
        s->tooLarge = true;
        return 0;  // curl stops with a write error
    }
    s->got += static_cast<int64_t>(n);
    if (s->file) {
        if (std::fwrite(data, 1, n, s->file) != n) {
            s->writeFailed = true;
            return 0;
        }
    } else {
        s->body->append(data, n);
    }
    return n;
}

// A non-zero return makes curl abort. This is what stops a transfer run by curl_easy_perform,
// where no loop of our own looks at cancel.
int OnProgress(void* user, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
    auto* s = static_cast<Sink*>(user);
    return s->cancel && s->cancel->load() ? 1 : 0;
}

HttpFetch::Result ReadBundled(const HttpFetch::Request& r, const WebAddress& a) {
    HttpFetch::Result res;
    if (!a.IsBundledFile(r.fileRoots)) {
        res.refused = true;
        res.error = "refused " + r.url + ": file addresses are read only inside the game's own folders";
        return res;
    }
    std::error_code ec;
    // The size is checked before reading, so an oversized file is never loaded into memory.
    auto size = std::filesystem::file_size(a.FilePath(), ec);
    if (ec) return res.error = "cannot read " + r.url, res;
    if (static_cast<int64_t>(size) > r.maxBytes)
        return res.error = r.url + " is larger than " + std::to_string(r.maxBytes) + " bytes", res;
    std::ifstream in(a.FilePath(), std::ios::binary);
    res.body.assign(std::istreambuf_iterator<char>(in), {});
    res.bytes = static_cast<int64_t>(res.body.size());
    res.status = 200;
    // The iterators read the buffer directly, so a file that could not be opened shows up here
    // through the stream's fail bit, with an empty body.
    res.ok = static_cast<bool>(in) || in.eof();
    if (!res.ok) res.error = "cannot read " + r.url;
    return res;
}

}  // namespace

HttpFetch::Result HttpFetch::Run(const Request& r, const std::atomic<bool>* cancel) {
    Result res;
    const WebAddress address = WebAddress::Parse(r.url);
    if (address.valid && address.scheme == "file") {
        res = ReadBundled(r, address);
        if (res.ok && !r.toFile.empty()) {
            std::ofstream out(r.toFile, std::ios::binary | std::ios::trunc);
            out << res.body;
            res.body.clear();
            if (!out) res.ok = false, res.error = "cannot write " + r.toFile.string();
        }
        return res;
    }
    if (!address.IsFetchable()) {
        res.refused = true;
        res.error = "refused " + r.url + ": " + address.Refusal();
        return res;
    }
    const CurlApi* cu = CurlApi::Get(res.error);
    if (!cu) return res;
    CURL* curl = cu->curl_easy_init();
    if (!curl) return res.error = "cannot start a transfer", res;

    Sink sink;
    sink.max = r.maxBytes;
    sink.cancel = cancel;
    sink.body = &res.body;
    std::filesystem::path part;
    if (!r.toFile.empty()) {
        part = r.toFile;
        part += ".part";
        sink.file = std::fopen(part.c_str(), "wb");
        if (!sink.file) {
            cu->curl_easy_cleanup(curl);
            return res.error = "cannot write " + part.string(), res;
        }
    }
    cu->curl_easy_setopt(curl, CURLOPT_URL, r.url.c_str());
    // The first request may use only the scheme that was checked above; redirects have their own
    // list, so even a plain http address can be redirected only to https.
    cu->curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, address.scheme == "http" ? "http" : "https");
    cu->curl_easy_setopt(curl, CURLOPT_REDIR_PROTOCOLS_STR, "https");
    cu->curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 1L);
    cu->curl_easy_setopt(curl, CURLOPT_MAXREDIRS, 3L);
    cu->curl_easy_setopt(curl, CURLOPT_SSL_VERIFYPEER, 1L);
    cu->curl_easy_setopt(curl, CURLOPT_SSL_VERIFYHOST, 2L);
    // Keeps curl from using signals for its time-outs, which would be unsuitable in a program with
    // several threads.
    cu->curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    cu->curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(r.connectTimeout * 1000));
    cu->curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, static_cast<long>(r.timeout * 1000));
    cu->curl_easy_setopt(curl, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(r.maxBytes));
    cu->curl_easy_setopt(curl, CURLOPT_FAILONERROR, 1L);
    cu->curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, OnData);
    cu->curl_easy_setopt(curl, CURLOPT_WRITEDATA, &sink);
    cu->curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, OnProgress);
    cu->curl_easy_setopt(curl, CURLOPT_XFERINFODATA, &sink);
    // Without this curl leaves progress reporting off and never calls OnProgress.
    cu->curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
    cu->curl_easy_setopt(curl, CURLOPT_USERAGENT, "Gloamreach");
    // Curl may write to this buffer until the handle is cleaned up, so it has to live in this
    // scope. It starts empty so that an unfilled buffer can be told from a message.
    char errorText[CURL_ERROR_SIZE] = {0};
    cu->curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, errorText);

    // Through the multi interface, so a stop is seen within a hundredth of a second
    // even while the server says nothing (the progress callback may wait a second).
    CURLcode code = CURLE_OK;
    CURLM* multi = cu->curl_multi_init();
    if (!multi) {
        code = cu->curl_easy_perform(curl);
    } else {
        cu->curl_multi_add_handle(multi, curl);
        int running = 1;
        while (running) {
            if (cu->curl_multi_perform(multi, &running) != CURLM_OK) break;
            if (cancel && cancel->load()) break;
            if (running) cu->curl_multi_poll(multi, nullptr, 0, 10, nullptr);
        }
        // Assume an abort until curl reports a finished transfer: leaving the loop early queues no
        // DONE message, and the code then stays as set here.
        code = CURLE_ABORTED_BY_CALLBACK;
        int left = 0;
        while (CURLMsg* msg = cu->curl_multi_info_read(multi, &left))
            if (msg->msg == CURLMSG_DONE) code = msg->data.result;
        cu->curl_multi_remove_handle(multi, curl);
        cu->curl_multi_cleanup(multi);
    }
    cu->curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &res.status);
    // Stays negative when the server gives no length, which skips the comparison below. With 1000
    // announced and 600 received, the result is an error even if curl reports success.
    curl_off_t announced = -1;
    cu->curl_easy_getinfo(curl, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &announced);
    cu->curl_easy_cleanup(curl);
    res.bytes = sink.got;

    if (code == CURLE_OK && announced >= 0 && announced != sink.got) {
        res.error = r.url + ": the body ended after " + std::to_string(sink.got) + " of " +
                    std::to_string(static_cast<long long>(announced)) + " bytes";
    } else if (sink.tooLarge || code == CURLE_FILESIZE_EXCEEDED) {
        res.error = r.url + " is larger than " + std::to_string(r.maxBytes) + " bytes";
    } else if (cancel && cancel->load()) {
        res.error = r.url + ": stopped";
    } else if (sink.writeFailed) {
        res.error = "cannot write " + part.string();
    } else if (code != CURLE_OK) {
        res.error = r.url + ": " + (errorText[0] ? std::string(errorText) : std::string(cu->curl_easy_strerror(code)));
    } else {
        res.ok = true;
    }
    // Closing flushes the last buffered bytes, so a full disk may show only now. The rename
    // therefore comes after a successful close, and any failure removes the partial file.
    if (sink.file) {
        if (std::fclose(sink.file) != 0 && res.ok) res.ok = false, res.error = "cannot write " + part.string();
        std::error_code ec;
        if (res.ok) {
            std::filesystem::rename(part, r.toFile, ec);
            if (ec) res.ok = false, res.error = "cannot rename " + part.string() + ": " + ec.message();
        }
        if (!res.ok) std::filesystem::remove(part, ec);
    }
    return res;
}

}  // namespace eng
