// Read-modify-writes of the settings store as one transaction: two copies of the game
// on one data folder add to the same balance and neither ever overwrites the other;
// a body that declines leaves the store as it was; a store that cannot keep a write
// says so instead of pretending.
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <string>

#include "engine/core/Log.h"
#include "engine/platform/Prefs.h"

namespace fs = std::filesystem;
using eng::Prefs;

namespace {

fs::path FreshDir(const std::string& name) {
    fs::path d = fs::temp_directory_path() / ("gloam_prefs_tx_" + name + "_" + std::to_string(getpid()));
    fs::remove_all(d);
    fs::create_directories(d);
    return d;
}

int StoredInt(const fs::path& file, const std::string& key) {
    sqlite3* db = nullptr;
    int out = -1;
    if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        sqlite3_stmt* st = nullptr;
        sqlite3_prepare_v2(db, "SELECT value FROM prefs WHERE key = ?1", -1, &st, nullptr);
        sqlite3_bind_text(st, 1, key.c_str(), -1, SQLITE_TRANSIENT);
        if (sqlite3_step(st) == SQLITE_ROW) out = sqlite3_column_int(st, 0);
        sqlite3_finalize(st);
    }
    sqlite3_close(db);
    return out;
}

// Adds `amount` to "CoinKey" the way the game's economy does, or (`transact` false) the
// way it did before: a read, then a write in a second step.
void AddCoins(int amount, bool transact) {
    auto add = [amount] { return Prefs::SetInt("CoinKey", Prefs::GetInt("CoinKey") + amount); };
    if (transact) Prefs::Transact([&] { add(); return true; });
    else add();
}

// Two children add 1 coin `times` times each to one store, started together. Returns
// the balance the file holds afterwards.
int TwoCopiesAdd(const fs::path& data, int times, bool transact) {
    int go[2];
    if (pipe(go) != 0) return -2;
    pid_t kids[2];
    for (pid_t& kid : kids) {
        kid = fork();
        if (kid == 0) {
            close(go[1]);
            char c;
            if (read(go[0], &c, 1) != 1) _exit(5);
            if (!Prefs::Open(data)) _exit(7);
            for (int i = 0; i < times; ++i) AddCoins(1, transact);
            Prefs::Close();
            _exit(0);
        }
    }
    close(go[0]);
    if (write(go[1], "gg", 2) != 2) return -3;
    close(go[1]);
    for (pid_t kid : kids) {
        int status = 0;
        waitpid(kid, &status, 0);
        if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) return -4;
    }
    return StoredInt(data / "settings.sqlite", "CoinKey");
}

}  // namespace

TEST(PrefsTransactTest, TwoCopiesAddingToOneBalanceLoseNothing) {
    constexpr int kTimes = 300;
    fs::path dir = FreshDir("two");
    // The old two-step form is what loses coins; it is measured here so that the test
    // shows it does interleave on this machine (it may, by luck, not every time).
    const int lostWithoutTransactions = 2 * kTimes - TwoCopiesAdd(dir / "plain", kTimes, false);
    EXPECT_EQ(TwoCopiesAdd(dir / "tx", kTimes, true), 2 * kTimes)
        << "two-step adds lost " << lostWithoutTransactions << " of " << 2 * kTimes;
    std::cout << "[ info ] read-then-write lost " << lostWithoutTransactions << " of " << 2 * kTimes
              << " coins; one transaction each lost none\n";
    fs::remove_all(dir);
}

TEST(PrefsTransactTest, ADeclinedOrNestedBodyIsAllOrNothing) {
    fs::path dir = FreshDir("all_or_nothing");
    ASSERT_TRUE(Prefs::Open(dir));
    Prefs::SetInt("CoinKey", 100);
    // Declined: what the body wrote before it declined is undone.
    EXPECT_FALSE(Prefs::Transact([] {
        Prefs::SetInt("CoinKey", 50);
        Prefs::SetString("LastRewardTime", "today");
        return false;
    }));
    EXPECT_EQ(Prefs::GetInt("CoinKey"), 100);
    EXPECT_FALSE(Prefs::HasKey("LastRewardTime"));
    // Kept: every write together; a step of its own inside it joins it.
    EXPECT_TRUE(Prefs::Transact([] {
        EXPECT_TRUE(Prefs::InTransaction());
        Prefs::SetInt("CoinKey", Prefs::GetInt("CoinKey") + 25);
        return Prefs::Transact([] { return Prefs::SetInts({{"HintKey", 2}, {"PowerUpKey", 3}}); });
    }));
    EXPECT_FALSE(Prefs::InTransaction());
    EXPECT_EQ(StoredInt(dir / "settings.sqlite", "CoinKey"), 125);
    EXPECT_EQ(StoredInt(dir / "settings.sqlite", "PowerUpKey"), 3);
    // An inner step that declines undoes the outer one too.
    EXPECT_FALSE(Prefs::Transact([] {
        Prefs::SetInt("CoinKey", 0);
        return Prefs::Transact([] { return false; });
    }));
    EXPECT_EQ(Prefs::GetInt("CoinKey"), 125);
    Prefs::Close();
    fs::remove_all(dir);
}

// Another program holds the write lock past the wait: the transaction is not kept, and
// it says so; with OnlyIfKept nothing is applied even in memory.
TEST(PrefsTransactTest, ALockedStoreAnswersNotKept) {
    fs::path dir = FreshDir("locked");
    int oldWait = Prefs::BusyTimeoutMs();
    Prefs::SetBusyTimeoutMs(150);
    eng::Log::SetSink([](eng::LogLevel, std::string_view, const std::string&) { return true; });
    ASSERT_TRUE(Prefs::Open(dir));
    EXPECT_TRUE(Prefs::SetInt("CoinKey", 10)) << "a plain write on a good store is kept";
    sqlite3* other = nullptr;
    sqlite3_open(fs::path(dir / "settings.sqlite").c_str(), &other);
    ASSERT_EQ(sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
    int runs = 0;
    EXPECT_FALSE(Prefs::Transact([&] {
        ++runs;
        return Prefs::SetInt("CoinKey", Prefs::GetInt("CoinKey") + 500);
    }, Prefs::Scope::OnlyIfKept));
    EXPECT_FALSE(Prefs::IsKept());
    EXPECT_EQ(runs, 0) << "the lock is met before the body runs";
    EXPECT_EQ(Prefs::GetInt("CoinKey"), 10) << "nothing applied, not even in memory";
    // Without OnlyIfKept it applies for this run only, and says it is not kept.
    EXPECT_FALSE(Prefs::Transact([] { return Prefs::SetInt("CoinKey", Prefs::GetInt("CoinKey") + 5); }));
    EXPECT_EQ(Prefs::GetInt("CoinKey"), 15);
    EXPECT_FALSE(Prefs::SetInt("HintKey", 1)) << "a write in memory is not kept";
    sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(other);
    Prefs::Close();
    Prefs::SetBusyTimeoutMs(oldWait);
    eng::Log::SetSink(nullptr);
    EXPECT_EQ(StoredInt(dir / "settings.sqlite", "CoinKey"), 10);
    fs::remove_all(dir);
}
