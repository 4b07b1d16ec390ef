#include "sdk/ReceiptBook.h"

#include <sqlite3.h>

#include <atomic>
#include <chrono>

#include "engine/core/Log.h"
#include "engine/platform/Platform.h"
#include "engine/platform/PrefsFile.h"

namespace sdk {

namespace {

// How long a statement waits for a lock held by another connection to the same file before it
// fails as busy.
constexpr int kBusyTimeoutMs = 2000;

// The counter separates ids made in the same microsecond, and the time separates runs, since the
// counter restarts at 0. Two calls at once could give test-1700000000000000-0 and
// test-1700000000000000-1.
std::string NewTransactionId() {
    static std::atomic<unsigned> counter{0};
    auto now = std::chrono::system_clock::now().time_since_epoch();
    long long micros = std::chrono::duration_cast<std::chrono::microseconds>(now).count();
    return "test-" + std::to_string(micros) + "-" + std::to_string(counter.fetch_add(1));
}

}  // namespace

ReceiptBook::~ReceiptBook() { Close(); }

bool ReceiptBook::Open(const std::filesystem::path& file) {
    std::lock_guard lock(mutex_);
    if (db_) sqlite3_close(db_);
    db_ = nullptr;
    if (persistent_) eng::PrefsFile::Released(file_);
    persistent_ = false;
    int rc = sqlite3_open_v2(file.string().c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_FULLMUTEX,
                             nullptr);
    if (rc == SQLITE_OK) {
        sqlite3_busy_timeout(db_, kBusyTimeoutMs);
        if (Exec("PRAGMA journal_mode=WAL") && Exec("PRAGMA synchronous=FULL") &&
            Exec("CREATE TABLE IF NOT EXISTS store_receipts(transaction_id TEXT PRIMARY KEY NOT NULL, "
                 "product_id TEXT NOT NULL, consumable INTEGER NOT NULL, state TEXT NOT NULL, "
                 "purchased_at TEXT NOT NULL)")) {
            persistent_ = true;
            file_ = file;
            eng::PrefsFile::Kept(file_);
            return true;
        }
    }
    eng::Log::Error("sdk") << "the test store cannot keep receipts in " << file.string() << " ("
                           << (db_ ? sqlite3_errmsg(db_) : "cannot open") << "); receipts last for this run only";
    if (db_) sqlite3_close(db_);
    db_ = nullptr;
    if (sqlite3_open_v2(":memory:", &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_URI, nullptr) !=
        SQLITE_OK)
        return false;
    Exec("CREATE TABLE store_receipts(transaction_id TEXT PRIMARY KEY NOT NULL, product_id TEXT NOT NULL, "
         "consumable INTEGER NOT NULL, state TEXT NOT NULL, purchased_at TEXT NOT NULL)");
    // A real store keeps its receipts whatever the phone's disk does: what the file
    // holds (a payment still pending, say) is known this run too.
    for (const char* mode : {"mode=ro", "immutable=1"}) {
        std::string uri = "file:";
        for (char c : std::filesystem::absolute(file).string())  // only what means something in a URI
            uri += c == '%' ? std::string("%25") : c == '?' ? std::string("%3F") : c == '#' ? std::string("%23") : std::string(1, c);
        uri += std::string("?") + mode;
        sqlite3_stmt* attach = nullptr;
        bool attached = sqlite3_prepare_v2(db_, "ATTACH DATABASE ?1 AS disk", -1, &attach, nullptr) == SQLITE_OK &&
                        sqlite3_bind_text(attach, 1, uri.c_str(), -1, SQLITE_TRANSIENT) == SQLITE_OK &&
                        sqlite3_step(attach) == SQLITE_DONE;
        sqlite3_finalize(attach);
        if (!attached) continue;
        const bool copied = sqlite3_exec(db_, "INSERT INTO store_receipts SELECT transaction_id, product_id, consumable, "
                                              "state, purchased_at FROM disk.store_receipts",
                                         nullptr, nullptr, nullptr) == SQLITE_OK;
        sqlite3_exec(db_, "DETACH DATABASE disk", nullptr, nullptr, nullptr);
        if (copied) break;
    }
    return false;
}

void ReceiptBook::Close() {
    std::lock_guard lock(mutex_);
    if (db_) sqlite3_close(db_);
    db_ = nullptr;
    if (persistent_) eng::PrefsFile::Released(file_);
    persistent_ = false;
}

// Expects an open `db_`, which the callers make sure of.
bool ReceiptBook::Exec(const char* sql) {
    char* err = nullptr;
    if (sqlite3_exec(db_, sql, nullptr, nullptr, &err) == SQLITE_OK) return true;
    eng::Log::Error("sdk") << "receipts: " << (err ? err : "error") << " in " << sql;
    // SQLite allocates the error text, so it has to be released with SQLite's own function.
    sqlite3_free(err);
    return false;
}

// One statement in its own immediate transaction, values bound, never spliced in.
bool ReceiptBook::Write(const char* sql, const std::vector<std::string>& args) {
    if (!db_) return false;
    // IMMEDIATE takes the write lock at the start, so waiting for another writer happens here and
    // not halfway through the change.
    if (!Exec("BEGIN IMMEDIATE")) return false;
    sqlite3_stmt* st = nullptr;
    bool ok = sqlite3_prepare_v2(db_, sql, -1, &st, nullptr) == SQLITE_OK;
    // SQL parameters count from 1, so args[0] fills ?1. The first failed bind ends the loop
    // through `ok`.
    for (size_t i = 0; ok && i < args.size(); ++i)
        ok = sqlite3_bind_text(st, static_cast<int>(i + 1), args[i].c_str(), -1, SQLITE_TRANSIENT) == SQLITE_OK;
    ok = ok && sqlite3_step(st) == SQLITE_DONE;
    // Runs on success and failure alike; a null statement from a failed prepare is accepted.
    sqlite3_finalize(st);
    if (!ok) {
        eng::Log::Error("sdk") << "receipts: " << sqlite3_errmsg(db_);
        Exec("ROLLBACK");
        return false;
    }
    return Exec("COMMIT");
}

std::string ReceiptBook::Add(const std::string& productId, bool consumable) {
    std::lock_guard lock(mutex_);
    std::string id = NewTransactionId();
    // The flag is bound as text, and the column's INTEGER affinity stores it as a number, which
    // WithState reads back as one.
    if (!Write("INSERT INTO store_receipts(transaction_id, product_id, consumable, state, purchased_at) "
               "VALUES(?1, ?2, ?3, 'pending', ?4)",
               {id, productId, consumable ? "1" : "0", eng::Platform::UtcTimestamp()}))
        return "";
    return id;
}

bool ReceiptBook::SetState(const std::string& transactionId, const std::string& state) {
    std::lock_guard lock(mutex_);
    // False also when no receipt has that id. COMMIT leaves the change count alone, so it still
    // belongs to the UPDATE, and the lock held throughout keeps another thread's write from
    // replacing it.
    return Write("UPDATE store_receipts SET state = ?2 WHERE transaction_id = ?1", {transactionId, state}) &&
           sqlite3_changes(db_) > 0;
}

int ReceiptBook::Refund(const std::string& productId) {
    std::lock_guard lock(mutex_);
    // Consumed and already refunded receipts do not match. With one complete, one pending and one
    // consumed receipt of the product the result is 2, and a second call gives 0.
    if (!Write("UPDATE store_receipts SET state = 'refunded' WHERE product_id = ?1 AND state IN ('pending', 'complete')",
               {productId}))
        return 0;
    return sqlite3_changes(db_);
}

std::vector<Receipt> ReceiptBook::All() const { return WithState(""); }

std::vector<Receipt> ReceiptBook::WithState(const std::string& state) const {
    std::lock_guard lock(mutex_);
    std::vector<Receipt> out;
    if (!db_) return out;
    sqlite3_stmt* st = nullptr;
    // An empty `state` means no filter. Ordering by rowid returns receipts in the order they were
    // added.
    const char* sql = state.empty()
                          ? "SELECT transaction_id, product_id, consumable, state, purchased_at FROM store_receipts "
                            "ORDER BY rowid"
                          : "SELECT transaction_id, product_id, consumable, state, purchased_at FROM store_receipts "
                            "WHERE state = ?1 ORDER BY rowid";
    if (sqlite3_prepare_v2(db_, sql, -1, &st, nullptr) != SQLITE_OK) return out;
    if (!state.empty()) sqlite3_bind_text(st, 1, state.c_str(), -1, SQLITE_TRANSIENT);
    auto text = [st](int col) {
        const unsigned char* t = sqlite3_column_text(st, col);
        // A null column pointer becomes an empty string, since building a std::string from null is
        // undefined.
        return t ? std::string(reinterpret_cast<const char*>(t)) : std::string();
    };
    while (sqlite3_step(st) == SQLITE_ROW)
        out.push_back({text(0), text(1), sqlite3_column_int(st, 2) != 0, text(3), text(4)});
    // An unfinished statement would make sqlite3_close refuse to close the connection.
    sqlite3_finalize(st);
    return out;
}

// Takes no lock itself: All leads to WithState, which locks, and locking the same non-recursive
// mutex twice on one thread would hang.
bool ReceiptBook::Owns(const std::string& productId) const {
    for (const Receipt& r : All())
        if (r.productId == productId && (r.state == "pending" || r.state == "complete")) return true;
    return false;
}

}  // namespace sdk
