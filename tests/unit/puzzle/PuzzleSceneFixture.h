/*
 * Runs each test in the whole play scene with process-wide state swapped for test state: settings,
 * asset root, log sink, clock, input, tweens and the level source. SetUp puts these in place
 * before it builds the scene, and TearDown clears the scene first and then undoes them. In
 * between, a test loads a level with Play, drives touches with Press, MoveTo and Release, and
 * reads the outcome through gc, level and player. Each of those drivers injects its input or load
 * and then steps frames, so the game has run on it by the time the call returns.
 */
#pragma once
// The real play scene over the shipped assets, a private settings store, and a frame
// stepper at 1/60 s that drives touches through the real input path (world points in,
// the main camera turns them into screen pixels).
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/AssetRoot.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/platform/Prefs.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/resources/PrefabReader.h"
#include "engine/resources/Resources.h"
#include "engine/tween/TweenManager.h"
#include "game/puzzle/GameController.h"
#include "game/puzzle/HandController.h"
#include "game/puzzle/Level.h"
#include "game/puzzle/PlayerController.h"
#include "game/PuzzleScene.h"
#include "tests/unit/support/SceneFrameTest.h"

namespace puzzletest {

// A small level: two start nodes, a free node, two finish nodes in a row at y = 2, the
// finish pad far below on the right. Every level number but 999 (a number no level ships under) loads it.
inline const char* kFixtureLevel = R"({
  "format": 1,
  "root": { "name": "FixtureLevel",
    "components": [ { "type": "Level", "fields": {
      "player": "#player/PlayerController", "listNodes": ["#n0", "#n1", "#n2", "#f0", "#f1"],
      "finishPos": "#finish", "winPos": "#finish", "losePos": "#finish", "strTitle": "Fixture" } } ],
    "children": [
      { "prefab": "Prefabs/Ground", "position": [0, -8.5], "scale": [3, 2] },
      { "id": "finish", "prefab": "Prefabs/FinishArea", "position": [4, -7.5] },
      { "id": "n0", "prefab": "Prefabs/Node", "position": [-2, 2] },
      { "id": "n1", "prefab": "Prefabs/Node", "position": [0, 2] },
      { "id": "n2", "prefab": "Prefabs/Node", "position": [-4, 2] },
      { "id": "f0", "prefab": "Prefabs/FinishNode", "position": [3, 2] },
      { "id": "f1", "prefab": "Prefabs/FinishNode", "position": [5, 2] },
      { "id": "player", "prefab": "Prefabs/Character",
        "overrides": { "#leftHand/HandController": { "currentNode": "#n0" }, "#rightHand/HandController": { "currentNode": "#n1" } } }
    ] } })";

class PlayScene : public SceneFrameTest {
protected:
    std::filesystem::path dir;
    std::filesystem::path savedRoot;
    // Messages logged at Warn or above since SetUp, the scene's own build included; a test that
    // counts them clears the list first.
    std::vector<std::string> warnings;

    void SetUp() override {
        // The process id keeps test processes running side by side out of each other's settings,
        // and the removal drops what an earlier run left under the same id.
        dir = std::filesystem::temp_directory_path() / ("gloam_puzzle_" + std::to_string(getpid()));
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
        eng::Prefs::Open(dir);
        savedRoot = eng::AssetRoot::Get();
        eng::AssetRoot::Set(std::filesystem::path(GLOAM_SOURCE_DIR) / "assets");
        eng::Log::ResetOnce();
        eng::Log::SetSink([this](eng::LogLevel level, std::string_view, const std::string& message) {
            if (level >= eng::LogLevel::Warn) warnings.push_back(message);
            return false;
        });
        eng::Input::Reset();
        eng::Time::Reset();
        eng::TweenManager::Clear();
        eng::Screen::Set(540, 960);
        scene.MakeCurrent();
        // Set before the scene is built, so no load reaches the shipped levels unless a test asks
        // for it. A derived fixture calls this SetUp first and then puts in its own source, or
        // nullptr for the shipped files. A fixture level that reads with errors fails the test.
        GameController::levelSource = [](const std::string& path) -> std::shared_ptr<eng::Prefab> {
            if (path == "Levels/level_999") return nullptr;
            std::vector<eng::ResourceError> errors;
            auto prefab = eng::PrefabReader::ReadText(kFixtureLevel, path, "fixture level", errors);
            for (const auto& e : errors) ADD_FAILURE() << e.ToString();
            return prefab;
        };
        PuzzleScene::Build(scene, {-1});
        Frame();
    }
    void TearDown() override {
        // The scene goes first, while the settings store and asset root its nodes may use are
        // still open.
        scene.Clear();
        GameController::levelSource = nullptr;
        eng::TweenManager::Clear();
        eng::Input::Reset();
        eng::Time::SetTimeScale(1);
        // The sink holds this fixture's pointer, so it must be gone before the fixture is.
        eng::Log::SetSink(nullptr);
        eng::Prefs::Close();
        eng::AssetRoot::Set(savedRoot);
        std::error_code ec;
        // The error code form does not throw, so a folder that can't be removed doesn't fail the
        // test.
        std::filesystem::remove_all(dir, ec);
    }


    eng::Vec2 Screen(eng::Vec2 world) { return eng::Camera::main()->WorldToScreenPoint({world.x, world.y, 0}).xy(); }
    void Press(eng::Vec2 world) {
        eng::Input::InjectDown(Screen(world));
        Frame();
    }
    // A straight drag to `world` over `seconds`, one move a frame.
    void MoveTo(eng::Vec2 from, eng::Vec2 world, double seconds) {
        // At least one move: 0.5 s gives 30 frames, while 0.01 s truncates to 0 and becomes one
        // jump to the end.
        int frames = std::max(1, static_cast<int>(seconds * 60));
        // Starts at 1 because the press already stands at the start; the last step has t = 1 and
        // lands on the target.
        for (int i = 1; i <= frames; ++i) {
            float t = static_cast<float>(i) / static_cast<float>(frames);
            // Converted anew each frame, so the touch keeps to its world path even if the camera
            // has moved.
            eng::Input::InjectMove(Screen(from + (world - from) * t));
            Frame();
        }
    }
    void Release(eng::Vec2 world) {
        eng::Input::InjectUp(Screen(world));
        Frame();
    }

    GameController* gc() { return GameController::Instance; }
    // Null after a failed load, which tests check for.
    Level* level() { return gc() ? gc()->currentLevel() : nullptr; }
    PlayerController* player() { return level() ? level()->player.Get() : nullptr; }
    // Needs a loaded level, as does right(): the player is not checked for null here.
    HandController* left() { return player()->leftHand.Get(); }
    HandController* right() { return player()->rightHand.Get(); }
    // A test that must look at a level before its first frame calls PlayLevel itself.
    void Play(int n) {
        gc()->PlayLevel(n);
        Frame();
    }
};

}  // namespace puzzletest
