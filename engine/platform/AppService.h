#pragma once
// A piece of the platform that lives for the whole run and takes part in every
// frame around the scene: the renderer, the audio device, the scenario driver.
// Each library's Register function adds its services' factories; the application
// creates them in the order they were added.
#include <functional>
#include <memory>
#include <string>
#include <vector>

union SDL_Event;

namespace eng {

class Application;
class Scene;

class AppService {
public:
    virtual ~AppService() = default;
    virtual const char* Name() const = 0;
    // Return false to be dropped (with a log line of your own).
    virtual bool Init(Application& /*app*/) { return true; }
    // Before input is applied; may inject events.
    virtual void BeginFrame(Application& /*app*/) {}
    virtual void HandleEvent(Application& /*app*/, const SDL_Event& /*e*/) {}
    // After the scene's frame.
    virtual void Render(Application& /*app*/, Scene& /*scene*/) {}
    virtual void EndFrame(Application& /*app*/, Scene& /*scene*/) {}
    virtual void Shutdown(Application& /*app*/) {}
    // True for the service that draws into the window (the application then does not clear it).
    virtual bool PresentsWindow() const { return false; }
};

struct AppServiceFactory {
    std::string name;
    std::function<std::unique_ptr<AppService>()> create;
};

class AppServiceRegistry {
public:
    static bool Add(std::string name, std::function<std::unique_ptr<AppService>()> create);
    static std::vector<AppServiceFactory> All();
};

}  // namespace eng
