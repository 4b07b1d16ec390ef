// Per-frame cost of the core: updating many components, running many tweens, and
// the settings store's write and read. The Time column is microseconds per frame
// (or per operation for the store).
#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include "bench/BenchMain.h"
#include <unistd.h>

#include <filesystem>

#include "engine/core/Reflect.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/core/TypeBuilder.h"
#include "engine/platform/Prefs.h"
#include "engine/tween/Tweens.h"

namespace {

// One addition per update, so the figure is mostly what the scene spends on reaching 5000
// components.
class Ticker : public eng::Component {
    GLOAM_COMPONENT(Ticker)
public:
    float phase = 0;
    void Update() override { phase += eng::Time::deltaTime(); }
};

// The clock moves before the scene runs, because components read deltaTime during the frame. The
// caller keeps t, so time carries on from frame to frame.
void Frame(eng::Scene& scene, double& t) {
    t += 1.0 / 60.0;
    eng::Time::BeginFrame(1.0 / 60.0, t);
    scene.Frame();
}

void BM_Update5000Components(benchmark::State& state) {
    eng::Time::Reset();
    eng::Scene scene;
    for (int i = 0; i < 5000; ++i) scene.CreateNode("n")->AddComponent<Ticker>();
    double t = 0;
    // An untimed frame first, which keeps one-off work on new components out of the figure.
    Frame(scene, t);
    for (auto _ : state) Frame(scene, t);
}

void BM_Run10000Tweens(benchmark::State& state) {
    eng::Time::Reset();
    eng::TweenManager::Clear();
    eng::Scene scene;
    std::vector<eng::Node*> nodes;
    for (int i = 0; i < 10000; ++i) {
        eng::Node* n = scene.CreateNode("n");
        // Long yoyo loops keep every tween running for the whole benchmark.
        eng::Tweens::LocalMoveX(n, 5.0f, 3.0f).SetLoops(-1, eng::LoopType::Yoyo).SetEase(eng::Ease::InOutSine);
        nodes.push_back(n);
    }
    double t = 0;
    Frame(scene, t);
    for (auto _ : state) Frame(scene, t);
    // The tween manager is shared by the whole process and these tweens target nodes of the local
    // scene, so they are dropped before the scene is destroyed.
    eng::TweenManager::Clear();
}

// The process id keeps two runs at the same time apart. Benchmarks within one run share the
// directory, so each closes its database and removes the directory before it returns.
std::filesystem::path PrefsDir() {
    auto d = std::filesystem::temp_directory_path() / ("gloam_bench_prefs_" + std::to_string(getpid()));
    std::filesystem::create_directories(d);
    return d;
}

void BM_PrefsSetInt(benchmark::State& state) {
    auto dir = PrefsDir();
    eng::Prefs::Open(dir);
    int i = 0;
    // The value rises each time, so no write repeats what is already stored.
    for (auto _ : state) eng::Prefs::SetInt("CoinKey", ++i);
    eng::Prefs::Close();
    std::filesystem::remove_all(dir);
}

// The floor for BM_PrefsSetInt: the same committed upsert straight through SQLite,
// with the store's journal settings.
void BM_BareSqliteUpsert(benchmark::State& state) {
    auto dir = PrefsDir();
    sqlite3* db = nullptr;
    sqlite3_open(std::filesystem::path(dir / "bare.sqlite").c_str(), &db);
    sqlite3_exec(db, "PRAGMA journal_mode=WAL; PRAGMA synchronous=FULL;"
                     "CREATE TABLE IF NOT EXISTS prefs(key TEXT PRIMARY KEY NOT NULL, type TEXT NOT NULL, value NOT NULL)",
                 nullptr, nullptr, nullptr);
    sqlite3_stmt* st = nullptr;
    // Prepared once, outside the timing. The table starts empty, so the first step inserts the row
    // and later ones take the update branch. With no BEGIN, each step commits on its own.
    sqlite3_prepare_v2(db, "INSERT INTO prefs(key, type, value) VALUES(?1, 'int', ?2) "
                           "ON CONFLICT(key) DO UPDATE SET type = excluded.type, value = excluded.value",
                       -1, &st, nullptr);
    int i = 0;
    for (auto _ : state) {
        sqlite3_bind_text(st, 1, "CoinKey", -1, SQLITE_STATIC);
        sqlite3_bind_int(st, 2, ++i);
        sqlite3_step(st);
        // A statement that has been stepped must be reset before the next round can bind new
        // values to it.
        sqlite3_reset(st);
    }
    // SQLite refuses to close a connection that still has an open statement, so this comes first.
    sqlite3_finalize(st);
    sqlite3_close(db);
    std::filesystem::remove_all(dir);
}

void BM_PrefsGetInt(benchmark::State& state) {
    auto dir = PrefsDir();
    eng::Prefs::Open(dir);
    eng::Prefs::SetInt("CoinKey", 5);
    int sum = 0;
    for (auto _ : state) sum += eng::Prefs::GetInt("CoinKey");
    // Using the sum keeps the compiler from dropping the reads.
    benchmark::DoNotOptimize(sum);
    eng::Prefs::Close();
    std::filesystem::remove_all(dir);
}

}  // namespace

GLOAM_DEFINE_COMPONENT(Ticker)

BENCHMARK(BM_Update5000Components)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Run10000Tweens)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PrefsSetInt)->Unit(benchmark::kMicrosecond);
// Registered right after BM_PrefsSetInt, so the two times print one under the other.
BENCHMARK(BM_BareSqliteUpsert)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PrefsGetInt)->Unit(benchmark::kMicrosecond);
GLOAM_BENCH_MAIN()
