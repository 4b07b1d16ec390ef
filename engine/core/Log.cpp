/*
 * Formats log lines and sends them to an optional sink and to stderr. A Line collects text and
 * hands it to Write when it is destroyed; Once filters out repeats and then calls Write as well.
 * One mutex guards the sink and the set of messages already seen.
 */
#include "engine/core/Log.h"

#include <cstdio>
#include <mutex>
#include <set>

namespace eng {

namespace {
std::mutex& LogMutex() {
    static std::mutex m;
    return m;
}
Log::Sink& SinkRef() {
    static Log::Sink s;
    return s;
}
std::set<std::string>& OnceSet() {
    static std::set<std::string> s;
    return s;
}
}  // namespace

const char* LogLevelName(LogLevel level) {
    switch (level) {
        case LogLevel::Debug: return "debug";
        case LogLevel::Info: return "info";
        case LogLevel::Warn: return "warn";
        case LogLevel::Error: return "error";
        default: return "off";
    }
}

Log::Line::~Line() {
    if (Log::Enabled(level_)) Log::Write(level_, source_, stream_.str());
}

void Log::Write(LogLevel level, std::string_view source, const std::string& message) {
    if (!Enabled(level)) return;
    // The lock stays held while the sink runs and is not recursive, so a sink must not log or call
    // SetSink itself.
    std::lock_guard<std::mutex> lock(LogMutex());
    bool toStderr = true;
    if (SinkRef()) toStderr = SinkRef()(level, source, message);
    if (toStderr) {
        std::fprintf(stderr, "[%s] %.*s: %s\n", LogLevelName(level), static_cast<int>(source.size()),
                     source.data(), message.c_str());
    }
}

void Log::Once(LogLevel level, std::string_view source, const std::string& message) {
    {
        std::lock_guard<std::mutex> lock(LogMutex());
        std::string key(source);
        // The separator keeps ("ab", "c") and ("a", "bc") apart. The level is not part of the key.
        key += '\x1f';
        key += message;
        if (!OnceSet().insert(std::move(key)).second) return;
    }
    // Write takes the same mutex, so the block above has to release it first.
    Write(level, source, message);
}

void Log::SetSink(Sink sink) {
    std::lock_guard<std::mutex> lock(LogMutex());
    SinkRef() = std::move(sink);
}

void Log::ResetOnce() {
    std::lock_guard<std::mutex> lock(LogMutex());
    OnceSet().clear();
}

}  // namespace eng
