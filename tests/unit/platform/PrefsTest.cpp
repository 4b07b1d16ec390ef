/*
 * Exercises the settings store through real files in temp folders, covering typed values, a killed
 * writer, a damaged file and a quit beside a second connection. The store is reached through
 * static calls, so a test opens it on its own folder and closes it before removing that folder.
 * What was kept is judged after a reopen, or by reading the folder and the SQLite file directly,
 * so an answer from memory alone cannot pass.
 */
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <thread>

#include "engine/core/Log.h"
#include "engine/platform/Prefs.h"

namespace fs = std::filesystem;

namespace {
// The process id keeps parallel runs apart, and the removal clears leftovers of an earlier process
// that had the same id.
fs::path FreshDir(const std::string& name) {
    fs::path d = fs::temp_directory_path() / ("gloam_prefs_" + name + "_" + std::to_string(getpid()));
    fs::remove_all(d);
    fs::create_directories(d);
    return d;
}

// Built by appending: GCC 12 warns falsely on "k" + std::to_string(...) at -O3.
std::string Key(int j) {
    std::string k("k");
    k += std::to_string(j);
    return k;
}

// SQLite answers a single row "ok" for a sound file, otherwise rows describing problems, of which
// the first is returned. "cannot open" also stays when no row comes back.
std::string IntegrityCheck(const fs::path& file) {
    sqlite3* db = nullptr;
    std::string out = "cannot open";
    if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        sqlite3_stmt* st = nullptr;
        sqlite3_prepare_v2(db, "PRAGMA integrity_check", -1, &st, nullptr);
        // The text belongs to the statement, so it is copied before the finalize frees it.
        if (sqlite3_step(st) == SQLITE_ROW) out = reinterpret_cast<const char*>(sqlite3_column_text(st, 0));
        sqlite3_finalize(st);
    }
    sqlite3_close(db);
    return out;
}
}  // namespace

TEST(PrefsTest, TypedValuesRoundTripAndSurviveReopen) {
    fs::path dir = FreshDir("types");
    ASSERT_TRUE(eng::Prefs::Open(dir));
    eng::Prefs::SetInt("CoinKey", 150);
    eng::Prefs::SetFloat("Volume", 0.25f);
    // Quotes, a semicolon and a non-ASCII letter would come back changed if the value were pasted
    // into SQL or re-encoded.
    eng::Prefs::SetString("Name", "hé \"quoted\" ; DROP TABLE prefs;");
    eng::Prefs::Close();
    ASSERT_TRUE(eng::Prefs::Open(dir));
    EXPECT_EQ(eng::Prefs::GetInt("CoinKey"), 150);
    EXPECT_FLOAT_EQ(eng::Prefs::GetFloat("Volume"), 0.25f);
    EXPECT_EQ(eng::Prefs::GetString("Name"), "hé \"quoted\" ; DROP TABLE prefs;");
    // A key read as another type reads as the default, as a missing one does.
    EXPECT_EQ(eng::Prefs::GetInt("Name", -1), -1);
    EXPECT_EQ(eng::Prefs::GetString("CoinKey", "d"), "d");
    EXPECT_EQ(eng::Prefs::GetInt("Missing", 7), 7);
    eng::Prefs::SetString("CoinKey", "now text");
    EXPECT_EQ(eng::Prefs::TypeOf("CoinKey"), eng::Prefs::Type::String);
    eng::Prefs::DeleteKey("CoinKey");
    EXPECT_FALSE(eng::Prefs::HasKey("CoinKey"));
    eng::Prefs::Close();
    fs::remove_all(dir);
}

TEST(PrefsTest, EveryReturnedWriteSurvivesSigkillMidBurst) {
    fs::path dir = FreshDir("kill");
    int pipefd[2];
    ASSERT_EQ(pipe(pipefd), 0);
    pid_t pid = fork();
    if (pid == 0) {
        close(pipefd[0]);
        // The store is opened only after the fork, because an SQLite connection must not be
        // carried into a child. _exit keeps the child out of the parent's test teardown.
        if (!eng::Prefs::Open(dir)) _exit(3);
        for (int i = 0;; ++i) {
            eng::Prefs::SetInt(Key(i % 50), i);
            eng::Prefs::SetString("last", std::to_string(i));
            // Report only after Set returned: that write must be on disk.
            if (write(pipefd[1], &i, sizeof i) != sizeof i) _exit(4);
        }
    }
    // With the parent's copy of the write end open, the drain loop below would never see end of
    // file and would hang.
    close(pipefd[1]);
    int last = -1, v;
    while (last < 150 && read(pipefd[0], &v, sizeof v) == sizeof v) last = v;
    // SIGKILL cannot be caught, so the child never reaches a Close.
    kill(pid, SIGKILL);
    while (read(pipefd[0], &v, sizeof v) == sizeof v) last = v;  // drain what was reported before death
    close(pipefd[0]);
    int status = 0;
    waitpid(pid, &status, 0);
    ASSERT_GE(last, 150);

    fs::path file = dir / "settings.sqlite";
    ASSERT_TRUE(eng::Prefs::Open(dir));
    int stored = std::stoi(eng::Prefs::GetString("last", "-1"));
    // The child may die between storing a value and reporting it, so the stored number can be
    // ahead of the last report.
    EXPECT_GE(stored, last) << "a write that returned was lost";
    // Steps back from last to the nearest number that went to key j: with last 157, j 3 gives 157
    // - 4 = 153, and j 10 gives 157 - 47 = 110.
    for (int j = 0; j < 50; ++j) {
        // The newest reported write to key k<j> (or a newer one) must be there.
        int newestReported = last - (((last - j) % 50) + 50) % 50;
        int value = eng::Prefs::GetInt(Key(j), -1);
        EXPECT_GE(value, newestReported) << "k" << j;
        EXPECT_EQ(((value % 50) + 50) % 50, j);
    }
    eng::Prefs::Close();
    EXPECT_EQ(IntegrityCheck(file), "ok");
    fs::remove_all(dir);
}

TEST(PrefsTest, GarbageFileIsMovedAsideAndPlayGoesOn) {
    fs::path dir = FreshDir("garbage");
    {
        // The inner scope closes the stream, so all 4096 bytes are in the file before the store
        // opens it.
        std::ofstream f(dir / "settings.sqlite", std::ios::binary);
        for (int i = 0; i < 4096; ++i) f << static_cast<char>((i * 37) & 0xff);
    }
    std::vector<std::string> lines;
    eng::Log::SetSink([&](eng::LogLevel, std::string_view source, const std::string& msg) {
        if (source == "prefs") lines.push_back(msg);
        return false;
    });
    ASSERT_TRUE(eng::Prefs::Open(dir));
    // Detached here so that only lines logged by Open are counted, and the sink does not outlive
    // the vector it refers to.
    eng::Log::SetSink(nullptr);
    ASSERT_EQ(lines.size(), 1u) << "one clear log line";
    EXPECT_NE(lines[0].find("moved it to settings.sqlite.corrupt-"), std::string::npos) << lines[0];
    int aside = 0;
    for (auto& e : fs::directory_iterator(dir))
        if (e.path().filename().string().rfind("settings.sqlite.corrupt-", 0) == 0) ++aside;
    EXPECT_EQ(aside, 1);
    EXPECT_EQ(eng::Prefs::GetInt("CoinKey", 5), 5);
    eng::Prefs::SetInt("CoinKey", 9);
    EXPECT_EQ(eng::Prefs::GetInt("CoinKey"), 9);
    eng::Prefs::Close();
    fs::remove_all(dir);
}

// Two copies quitting at one moment: each sees the other still there, so neither folds
// the log in. Here the other copy is a connection that never removes its log itself and
// closes a moment after the game does; the game's quit must still leave no side files.
TEST(PrefsTest, QuittingBesideAnotherCopyLeavesNoLog) {
    fs::path dir = FreshDir("twoquit");
    ASSERT_TRUE(eng::Prefs::Open(dir));
    eng::Prefs::SetInt("Coins", 3);
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open_v2((dir / "settings.sqlite").c_str(), &other, SQLITE_OPEN_READWRITE, nullptr), SQLITE_OK);
    int persist = 1;
    sqlite3_file_control(other, "main", SQLITE_FCNTL_PERSIST_WAL, &persist);
    // SQLite opens files lazily; this read makes the second connection really join the log.
    ASSERT_EQ(sqlite3_exec(other, "SELECT count(*) FROM prefs", nullptr, nullptr, nullptr), SQLITE_OK);
    std::thread closer([&] {
        usleep(2000);
        sqlite3_close(other);
    });
    eng::Prefs::Close();
    // The other connection must be closed before the folder is checked.
    closer.join();
    EXPECT_FALSE(fs::exists(dir / "settings.sqlite-wal"));
    EXPECT_FALSE(fs::exists(dir / "settings.sqlite-shm"));
    // With the log gone, the value can only come from the main file.
    ASSERT_TRUE(eng::Prefs::Open(dir));
    EXPECT_EQ(eng::Prefs::GetInt("Coins"), 3);
    eng::Prefs::Close();
    fs::remove_all(dir);
}
