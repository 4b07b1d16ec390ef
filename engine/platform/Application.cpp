#include "engine/platform/Application.h"

#include <algorithm>
#include <thread>

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/platform/Platform.h"
#include "engine/platform/Screen.h"

namespace eng {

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
        clock_ = std::make_unique<RealClock>();
        SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
        SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "1");
        if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
            Log::Error("app") << "cannot open a window (" << SDL_GetError() << "); try --headless";
            return false;
        }
        sdlInitialised_ = true;
        window_ = SDL_CreateWindow(config_.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, config_.width,
                                   config_.height, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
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
    while (!quit_ && (config_.frames < 0 || frame_ < config_.frames)) {
        double frameStart = clock_->Now();
        Step(scene);
        if (!config_.headless) {
            int fps = Platform::targetFrameRate();
            if (fps > 0) {
                double budget = 1.0 / fps;
                double spent = clock_->Now() - frameStart;
                if (spent < budget)
                    std::this_thread::sleep_for(std::chrono::duration<double>(budget - spent - 0.0005));
            }
        }
    }
    return exitCode_;
}

}  // namespace eng
