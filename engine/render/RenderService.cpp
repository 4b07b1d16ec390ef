/*
 * Owns the target an application draws into and the steps around each frame. Init picks target_,
 * Render draws the scene into it and presents it, and EndFrame may have Capture draw the scene
 * once more for a file. A windowed run keeps a second target, shots_, for those files, while other
 * runs use target_ itself, replaced by an offscreen one when it cannot draw. The vibration hook
 * only stores a start and a length, which PulseStrength turns into the fading value behind the
 * shake and the edge flash.
 */
#include "engine/render/RenderService.h"

#include <cmath>
#include <filesystem>

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/platform/Application.h"
#include "engine/platform/Platform.h"
#include "engine/platform/Screen.h"
#include "engine/render/DebugDraw.h"
#include "engine/render/PhysicsDebugOverlay.h"
#include "engine/render/RenderContext.h"
#include "engine/render/TextRasterizer.h"

namespace eng {

namespace {

// A bare file name such as "shot.png" has no parent folder, so there is nothing to create and the
// answer is true.
bool EnsureFolderFor(const std::string& path, std::string* error) {
    std::filesystem::path dir = std::filesystem::path(path).parent_path();
    if (dir.empty()) return true;
    std::error_code ec;
    std::filesystem::create_directories(dir, ec);
    // An error code alone does not stop the save: if the folder exists after all, the file can
    // still be written.
    if (ec && !std::filesystem::is_directory(dir)) {
        if (error) *error = "cannot create folder " + dir.string() + ": " + ec.message();
        return false;
    }
    return true;
}

}  // namespace

RenderService* RenderService::Instance() {
    Application* app = Application::Instance();
    return app ? app->FindService<RenderService>() : nullptr;
}

bool RenderService::Init(Application& app) {
    DebugDraw::SetEnabled(app.Config().debugPhysics);
    PhysicsDebugOverlay::SetInstalled(app.Config().debugPhysics);
    if (app.Window()) {
        target_ = RenderTarget::CreateForWindow(app.Window());
    } else if (!app.Config().screenshot.empty()) {
        target_ = RenderTarget::CreateOffscreen(Screen::windowWidth(), Screen::windowHeight());
    }
    // Reached with no target when neither case applied or when creation failed. The null target
    // lets the run go on without pictures and makes the Backend call below valid.
    if (!target_) target_ = RenderTarget::CreateNull();
    if (target_->Backend() == RenderBackend::Window) {
        // The hook captures this, so Shutdown has to remove it before the service goes away.
        // Lengths are clamped: a request of 5 ms lasts 0.02 s, one of 5000 ms lasts 1 s.
        Platform::SetVibrationHook([this](int ms) {
            pulseStart_ = Time::realtimeAsDouble();
            pulseSeconds_ = std::clamp(ms, 20, 1000) / 1000.0;
        });
    }
    return true;
}

void RenderService::HandleEvent(Application&, const SDL_Event& e) {
    // The window only shows what changed; a window uncovered or remade shows it all.
    if (e.type == SDL_WINDOWEVENT && target_ &&
        (e.window.event == SDL_WINDOWEVENT_EXPOSED || e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED ||
         e.window.event == SDL_WINDOWEVENT_RESTORED || e.window.event == SDL_WINDOWEVENT_SHOWN))
        target_->Invalidate();
}

bool RenderService::PresentsWindow() const { return Backend() == RenderBackend::Window; }

// A target that already draws is kept, even a window. The new one is made before the old is
// replaced, so a failure leaves target_ as it was.
bool RenderService::EnsureOffscreen() {
    if (target_ && target_->Draws()) return true;
    auto t = RenderTarget::CreateOffscreen(Screen::windowWidth(), Screen::windowHeight());
    if (!t) return false;
    target_ = std::move(t);
    return true;
}

// Falls in a straight line: 100 ms into a 400 ms pulse f is 0.25 and the result 0.75. A negative
// start means no pulse has come yet, and the length check keeps the division valid.
float RenderService::PulseStrength() const {
    if (pulseStart_ < 0 || pulseSeconds_ <= 0) return 0;
    double f = (Time::realtimeAsDouble() - pulseStart_) / pulseSeconds_;
    return f < 0 || f >= 1 ? 0.0f : static_cast<float>(1.0 - f);
}

void RenderService::DrawPulse(RenderContext& ctx, float strength) {
    // A soft white frame around the edges, fading with the pulse.
    float edge = std::max(4.0f, ctx.height() * 0.012f);
    Color c{1, 1, 1, 0.55f * strength};
    float w = static_cast<float>(ctx.width()), h = static_cast<float>(ctx.height());
    ctx.FillPixelRect(0, 0, w, edge, c);
    ctx.FillPixelRect(0, h - edge, w, edge, c);
    // The side bars fit between the top and bottom ones, because the colour is translucent and
    // overlapping corners would come out brighter.
    ctx.FillPixelRect(0, edge, edge, h - 2 * edge, c);
    ctx.FillPixelRect(w - edge, edge, edge, h - 2 * edge, c);
}

void RenderService::Render(Application&, Scene& scene) {
    if (!target_ || !target_->Draws()) {
        DebugDraw::Clear();
        return;
    }
    // Costs nothing while the size is unchanged. A change replaces the renderer and the texture
    // cache, so it has to happen before the frame uses either.
    if (target_->Backend() == RenderBackend::Offscreen) target_->Resize(Screen::windowWidth(), Screen::windowHeight());
    target_->BeginFrame();
    float pulse = target_->Backend() == RenderBackend::Window ? PulseStrength() : 0.0f;
    Vec2 shake{};
    if (pulse > 0) {
        // At a height of 1080 a fresh pulse moves the picture up to about 6.5 pixels sideways and
        // half that vertically. The two rates differ so the motion does not trace one fixed
        // ellipse, and scaling by pulse lets it die out without a jump.
        float amp = 0.006f * target_->Height() * pulse;
        float t = static_cast<float>(Time::realtimeAsDouble() - pulseStart_);
        shake = {std::sin(t * 95.0f) * amp, std::cos(t * 71.0f) * amp * 0.5f};
    }
    stats_ = SceneRenderer::Render(scene, *target_, shake);
    if (pulse > 0) {
        // Drawn after the scene so the flash lies on top, and before Present, which ends the
        // recording of a window's frame. DrawPulse works in pixels, so the camera values here have
        // no bearing on it.
        RenderContext ctx(target_->Sdl(), *target_->Textures(), target_->Width(), target_->Height(), {}, 1);
        DrawPulse(ctx, pulse);
    }
    target_->Present();
}

void RenderService::EndFrame(Application& app, Scene& scene) {
    DebugDraw::Clear();
    const AppConfig& cfg = app.Config();
    if (cfg.screenshot.empty() || screenshotSaved_) return;
    // With frames set to 10 this holds from index 9 on; with 0 only a quit request makes a frame
    // the last.
    bool last = (cfg.frames > 0 && app.FrameIndex() + 1 >= cfg.frames) || app.QuitRequested();
    if (!last) return;
    // Set before the attempt, so a failed save is reported once and not tried again on a later
    // frame.
    screenshotSaved_ = true;
    std::string error;
    if (Capture(scene, cfg.screenshot, &error)) Log::Info("render") << "saved " << cfg.screenshot;
    else Log::Error("render") << "screenshot " << cfg.screenshot << " not saved: " << error;
}

void RenderService::Shutdown(Application&) {
    // Must come before target_ is reset, since Backend() answers Null without a target and the
    // hook would stay installed.
    if (Backend() == RenderBackend::Window) Platform::SetVibrationHook(nullptr);
    shots_.reset();
    target_.reset();
    TextRasterizer::Shutdown();
}

bool RenderService::Capture(Scene& scene, const std::string& path, std::string* error) {
    if (!EnsureFolderFor(path, error)) return false;
    RenderTarget* t = nullptr;
    if (Backend() == RenderBackend::Window) {
        // The window's back buffer is gone once presented; draw the frame again in
        // software at the screen's size, which is also what headless runs save.
        if (!shots_) shots_ = RenderTarget::CreateOffscreen(Screen::windowWidth(), Screen::windowHeight());
        // Brings a target kept from an earlier screenshot to the present screen size; one just
        // made already fits.
        if (shots_) shots_->Resize(Screen::windowWidth(), Screen::windowHeight());
        t = shots_.get();
    } else {
        if (!EnsureOffscreen()) {
            if (error) *error = "no offscreen renderer";
            return false;
        }
        target_->Resize(Screen::windowWidth(), Screen::windowHeight());
        t = target_.get();
    }
    if (!t) {
        if (error) *error = "no offscreen renderer";
        return false;
    }
    // Drawn again now, so the file shows the scene as it is at this moment.
    SceneRenderer::Render(scene, *t);
    // No Present is needed here: ReadPixels flushes what the renderer has queued and copies the
    // surface.
    RgbaImage img = t->ReadPixels();
    if (!img.SavePng(path)) {
        if (error) *error = "cannot write the PNG";
        return false;
    }
    return true;
}

bool RenderService::SaveScreenshot(Scene& scene, const std::string& path, std::string* error) {
    if (RenderService* s = Instance()) return s->Capture(scene, path, error);
    if (!EnsureFolderFor(path, error)) return false;
    auto t = RenderTarget::CreateOffscreen(Screen::windowWidth(), Screen::windowHeight());
    if (!t) {
        if (error) *error = "no offscreen renderer";
        return false;
    }
    SceneRenderer::Render(scene, *t);
    if (!t->ReadPixels().SavePng(path)) {
        if (error) *error = "cannot write the PNG";
        return false;
    }
    return true;
}

bool RenderService::SaveScreenshot(const std::string& path) {
    Scene* s = Scene::Current();
    if (!s) {
        return Log::Fail(LogLevel::Error, "render", "screenshot " + path + ": no current scene", false);
    }
    // This overload has no error argument for its caller, so the reason ends up in the log.
    std::string error;
    bool ok = SaveScreenshot(*s, path, &error);
    if (!ok) Log::Error("render") << "screenshot " << path << " not saved: " << error;
    return ok;
}

}  // namespace eng
