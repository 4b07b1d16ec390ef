#pragma once
// The stand-in SDKs' share of starting a game: the configuration of the data folder
// (or --sdk-config), the analytics log, and nothing left over from a game that ran
// before in the same process (scenarios, tests).
#include <filesystem>

namespace sdk {

class SdkRun {
public:
    static void Begin(const std::filesystem::path& dataDir);
    // The data folder of this game: the settings store's folder when it is open.
    static std::filesystem::path DataDir();
};

}  // namespace sdk
