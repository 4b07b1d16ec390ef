// Rendering costs: a busy level's frame in the software renderer at 540x960 (the
// budget is 8 ms), and rasterising every shipped SVG from a cold and a warm cache.
#include <benchmark/benchmark.h>

#include "bench/BenchMain.h"

#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/AssetRoot.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderTarget.h"
#include "engine/render/SceneRenderer.h"
#include "engine/render/SoftRasterizer.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/render/SpriteRenderer.h"

namespace {

std::filesystem::path Assets() { return std::filesystem::path(GLOAM_SOURCE_DIR) / "assets"; }

// Walks the folder tree and turns each SVG's path into the name the sprite code takes: relative to
// the assets folder, forward slashes, no extension. A file assets/UI/spark.svg becomes "UI/spark".
// The order is whatever the directory iterator gives, which the standard leaves unspecified, so
// code that needs a fixed order must sort the list. The folder has to exist, because the iterator
// throws otherwise.
std::vector<std::string> ShippedSprites(const std::string& under = "") {
    std::vector<std::string> out;
    std::filesystem::path root = Assets();
    for (auto& e : std::filesystem::recursive_directory_iterator(root / under)) {
        if (e.path().extension() != ".svg") continue;
        std::filesystem::path rel = std::filesystem::relative(e.path(), root);
        rel.replace_extension();
        out.push_back(rel.generic_string());
    }
    return out;
}

// About what a crowded level shows: a theme background, ~150 props, hands and
// nodes, the two arms and two ropes, and two effects in full flow.
enum Parts { kBackground = 1, kProps = 2, kLines = 4, kParticles = 8, kRotated = 16, kAll = 31 };

// Builds the scene from the groups named in the `parts` bit mask; the camera is made in every
// case. Positions, turns and sizes come from eng::Random, so callers seed it first to get the same
// level each time.
void BuildBusyLevel(eng::Scene& scene, int parts = kAll) {
    eng::Node* camNode = scene.CreateNode("Main Camera");
    camNode->tag = "MainCamera";
    camNode->SetPosition({0, 0, -10});
    auto* cam = camNode->AddComponent<eng::Camera>();
    // Shows 20 units of height: at 960 pixels that is 48 pixels a unit, and 540 pixels make 11.25
    // units across. The props' ranges of 5 units sideways and 9 up or down keep their centres
    // inside that view.
    cam->orthographicSize = 10;

    if (parts & kBackground) {
        auto* bg = scene.CreateNode("Background")->AddComponent<eng::SpriteRenderer>();
        bg->sprite = "Themes/City";
        bg->sortingLayerName = "Background";
    }

    std::vector<std::string> props = ShippedSprites("Sprites");
    std::vector<std::string> hands = ShippedSprites("Shops/ItemHands");
    props.insert(props.end(), hands.begin(), hands.end());
    for (int i = 0; i < ((parts & kProps) ? 149 : 0); ++i) {
        eng::Node* n = scene.CreateNode("Prop" + std::to_string(i));
        n->SetPosition({eng::Random::Range(-5.0f, 5.0f), eng::Random::Range(-9.0f, 9.0f), 0});
        // Drawn even when the prop won't be turned. Each prop thus takes four random numbers in
        // either case, and a run with kRotated has the same positions and scales as one without
        // it, so the two differ only by the turning.
        float angle = eng::Random::Range(0.0f, 360.0f);
        // Every third prop turns: i = 0, 3, ... 147, which is 50 of the 149.
        if ((parts & kRotated) && i % 3 == 0) n->SetLocalRotation(angle);
        float s = eng::Random::Range(0.6f, 1.4f);
        n->SetLocalScale({s, s, 1});
        auto* sr = n->AddComponent<eng::SpriteRenderer>();
        // Goes round the name list again when there are fewer sprites than props. The modulo needs
        // at least one name in the list.
        sr->sprite = props[static_cast<size_t>(i) % props.size()];
        sr->sortingLayerName = "Level";
        sr->sortingOrder = i;
    }
    for (int l = 0; l < ((parts & kLines) ? 4 : 0); ++l) {
        auto* line = scene.CreateNode("Arm" + std::to_string(l))->AddComponent<eng::LineRenderer>();
        // Each line has 24 points running from x = -4 to 4.05 and waving one unit up and down.
        // Lines sit 3 units apart, around y = -6, -3, 0 and 3.
        for (int k = 0; k < 24; ++k)
            line->positions.push_back({-4.0f + k * 0.35f, -6.0f + l * 3 + std::sin(k * 0.5f), 0});
        line->SetWidth(0.35f);
        line->texture = "Character/Arms/" + std::to_string(l + 1);
        line->textureMode = eng::LineTextureMode::Tile;
        line->textureScale = {2, 1};
        line->numCapVertices = 6;
        line->sortingLayerName = "Character";
    }
    for (int p = 0; p < ((parts & kParticles) ? 2 : 0); ++p) {
        eng::Node* n = scene.CreateNode("Fx" + std::to_string(p));
        // The node stays inactive while the fields are filled in, so playOnAwake is already false
        // when it is switched on below.
        n->SetActive(false);
        auto* ps = n->AddComponent<eng::ParticleSystem>();
        ps->playOnAwake = false;
        // With no continuous emission the particles come from the single Emit(200) below, which
        // matches maxParticles exactly.
        ps->rateOverTime = 0;
        ps->startLifetime = {100, 100};
        ps->startSize = {0.15f, 0.3f};
        ps->startRotation = {0, 360};
        ps->shape = eng::ParticleShape::Circle;
        ps->radius = 4;
        ps->maxParticles = 200;
        ps->sprite = p == 0 ? "UI/confetti" : "UI/spark";
        ps->sortingLayerName = "Effects";
        n->SetActive(true);
        ps->Emit(200);
    }
}

// Measures repeated frames of an unchanging scene. Building the level and drawing the first frame
// happen before the loop, so only the steady cost is timed.
void BM_RenderBusyLevelSoftware(benchmark::State& state) {
    eng::AssetRoot::Set(Assets());
    eng::Screen::Set(540, 960);
    eng::Random::Seed(5);
    eng::Scene scene;
    scene.MakeCurrent();
    BuildBusyLevel(scene, static_cast<int>(state.range(0)));
    auto target = eng::RenderTarget::CreateOffscreen(540, 960);
    eng::SceneRenderer::Render(scene, *target);  // textures made once, as in play
    // Reading the picture back forces the queued first frame to be drawn now. Otherwise its work
    // could still be waiting when the timed loop starts.
    target->ReadPixels();
    eng::SceneRenderer::Stats stats;
    for (auto _ : state) {
        stats = eng::SceneRenderer::Render(scene, *target);
        // The software renderer queues its work until the picture is needed.
        SDL_RenderFlush(target->Sdl());
    }
    // Both counters describe the last frame drawn, not a sum over iterations.
    state.counters["renderers"] = stats.renderers;
    state.counters["drawCalls"] = stats.drawCalls;
    scene.Clear();
}
// The whole level, then its parts on their own, to see where the time goes.
BENCHMARK(BM_RenderBusyLevelSoftware)
    ->Unit(benchmark::kMillisecond)
    ->ArgName("parts")
    ->Arg(kAll)
    ->Arg(kBackground)
    ->Arg(kProps)
    ->Arg(kProps | kRotated)
    ->Arg(kLines)
    ->Arg(kParticles);

// The first frame of a level with nothing cached yet: what a disk cache would save.
void BM_FirstFrameBusyLevelCold(benchmark::State& state) {
    eng::AssetRoot::Set(Assets());
    eng::Screen::Set(540, 960);
    for (auto _ : state) {
        state.PauseTiming();
        // Has to run on every pass; without it the second pass would find the sprites that the
        // first one rasterised.
        eng::SpriteLibrary::Clear();
        eng::Random::Seed(5);
        auto scene = std::make_unique<eng::Scene>();
        scene->MakeCurrent();
        BuildBusyLevel(*scene);
        auto target = eng::RenderTarget::CreateOffscreen(540, 960);
        state.ResumeTiming();
        eng::SceneRenderer::Render(*scene, *target);
        state.PauseTiming();
        // Teardown happens with the clock stopped, and the nodes go before the render target they
        // were drawn to.
        scene->Clear();
        scene.reset();
        target.reset();
        state.ResumeTiming();
    }
}
// Fixed at five passes, so the library doesn't search for an iteration count by repeating the
// costly untimed setup.
BENCHMARK(BM_FirstFrameBusyLevelCold)->Unit(benchmark::kMillisecond)->Iterations(5);

// Every shipped SVG parsed and rasterised at the level scale (48 pixels a unit).
void BM_RasteriseAllShippedCold(benchmark::State& state) {
    eng::AssetRoot::Set(Assets());
    std::vector<std::string> all = ShippedSprites();
    size_t bytes = 0;
    for (auto _ : state) {
        eng::SpriteLibrary::Clear();
        // Starts again on each pass, so the MB counter reports one full set of sprites and not the
        // total over all passes.
        bytes = 0;
        for (const auto& p : all)
            if (auto img = eng::SpriteLibrary::Raster(p, 48)) bytes += img->pixels.size();
    }
    state.counters["sprites"] = static_cast<double>(all.size());
    // Pixels take four bytes each, so a 512x512 raster counts as exactly 1 MB here.
    state.counters["MB"] = static_cast<double>(bytes) / (1 << 20);
}
BENCHMARK(BM_RasteriseAllShippedCold)->Unit(benchmark::kMillisecond)->Iterations(3);

// Fills the cache before the loop, so the timed calls ask again for rasters already made at the
// same scale. One iteration covers the whole list; divide by the `sprites` counter for the cost of
// one request.
void BM_RasteriseAllShippedWarm(benchmark::State& state) {
    eng::AssetRoot::Set(Assets());
    std::vector<std::string> all = ShippedSprites();
    for (const auto& p : all) eng::SpriteLibrary::Raster(p, 48);
    for (auto _ : state)
        for (const auto& p : all) benchmark::DoNotOptimize(eng::SpriteLibrary::Raster(p, 48));
    state.counters["sprites"] = static_cast<double>(all.size());
}
BENCHMARK(BM_RasteriseAllShippedWarm)->Unit(benchmark::kMicrosecond);

// The rasteriser alone: textured quads of `size` pixels a side, turned 30 degrees.
void BM_SoftRotatedQuads(benchmark::State& state) {
    int size = static_cast<int>(state.range(0));
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 540, 960, 32, SDL_PIXELFORMAT_ARGB8888);
    eng::RgbaImage img(64, 64);
    for (size_t i = 0; i < img.pixels.size(); i += 4) {
        img.pixels[i] = static_cast<uint8_t>(i * 7);
        img.pixels[i + 1] = 120;
        img.pixels[i + 2] = 200;
        // Every fifth pixel is half transparent and the rest are opaque, so the quads exercise
        // blending as well as plain copying.
        img.pixels[i + 3] = (i / 4) % 5 == 0 ? 128 : 255;
    }
    eng::SoftTexture tex = eng::SoftTexture::FromImage(img);
    eng::SoftRasterizer soft(surface);
    std::vector<SDL_Vertex> v;
    std::vector<int> idx;
    // 0.5236 radians is 30 degrees. Both values are already scaled by half the side, so the
    // corners below are plain sums: at size 48, c is about 20.8 and s is 12, which puts the first
    // corner at (cx - 8.8, cy - 32.8).
    float c = std::cos(0.5236f) * size * 0.5f, s = std::sin(0.5236f) * size * 0.5f;
    for (int q = 0; q < 100; ++q) {
        // Centres form a 10 by 10 grid from (40, 60) to (472, 870). At size 48 a quad reaches
        // about 32.8 pixels from its centre, so none is clipped by the 540x960 surface and the
        // pixel count below holds. Larger sizes would need a new grid.
        float cx = 40.0f + (q % 10) * 48.0f, cy = 60.0f + (q / 10) * 90.0f;
        int base = static_cast<int>(v.size());
        SDL_Color white{255, 255, 255, 255};
        v.push_back({{cx - c + s, cy - s - c}, white, {0, 0}});
        v.push_back({{cx + c + s, cy + s - c}, white, {1, 0}});
        v.push_back({{cx + c - s, cy + s + c}, white, {1, 1}});
        v.push_back({{cx - c - s, cy - s + c}, white, {0, 1}});
        // Two triangles sharing the diagonal from corner 0 to corner 2, offset to this quad's own
        // four vertices.
        for (int k : {0, 1, 2, 0, 2, 3}) idx.push_back(base + k);
    }
    for (auto _ : state)
        soft.DrawTriangles(&tex, v.data(), static_cast<int>(v.size()), idx.data(), static_cast<int>(idx.size()));
    // One iteration covers 100 quads of size * size pixels, 230400 at size 48. The flags multiply
    // that by the iterations, divide by time and invert the result, giving seconds per pixel; the
    // console's "n" suffix makes it read as nanoseconds.
    state.counters["ns_per_px"] = benchmark::Counter(100.0 * size * size, benchmark::Counter::kIsIterationInvariantRate |
                                                                               benchmark::Counter::kInvert);
    SDL_FreeSurface(surface);
}
// Size 8 covers 36 times fewer pixels than size 48 with the same number of triangles, so the cost
// per triangle weighs far more in its ns_per_px.
BENCHMARK(BM_SoftRotatedQuads)->Arg(8)->Arg(48)->Unit(benchmark::kMicrosecond);

}  // namespace

GLOAM_BENCH_MAIN()
