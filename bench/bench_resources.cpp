// Level load and instantiate costs for a 300-node level built like a real one:
// 30 nested instances of a 10-node prefab, with references inside each instance
// and from the level into them.
#include <benchmark/benchmark.h>

#include "bench/BenchMain.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/core/AssetRoot.h"
#include "engine/core/Scene.h"
#include "engine/resources/Prefab.h"
#include "engine/resources/PrefabReader.h"
#include "engine/resources/Resources.h"

namespace {

// A resource root in a temporary folder with the bench files; set once.
const std::filesystem::path& BenchAssets() {
    // The initialiser runs on the first call only, so both benchmarks share one folder, and the
    // asset root is set before either loads anything by name.
    static std::filesystem::path root = [] {
        std::string pattern = (std::filesystem::temp_directory_path() / "gloam-bench-XXXXXX").string();
        // mkdtemp writes the unique ending over the X's in place, which is why the pattern is a
        // modifiable string.
        std::filesystem::path dir = mkdtemp(pattern.data());
        std::filesystem::create_directories(dir / "Prefabs");
        std::filesystem::create_directories(dir / "Levels");
        std::string children, counters;
        // Nine parts with ids c0 to c8; with the prefab's own root that makes the 10 nodes. The
        // same loop collects the references "#c0" to "#c8" that the root's ScenarioLink holds.
        for (int i = 0; i < 9; ++i) {
            children += std::string(i ? "," : "") + R"({"id": "c)" + std::to_string(i) + R"(", "name": "Part)" +
                        std::to_string(i) + R"(", "position": [)" + std::to_string(i) +
                        R"(, 0], "components": [{"type": "ScenarioFrameCounter", "fields": {"label": "p"}}]})";
            counters += std::string(i ? "," : "") + "\"#c" + std::to_string(i) + "\"";
        }
        // The stream is a temporary, so the file is flushed and closed at the end of this
        // statement, before anything can read it.
        std::ofstream(dir / "Prefabs/BenchNode.json")
            << R"({"format": 1, "root": {"name": "BenchNode", "components": [{"type": "ScenarioLink", "fields": {"value": 1, "target": "#c0", "counters": [)"
            << counters << R"(]}}], "children": [)" << children << "]}}";
        std::string instances, refs;
        for (int i = 0; i < 30; ++i) {
            // Each instance overrides one field, so n7 has the value 7 where the prefab says 1.
            instances += std::string(i ? "," : "") + R"({"id": "n)" + std::to_string(i) +
                         R"(", "prefab": "Prefabs/BenchNode", "position": [)" + std::to_string(i) +
                         R"(, 1], "overrides": {"#root/ScenarioLink": {"value": )" + std::to_string(i) + "}}}";
            // A reference from the level into an instance: "#n4:c3/ScenarioFrameCounter" names
            // instance n4, then part c3 inside it, then the component on that part.
            refs += std::string(i ? "," : "") + "\"#n" + std::to_string(i) + ":c3/ScenarioFrameCounter\"";
        }
        std::ofstream(dir / "Levels/bench.json")
            << R"({"format": 1, "root": {"id": "level", "name": "Level", "components": [{"type": "ScenarioLink", "fields": {"counters": [)"
            << refs << R"(]}}], "children": [)" << instances << "]}}";
        eng::AssetRoot::Set(dir);
        return dir;
    }();
    return root;
}

// Calls the reader directly on the file instead of going through Resources::Load, so the level is
// read anew on each iteration while its nested prefab is already loaded.
void BM_LoadLevel(benchmark::State& state) {
    const auto root = BenchAssets();
    eng::Resources::Load<eng::Prefab>("Prefabs/BenchNode");  // warm: nested prefabs come from the cache
    for (auto _ : state) {
        // A fresh list for each pass, so messages from earlier passes don't pile up.
        std::vector<eng::ResourceError> errors;
        auto level = eng::PrefabReader::ReadFile(root / "Levels/bench.json", "Levels/bench", "Levels/bench.json", errors);
        if (!level) state.SkipWithError("the bench level did not load");
        benchmark::DoNotOptimize(level);
    }
}
BENCHMARK(BM_LoadLevel)->Unit(benchmark::kMicrosecond);

// Loads the level once, outside the loop, so only building its nodes from the loaded prefab is
// timed.
void BM_InstantiateLevel(benchmark::State& state) {
    BenchAssets();
    auto level = eng::Resources::Load<eng::Prefab>("Levels/bench");
    if (!level) {
        state.SkipWithError("the bench level did not load");
        return;
    }
    eng::Scene scene;
    state.counters["nodes"] = 0;
    for (auto _ : state) {
        eng::Node* n = scene.Instantiate(level->Root());
        benchmark::DoNotOptimize(n);
        state.PauseTiming();
        // The count must be taken before Clear empties the scene. Clearing on each pass gives
        // every Instantiate an empty scene to start from, and the pause keeps both steps out of
        // the measurement.
        state.counters["nodes"] = static_cast<double>(scene.NodeCount());
        scene.Clear();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_InstantiateLevel)->Unit(benchmark::kMicrosecond);

}  // namespace

GLOAM_BENCH_MAIN()
