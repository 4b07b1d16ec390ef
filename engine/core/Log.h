#pragma once
// One line per message on stderr: "[level] source: message".
// Usage:  eng::Log::Warn("resources") << "missing resource " << path;
// The line is written when the temporary goes out of scope.
#include <functional>
#include <sstream>
#include <string>
#include <string_view>

namespace eng {

enum class LogLevel { Debug = 0, Info = 1, Warn = 2, Error = 3, Off = 4 };

class Log {
public:
    class Line {
    public:
        Line(LogLevel level, std::string_view source) : level_(level), source_(source) {}
        Line(Line&&) = default;
        Line(const Line&) = delete;
        ~Line();
        template <class T> Line& operator<<(const T& v) {
            if (Log::Enabled(level_)) stream_ << v;
            return *this;
        }
    private:
        LogLevel level_;
        std::string source_;
        std::ostringstream stream_;
    };

    static Line Debug(std::string_view source) { return Line(LogLevel::Debug, source); }
    static Line Info(std::string_view source) { return Line(LogLevel::Info, source); }
    static Line Warn(std::string_view source) { return Line(LogLevel::Warn, source); }
    static Line Error(std::string_view source) { return Line(LogLevel::Error, source); }

    // Writes the line only the first time this exact (source, message) pair is seen,
    // for things that would otherwise repeat every frame (a missing sprite, say).
    static void Once(LogLevel level, std::string_view source, const std::string& message);

    static void Write(LogLevel level, std::string_view source, const std::string& message);

    // A recoverable error in one statement: its one line, then the caller's fallback.
    //   if (!in) return Log::Fail(LogLevel::Warn, "render", "cannot read " + path, nullptr);
    //   if (!valid) return Log::Fail(LogLevel::Warn, "physics", "layers run from 0 to 31");  // void
    template <class T> static T Fail(LogLevel level, std::string_view source, const std::string& message, T fallback) {
        Write(level, source, message);
        return fallback;
    }
    static void Fail(LogLevel level, std::string_view source, const std::string& message) {
        Write(level, source, message);
    }
    static bool Enabled(LogLevel level) { return level >= minLevel_; }
    static void SetMinLevel(LogLevel level) { minLevel_ = level; }
    static LogLevel MinLevel() { return minLevel_; }

    // Tests capture lines through a sink; when set, lines still go to stderr unless
    // the sink returns false.
    using Sink = std::function<bool(LogLevel, std::string_view source, const std::string& message)>;
    static void SetSink(Sink sink);
    static void ResetOnce();

private:
    static inline LogLevel minLevel_ = LogLevel::Info;
};

const char* LogLevelName(LogLevel level);

}  // namespace eng
