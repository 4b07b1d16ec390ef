#pragma once
// The pointer from SDL: left-button presses, moves and releases in the window become
// injected input in screen pixels (origin bottom-left), and each frame's input is
// applied before the scene runs. A service of the main loop, added last so that other
// services' injections of a frame are applied with it.
#include "engine/platform/AppService.h"

namespace eng {

class SdlInputService : public AppService {
public:
    const char* Name() const override { return "input"; }
    void HandleEvent(Application& app, const SDL_Event& e) override;
    void BeginFrame(Application& app) override;
};

}  // namespace eng
