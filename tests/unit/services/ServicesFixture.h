#pragma once
// A scene with the services layer and nothing else, a private data folder, and a
// frame stepper that also lets the SDK thread deliver what is due, as the
// application does once a frame.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/AssetRoot.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/platform/Platform.h"
#include "engine/platform/Prefs.h"
#include "game/services/ServicesScene.h"
#include "sdk/SdkConfig.h"
#include "sdk/SdkThread.h"

namespace servicestest {

class ServicesTest : public ::testing::Test {
protected:
    eng::Scene scene;
    std::filesystem::path dir, savedRoot;
    std::vector<std::pair<eng::LogLevel, std::string>> lines;
    double now = 0;

    void SetUp() override {
        dir = std::filesystem::temp_directory_path() /
              ("gloam_services_" + std::to_string(getpid()) + "_" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
        eng::Prefs::Open(dir);
        // The advert networks read their settings assets from the shipped resources.
        savedRoot = eng::AssetRoot::Get();
        eng::AssetRoot::Set(std::filesystem::path(GLOAM_SOURCE_DIR) / "assets");
        eng::Log::ResetOnce();
        eng::Log::SetSink([this](eng::LogLevel level, std::string_view, const std::string& message) {
            lines.emplace_back(level, message);
            return false;
        });
        eng::Time::Reset();
        // Pages are logged, never handed to a browser.
        eng::Platform::SetHeadless(true);
        scene.MakeCurrent();
    }
    void TearDown() override {
        scene.Clear();
        sdk::SdkThread::Get().Reset();
        eng::Log::SetSink(nullptr);
        eng::Platform::SetHeadless(false);
        eng::Prefs::Close();
        eng::AssetRoot::Set(savedRoot);
        std::error_code ec;
        std::filesystem::remove_all(dir, ec);
    }

    // The services of a fresh game, as the play scene puts them in.
    void Build() {
        ::ServicesScene::Build(scene);
        Frame();
    }
    void Frame(int count = 1) {
        for (int i = 0; i < count; ++i) {
            now += 1.0 / 60.0;
            eng::Time::BeginFrame(1.0 / 60.0, now);
            sdk::SdkThread::Get().Pump(eng::Time::unscaledTime());
            scene.Frame();
        }
    }
    void Seconds(double s) { Frame(static_cast<int>(s * 60 + 0.5)); }
    bool Logged(eng::LogLevel level, const std::string& text) const {
        for (auto& [l, m] : lines)
            if (l == level && m.find(text) != std::string::npos) return true;
        return false;
    }
};

}  // namespace servicestest
