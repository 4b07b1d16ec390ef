/*
 * Gives each render test a scene, an offscreen target and pixel probes, while keeping engine
 * globals from leaking between tests. SetUp saves the asset root and screen size before replacing
 * them, and TearDown puts them back. A test adds a camera and content, calls Draw for an image,
 * then passes it with a world point to At and compares the colour with Near.
 */
#pragma once
// A tiny offscreen scene: a 200x200 target, the test sprites as the resource root,
// and helpers that read the pixel under a world point.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/AssetRoot.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderTarget.h"
#include "engine/render/SceneRenderer.h"
#include "engine/render/SpriteRenderer.h"

namespace rendertest {

// GLOAM_SOURCE_DIR must be defined by the build, which lets the tests run from any working
// directory.
inline std::filesystem::path FixtureRoot() { return std::filesystem::path(GLOAM_SOURCE_DIR) / "tests/resources/render"; }

constexpr eng::Rgba8 kRed{255, 0, 0, 255};
constexpr eng::Rgba8 kBlue{0, 0, 255, 255};
constexpr eng::Rgba8 kWhite{255, 255, 255, 255};
constexpr eng::Rgba8 kBlack{0, 0, 0, 255};

// Compares red, green and blue separately and ignores alpha. With the default tolerance, 247 still
// matches 255 and 246 does not.
inline bool Near(eng::Rgba8 a, eng::Rgba8 b, int tolerance = 8) {
    return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance && std::abs(a.b - b.b) <= tolerance;
}

inline std::string Describe(eng::Rgba8 c) {
    return "(" + std::to_string(c.r) + "," + std::to_string(c.g) + "," + std::to_string(c.b) + ")";
}

class RenderFixture : public ::testing::Test {
protected:
    static constexpr int kSize = 200;

    void SetUp() override {
        savedRoot_ = eng::AssetRoot::Get();
        savedW_ = eng::Screen::width();
        savedH_ = eng::Screen::height();
        eng::AssetRoot::Set(FixtureRoot());
        eng::Screen::Set(kSize, kSize);
        eng::Log::ResetOnce();
        scene.MakeCurrent();
        target = eng::RenderTarget::CreateOffscreen(kSize, kSize);
        // A fatal failure here makes gtest skip the test body, so tests can use the target without
        // checking it; TearDown still runs.
        ASSERT_TRUE(target);
    }
    void TearDown() override {
        scene.Clear();
        target.reset();
        eng::Log::SetSink(nullptr);
        eng::AssetRoot::Set(savedRoot_);
        eng::Screen::Set(savedW_, savedH_);
    }

    // Ortho size 5 over 200 pixels: 20 pixels per world unit, white background.
    eng::Camera* AddCamera(eng::Vec2 pos = {}, float size = 5, eng::Color bg = eng::Color::White()) {
        eng::Node* n = scene.CreateNode("Camera");
        n->tag = "MainCamera";
        n->SetPosition({pos.x, pos.y, -10});
        auto* c = n->AddComponent<eng::Camera>();
        c->orthographicSize = size;
        c->backgroundColor = bg;
        return c;
    }
    eng::SpriteRenderer* AddSprite(const std::string& path, eng::Vec2 pos, const std::string& name = "Sprite") {
        eng::Node* n = scene.CreateNode(name);
        n->SetPosition({pos.x, pos.y, 0});
        auto* s = n->AddComponent<eng::SpriteRenderer>();
        s->sprite = path;
        return s;
    }
    // Renders anew on each call and returns the pixels by value, so an earlier image stays usable
    // for comparison.
    eng::RgbaImage Draw() {
        eng::SceneRenderer::Render(scene, *target);
        return target->ReadPixels();
    }
    // The pixel whose area contains the world point, as the main camera maps it.
    eng::Rgba8 At(const eng::RgbaImage& img, eng::Vec2 world) {
        eng::Camera* cam = eng::Camera::main();
        // ASSERT_NE needs a function returning void, so the failure is recorded here and a default
        // colour is returned below.
        EXPECT_NE(cam, nullptr);
        if (!cam) return {};
        eng::Vec3 s = cam->WorldToScreenPoint(eng::Vec3(world));
        // Screen y grows upwards while image rows count from the top. With the default camera,
        // world (2, 1) is screen (140, 120), read at column 140, row 80. Flooring keeps a point
        // just off the left edge out of column 0, where a plain cast would put it.
        return img.At(static_cast<int>(std::floor(s.x)), static_cast<int>(std::floor(kSize - s.y)));
    }

    eng::Scene scene;
    std::unique_ptr<eng::RenderTarget> target;

private:
    std::filesystem::path savedRoot_;
    int savedW_ = 540, savedH_ = 960;
};

// Collects log lines for the test that installs it.
struct LogCapture {
    std::vector<std::string> lines;
    LogCapture() {
        // The sink holds this object's address, so the capture must stay in place while installed;
        // the destructor takes the sink out.
        eng::Log::SetSink([this](eng::LogLevel, std::string_view source, const std::string& msg) {
            lines.push_back(std::string(source) + ": " + msg);
            return false;
        });
    }
    ~LogCapture() { eng::Log::SetSink(nullptr); }
    // Counts matching lines, not occurrences, and the search includes the source prefix.
    int Count(const std::string& part) const {
        int n = 0;
        for (auto& l : lines)
            if (l.find(part) != std::string::npos) ++n;
        return n;
    }
};

}  // namespace rendertest
