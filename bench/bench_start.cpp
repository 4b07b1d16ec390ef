// Start-up and idle costs of the game binary, each against a floor timed in the same run:
//   headless first frame (--headless --frames 1) against --version          budget 5x
//   windowed first frame (--frames 1) against a bare SDL window presenting
//   one frame (this program with --bare-window)                             budget 2x
//   a window showing a level at rest: CPU time over wall time                budget 0.4
//   (beside it, the same window drawn through the GL driver whatever it is, as a
//   reference: on a software-GL display the game draws with its own rasteriser)
// Each process time is the median of several runs, taken in turns. Without a display
// it starts a virtual one (Xvfb) when that is installed, else skips the windowed parts.
//   bench_start [--game PATH] [--runs N] [--rest-seconds S]
#include <SDL2/SDL.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace {

using Clock = std::chrono::steady_clock;

int BareWindow() {
    if (SDL_Init(SDL_INIT_VIDEO) != 0) return 1;
    SDL_Window* w = SDL_CreateWindow("bare", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 540, 960,
                                     SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!w) return 1;
    SDL_Renderer* r = SDL_CreateRenderer(w, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    if (!r) r = SDL_CreateRenderer(w, -1, SDL_RENDERER_SOFTWARE);
    if (!r) return 1;
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
    }
    SDL_SetRenderDrawColor(r, 218, 245, 254, 255);
    SDL_RenderClear(r);
    SDL_RenderPresent(r);
    SDL_DestroyRenderer(r);
    SDL_DestroyWindow(w);
    SDL_Quit();
    return 0;
}

pid_t Spawn(const std::vector<std::string>& args, bool quiet = true) {
    std::vector<char*> argv;
    for (const auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    posix_spawn_file_actions_t fa;
    posix_spawn_file_actions_init(&fa);
    if (quiet) {
        posix_spawn_file_actions_addopen(&fa, 1, "/dev/null", O_WRONLY, 0);
        posix_spawn_file_actions_addopen(&fa, 2, "/dev/null", O_WRONLY, 0);
    }
    pid_t pid = -1;
    if (posix_spawn(&pid, argv[0], &fa, nullptr, argv.data(), environ) != 0) pid = -1;
    posix_spawn_file_actions_destroy(&fa);
    return pid;
}

// Wall seconds from start to exit, or a negative value when it failed.
double TimeRun(const std::vector<std::string>& args) {
    auto t0 = Clock::now();
    pid_t pid = Spawn(args);
    if (pid < 0) return -1;
    int status = 0;
    waitpid(pid, &status, 0);
    double s = std::chrono::duration<double>(Clock::now() - t0).count();
    return WIFEXITED(status) && WEXITSTATUS(status) == 0 ? s : -1;
}

double Median(std::vector<double> v) {
    if (v.empty()) return -1;
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

// Several commands timed in turns, so a busy moment of the machine hits them alike.
std::vector<double> TimeInTurns(const std::vector<std::vector<std::string>>& commands, int runs) {
    std::vector<std::vector<double>> times(commands.size());
    for (int r = 0; r < runs; ++r)
        for (size_t i = 0; i < commands.size(); ++i) {
            double s = TimeRun(commands[i]);
            if (s >= 0) times[i].push_back(s);
        }
    std::vector<double> out;
    for (auto& t : times) out.push_back(t.size() == size_t(runs) ? Median(t) : -1);
    return out;
}

double CpuSeconds(pid_t pid) {
    std::ifstream in("/proc/" + std::to_string(pid) + "/stat");
    std::string line;
    std::getline(in, line);
    size_t close = line.rfind(')');
    if (close == std::string::npos) return -1;
    std::istringstream rest(line.substr(close + 2));
    std::string field;
    double utime = 0, stime = 0;
    for (int i = 3; rest >> field; ++i) {  // fields 14 and 15: user and system ticks
        if (i == 14) utime = std::atof(field.c_str());
        if (i == 15) {
            stime = std::atof(field.c_str());
            break;
        }
    }
    return (utime + stime) / static_cast<double>(sysconf(_SC_CLK_TCK));
}

// CPU over wall time of the game showing a level, after it settled. `renderDriver`
// non-empty asks SDL for that renderer by name.
double RestRatio(const std::string& game, const std::string& data, double seconds, const std::string& renderDriver = "") {
    const char* was = std::getenv("SDL_RENDER_DRIVER");
    const std::string before = was ? was : "";
    if (!renderDriver.empty()) setenv("SDL_RENDER_DRIVER", renderDriver.c_str(), 1);
    pid_t pid = Spawn({game, "--level", "1", "--skip-loading", "--data-dir", data});
    if (!renderDriver.empty()) {
        if (was) setenv("SDL_RENDER_DRIVER", before.c_str(), 1);
        else unsetenv("SDL_RENDER_DRIVER");
    }
    if (pid < 0) return -1;
    std::this_thread::sleep_for(std::chrono::milliseconds(2500));
    double c0 = CpuSeconds(pid);
    auto t0 = Clock::now();
    std::this_thread::sleep_for(std::chrono::duration<double>(seconds));
    double c1 = CpuSeconds(pid);
    double wall = std::chrono::duration<double>(Clock::now() - t0).count();
    kill(pid, SIGTERM);
    int status = 0;
    waitpid(pid, &status, 0);
    return c0 < 0 || c1 < 0 ? -1 : (c1 - c0) / wall;
}

bool HaveXvfb() { return std::system("command -v Xvfb >/dev/null 2>&1") == 0; }

}  // namespace

int main(int argc, char** argv) {
    std::string game = (std::filesystem::path(argv[0]).parent_path() / "gloamreach").string();
    int runs = 7;
    double restSeconds = 6;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--bare-window") == 0) return BareWindow();
        if (std::strcmp(argv[i], "--game") == 0 && i + 1 < argc) game = argv[++i];
        else if (std::strcmp(argv[i], "--runs") == 0 && i + 1 < argc) runs = std::max(1, std::atoi(argv[++i]));
        else if (std::strcmp(argv[i], "--rest-seconds") == 0 && i + 1 < argc) restSeconds = std::atof(argv[++i]);
    }
    const std::string self = std::filesystem::absolute(argv[0]).string();
    std::error_code ec;
    const std::filesystem::path data = std::filesystem::temp_directory_path(ec) / ("gloam-bench-start-" + std::to_string(getpid()));
    std::filesystem::create_directories(data, ec);
    const std::string dataDir = data.string();

    // Once untimed: the song cache, the font cache and the page cache are warm for all.
    TimeRun({game, "--headless", "--frames", "1", "--data-dir", dataDir});

    auto head = TimeInTurns({{game, "--version"}, {game, "--headless", "--frames", "1", "--data-dir", dataDir}}, runs);
    std::printf("--version: %.1f ms, headless first frame: %.1f ms\n", head[0] * 1e3, head[1] * 1e3);
    int failures = 0;
    if (head[0] > 0 && head[1] > 0) {
        double r = head[1] / head[0];
        std::printf("ratio headless-first-frame/version: %.2f (%s 5)\n", r, r <= 5 ? "within" : "OVER");
        failures += r > 5;
    }

    pid_t xvfb = -1;
    if (!std::getenv("DISPLAY") || !*std::getenv("DISPLAY")) {
        if (HaveXvfb()) {
            int n = 90 + getpid() % 60;
            while (std::filesystem::exists("/tmp/.X11-unix/X" + std::to_string(n))) ++n;
            const std::string display = ":" + std::to_string(n);
            xvfb = Spawn({"/usr/bin/Xvfb", display, "-screen", "0", "540x960x24", "-nolisten", "tcp"});
            for (int i = 0; i < 100 && !std::filesystem::exists("/tmp/.X11-unix/X" + std::to_string(n)); ++i)
                std::this_thread::sleep_for(std::chrono::milliseconds(50));
            setenv("DISPLAY", display.c_str(), 1);
            std::printf("display: a virtual one (Xvfb %s)\n", display.c_str());
        } else {
            std::printf("no display and no Xvfb (apt-get install xvfb): windowed figures skipped\n");
        }
    }
    if (std::getenv("DISPLAY") && *std::getenv("DISPLAY")) {
        TimeRun({game, "--frames", "1", "--skip-loading", "--data-dir", dataDir});
        auto win = TimeInTurns({{self, "--bare-window"}, {game, "--frames", "1", "--skip-loading", "--data-dir", dataDir}}, runs);
        std::printf("bare SDL window, one frame: %.1f ms, windowed first frame: %.1f ms\n", win[0] * 1e3, win[1] * 1e3);
        if (win[0] > 0 && win[1] > 0) {
            double r = win[1] / win[0];
            std::printf("ratio windowed-first-frame/bare-window: %.2f (%s 2)\n", r, r <= 2 ? "within" : "OVER");
            failures += r > 2;
        }
        double viaGl = RestRatio(game, dataDir, restSeconds, "opengl");
        double rest = RestRatio(game, dataDir, restSeconds);
        if (viaGl >= 0) std::printf("window at rest (level 1) drawn through GL: cpu/wall %.2f (reference)\n", viaGl);
        if (rest >= 0) {
            std::printf("window at rest (level 1): cpu/wall %.2f (%s 0.4)", rest, rest <= 0.4 ? "within" : "OVER");
            if (viaGl > 0) std::printf(", %.2f of the GL figure", rest / viaGl);
            std::printf("\n");
            failures += rest > 0.4;
        }
    }
    if (xvfb > 0) {
        kill(xvfb, SIGTERM);
        waitpid(xvfb, nullptr, 0);
    }
    std::filesystem::remove_all(data, ec);
    return failures ? 1 : 0;
}
