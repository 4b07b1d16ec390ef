#pragma once
// The beat mode's screens over the shipped beat levels, with a headless mixer that
// keeps the audio clock in step with the frames (and can be captured), a private
// settings store, and pointer drags through the real input path.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/audio/AudioSystem.h"
#include "engine/core/AssetRoot.h"
#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/platform/Prefs.h"
#include "engine/platform/Screen.h"
#include "engine/resources/Resources.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiBuilder.h"
#include "game/beat/BeatItemGameplay.h"
#include "game/beat/BeatItemView.h"
#include "game/beat/BeatScreens.h"
#include "game/beat/GameController.h"
#include "game/beat/GamePlay.h"
#include "game/beat/Level.h"
#include "game/meta/SoundManager.h"
#include "game/services/Bridge.h"
#include "tests/unit/support/SceneFrameTest.h"

namespace beattest {

using namespace VamboMusicBeat;

class BeatScene : public SceneFrameTest {
protected:
    std::filesystem::path dir, savedRoot;
    eng::AudioSystem audio;

    void SetUp() override {
        dir = std::filesystem::temp_directory_path() / ("gloam_beat_" + std::to_string(getpid()));
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
        eng::Prefs::Open(dir);
        savedRoot = eng::AssetRoot::Get();
        eng::AssetRoot::Set(std::filesystem::path(GLOAM_SOURCE_DIR) / "assets");
        GameController::ForgetTotalLevel();
        eng::Input::Reset();
        eng::Time::Reset();
        eng::TweenManager::Clear();
        eng::Screen::Set(540, 960);
        scene.MakeCurrent();
        Bridge::BeginRun();
        audio.Init({.headless = true, .backgroundSongs = false});
        eng::UiBuilder::NewScreen(scene, "Backdrop", eng::Color::Black());
        scene.CreateNode("SoundManager")->AddComponent<SoundManager>();
        BeatScreens::Build(scene);
        Step(2);
    }
    void TearDown() override {
        scene.Clear();
        audio.Shutdown();
        eng::TweenManager::Clear();
        eng::Resources::Clear();
        eng::Prefs::Close();
        eng::AssetRoot::Set(savedRoot);
        std::filesystem::remove_all(dir);
    }

    // Frames as the application runs them: input, the scene, then the mixer's share.
    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) {
            now += kFrame;
            eng::Time::BeginFrame(kFrame, now);
            eng::Input::BeginFrame();
            scene.Frame();
            audio.Update(kFrame);
        }
    }
    void StepSeconds(double s) { Step(static_cast<int>(std::lround(s / kFrame))); }

    void Open(int level) {
        GamePlay::Instance->OnOpen();
        GameController::Instance->LoadLevel(level);
        Step(2);
    }
    Level& L() { return *GameController::Instance->CurrentLevel.Get(); }
    BeatItemView& Item(int i) { return *L().BeatItemViews()[size_t(i)]; }
    BeatItemGameplay& Slot(int i) { return *L().BeatItemGameplays()[size_t(i)]; }
    // Where the element shows now (the canvas lays out once a frame, before drawing).
    eng::Vec2 Centre(eng::Node* n) {
        eng::Canvas::UpdateAllLayouts(scene);
        return n->GetComponent<eng::RectTransform>()->ScreenCenter();
    }

    // Press at `from`, travel, release at `to` (screen pixels), as a finger would.
    void DragPoints(eng::Vec2 from, eng::Vec2 to, bool release = true) {
        eng::Input::InjectDown(from);
        Step();
        for (int i = 1; i <= 4; ++i) {
            eng::Input::InjectMove(from + (to - from) * (i / 4.0f));
            Step();
        }
        if (!release) return;
        eng::Input::InjectUp(to);
        Step();
    }
    void Drop(int item, int slot) { DragPoints(Centre(Item(item).node()), Centre(Slot(slot).node())); }
    void Tap(eng::Node* n) { DragPoints(Centre(n), Centre(n)); }

    eng::Mixer& Mixer() { return audio.GetMixer(); }
    eng::LoopGroup Group() { return SoundManager::Existing()->LevelLoopGroup(); }
};

}  // namespace beattest
