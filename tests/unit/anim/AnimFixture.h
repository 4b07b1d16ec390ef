/*
 * Gives the skeleton tests their input in two ways. Parse turns rig text straight into skeleton
 * data with no file involved, while ScratchAssets writes the same text to disk and redirects the
 * global asset root for code that loads by path. The root and the resource cache are process-wide,
 * so a ScratchAssets object has to outlive whatever loads through it.
 */
#pragma once
// A tiny rig that exercises every channel: a body with a head, a face, swappable
// eyes and a hat only one skin has.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "engine/anim/SkeletonLoader.h"
#include "engine/core/AssetRoot.h"
#include "engine/resources/Resources.h"

namespace animtest {

// Tests work out their expected numbers from these values, so changing a key or a setup value
// breaks them far from here. The "red-dark" skin sets just the face; body and hat come from its
// base "red", and the eyes, which neither has, from "default".
inline const char* kRig = R"({
  "bones": [
    {"name": "root"},
    {"name": "body", "parent": "root", "y": 1},
    {"name": "head", "parent": "body", "y": 0.5, "rotation": 10, "scaleX": 2}
  ],
  "slots": [
    {"name": "body", "bone": "body", "attachment": "body"},
    {"name": "face", "bone": "head", "attachment": "face", "color": [1, 1, 1, 0.8]},
    {"name": "eyes", "bone": "head", "attachment": "eyes_open"},
    {"name": "hat", "bone": "head", "attachment": "hat"}
  ],
  "skins": [
    {"name": "default", "attachments": {
      "body": {"body": {"sprite": "Parts/body"}},
      "face": {"face": {"sprite": "Parts/face", "x": 0.1, "rotation": 90}},
      "eyes": {"eyes_open": {"sprite": "Parts/eyes_open"}, "eyes_shut": {"sprite": "Parts/eyes_shut"}}
    }},
    {"name": "red", "attachments": {
      "body": {"body": {"sprite": "Parts/body_red"}},
      "hat": {"hat": {"sprite": "Parts/hat_red"}}
    }},
    {"name": "red-dark", "base": "red", "attachments": {
      "face": {"face": {"sprite": "Parts/face_dark"}}
    }}
  ],
  "events": ["step", "done"],
  "animations": {
    "curves": {
      "bones": {
        "head": {"rotate": [
          {"time": 0, "value": 0},
          {"time": 1, "value": 10, "curve": "stepped"},
          {"time": 2, "value": 20, "curve": "InQuad"},
          {"time": 3, "value": 30}
        ]},
        "body": {
          "translate": [{"time": 0, "x": 0, "y": 0}, {"time": 1, "x": 2, "y": -4}],
          "scale": [{"time": 0, "x": 1, "y": 1}, {"time": 1, "x": 3, "y": 0.5}]
        }
      },
      "slots": {
        "face": {"color": [{"time": 0, "color": "#000000"}, {"time": 1, "color": "#ffffff"}]},
        "eyes": {"alpha": [{"time": 0, "value": 1}, {"time": 1, "value": 0}]}
      }
    },
    "walk": {
      "duration": 1,
      "bones": {"body": {"translate": [{"time": 0, "x": 0}, {"time": 1, "x": 1}]},
                "head": {"rotate": [{"time": 0, "value": 0}, {"time": 1, "value": 40}]}},
      "events": [{"time": 0, "name": "step"}, {"time": 0.5, "name": "step", "int": 2}]
    },
    "nod": {
      "bones": {"head": {"rotate": [{"time": 0, "value": -30}, {"time": 0.5, "value": -30}]}}
    },
    "blink": {
      "slots": {"eyes": {"attachment": [{"time": 0.2, "name": "eyes_shut"}, {"time": 0.4, "name": null}]}},
      "duration": 0.6
    },
    "once": {
      "duration": 0.5,
      "bones": {"body": {"rotate": [{"time": 0, "value": 0}, {"time": 0.5, "value": 90}]}},
      "events": [{"time": 0.5, "name": "done"}]
    }
  },
  "aliases": {"z-07-1-win": "walk"}
})";

// The load context is copied out after the parse, even when the result is null, so a caller can
// inspect it after a failed load too.
inline std::shared_ptr<eng::SkeletonData> Parse(const std::string& text, eng::ResourceLoadContext* out = nullptr) {
    eng::ResourceLoadContext ctx;
    ctx.fileLabel = "rig.skel.json";
    auto data = eng::SkeletonLoader::FromText(text, "rig", ctx);
    if (out) *out = ctx;
    return data;
}

// Points the resource root at a scratch folder holding the rig, for the components
// that load by path; the previous root comes back afterwards.
class ScratchAssets {
public:
    ScratchAssets() : previous_(eng::AssetRoot::Get()) {
        // current_test_info() is null outside a running test, so this object must be made inside
        // one, for instance as a fixture member.
        dir_ = std::filesystem::temp_directory_path() /
               ("gloam_anim_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "_" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::create_directories(dir_ / "Skeletons");
        Write("Skeletons/rig.skel.json", kRig);
        eng::AssetRoot::Set(dir_);
        // Cleared after the root changes, so that nothing loaded under the earlier root answers
        // for a path in this one.
        eng::Resources::Clear();
    }
    // Resources go first, then the root, and the folder last, once nothing points at it. The
    // error_code overload keeps a failed removal from throwing out of the destructor.
    ~ScratchAssets() {
        eng::Resources::Clear();
        eng::AssetRoot::Set(previous_);
        std::error_code ec;
        std::filesystem::remove_all(dir_, ec);
    }
    // The path is relative to the scratch folder, and an existing file is replaced. The temporary
    // stream closes at the end of its statement, so the text is on disk before a test loads it.
    void Write(const std::string& rel, const std::string& text) {
        std::filesystem::create_directories((dir_ / rel).parent_path());
        std::ofstream(dir_ / rel) << text;
    }

private:
    std::filesystem::path previous_, dir_;
};

}  // namespace animtest
