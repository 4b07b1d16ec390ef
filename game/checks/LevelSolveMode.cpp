// gloamreach --solve-levels [A-B]: searches what a player can do in each level (every
// reach, sweep, let-go and wait), plays the greedy and the random player and the straight
// move at the goal, and prints one line a level with the shortest win, the winning
// sequences, how the greedy and random players fare, the shortest win itself, the
// search's figures and the gate's verdict. Exit 1 when a level fails its gate.
// `--jobs N` solves N levels at once in child processes; `--budget S` sets the search's
// CPU seconds per level, `--depth N` its depth, `--random N` the random player's tries;
// `--levels DIR` reads the levels from another folder. `--solve-levels S` (S8, S2-S20)
// solves the special levels, played as the shop starts them, held to the whole gate.
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/CommandLine.h"
#include "engine/platform/RunMode.h"
#include "engine/resources/Resources.h"
#include "game/checks/LevelCheck.h"
#include "game/checks/LevelSolver.h"
#include "game/checks/RegisterGameChecks.h"
#include "game/checks/SolverRun.h"
#include "game/checks/SpecialLevelArgs.h"

namespace {

constexpr int kMostLevels = 200;

// One level's report and whether it passed its gate.
struct Knobs {
    double budget = 30;
    int depth = 9;
    int random = 200;
};

// A whole number from `lo` to `hi` for `option`, or the default; false on a bad value.
bool IntOption(const eng::CommandLine& cmd, const char* option, int lo, int hi, int& out) {
    auto v = cmd.Value(option);
    if (!v) return true;
    char* end = nullptr;
    long n = std::strtol(v->c_str(), &end, 10);
    if (v->empty() || *end || n < lo || n > hi) {
        std::fprintf(stderr, "gloamreach: %s takes a whole number from %d to %d, got '%s'\n", option, lo, hi, v->c_str());
        return false;
    }
    out = static_cast<int>(n);
    return true;
}

// Special levels are solved from their own folder (so the rest flag is never read from a
// numbered level's side file of the same number) and held to the whole gate, as the
// levels past the tutorial are.
bool gSpecial = false;

std::string SolveOne(int n, const eng::CommandLine& cmd, const Knobs& k, bool& passed) {
    LevelSolver::Options o;
    o.level = n;
    o.maxDepth = k.depth;
    o.randomTries = k.random;
    o.fresh = cmd.Has("--fresh");
    if (auto d = cmd.Value("--levels")) o.levelsDir = std::filesystem::absolute(*d);
    if (gSpecial) o.levelsDir = SpecialLevelArgs::Folder();
    o.budgetSeconds = k.budget;
    LevelSolver::Report r = LevelSolver::Solve(o);
    eng::Resources::ReleaseUnused();
    std::vector<std::string> gate = LevelSolver::Gate(gSpecial ? LevelSolver::kTutorialEnd + 1 : n, r);
    passed = gate.empty();
    std::string text = LevelSolver::Format(n, r, gate);
    return gSpecial ? "special " + text : text;
}

bool ReadAll(int fd, std::string& out) {
    char buf[4096];
    while (true) {
        ssize_t got = read(fd, buf, sizeof buf);
        if (got > 0) out.append(buf, static_cast<size_t>(got));
        else if (got == 0) return true;
        else if (errno != EINTR) return false;
    }
}

// --try-moves "L2 R3v0 L4w1 R5" with one level: plays those moves (hand, peg id, after
// a 'v' the index of a spot swept on the way, after a 'w' the seconds waited first;
// 'L-'/'R-' a let-go straight down) and
// prints what the player saw after each and how the level ended.
int TryMoves(int level, const eng::CommandLine& cmd, const std::string& text) {
    SolverRun::Options run;
    run.level = level;
    if (auto d = cmd.Value("--levels")) run.levelsDir = std::filesystem::absolute(*d);
    if (gSpecial) run.levelsDir = SpecialLevelArgs::Folder();
    std::vector<std::string> tokens;
    for (size_t i = 0; i < text.size();) {
        size_t j = text.find(' ', i);
        if (j == std::string::npos) j = text.size();
        if (j > i) tokens.push_back(text.substr(i, j - i));
        i = j + 1;
    }
    auto policy = [&tokens](const SolverWorld& w, int i) -> std::optional<SolverMove> {
        if (i >= static_cast<int>(tokens.size())) return std::nullopt;
        const std::string& t = tokens[static_cast<size_t>(i)];
        SolverMove m;
        m.hand = t[0] == 'R' ? 1 : 0;
        if (size_t w = t.find('w'); w != std::string::npos) m.wait = static_cast<float>(std::atof(t.c_str() + w + 1));
        if (t.size() > 1 && t[1] == '-') {
            m.kind = SolverMove::Kind::Drop;
            m.dropAt = w.hand[m.hand] + eng::Vec2{0, -2};
            return m;
        }
        m.node = std::atoi(t.c_str() + 1);
        if (size_t v = t.find('v'); v != std::string::npos) {
            m.via = std::atoi(t.c_str() + v + 1);
            for (const SolverWorld::Spot& s : w.spots)
                if (s.index == m.via) {
                    m.viaAt = s.position;
                    m.viaWhat = s.what;
                }
        }
        return m;
    };
    auto show = [](const SolverRun::Result& r) {
        for (size_t i = 0; i < r.worlds.size(); ++i)
            std::printf("  before move %zu: %s\n", i + 1, r.worlds[i].key.c_str());
        std::printf("  %s\n", r.ended ? ("ended: " + r.outcome + (r.trapKind.empty() ? "" : " " + r.trapKind)).c_str()
                                      : r.stuck ? ("stuck: " + r.stuckWhy).c_str() : "not ended");
    };
    std::printf("%slevel %d, one game a play:\n", gSpecial ? "special " : "", level);
    SolverRun::Session(run, [&] {
        show(SolverRun::Play(run, policy));
        show(SolverRun::Play(run, policy));
    });
    std::printf("%slevel %d, a new game:\n", gSpecial ? "special " : "", level);
    show(SolverRun::Play(run, policy));
    return 0;
}

int SolveLevels(const eng::CommandLine& cmd) {
    std::vector<std::string> args = cmd.Values("--solve-levels");
    std::vector<int> levels;
    if (args.empty()) {
        levels = LevelCheck::ShippedLevels();
    } else {
        int first = 0, last = 0;
        std::string why;
        switch (args.size() == 1 ? SpecialLevelArgs::Parse(args[0], levels, why) : SpecialLevelArgs::Parsed::NotSpecial) {
            case SpecialLevelArgs::Parsed::Bad:
                std::fprintf(stderr, "gloamreach: --solve-levels: %s\n", why.c_str());
                return 2;
            case SpecialLevelArgs::Parsed::Ok:
                if (cmd.Has("--levels")) {
                    std::fprintf(stderr, "gloamreach: --solve-levels: the special levels are the shipped ones; --levels does not apply\n");
                    return 2;
                }
                gSpecial = true;
                SolverRun::PlaySpecialLevels(true);
                break;
            case SpecialLevelArgs::Parsed::NotSpecial:
                if (args.size() > 1 || !LevelCheck::ParseRange(args[0], first, last) || last - first >= kMostLevels) {
                    std::fprintf(stderr,
                                 "gloamreach: --solve-levels takes one level or a range like 13-60 (at most %d levels), "
                                 "or S (the special levels), S8 or S2-S20, got '%s'\n",
                                 kMostLevels, args[0].c_str());
                    return 2;
                }
                for (int n = first; n <= last; ++n) levels.push_back(n);
                break;
        }
    }
    if (auto t = cmd.Value("--try-moves")) {
        if (levels.size() != 1) {
            std::fprintf(stderr, "gloamreach: --try-moves plays one level\n");
            return 2;
        }
        return TryMoves(levels[0], cmd, *t);
    }
    Knobs k;
    int budget = 30, jobs = 1;
    if (!IntOption(cmd, "--budget", 1, 3600, budget) || !IntOption(cmd, "--jobs", 1, 64, jobs) ||
        !IntOption(cmd, "--depth", 1, 9, k.depth) || !IntOption(cmd, "--random", 0, 10000, k.random))
        return 2;
    k.budget = budget;
    int failed = 0;
    if (jobs == 1) {
        for (int n : levels) {
            bool ok = false;
            std::fputs(SolveOne(n, cmd, k, ok).c_str(), stdout);
            std::fflush(stdout);
            failed += ok ? 0 : 1;
        }
    } else {
        // Each level in a child of its own; the reports are printed in level order.
        struct Child {
            pid_t pid = -1;
            int fd = -1;
            std::string text;
        };
        std::vector<Child> children(levels.size());
        size_t started = 0, printed = 0;
        int running = 0;
        std::fflush(stdout);
        std::fflush(stderr);
        auto reap = [&](size_t i) {
            Child& ch = children[i];
            ReadAll(ch.fd, ch.text);
            close(ch.fd);
            int status = 0;
            while (waitpid(ch.pid, &status, 0) < 0 && errno == EINTR) {
            }
            if (!WIFEXITED(status) || (WEXITSTATUS(status) != 0 && WEXITSTATUS(status) != 1)) {
                ch.text += "level " + std::to_string(levels[i]) + ": the solver's process died\n";
                ++failed;
            } else if (WEXITSTATUS(status) == 1) {
                ++failed;
            }
            --running;
        };
        while (printed < levels.size()) {
            while (running < jobs && started < levels.size()) {
                int p[2];
                if (pipe(p) != 0) return 1;
                pid_t pid = fork();
                if (pid == 0) {
                    close(p[0]);
                    bool ok = false;
                    std::string text = SolveOne(levels[started], cmd, k, ok);
                    for (size_t off = 0; off < text.size();) {
                        ssize_t put = write(p[1], text.data() + off, text.size() - off);
                        if (put <= 0) break;
                        off += static_cast<size_t>(put);
                    }
                    close(p[1]);
                    std::fflush(nullptr);
                    _exit(ok ? 0 : 1);
                }
                close(p[1]);
                if (pid < 0) return 1;
                children[started].pid = pid;
                children[started].fd = p[0];
                ++started;
                ++running;
            }
            // Children finish in any order; the next to print is waited for.
            reap(printed);
            std::fputs(children[printed].text.c_str(), stdout);
            std::fflush(stdout);
            ++printed;
        }
    }
    std::printf("%zu levels solved, %d fail the gate\n", levels.size(), failed);
    return failed == 0 ? 0 : 1;
}

}  // namespace

void RegisterLevelSolveMode() {
    SolverRun::Register();
    eng::RunModeRegistry::Add({"--solve-levels", "[A-B|S|SN|SA-SB]",
                               "search every move of levels A..B (S: the special levels, S8: one) headlessly: the "
                               "shortest win, the winning sequences, the greedy and random players, and the gate each "
                               "level must pass",
                               SolveLevels});
    eng::RunModeRegistry::AddOption("--budget", "S", "with --solve-levels: CPU seconds of search per level (default 30)");
    eng::RunModeRegistry::AddOption("--jobs", "N", "with --solve-levels: levels solved at once in child processes");
    eng::RunModeRegistry::AddOption("--depth", "N", "with --solve-levels: search at most N moves deep (default 9)");
    eng::RunModeRegistry::AddOption("--random", "N", "with --solve-levels: the random player's tries (default 200)");
    eng::RunModeRegistry::AddOption("--fresh", "", "with --solve-levels: a new game for every play (slower)");
    eng::RunModeRegistry::AddOption("--try-moves", "MOVES",
                                    "with --solve-levels N: play moves like \"L2 R3v0 L4w1 R-\" in one game and in a new one");
}
