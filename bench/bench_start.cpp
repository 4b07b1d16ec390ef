// Start-up and idle costs of the game binary, each against a floor timed in the same run:
//   headless first frame (--headless --frames 1) against --version          budget 5x
//   windowed first frame (--frames 1) against a bare SDL window presenting
//   one frame on the renderer the game picks (this program with --bare-window:
//   with no GPU device, SDL's software renderer, GL not loaded)              budget 1.5x
//   a window at rest, CPU time over 10 s of wall time after the first 3 s, each in
//   a fresh data folder: the title screen with the first launch's calendar open
//   (--skip-loading) at most 0.10 of a core, level 1 (--skip-loading --level 1) at
//   most 0.05; each at most 10x a bare 540x960 picture presented at 60 Hz
//   (--bare-picture)
//   the peak memory of a window in level 1 against the bare picture's         budget 1.2x
// Each process time is the median of several runs, taken in turns. Without a display
// it starts a virtual one (Xvfb) when that is installed, else skips the windowed parts.
//   bench_start [--game PATH] [--runs N] [--rest-runs N] [--rest-seconds S]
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

// The renderer the game picks: with no GPU device it does not even try GL.
bool HasGpuDevice() {
    std::error_code ec;
    for (const auto& e : std::filesystem::directory_iterator("/dev/dri", ec)) {
        const std::string name = e.path().filename().string();
        if (name.rfind("renderD", 0) == 0 || name.rfind("card", 0) == 0) return true;
    }
    return false;
}

int BareWindow() {
    if (SDL_Init(SDL_INIT_VIDEO) != 0) return 1;
    const bool gpu = HasGpuDevice();
    if (!gpu) SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    SDL_Window* w = SDL_CreateWindow("bare", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 540, 960,
                                     SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!w) return 1;
    SDL_Renderer* r = gpu ? SDL_CreateRenderer(w, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC) : nullptr;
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

// A 540x960 window whose picture is filled once and presented at 60 Hz until killed:
// the least a window at rest can cost here.
int BarePicture() {
    if (SDL_Init(SDL_INIT_VIDEO) != 0) return 1;
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    SDL_Window* w = SDL_CreateWindow("bare", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 540, 960, 0);
    SDL_Surface* s = w ? SDL_GetWindowSurface(w) : nullptr;
    if (!s) return 1;
    SDL_FillRect(s, nullptr, SDL_MapRGB(s->format, 218, 245, 254));
    auto next = Clock::now();
    for (bool quit = false; !quit;) {
        SDL_Event e;
        while (SDL_PollEvent(&e))
            if (e.type == SDL_QUIT) quit = true;
        SDL_UpdateWindowSurface(w);
        next += std::chrono::microseconds(16667);
        std::this_thread::sleep_until(next);
    }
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

// Peak resident memory of a live process, in kB.
long PeakKb(pid_t pid) {
    std::ifstream in("/proc/" + std::to_string(pid) + "/status");
    std::string line;
    while (std::getline(in, line))
        if (line.rfind("VmHWM:", 0) == 0) return std::atol(line.c_str() + 6);
    return -1;
}

struct Rest {
    double cpu = -1;  // CPU seconds over wall seconds
    long peakKb = -1;
};

// A process left alone: CPU over wall time after it settled, and its peak memory.
Rest AtRest(const std::vector<std::string>& args, double settle, double seconds) {
    pid_t pid = Spawn(args);
    Rest r;
    if (pid < 0) return r;
    std::this_thread::sleep_for(std::chrono::duration<double>(settle));
    double c0 = CpuSeconds(pid);
    auto t0 = Clock::now();
    std::this_thread::sleep_for(std::chrono::duration<double>(seconds));
    double c1 = CpuSeconds(pid);
    double wall = std::chrono::duration<double>(Clock::now() - t0).count();
    r.peakKb = PeakKb(pid);
    kill(pid, SIGTERM);
    int status = 0;
    waitpid(pid, &status, 0);
    if (c0 >= 0 && c1 >= 0) r.cpu = (c1 - c0) / wall;
    return r;
}

bool HaveXvfb() { return std::system("command -v Xvfb >/dev/null 2>&1") == 0; }

}  // namespace

int main(int argc, char** argv) {
    std::string game = (std::filesystem::path(argv[0]).parent_path() / "gloamreach").string();
    int runs = 7;
    int restRuns = 3;
    double restSeconds = 10;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--bare-window") == 0) return BareWindow();
        if (std::strcmp(argv[i], "--bare-picture") == 0) return BarePicture();
        if (std::strcmp(argv[i], "--game") == 0 && i + 1 < argc) game = argv[++i];
        else if (std::strcmp(argv[i], "--runs") == 0 && i + 1 < argc) runs = std::max(1, std::atoi(argv[++i]));
        else if (std::strcmp(argv[i], "--rest-seconds") == 0 && i + 1 < argc) restSeconds = std::atof(argv[++i]);
        else if (std::strcmp(argv[i], "--rest-runs") == 0 && i + 1 < argc) restRuns = std::max(1, std::atoi(argv[++i]));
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
            std::printf("ratio windowed-first-frame/bare-window: %.2f (%s 1.5)\n", r, r <= 1.5 ? "within" : "OVER");
            failures += r > 1.5;
        }
        // At rest, in turns; each game run in a fresh data folder (the first launch).
        std::vector<double> floor, title, level;
        std::vector<double> floorKb, levelKb;
        for (int k = 0; k < restRuns; ++k) {
            Rest f = AtRest({self, "--bare-picture"}, 3, restSeconds);
            auto fresh = [&](const std::string& tag) {
                std::string dir = (data / (tag + std::to_string(k))).string();
                std::filesystem::create_directories(dir, ec);
                return dir;
            };
            Rest t = AtRest({game, "--skip-loading", "--data-dir", fresh("title")}, 3, restSeconds);
            Rest l = AtRest({game, "--skip-loading", "--level", "1", "--data-dir", fresh("level")}, 3, restSeconds);
            if (f.cpu >= 0) floor.push_back(f.cpu), floorKb.push_back(static_cast<double>(f.peakKb));
            if (t.cpu >= 0) title.push_back(t.cpu);
            if (l.cpu >= 0) level.push_back(l.cpu), levelKb.push_back(static_cast<double>(l.peakKb));
        }
        const double fl = Median(floor);
        std::printf("bare 540x960 picture presented at 60 Hz: cpu/wall %.4f\n", fl);
        auto report = [&](const char* what, double v, double budget) {
            if (v < 0) return;
            std::printf("%s at rest: cpu/wall %.3f (%s %.2f)", what, v, v <= budget ? "within" : "OVER", budget);
            failures += v > budget;
            if (fl > 0) {
                std::printf(", %.1fx the bare picture (%s 10)", v / fl, v / fl <= 10 ? "within" : "OVER");
                failures += v / fl > 10;
            }
            std::printf("\n");
        };
        report("title screen with the calendar", Median(title), 0.10);
        report("level 1", Median(level), 0.05);
        const double lk = Median(levelKb), fk = Median(floorKb);
        if (lk > 0 && fk > 0) {
            std::printf("peak memory: level 1 window %.1f MB, bare picture %.1f MB, ratio %.2f (%s 1.2)\n", lk / 1024,
                        fk / 1024, lk / fk, lk / fk <= 1.2 ? "within" : "OVER");
            failures += lk / fk > 1.2;
        }
    }
    if (xvfb > 0) {
        kill(xvfb, SIGTERM);
        waitpid(xvfb, nullptr, 0);
    }
    std::filesystem::remove_all(data, ec);
    return failures ? 1 : 0;
}
