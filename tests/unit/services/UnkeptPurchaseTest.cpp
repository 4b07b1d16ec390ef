// A payment the game cannot keep is not taken: on a store that cannot be written (a
// read-only folder, here in a child process that drops to nobody), the coins are not
// granted for this run only and the purchase is not completed at the store; the next
// start on a writable store pays it out exactly once.
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>

#include "game/meta/SectionSettings.h"
#include "game/services/IAPManager.h"
#include "game/services/StoreGrants.h"
#include "sdk/ReceiptBook.h"
#include "sdk/SdkConfig.h"
#include "sdk/TestStore.h"
#include "tests/unit/services/ServicesFixture.h"

namespace servicestest {
namespace {

namespace fs = std::filesystem;

class UnkeptPurchaseTest : public ServicesTest {
protected:
    std::string ReceiptState() {
        sdk::ReceiptBook book;
        book.Open(dir / "settings.sqlite");
        auto all = book.All();
        return all.size() == 1 ? all[0].state : "receipts: " + std::to_string(all.size());
    }
};

TEST_F(UnkeptPurchaseTest, APaymentOnAStoreThatCannotKeepItStaysPendingAndIsPaidOnceLater) {
    {
        sdk::ReceiptBook book;
        book.Open(dir / "settings.sqlite");
        book.Add("gloamreach_coin_4050", true);  // paid; the game stopped before taking it
    }
    eng::Prefs::Close();
    ASSERT_EQ(ReceiptState(), "pending");

    // The read-only start, in a child that cannot write: it reports what it granted.
    chmod((dir / "settings.sqlite").c_str(), 0444);
    chmod(dir.c_str(), 0555);
    // A fresh process (fork alone would inherit the SDK thread's locks mid-use): this
    // test binary again, running only the read-only start below.
    const fs::path report = fs::temp_directory_path() / ("gloam_unkept_report_" + std::to_string(getpid()));
    fs::remove(report);
    pid_t kid = fork();
    if (kid == 0) {
        setenv("GLOAM_UNKEPT_DIR", dir.c_str(), 1);
        setenv("GLOAM_UNKEPT_REPORT", report.c_str(), 1);
        execl("/proc/self/exe", "unit_tests", "--gtest_filter=UnkeptPurchaseTest.DISABLED_ReadOnlyStart",
              "--gtest_also_run_disabled_tests", static_cast<char*>(nullptr));
        _exit(92);
    }
    int status = 0;
    waitpid(kid, &status, 0);
    std::string said;
    std::getline(std::ifstream(report), said);
    fs::remove(report);
    chmod(dir.c_str(), 0755);
    chmod((dir / "settings.sqlite").c_str(), 0644);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << said;
    EXPECT_EQ(said, "kept=0 coins=0 state=pending told=gloamreach_coin_4050")
        << "nothing granted for this run only, nothing completed at the store";
    EXPECT_EQ(ReceiptState(), "pending");

    // The next start can write: paid out once, completed; one more start pays nothing.
    for (int start = 1; start <= 2; ++start) {
        SCOPED_TRACE("writable start " + std::to_string(start));
        eng::Prefs::Open(dir);
        Build();
        Seconds(1);
        EXPECT_EQ(SectionSettings::Coin(), 4050);
        scene.Clear();
        sdk::SdkThread::Get().Reset();
        eng::Prefs::Close();
        EXPECT_EQ(ReceiptState(), "consumed");
    }
    eng::Prefs::Open(dir);
}

// The read-only start of the test above, in a process of its own that cannot write to
// the data folder; it writes one line saying what it granted and how the receipt stands.
TEST_F(UnkeptPurchaseTest, DISABLED_ReadOnlyStart) {
    const char* data = std::getenv("GLOAM_UNKEPT_DIR");
    const char* reportTo = std::getenv("GLOAM_UNKEPT_REPORT");
    if (!data || !reportTo) GTEST_SKIP() << "run by the test above";
    std::ofstream report(reportTo);
    if (geteuid() == 0 && (setgid(65534) != 0 || setuid(65534) != 0)) FAIL() << "cannot drop to nobody";
    eng::Prefs::Close();
    eng::Prefs::Open(data);
    std::string told;
    StoreGrants::onLeftPending = [&](const std::string& id) { told = id; };
    Build();
    Seconds(1);
    std::string state = "none";
    if (auto* iap = TALMIRO::IAPManager::Existing(); iap && iap->controller)
        for (const sdk::Receipt& r : iap->controller->Receipts().All()) state = r.state;
    report << "kept=" << (eng::Prefs::IsKept() ? 1 : 0) << " coins=" << SectionSettings::Coin() << " state=" << state
           << " told=" << told << "\n";
    StoreGrants::onLeftPending = nullptr;
    eng::Prefs::Close();
}

}  // namespace
}  // namespace servicestest
