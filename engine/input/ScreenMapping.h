#pragma once
// How world points map to screen pixels for input drivers (scenarios, level checks)
// that speak in world coordinates. The main camera installs its own conversion; until
// one exists, the default is a camera at the origin showing 10 world units above and
// below the centre of the screen.
#include <functional>

#include "engine/core/Math.h"
#include "engine/platform/Screen.h"

namespace eng {

class ScreenMapping {
public:
    using Fn = std::function<Vec2(Vec2)>;
    static Vec2 WorldToScreen(Vec2 world) {
        if (worldToScreen_) return worldToScreen_(world);
        float unit = static_cast<float>(Screen::height()) / 20.0f;
        return {Screen::width() * 0.5f + world.x * unit, Screen::height() * 0.5f + world.y * unit};
    }
    static Vec2 ScreenToWorld(Vec2 screen) {
        if (screenToWorld_) return screenToWorld_(screen);
        float unit = static_cast<float>(Screen::height()) / 20.0f;
        return {(screen.x - Screen::width() * 0.5f) / unit, (screen.y - Screen::height() * 0.5f) / unit};
    }
    static void Install(Fn worldToScreen, Fn screenToWorld) {
        worldToScreen_ = std::move(worldToScreen);
        screenToWorld_ = std::move(screenToWorld);
    }
    static void Reset() {
        worldToScreen_ = nullptr;
        screenToWorld_ = nullptr;
    }

private:
    static inline Fn worldToScreen_;
    static inline Fn screenToWorld_;
};

}  // namespace eng
