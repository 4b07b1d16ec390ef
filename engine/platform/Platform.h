#pragma once
// What the game asks of the device: identity, data folder, opening pages, network
// reachability, vibration and the frame rate it would like.
#include <filesystem>
#include <functional>
#include <string>

namespace eng {

enum class NetworkReachability { NotReachable = 0, ReachableViaCarrierDataNetwork = 1, ReachableViaLocalAreaNetwork = 2 };

class Platform {
public:
    static constexpr const char* kApplicationId = "com.gloamreach.game";
    static constexpr const char* kProductName = "Gloamreach";
    static std::string applicationIdentifier() { return kApplicationId; }
    static std::string platformName() { return "Desktop"; }
    static std::string version();

    // $XDG_DATA_HOME/gloamreach, else ~/.local/share/gloamreach; --data-dir overrides.
    // Created on first use.
    static const std::filesystem::path& persistentDataPath();
    static void SetPersistentDataPath(const std::filesystem::path& dir);
    static std::filesystem::path DefaultDataPath();

    // Only http and https pages open; anything else is refused with a log line.
    // Returns whether the page was handed to the desktop.
    static bool OpenURL(const std::string& url);
    static bool IsOpenableUrl(const std::string& url);
    // Headless runs never start a browser; they log the page instead.
    static void SetHeadless(bool headless) { headless_ = headless; }
    static bool IsHeadless() { return headless_; }

    // Windowed: a real check (a default route exists); headless: the setting.
    static NetworkReachability internetReachability();
    static void SetReachabilityOverride(int value);  // -1: real check
    // A plain vibrate and a short pop. On desktop: a log line and the hook (the
    // window draws a brief pulse).
    static void Vibrate();
    static void VibratePop();
    static void SetVibrationHook(std::function<void(int milliseconds)> hook);
    static int VibrationCount() { return vibrations_; }

    // Whether the game is in the foreground: the window has the keyboard focus and is
    // not minimised (headless runs: as a scenario sets it). A return to the
    // foreground is what a phone reports when the app comes back from the background.
    static bool hasFocus() { return hasFocus_; }
    static void SetFocus(bool focused) { hasFocus_ = focused; }

    static int targetFrameRate() { return targetFrameRate_; }
    static void SetTargetFrameRate(int fps) { targetFrameRate_ = fps; }

    static std::string UtcTimestamp();  // 20261223T021500Z, for file names
    // False when the machine has no GPU device node (Linux keeps them in /dev/dri):
    // any GL driver there can only draw on the CPU. Elsewhere always true.
    static bool HasGpuDevice(const std::filesystem::path& deviceDir = "/dev/dri");

private:
    static inline bool headless_ = false;
    static inline int reachabilityOverride_ = -1;
    static inline int targetFrameRate_ = 60;
    static inline bool hasFocus_ = true;
    static inline int vibrations_ = 0;
};

}  // namespace eng
