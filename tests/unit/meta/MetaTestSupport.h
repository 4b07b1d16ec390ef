#pragma once
// A private settings store for each test, and a capture of log lines.
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/platform/Prefs.h"

namespace metatest {

inline std::filesystem::path FreshDataDir(const std::string& name) {
    auto dir = std::filesystem::temp_directory_path() / ("gloam_meta_" + name + "_" + std::to_string(getpid()));
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    return dir;
}

// Opens an empty store for the test and closes it after; keeps the log lines.
class StoreScope {
public:
    explicit StoreScope(const std::string& name) : dir(FreshDataDir(name)) {
        eng::Prefs::Open(dir);
        eng::Log::ResetOnce();
        eng::Log::SetSink([this](eng::LogLevel level, std::string_view, const std::string& message) {
            if (level >= eng::LogLevel::Warn) warnings.push_back(message);
            return false;
        });
    }
    ~StoreScope() {
        eng::Log::SetSink(nullptr);
        eng::Prefs::Close();
        std::error_code ec;
        std::filesystem::remove_all(dir, ec);
    }
    void Reopen() {
        eng::Prefs::Close();
        eng::Prefs::Open(dir);
    }
    std::filesystem::path dir;
    std::vector<std::string> warnings;
};

}  // namespace metatest
