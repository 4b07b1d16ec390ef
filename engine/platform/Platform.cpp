/*
 * Answers the game's requests with what a desktop offers: environment variables, the file system,
 * the kernel's route table and xdg-open. Whatever is remembered between calls is process-wide,
 * with the data folder and vibration hook in function-local statics and the rest in static class
 * members. The headless flag steers both OpenURL and the reachability check, so such runs start no
 * browser and read no routes.
 */
#include "engine/platform/Platform.h"

#include <sys/wait.h>
#include <unistd.h>

#include <cctype>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <system_error>

#include "engine/core/Log.h"

namespace eng {

namespace {
std::filesystem::path& DataPathRef() {
    static std::filesystem::path p;
    return p;
}
std::function<void(int)>& VibrationHook() {
    static std::function<void(int)> hook;
    return hook;
}
}  // namespace

std::string Platform::version() {
#ifdef GLOAM_VERSION
    return GLOAM_VERSION;
#else
    return "0.0.0";
#endif
}

// A variable that is set but empty counts as unset. With XDG_DATA_HOME=/data the result is
// /data/gloamreach, whatever HOME says.
std::filesystem::path Platform::DefaultDataPath() {
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return std::filesystem::path(xdg) / "gloamreach";
    if (const char* home = std::getenv("HOME"); home && *home)
        return std::filesystem::path(home) / ".local" / "share" / "gloamreach";
    return std::filesystem::temp_directory_path() / "gloamreach";
}

const std::filesystem::path& Platform::persistentDataPath() {
    auto& p = DataPathRef();
    // An empty path means none has been chosen yet; the first read settles on the default and
    // creates it.
    if (p.empty()) SetPersistentDataPath(DefaultDataPath());
    return p;
}

void Platform::SetPersistentDataPath(const std::filesystem::path& dir) {
    std::error_code ec;
    std::filesystem::create_directories(dir, ec);
    if (ec) Log::Error("platform") << "cannot create data folder " << dir.string() << ": " << ec.message();
    // Stored even if the folder could not be made, so callers still get the path that was asked
    // for.
    DataPathRef() = dir;
}

bool Platform::IsOpenableUrl(const std::string& url) {
    auto starts = [&](const char* prefix) {
        size_t n = std::char_traits<char>::length(prefix);
        if (url.size() <= n) return false;
        for (size_t i = 0; i < n; ++i)
            if (std::tolower(static_cast<unsigned char>(url[i])) != prefix[i]) return false;
        return true;
    };
    if (!(starts("http://") || starts("https://"))) return false;
    // Unsigned, so UTF-8 bytes from 0x80 up pass instead of turning negative and looking like
    // control characters.
    for (unsigned char ch : url)
        if (ch < 0x21 || ch == 0x7f) return false;  // no spaces or control characters
    return true;
}

bool Platform::OpenURL(const std::string& url) {
    if (!IsOpenableUrl(url)) {
        return Log::Fail(LogLevel::Warn, "platform", "refused to open '" + url + "': only http and https pages open", false);
    }
    Log::Info("platform") << "open page " << url;
    if (headless_) return true;
    // Handed to the desktop as one argument, never through a shell.
    // Double fork, so the browser launcher never lingers as our zombie child.
    pid_t pid = fork();
    if (pid == 0) {
        if (fork() == 0) {
            execlp("xdg-open", "xdg-open", url.c_str(), static_cast<char*>(nullptr));
            // Reached only if execlp failed. _exit skips the exit handlers and buffered output
            // copied from the game's process.
            _exit(127);
        }
        _exit(0);
    }
    if (pid < 0) {
        return Log::Fail(LogLevel::Warn, "platform", "could not start xdg-open for " + url, false);
    }
    int status = 0;
    // Reaps the middle child, which exits right after its own fork, so this does not wait for the
    // browser.
    waitpid(pid, &status, 0);
    return true;
}

void Platform::SetReachabilityOverride(int value) { reachabilityOverride_ = value; }

NetworkReachability Platform::internetReachability() {
    // Values above 2 are cut to 2, so 5 means local network; a negative one falls through to the
    // checks below.
    if (reachabilityOverride_ >= 0)
        return static_cast<NetworkReachability>(reachabilityOverride_ > 2 ? 2 : reachabilityOverride_);
    // Headless runs are online unless told otherwise (tests switch the override).
    if (headless_) return NetworkReachability::ReachableViaLocalAreaNetwork;
    // A default route in the kernel's table is the cheap, honest answer.
    std::ifstream routes("/proc/net/route");
    std::string line;
    // The first line holds the column headings.
    std::getline(routes, line);
    while (std::getline(routes, line)) {
        std::istringstream in(line);
        std::string iface, dest;
        in >> iface >> dest;
        if (dest == "00000000" && iface != "lo") return NetworkReachability::ReachableViaLocalAreaNetwork;
    }
    return NetworkReachability::NotReachable;
}

// Counted and logged even when no hook is set; the hook receives the length in milliseconds, 400
// here and 40 for the pop.
void Platform::Vibrate() {
    ++vibrations_;
    Log::Info("platform") << "vibrate";
    if (VibrationHook()) VibrationHook()(400);
}

void Platform::VibratePop() {
    ++vibrations_;
    Log::Info("platform") << "vibrate pop";
    if (VibrationHook()) VibrationHook()(40);
}

void Platform::SetVibrationHook(std::function<void(int)> hook) { VibrationHook() = std::move(hook); }

bool Platform::HasGpuDevice(const std::filesystem::path& deviceDir) {
#ifdef __linux__
    std::error_code ec;
    // With an error code given, a missing folder yields an empty range instead of an exception,
    // and the answer is false.
    for (const auto& entry : std::filesystem::directory_iterator(deviceDir, ec)) {
        const std::string name = entry.path().filename().string();
        // Matches names such as card0 and renderD128.
        if (name.rfind("renderD", 0) == 0 || name.rfind("card", 0) == 0) return true;
    }
    return false;
#else
    (void)deviceDir;
    return true;
#endif
}

std::string Platform::UtcTimestamp() {
    std::time_t now = std::time(nullptr);
    std::tm tm{};
    gmtime_r(&now, &tm);
    char buf[32];
    // Sixteen characters and the terminator, well within buf; the names sort by time.
    std::strftime(buf, sizeof buf, "%Y%m%dT%H%M%SZ", &tm);
    return buf;
}

}  // namespace eng
