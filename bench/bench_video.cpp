// The promotion video's cost: decoding a 320x180, 30 fps clip, converting each picture
// for a texture, updating the texture and drawing it (what the promotion frame does per
// picture), against FFmpeg's own command-line tool decoding the same file
// (`ffmpeg -benchmark -i F -f null -`, its real time), per picture, in the same run.
// The clip is made at the start with the ffmpeg tool. Prints `ratio frame/ffmpeg: X`
// (the budget is 1.3).
#include <benchmark/benchmark.h>

#include <SDL2/SDL.h>
#include <unistd.h>

#include <array>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <memory>
#include <string>

#include "engine/render/TextureCache.h"
#include "engine/render/VideoDecoder.h"

namespace {

constexpr int kW = 320, kH = 180, kSeconds = 10, kFps = 30;

std::filesystem::path Clip() {
    static std::filesystem::path file = [] {
        auto f = std::filesystem::temp_directory_path() / ("gloam_bench_video_" + std::to_string(::getpid()) + ".mp4");
        const std::string cmd = "ffmpeg -hide_banner -loglevel error -y -f lavfi -i testsrc2=size=320x180:rate=30 -t " +
                                std::to_string(kSeconds) + " -pix_fmt yuv420p -c:v libx264 -preset ultrafast " +
                                f.string() + " </dev/null";
        if (std::system(cmd.c_str()) != 0) return std::filesystem::path();
        return f;
    }();
    return file;
}

// Seconds per picture by the ffmpeg tool's own measure of its decoding.
double FfmpegPerFrame(const std::filesystem::path& clip) {
    const std::string cmd = "ffmpeg -hide_banner -nostats -benchmark -i " + clip.string() + " -f null - 2>&1 </dev/null";
    std::unique_ptr<FILE, int (*)(FILE*)> p(popen(cmd.c_str(), "r"), pclose);
    if (!p) return 0;
    std::array<char, 512> line{};
    double rtime = 0;
    while (std::fgets(line.data(), line.size(), p.get())) {
        if (const char* r = std::strstr(line.data(), "rtime=")) rtime = std::atof(r + 6);
    }
    return rtime / (kSeconds * kFps);
}

double ourPerFrame = 0, toolPerFrame = 0;

void BM_FfmpegTool(benchmark::State& state) {
    const auto clip = Clip();
    if (clip.empty()) return state.SkipWithError("the ffmpeg tool could not make the clip");
    for (auto _ : state) {
        double t = FfmpegPerFrame(clip);
        state.SetIterationTime(t * kSeconds * kFps);
        toolPerFrame = t;
    }
    state.counters["us_per_frame"] = toolPerFrame * 1e6;
}

void BM_DecodeAndDraw(benchmark::State& state) {
    const auto clip = Clip();
    if (clip.empty()) return state.SkipWithError("the ffmpeg tool could not make the clip");
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 540, 960, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
    eng::TextureCache cache(renderer);
    for (auto _ : state) {
        const auto t0 = std::chrono::steady_clock::now();
        eng::VideoDecoder d;
        if (!d.Open(clip, kW, kH)) return state.SkipWithError("cannot open the clip");
        eng::VideoFrame f;
        int n = 0;
        const SDL_Rect dst{110, 400, kW, kH};
        while (d.Next(f)) {
            SDL_Texture* tex = cache.Stream(1, f.width, f.height, f.pixels.data(), true);
            SDL_RenderCopy(renderer, tex, nullptr, &dst);
            ++n;
        }
        SDL_RenderFlush(renderer);
        const double s = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
        state.SetIterationTime(s);
        ourPerFrame = n ? s / n : 0;
    }
    state.counters["us_per_frame"] = ourPerFrame * 1e6;
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(surface);
}

BENCHMARK(BM_FfmpegTool)->UseManualTime()->Iterations(5)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DecodeAndDraw)->UseManualTime()->Iterations(5)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "dummy");
    SDL_Init(SDL_INIT_VIDEO);
    ::benchmark::Initialize(&argc, argv);
    if (::benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    ::benchmark::RunSpecifiedBenchmarks();
    ::benchmark::Shutdown();
    if (toolPerFrame > 0 && ourPerFrame > 0)
        std::printf("ratio frame/ffmpeg: %.2f (%.0f us against %.0f us a picture)\n", ourPerFrame / toolPerFrame,
                    ourPerFrame * 1e6, toolPerFrame * 1e6);
    std::error_code ec;
    std::filesystem::remove(Clip(), ec);
    SDL_Quit();
    return 0;
}
