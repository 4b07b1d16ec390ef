// The settings store when the disk does not cooperate: every case starts from a
// store holding real progress, makes it hard to reach, starts the store the way
// the game does, and checks that the progress is still there afterwards and that
// the log said, once, what really happened. Each case runs in a child process so
// that it can drop privileges, mount a small disk or lower its limits.
#include <gtest/gtest.h>
#include <sched.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <sstream>
#include <string>

#include "engine/core/Log.h"
#include "engine/platform/Prefs.h"

namespace fs = std::filesystem;

namespace {

fs::path FreshDir(const std::string& name) {
    fs::path d = fs::temp_directory_path() / ("gloam_prefs_trouble_" + name + "_" + std::to_string(getpid()));
    std::error_code ec;
    fs::permissions(d, fs::perms::all, ec);
    fs::remove_all(d, ec);
    fs::create_directories(d);
    fs::permissions(d, fs::perms::all);
    return d;
}

std::string Bytes(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

// Reads one integer straight from the file, as another program would.
int StoredInt(const fs::path& file, const std::string& key) {
    sqlite3* db = nullptr;
    int out = -1;
    if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr) == SQLITE_OK) {
        sqlite3_stmt* st = nullptr;
        sqlite3_prepare_v2(db, "SELECT value FROM prefs WHERE key = ?1", -1, &st, nullptr);
        sqlite3_bind_text(st, 1, key.c_str(), -1, SQLITE_TRANSIENT);
        if (sqlite3_step(st) == SQLITE_ROW) out = sqlite3_column_int(st, 0);
        sqlite3_finalize(st);
    }
    sqlite3_close(db);
    // A folder nobody may write to cannot hold the reader's side file; read the file as it stands.
    if (out == -1 && file.string().find('?') == std::string::npos)
        return StoredInt("file:" + file.string() + "?immutable=1", key);
    return out;
}

int CountAside(const fs::path& dir) {
    int n = 0;
    std::error_code ec;
    for (auto& e : fs::directory_iterator(dir, ec))
        if (e.path().filename().string().find(".corrupt-") != std::string::npos) ++n;
    return n;
}

// Root reads and writes whatever the modes say; a case about permissions runs as nobody.
void ActAsNobody() {
    if (geteuid() != 0) return;
    if (setgid(65534) != 0 || setuid(65534) != 0) _exit(90);
}

// Runs `body` in a child; what it prints to the pipe comes back as key=value pairs.
std::map<std::string, std::string> InChild(const std::function<std::string()>& body) {
    int fds[2];
    if (pipe(fds) != 0) return {{"error", "pipe"}};
    pid_t pid = fork();
    if (pid == 0) {
        close(fds[0]);
        std::string out = body();
        ssize_t left = static_cast<ssize_t>(out.size());
        const char* p = out.data();
        while (left > 0) {
            ssize_t n = write(fds[1], p, static_cast<size_t>(left));
            if (n <= 0) break;
            p += n;
            left -= n;
        }
        _exit(0);
    }
    close(fds[1]);
    std::string text;
    char buf[4096];
    ssize_t n;
    while ((n = read(fds[0], buf, sizeof buf)) > 0) text.append(buf, static_cast<size_t>(n));
    close(fds[0]);
    int status = 0;
    waitpid(pid, &status, 0);
    std::map<std::string, std::string> out;
    std::istringstream lines(text);
    std::string line;
    while (std::getline(lines, line)) {
        auto eq = line.find('=');
        if (eq == std::string::npos) continue;
        std::string key = line.substr(0, eq);
        out[key] += (out.count(key) && !out[key].empty() ? "\n" : "") + line.substr(eq + 1);
    }
    out["exit"] = WIFEXITED(status) ? std::to_string(WEXITSTATUS(status)) : "signal " + std::to_string(WTERMSIG(status));
    return out;
}

struct TroubleCase {
    const char* name;
    // Makes the store hard to reach; returns false when this machine cannot (then skipped).
    std::function<bool(const fs::path& dir, const fs::path& data)> trouble;
    bool progressReadable;   // the run sees the saved coins (else it plays on defaults)
    const char* logSays;     // what the one log line must say
};

void FillDisk(const fs::path& dir) {
    std::ofstream fill(dir / "filler", std::ios::binary);
    std::string block(4096, 'x');
    while (fill.write(block.data(), static_cast<std::streamsize>(block.size()))) fill.flush();
}

// A small disk of its own for this child: a tmpfs where the child may mount one,
// else a file-size limit that refuses every growth just as a full disk would.
bool MountSmallDisk(const fs::path& dir) {
    if (unshare(CLONE_NEWNS) == 0 && mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0 &&
        mount("tmpfs", dir.c_str(), "tmpfs", 0, "size=256k") == 0)
        return true;
    return false;
}

sqlite3* gLocker = nullptr;

}  // namespace

TEST(PrefsTroubleTest, ProgressSurvivesAStoreThatCannotBeOpened) {
    const TroubleCase cases[] = {
        {"full_disk",
         [](const fs::path& dir, const fs::path&) {
             if (!fs::exists(dir / "mounted")) {
                 signal(SIGXFSZ, SIG_IGN);
                 rlimit lim{1, 1};
                 return setrlimit(RLIMIT_FSIZE, &lim) == 0;
             }
             FillDisk(dir);
             return true;
         },
         true, "cannot be opened for writing"},
        {"no_descriptors",
         [](const fs::path&, const fs::path&) {
             int highest = 0;
             for (auto& e : fs::directory_iterator("/proc/self/fd")) highest = std::max(highest, std::stoi(e.path().filename()));
             rlimit lim{};
             getrlimit(RLIMIT_NOFILE, &lim);
             lim.rlim_cur = static_cast<rlim_t>(highest + 16);
             if (setrlimit(RLIMIT_NOFILE, &lim) != 0) return false;
             // The sanitizers check a log line's stream through a pipe the first time
             // they meet it; let them do that while a pipe can still be made.
             eng::Log::Info("test") << "taking every free descriptor";
             while (dup(0) >= 0) {}  // every descriptor taken
             return errno == EMFILE;
         },
         false, "Too many open files"},
        {"locked",
         [](const fs::path&, const fs::path& data) {
             sqlite3_open(fs::path(data / "settings.sqlite").c_str(), &gLocker);
             return sqlite3_exec(gLocker, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr) == SQLITE_OK;
         },
         true, "locked by another program"},
        {"read_only_file",
         [](const fs::path&, const fs::path& data) {
             fs::permissions(data / "settings.sqlite", fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
             ActAsNobody();
             return true;
         },
         true, "the file is read-only"},
        {"read_only_folder",
         [](const fs::path&, const fs::path& data) {
             fs::permissions(data / "settings.sqlite", fs::perms::all);
             fs::permissions(data, fs::perms::owner_read | fs::perms::owner_exec | fs::perms::group_read |
                                       fs::perms::group_exec | fs::perms::others_read | fs::perms::others_exec);
             ActAsNobody();
             return true;
         },
         true, "is read-only"},
    };
    for (const TroubleCase& c : cases) {
        SCOPED_TRACE(c.name);
        fs::path dir = FreshDir(c.name);
        fs::path data = dir / "data";
        auto r = InChild([&]() -> std::string {
            if (std::string(c.name) == "full_disk" && MountSmallDisk(dir)) std::ofstream(dir / "mounted") << "1";
            eng::Prefs::Open(data);
            eng::Prefs::SetInt("CoinKey", 1500);
            eng::Prefs::SetInt("BiggestPlayLevelKey", 7);
            eng::Prefs::Close();
            fs::permissions(data, fs::perms::all);
            std::string before = Bytes(data / "settings.sqlite");
            if (!c.trouble(dir, data)) return "skipped=1\n";
            std::string log;
            eng::Log::SetSink([&](eng::LogLevel, std::string_view source, const std::string& msg) {
                if (source == "prefs") log += "log=" + msg + "\n";
                return true;
            });
            eng::Prefs::SetBusyTimeoutMs(300);
            // Plain values first: with no descriptors left even a string stream may not work.
            bool kept = eng::Prefs::Open(data);
            int coins = eng::Prefs::GetInt("CoinKey", -1);
            int level = eng::Prefs::GetInt("BiggestPlayLevelKey", -1);
            // Play goes on: the run sees its own writes, and says nothing more about them.
            eng::Prefs::SetInt("CoinKey", 1600);
            eng::Prefs::SetInt("HintKey", 2);
            int coinsAfter = eng::Prefs::GetInt("CoinKey", -1);
            eng::Prefs::Open(data);  // a second open in the same run is not told again
            eng::Prefs::Close();
            rlimit lim{};
            getrlimit(RLIMIT_NOFILE, &lim);
            lim.rlim_cur = lim.rlim_max;
            setrlimit(RLIMIT_NOFILE, &lim);  // the checks below need descriptors again
            std::ostringstream out;
            out << "kept=" << kept << "\ncoins=" << coins << "\nlevel=" << level << "\ncoinsAfter=" << coinsAfter << "\n";
            out << "same=" << (Bytes(data / "settings.sqlite") == before) << "\n";
            out << "fileCoins=" << StoredInt(data / "settings.sqlite", "CoinKey") << "\n";
            out << "aside=" << CountAside(data) << "\n";
            return out.str() + log;
        });
        std::error_code ec;
        fs::permissions(data, fs::perms::all, ec);
        if (r["skipped"] == "1") {
            std::printf("[ SKIPPED  ] %s: this machine cannot set it up\n", c.name);
            continue;
        }
        EXPECT_EQ(r["exit"], "0");
        EXPECT_EQ(r["kept"], "0") << "the run must know nothing will be kept";
        EXPECT_EQ(r["coins"], c.progressReadable ? "1500" : "-1");
        EXPECT_EQ(r["level"], c.progressReadable ? "7" : "-1");
        EXPECT_EQ(r["coinsAfter"], "1600") << "play goes on in memory";
        EXPECT_EQ(r["same"], "1") << "the file must be left exactly as it was";
        EXPECT_EQ(r["fileCoins"], "1500");
        EXPECT_EQ(r["aside"], "0") << "a store that cannot be opened is not damaged";
        EXPECT_EQ(std::count(r["log"].begin(), r["log"].end(), '\n'), 0) << "one line, not one per access:\n" << r["log"];
        EXPECT_NE(r["log"].find(c.logSays), std::string::npos) << r["log"];
        EXPECT_NE(r["log"].find("nothing will be kept"), std::string::npos) << r["log"];
        EXPECT_EQ(r["log"].find("moved"), std::string::npos) << r["log"];
        fs::remove_all(dir);
    }
}

TEST(PrefsTroubleTest, DataFolderThatIsAFileIsLeftAlone) {
    fs::path dir = FreshDir("folder_is_file");
    fs::path data = dir / "data";
    std::ofstream(data) << "my notes";
    std::vector<std::string> lines;
    eng::Log::SetSink([&](eng::LogLevel, std::string_view source, const std::string& msg) {
        if (source == "prefs") lines.push_back(msg);
        return true;
    });
    EXPECT_FALSE(eng::Prefs::Open(data));
    EXPECT_EQ(eng::Prefs::GetInt("CoinKey", 5), 5);
    eng::Prefs::SetInt("CoinKey", 9);
    EXPECT_EQ(eng::Prefs::GetInt("CoinKey"), 9) << "play goes on in memory";
    eng::Prefs::Close();
    eng::Log::SetSink(nullptr);
    EXPECT_EQ(Bytes(data), "my notes");
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find("is a file, not a folder"), std::string::npos) << lines[0];
    EXPECT_NE(lines[0].find("nothing will be kept"), std::string::npos) << lines[0];
    fs::remove_all(dir);
}

// A damaged store is moved aside under a name of its own; when that fails, the
// log says so and the file stays where it was.
TEST(PrefsTroubleTest, MovingAsideNeverReplacesAndAFailedMoveIsNotReportedAsDone) {
    auto garbage = [](const fs::path& file) {
        std::ofstream f(file, std::ios::binary);
        for (int i = 0; i < 4096; ++i) f << static_cast<char>((i * 37) & 0xff);
    };
    fs::path dir = FreshDir("aside");
    garbage(dir / "settings.sqlite");
    // Someone's earlier copy under the very name this second would give.
    auto r = InChild([&]() -> std::string {
        std::string log;
        eng::Log::SetSink([&](eng::LogLevel, std::string_view source, const std::string& msg) {
            if (source == "prefs") log += "log=" + msg + "\n";
            return true;
        });
        for (int n = 0; n < 3; ++n) {
            // Three damaged files within the same second: three names.
            if (n > 0) garbage(dir / "settings.sqlite");
            eng::Prefs::Open(dir);
            eng::Prefs::SetInt("CoinKey", 10 + n);
            eng::Prefs::Close();
        }
        return log;
    });
    EXPECT_EQ(CountAside(dir), 3) << r["log"];
    EXPECT_EQ(StoredInt(dir / "settings.sqlite", "CoinKey"), 12);
    EXPECT_NE(r["log"].find("moved it to settings.sqlite.corrupt-"), std::string::npos) << r["log"];

    fs::path locked = FreshDir("aside_fails");
    garbage(locked / "settings.sqlite");
    std::string before = Bytes(locked / "settings.sqlite");
    r = InChild([&]() -> std::string {
        fs::permissions(locked / "settings.sqlite", fs::perms::all);  // the file could be written, the folder not
        fs::permissions(locked, fs::perms::owner_read | fs::perms::owner_exec | fs::perms::others_read |
                                    fs::perms::others_exec);
        ActAsNobody();
        std::string log;
        eng::Log::SetSink([&](eng::LogLevel, std::string_view source, const std::string& msg) {
            if (source == "prefs") log += "log=" + msg + "\n";
            return true;
        });
        std::string kept = std::to_string(eng::Prefs::Open(locked));
        eng::Prefs::SetInt("CoinKey", 3);
        std::string coins = std::to_string(eng::Prefs::GetInt("CoinKey"));
        eng::Prefs::Close();
        return "kept=" + kept + "\ncoins=" + coins + "\n" + log;
    });
    fs::permissions(locked, fs::perms::all);
    EXPECT_EQ(r["kept"], "0");
    EXPECT_EQ(r["coins"], "3");
    EXPECT_EQ(Bytes(locked / "settings.sqlite"), before);
    EXPECT_EQ(CountAside(locked), 0);
    EXPECT_NE(r["log"].find("could not be moved aside"), std::string::npos) << r["log"];
    EXPECT_EQ(r["log"].find("moved it to"), std::string::npos) << r["log"];
    fs::remove_all(dir);
    fs::remove_all(locked);
}

// Two copies of the game started together on an empty folder: both keep their
// writes, neither takes the other's fresh store for a damaged one, and after both
// quit only the store itself is left.
TEST(PrefsTroubleTest, TwoInstancesAtOnceOnAnEmptyFolderLoseNoWrite) {
    fs::path dir = FreshDir("two");
    fs::path data = dir / "data";
    constexpr int kWrites = 150;
    int go[2];
    ASSERT_EQ(pipe(go), 0);
    pid_t kids[2];
    int results[2][2];
    for (int k = 0; k < 2; ++k) {
        ASSERT_EQ(pipe(results[k]), 0);
        kids[k] = fork();
        if (kids[k] == 0) {
            close(go[1]);
            char c;
            if (read(go[0], &c, 1) != 1) _exit(5);
            std::string log;
            eng::Log::SetSink([&](eng::LogLevel, std::string_view source, const std::string& msg) {
                if (source == "prefs") log += msg + "\n";
                return true;
            });
            bool kept = eng::Prefs::Open(data);
            for (int i = 0; i < kWrites; ++i) {
                eng::Prefs::SetInt("w" + std::to_string(k) + "_" + std::to_string(i), i);
                eng::Prefs::SetInt("CoinKey", 1000 + i);
            }
            eng::Prefs::Close();
            if (write(results[k][1], log.data(), log.size()) < 0) _exit(6);
            _exit(kept ? 0 : 7);
        }
        close(results[k][1]);
    }
    close(go[0]);
    ASSERT_EQ(write(go[1], "gg", 2), 2);  // both start at once
    close(go[1]);
    for (int k = 0; k < 2; ++k) {
        std::string log;
        char buf[1024];
        ssize_t n;
        while ((n = read(results[k][0], buf, sizeof buf)) > 0) log.append(buf, static_cast<size_t>(n));
        close(results[k][0]);
        int status = 0;
        waitpid(kids[k], &status, 0);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "instance " << k << ": " << log;
        EXPECT_EQ(log, "") << "instance " << k;
    }
    fs::path file = data / "settings.sqlite";
    EXPECT_FALSE(fs::exists(data / "settings.sqlite-wal"));
    EXPECT_FALSE(fs::exists(data / "settings.sqlite-shm"));
    EXPECT_EQ(CountAside(data), 0);
    for (int k = 0; k < 2; ++k)
        for (int i = 0; i < kWrites; i += 7)
            EXPECT_EQ(StoredInt(file, "w" + std::to_string(k) + "_" + std::to_string(i)), i) << k << "/" << i;
    EXPECT_EQ(StoredInt(file, "CoinKey"), 1000 + kWrites - 1);
    fs::remove_all(dir);
}

// Another program takes the store while the game runs: the write waits, then the
// run goes on read-only instead of stalling on every later write.
TEST(PrefsTroubleTest, StoreLockedDuringPlayGoesReadOnlyAfterOneWait) {
    fs::path dir = FreshDir("locked_later");
    std::vector<std::string> lines;
    eng::Log::SetSink([&](eng::LogLevel, std::string_view source, const std::string& msg) {
        if (source == "prefs") lines.push_back(msg);
        return true;
    });
    int oldWait = eng::Prefs::BusyTimeoutMs();
    eng::Prefs::SetBusyTimeoutMs(200);
    ASSERT_TRUE(eng::Prefs::Open(dir));
    eng::Prefs::SetInt("CoinKey", 1500);
    sqlite3* other = nullptr;
    sqlite3_open(fs::path(dir / "settings.sqlite").c_str(), &other);
    ASSERT_EQ(sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
    auto start = std::chrono::steady_clock::now();
    // A two-part value is one write: both halves go where the write goes, never one of them.
    eng::Prefs::SetInts({{"TimeNoAds_lowBits", 5}, {"TimeNoAds_highBits", 1}});
    eng::Prefs::SetInt("CoinKey", 1600);
    for (int i = 0; i < 20; ++i) eng::Prefs::SetInt("HintKey", i);
    double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    EXPECT_LT(seconds, 1.5) << "only the first write waits";
    EXPECT_FALSE(eng::Prefs::IsKept());
    EXPECT_EQ(eng::Prefs::GetInt("CoinKey"), 1600);
    EXPECT_EQ(eng::Prefs::GetInt("HintKey"), 19);
    EXPECT_EQ(eng::Prefs::GetInt("TimeNoAds_lowBits"), 5);
    EXPECT_EQ(eng::Prefs::GetInt("TimeNoAds_highBits"), 1);
    sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(other);
    eng::Prefs::Close();
    eng::Prefs::SetBusyTimeoutMs(oldWait);
    eng::Log::SetSink(nullptr);
    EXPECT_EQ(StoredInt(dir / "settings.sqlite", "CoinKey"), 1500);
    EXPECT_EQ(StoredInt(dir / "settings.sqlite", "TimeNoAds_lowBits"), -1);
    EXPECT_EQ(StoredInt(dir / "settings.sqlite", "TimeNoAds_highBits"), -1);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find("refused a write of 'TimeNoAds_lowBits'"), std::string::npos) << lines[0];
    EXPECT_NE(lines[0].find("nothing will be kept"), std::string::npos) << lines[0];
    fs::remove_all(dir);
}
