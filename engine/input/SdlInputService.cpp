/*
 * Sorts SDL mouse events by type and injects them into the static Input, converting positions
 * through the window each event names. Events only inject; BeginFrame then passes the frame start
 * on to Input.
 */
#include "engine/input/SdlInputService.h"

#include <SDL2/SDL.h>

#include <algorithm>

#include "engine/core/Math.h"
#include "engine/input/Input.h"
#include "engine/platform/Screen.h"

namespace eng {

namespace {

// Window pixels (origin top-left) to screen pixels (origin bottom-left), with the
// screen where it sits inside a boxed window; points in the margins fall outside it.
Vec2 ToScreen(Uint32 windowId, float x, float y) {
    int winW = 1, winH = 1;
    if (SDL_Window* w = SDL_GetWindowFromID(windowId)) SDL_GetWindowSize(w, &winW, &winH);
    // Scales from the window size SDL reports to Screen's: 800 against 1600 gives 2, so x = 100
    // with a left offset of 50 becomes 150. The max avoids division by zero.
    float sx = static_cast<float>(Screen::windowWidth()) / static_cast<float>(std::max(1, winW));
    float sy = static_cast<float>(Screen::windowHeight()) / static_cast<float>(std::max(1, winH));
    // Subtracting from the height flips the y axis: with height 600, top offset 20 and scale 1, y
    // = 20 gives 600, the top edge.
    return Vec2{x * sx - static_cast<float>(Screen::offsetX()),
                static_cast<float>(Screen::height()) - (y * sy - static_cast<float>(Screen::offsetTop()))};
}

}  // namespace

void SdlInputService::HandleEvent(Application&, const SDL_Event& e) {
    switch (e.type) {
        case SDL_MOUSEBUTTONDOWN:
            if (e.button.button == SDL_BUTTON_LEFT) Input::InjectDown(ToScreen(e.button.windowID, e.button.x, e.button.y));
            break;
        case SDL_MOUSEBUTTONUP:
            if (e.button.button == SDL_BUTTON_LEFT) Input::InjectUp(ToScreen(e.button.windowID, e.button.x, e.button.y));
            break;
        case SDL_MOUSEMOTION: Input::InjectMove(ToScreen(e.motion.windowID, e.motion.x, e.motion.y)); break;
        case SDL_MOUSEWHEEL: {
            // SDL negates the deltas when the wheel is flipped, so a second negation gives one
            // direction convention.
            float sign = e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.0f : 1.0f;
            Input::InjectScroll(Vec2{e.wheel.preciseX, e.wheel.preciseY} * sign);
            break;
        }
        default: break;
    }
}

void SdlInputService::BeginFrame(Application&) { Input::BeginFrame(); }

}  // namespace eng
