/*
 * Exercises the receipt store against a real file on disk. Receipts are read back through a second
 * book, after the writing process is killed, and while the settings store is open beside them. The
 * fixture makes a folder before a test and removes it afterwards, so no receipts pass from one
 * test to the next.
 */
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>

#include "engine/platform/Prefs.h"
#include "sdk/ReceiptBook.h"

namespace {

class ReceiptBookTest : public ::testing::Test {
protected:
    std::filesystem::path dir;
    std::filesystem::path file;
    void SetUp() override {
        // The process id and the test name keep parallel runs apart. A folder left by an earlier
        // process with the same id is cleared first.
        dir = std::filesystem::temp_directory_path() /
              ("gloam_receipts_" + std::to_string(getpid()) + "_" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
        file = dir / "settings.sqlite";
    }
    void TearDown() override {
        eng::Prefs::Close();
        // With an error code, a failed removal doesn't throw out of the teardown.
        std::error_code ec;
        std::filesystem::remove_all(dir, ec);
    }
};

TEST_F(ReceiptBookTest, ReceiptsAndTheirStatesSurviveARestart) {
    {
        sdk::ReceiptBook book;
        ASSERT_TRUE(book.Open(file));
        std::string noads = book.Add("gloamreach_noads", false);
        std::string coins = book.Add("gloamreach_coin_500", true);
        std::string pending = book.Add("gloamreach_bonuspack", false);
        ASSERT_FALSE(noads.empty());
        EXPECT_NE(noads, coins);
        EXPECT_TRUE(book.SetState(noads, "complete"));
        EXPECT_TRUE(book.SetState(coins, "consumed"));
        // An unknown id is refused, and the count of three further down shows that it adds no
        // receipt.
        EXPECT_FALSE(book.SetState("no-such-transaction", "complete"));
        (void)pending;
    }
    sdk::ReceiptBook again;
    ASSERT_TRUE(again.Open(file));
    auto all = again.All();
    ASSERT_EQ(all.size(), 3u);
    EXPECT_EQ(all[0].productId, "gloamreach_noads");
    EXPECT_EQ(all[0].state, "complete");
    EXPECT_EQ(all[1].state, "consumed");
    EXPECT_TRUE(all[1].consumable);
    EXPECT_EQ(all[2].state, "pending");
    EXPECT_TRUE(again.Owns("gloamreach_noads"));
    EXPECT_TRUE(again.Owns("gloamreach_bonuspack"));  // paid, not yet taken: still the player's
    EXPECT_FALSE(again.Owns("gloamreach_coin_500"));
    // The result counts the receipts changed: 1 for the completed one, 0 for the consumed one.
    EXPECT_EQ(again.Refund("gloamreach_noads"), 1);
    EXPECT_FALSE(again.Owns("gloamreach_noads"));
    EXPECT_EQ(again.Refund("gloamreach_coin_500"), 0);  // a consumed receipt is not refunded again
}

TEST_F(ReceiptBookTest, AReceiptWrittenBeforeTheProcessIsKilledIsThereAfterIt) {
    pid_t child = fork();
    ASSERT_GE(child, 0);
    // The child must end here by signal or _exit. Returning would run the remaining tests a second
    // time in the copied process. SIGKILL runs no destructors, so the book is never closed.
    if (child == 0) {
        sdk::ReceiptBook book;
        if (!book.Open(file) || book.Add("gloamreach_noads", false).empty()) _exit(3);
        raise(SIGKILL);
        _exit(4);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status)) << "the writer ended with " << status;
    EXPECT_EQ(WTERMSIG(status), SIGKILL);
    sdk::ReceiptBook book;
    ASSERT_TRUE(book.Open(file));
    auto all = book.All();
    ASSERT_EQ(all.size(), 1u);
    EXPECT_EQ(all[0].productId, "gloamreach_noads");
    EXPECT_EQ(all[0].state, "pending");
}

TEST_F(ReceiptBookTest, ReceiptsShareTheSettingsFileWithoutTouchingTheSettings) {
    ASSERT_TRUE(eng::Prefs::Open(dir));
    eng::Prefs::SetInt("CoinKey", 1500);
    sdk::ReceiptBook book;
    ASSERT_TRUE(book.Open(eng::Prefs::FilePath()));
    // Text goes in as a bound value, whatever it holds.
    const std::string odd = "x'); DROP TABLE prefs; --";
    ASSERT_FALSE(book.Add(odd, true).empty());
    eng::Prefs::SetInt("CoinKey", 2000);
    EXPECT_EQ(book.All().at(0).productId, odd);
    eng::Prefs::Close();
    ASSERT_TRUE(eng::Prefs::Open(dir));
    EXPECT_EQ(eng::Prefs::GetInt("CoinKey"), 2000);
    // This book stayed open while the settings were closed and reopened, and it still reads its
    // receipt.
    EXPECT_EQ(book.All().size(), 1u);
}

}  // namespace
