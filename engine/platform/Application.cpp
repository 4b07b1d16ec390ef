#include "engine/platform/Application.h"

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <string>
#include <thread>

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/platform/Platform.h"
#include "engine/platform/Screen.h"

namespace eng {

namespace {
// The window flags the renderer SDL will pick needs, so the window is made once: a GL
// renderer asked for on a window made without SDL_WINDOW_OPENGL would have SDL destroy
// the window and map a new one.
Uint32 WindowFlagsForRenderer() {
    std::string driver;
    if (const char* hint = SDL_GetHint(SDL_HINT_RENDER_DRIVER); hint && *hint) driver = hint;
    else if (!Platform::HasGpuDevice()) return 0;  // our own rasteriser draws: no GL to load
    else if (SDL_RendererInfo info; SDL_GetNumRenderDrivers() > 0 && SDL_GetRenderDriverInfo(0, &info) == 0 && info.name)
        driver = info.name;
    return driver.rfind("opengl", 0) == 0 ? SDL_WINDOW_OPENGL : 0;
}
}  // namespace

Application::Application(AppConfig config) : config_(std::move(config)) { instance_ = this; }

Application::~Application() {
    for (auto it = services_.rbegin(); it != services_.rend(); ++it) (*it)->Shutdown(*this);
    services_.clear();
    if (fallbackRenderer_) SDL_DestroyRenderer(fallbackRenderer_);
    if (window_) SDL_DestroyWindow(window_);
    if (sdlInitialised_) SDL_Quit();
    if (instance_ == this) instance_ = nullptr;
}

bool Application::Init() {
    Platform::SetHeadless(config_.headless);
    Screen::Set(config_.width, config_.height);
    if (config_.headless) {
        clock_ = std::make_unique<VirtualClock>();
    } else {
        if (config_.fixedStep) clock_ = std::make_unique<VirtualClock>();
        else clock_ = std::make_unique<RealClock>();
        // A software GL driver spreads every frame over all cores by default; for frames
        // this small the hand-over costs more than it saves (a level at rest took 0.7
        // of a core that way, 0.4 on one thread). A value already set is kept.
        setenv("LP_NUM_THREADS", "1", 0);
        SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
        SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "1");
        if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
            Log::Error("app") << "cannot open a window (" << SDL_GetError() << "); try --headless";
            return false;
        }
        sdlInitialised_ = true;
        window_ = SDL_CreateWindow(config_.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, config_.width,
                                   config_.height,
                                   SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | WindowFlagsForRenderer());
        if (!window_) {
            Log::Error("app") << "cannot create the window (" << SDL_GetError() << "); try --headless";
            return false;
        }
        int w = 0, h = 0;
        SDL_GetWindowSize(window_, &w, &h);
        Screen::Set(w, h);
    }
    for (const AppServiceFactory& f : AppServiceRegistry::All()) {
        std::unique_ptr<AppService> s = f.create();
        if (!s) continue;
        if (!s->Init(*this)) continue;
        services_.push_back(std::move(s));
    }
    bool presented = std::any_of(services_.begin(), services_.end(), [](auto& s) { return s->PresentsWindow(); });
    if (window_ && !presented) {
        // Nothing draws the window yet: keep it a calm, clear colour.
        fallbackRenderer_ = SDL_CreateRenderer(window_, -1, 0);
    }
    return true;
}

void Application::RequestQuit(int exitCode) {
    quit_ = true;
    exitCode_ = exitCode;
}

void Application::PumpEvents() {
    if (!window_) return;
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        for (auto& s : services_) s->HandleEvent(*this, e);
        switch (e.type) {
            case SDL_QUIT: RequestQuit(0); break;
            case SDL_WINDOWEVENT:
                if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
                    int winW = 1, winH = 1;
                    SDL_GetWindowSize(window_, &winW, &winH);
                    Screen::Set(winW, winH);
                } else if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST || e.window.event == SDL_WINDOWEVENT_MINIMIZED) {
                    Platform::SetFocus(false);
                } else if (e.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) {
                    Platform::SetFocus(true);
                } else if (e.window.event == SDL_WINDOWEVENT_RESTORED) {
                    // Back from the task bar; the focus usually follows, but a window
                    // manager may leave it elsewhere, and the game is in view either way.
                    Platform::SetFocus(true);
                }
                break;
            case SDL_KEYDOWN:
                if (e.key.keysym.sym == SDLK_ESCAPE) RequestQuit(0);
                break;
            default: break;
        }
    }
}

void Application::Step(Scene& scene) {
    PumpEvents();
    double dt = clock_->Tick();
    Time::BeginFrame(dt, clock_->Now());
    for (auto& s : services_) s->BeginFrame(*this);  // the input service applies the frame's input
    scene.Frame();
    for (auto& s : services_) s->Render(*this, scene);
    if (fallbackRenderer_) {
        SDL_SetRenderDrawColor(fallbackRenderer_, 218, 245, 254, 255);
        SDL_RenderClear(fallbackRenderer_);
        SDL_RenderPresent(fallbackRenderer_);
    }
    for (auto& s : services_) s->EndFrame(*this, scene);
    for (size_t i = 0; i < frameHooks_.size(); ++i) frameHooks_[i](scene);
    ++frame_;
}

int Application::Run(Scene& scene) {
    scene.MakeCurrent();
    using Steady = std::chrono::steady_clock;
    Steady::time_point deadline = Steady::now();
    while (!quit_ && (config_.frames < 0 || frame_ < config_.frames)) {
        const Steady::time_point frameStart = Steady::now();
        Step(scene);
        if (config_.headless) continue;
        const int fps = Platform::targetFrameRate();
        if (fps <= 0) continue;
        // Frames keep to fixed deadlines, so sleep overshoot never adds up. A frame that
        // took nearly its whole budget was either paced by vsync in the present or is
        // simply slow: either way it gets no sleep, and the deadlines start again from it.
        const auto budget = std::chrono::duration_cast<Steady::duration>(std::chrono::duration<double>(1.0 / fps));
        const Steady::time_point now = Steady::now();
        deadline += budget;
        if (now - frameStart >= budget * 85 / 100 || deadline < now || deadline > now + budget) deadline = now;
        else std::this_thread::sleep_until(deadline);
    }
    return exitCode_;
}

}  // namespace eng
