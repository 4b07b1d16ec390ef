#pragma once
// A small UI scene for tests: a canvas at one canvas unit per pixel, helpers to add
// rect nodes, and a frame stepper that drives the real input path.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/platform/Screen.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiBuilder.h"
#include "tests/unit/support/SceneFrameTest.h"

namespace uitest {

class UiScene : public SceneFrameTest {
protected:
    void SetUp() override {
        eng::Input::Reset();
        eng::Time::Reset();
        eng::TweenManager::Clear();
        eng::Screen::Set(540, 960);
        scene.MakeCurrent();
    }
    void TearDown() override {
        scene.Clear();
        eng::TweenManager::Clear();
        eng::Input::Reset();
        eng::Screen::Set(540, 960);
    }

    // A canvas where one canvas unit is one screen pixel.
    eng::Canvas* PixelCanvas(const std::string& name = "Canvas", int order = 0) {
        eng::Canvas* c = eng::Canvas::Create(scene, name, order);
        auto* s = c->node()->GetComponent<eng::CanvasScaler>();
        s->uiScaleMode = eng::CanvasScaleMode::ConstantPixelSize;
        s->scaleFactor = 1;
        return c;
    }
    eng::RectTransform* Rect(eng::Node* parent, const std::string& name, eng::Vec2 anchorMin, eng::Vec2 anchorMax,
                             eng::Vec2 pos, eng::Vec2 size, eng::Vec2 pivot = {0.5f, 0.5f}) {
        return eng::UiBuilder::Place(scene.CreateNode(name, parent), anchorMin, anchorMax, pos, size, pivot);
    }
    // A white box at a centre point in pixels.
    eng::Image* Box(eng::Node* parent, const std::string& name, eng::Vec2 centre, eng::Vec2 size) {
        auto* rt = Rect(parent, name, {0, 0}, {0, 0}, centre, size);
        return rt->node()->AddComponent<eng::Image>();
    }
    eng::Button* ButtonAt(eng::Node* parent, const std::string& name, eng::Vec2 centre, eng::Vec2 size, int* clicks) {
        eng::Image* img = Box(parent, name, centre, size);
        auto* b = img->node()->AddComponent<eng::Button>();
        if (clicks) b->onClick.AddListener([clicks] { ++*clicks; });
        return b;
    }

    void Press(eng::Vec2 p) { eng::Input::InjectDown(p); Frame(); }
    void MoveTo(eng::Vec2 p) { eng::Input::InjectMove(p); Frame(); }
    void Release(eng::Vec2 p) { eng::Input::InjectUp(p); Frame(); }
    void Tap(eng::Vec2 p) { Press(p); Release(p); }
    // A drag in even steps, one per frame.
    void Drag(eng::Vec2 from, eng::Vec2 to, int steps, bool release = true) {
        Press(from);
        for (int i = 1; i <= steps; ++i) MoveTo(eng::Vec2::Lerp(from, to, static_cast<float>(i) / steps));
        if (release) Release(to);
    }
};

}  // namespace uitest
