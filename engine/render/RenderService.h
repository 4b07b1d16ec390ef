#pragma once
// The renderer as a service of the application: picks the backend (window when
// there is one; offscreen when a headless run wants a screenshot; otherwise null),
// draws the current scene after each frame, saves --screenshot after the last frame,
// turns on the debug overlay for --debug-physics, and shows vibration as a short
// shake and edge flash in the window.
#include <memory>
#include <string>

#include "engine/core/Math.h"
#include "engine/platform/AppService.h"
#include "engine/render/RenderTarget.h"
#include "engine/render/SceneRenderer.h"

namespace eng {

class RenderService : public AppService {
public:
    const char* Name() const override { return "render"; }
    bool Init(Application& app) override;
    void Render(Application& app, Scene& scene) override;
    void HandleEvent(Application& app, const SDL_Event& e) override;
    void EndFrame(Application& app, Scene& scene) override;
    void Shutdown(Application& app) override;
    bool PresentsWindow() const override;

    // The running application's renderer, or nullptr.
    static RenderService* Instance();
    RenderTarget* Target() const { return target_.get(); }
    RenderBackend Backend() const { return target_ ? target_->Backend() : RenderBackend::Null; }
    // Switches a null backend to offscreen, so pictures exist from now on.
    bool EnsureOffscreen();
    const SceneRenderer::Stats& LastStats() const { return stats_; }

    // Draws `scene` as it is now and saves it as PNG. Works in any run: with the
    // application's renderer when there is one, else on a temporary offscreen
    // target of the screen's size. False with `error` set when nothing was saved.
    static bool SaveScreenshot(Scene& scene, const std::string& path, std::string* error = nullptr);
    // The same for the current scene.
    static bool SaveScreenshot(const std::string& path);

    // How far the vibration pulse has to go, 1 at its start, 0 when over.
    float PulseStrength() const;

private:
    bool Capture(Scene& scene, const std::string& path, std::string* error);
    void DrawPulse(RenderContext& ctx, float strength);
    std::unique_ptr<RenderTarget> target_;
    std::unique_ptr<RenderTarget> shots_;  // offscreen, for screenshots of a windowed run
    SceneRenderer::Stats stats_;
    bool screenshotSaved_ = false;
    double pulseStart_ = -1;
    double pulseSeconds_ = 0;
};

}  // namespace eng
