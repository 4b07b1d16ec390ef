#pragma once
// The main loop: window or headless, clock, events, the frame order, services.
#include <SDL2/SDL.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Time.h"
#include "engine/platform/AppService.h"

namespace eng {

class Scene;

struct AppConfig {
    bool headless = false;
    long long frames = -1;  // -1: until closed
    int width = 540;
    int height = 960;
    std::string title = "Gloamreach";
    std::string screenshot;  // saved after the last frame, when a renderer exists
    bool debugPhysics = false;
    // A window on the headless clock (exactly 1/60 s a frame, whatever the wall clock did).
    bool fixedStep = false;
};

class Application {
public:
    explicit Application(AppConfig config);
    ~Application();
    static Application* Instance() { return instance_; }

    bool Init();
    // Runs frames until closed, asked to quit, or the frame count is reached.
    int Run(Scene& scene);
    void RequestQuit(int exitCode = 0);
    bool QuitRequested() const { return quit_; }

    const AppConfig& Config() const { return config_; }
    bool Headless() const { return config_.headless; }
    SDL_Window* Window() const { return window_; }
    long long FrameIndex() const { return frame_; }
    Clock& GetClock() { return *clock_; }
    template <class T> T* FindService() const {
        for (auto& s : services_)
            if (auto* t = dynamic_cast<T*>(s.get())) return t;
        return nullptr;
    }
    // Called after every frame (scenario steps, screenshots).
    void AddFrameHook(std::function<void(Scene&)> hook) { frameHooks_.push_back(std::move(hook)); }
    // One frame, for drivers that step the loop themselves.
    void Step(Scene& scene);

private:
    void PumpEvents();
    AppConfig config_;
    std::unique_ptr<Clock> clock_;
    SDL_Window* window_ = nullptr;
    SDL_Renderer* fallbackRenderer_ = nullptr;
    std::vector<std::unique_ptr<AppService>> services_;
    std::vector<std::function<void(Scene&)>> frameHooks_;
    long long frame_ = 0;
    bool quit_ = false;
    int exitCode_ = 0;
    bool sdlInitialised_ = false;
    static inline Application* instance_ = nullptr;
};

}  // namespace eng
