/*
 * Keeps typed key/value settings in one SQLite table, behind a single process-wide Db record.
 * Getters go through Lookup and setters through Write, and both open the store on first use. When
 * the disk cannot be used or refuses a write, GoOnInMemory replaces the connection with an
 * in-memory one: values can still be read and set, but are reported as not kept. Transact groups
 * calls into one commit, and Write recognises an open group by txDepth.
 */
#include "engine/platform/Prefs.h"

#include <sqlite3.h>
#include <unistd.h>

#include <cerrno>

#include <mutex>
#include <set>
#include <system_error>

#include "engine/core/Log.h"
#include "engine/platform/Platform.h"
#include "engine/platform/PrefsFile.h"

namespace eng {

namespace {

struct Db {
    sqlite3* db = nullptr;
    sqlite3_stmt* put = nullptr;
    sqlite3_stmt* get = nullptr;
    sqlite3_stmt* del = nullptr;
    std::filesystem::path file;
    bool kept = false;
    bool tried = false;  // Open ran once: a failed open is not retried on every access
    int busyMs = 5000;
    std::set<std::string> told;  // what this run has already said about a store
    // Recursive because locked methods call each other: Write may reach Open through EnsureOpen,
    // and a Transact body calls setters while the lock is held.
    std::recursive_mutex mutex;
    // The transaction Transact has open: writes inside it only note a failure, and
    // Transact decides at the end whether it is committed.
    int txDepth = 0;
    // Once set, later writes in the same transaction are skipped and the outermost Transact rolls
    // back.
    bool txFailed = false;
    std::string txWhy, txKey;
};

Db& D() {
    static Db d;
    return d;
}

// The statements go first, because sqlite3_close refuses a connection that still has unfinalized
// ones. The file is released only if it was the kept store, and only after its connection is
// closed.
void Finalize() {
    Db& d = D();
    for (sqlite3_stmt** s : {&d.put, &d.get, &d.del}) {
        if (*s) sqlite3_finalize(*s);
        *s = nullptr;
    }
    const bool wasKept = d.db && d.kept;
    if (d.db) sqlite3_close(d.db);
    d.db = nullptr;
    d.kept = false;
    if (wasKept) PrefsFile::Released(d.file);
}

// Takes over db in either case: on success it becomes the current connection, on failure it is
// parked in the record so that Finalize closes it along with any statement already prepared.
bool Prepare(sqlite3* db) {
    Db& d = D();
    const char* putSql = "INSERT INTO prefs(key, type, value) VALUES(?1, ?2, ?3) "
                         "ON CONFLICT(key) DO UPDATE SET type = excluded.type, value = excluded.value";
    if (sqlite3_prepare_v2(db, putSql, -1, &d.put, nullptr) != SQLITE_OK ||
        sqlite3_prepare_v2(db, "SELECT type, value FROM prefs WHERE key = ?1", -1, &d.get, nullptr) != SQLITE_OK ||
        sqlite3_prepare_v2(db, "DELETE FROM prefs WHERE key = ?1", -1, &d.del, nullptr) != SQLITE_OK) {
        d.db = db;
        Finalize();
        return false;
    }
    d.db = db;
    return true;
}

// One line per store and kind of trouble per run, however often it is met.
void TellOnce(const std::string& what, const std::string& line) {
    Db& d = D();
    if (!d.told.insert(d.file.string() + "|" + what).second) return;
    Log::Error("prefs") << line;
}

// Goes on with an in-memory copy of what could be read; the file is not touched.
void GoOnInMemory(sqlite3* readFrom, const std::string& what, const std::string& why) {
    Db& d = D();
    int rows = -1;
    sqlite3* mem = PrefsFile::OpenInMemory(readFrom, what == "damaged" ? std::filesystem::path() : d.file,
                                           d.busyMs, &rows);
    // A foreign source connection is closed here. When the source is the current store, Finalize
    // closes it, which has to wait until the copy above has been made.
    if (readFrom && readFrom != d.db) sqlite3_close(readFrom);
    Finalize();
    if (!mem || !Prepare(mem)) {  // Prepare closes what it cannot use
        TellOnce(what, "settings store " + d.file.string() + ": " + why + "; no settings at all this run");
        return;
    }
    // Three cases: 1 row gives "going on with the 1 value read from it", 0 means a readable but
    // empty store, and the initial -1 means that nothing could be read.
    std::string got = rows > 0    ? "going on with the " + std::to_string(rows) + (rows == 1 ? " value" : " values") + " read from it"
                      : rows == 0 ? "it holds no values yet"
                                  : "nothing could be read from it, going on with defaults";
    TellOnce(what, "settings store " + d.file.string() + " " + why + "; left it as it is, " + got +
                       ", nothing will be kept this run");
}

}  // namespace

// A negative wait counts as 0, which means no waiting for a lock.
void Prefs::SetBusyTimeoutMs(int ms) { D().busyMs = ms < 0 ? 0 : ms; }
int Prefs::BusyTimeoutMs() { return D().busyMs; }

bool Prefs::Open(const std::filesystem::path& dir) {
    Db& d = D();
    std::lock_guard<std::recursive_mutex> lock(d.mutex);
    // Must come before d.file changes, since Finalize releases the old store by that path.
    Finalize();
    d.tried = true;
    d.file = dir / "settings.sqlite";
    std::error_code ec;
    if (std::filesystem::exists(dir, ec) && !std::filesystem::is_directory(dir, ec)) {
        GoOnInMemory(nullptr, "folder", "cannot be made: " + dir.string() + " is a file, not a folder");
        return false;
    }
    std::filesystem::create_directories(dir, ec);
    if (ec) {
        GoOnInMemory(nullptr, "folder", "cannot be made: " + ec.message());
        return false;
    }
    // The second attempt exists for a damaged file: the first finds the damage and moves the file
    // aside, the second creates a new one. If that also fails, the run goes on in memory.
    for (int attempt = 0; attempt < 2; ++attempt) {
        PrefsFile::Result r = PrefsFile::OpenForWriting(d.file, d.busyMs);
        if (r.outcome == PrefsFile::Outcome::Open) {
            // Prepare has already closed the connection here, so leaving the loop goes straight to
            // the in-memory fallback below it.
            if (!Prepare(r.db)) break;
            d.kept = true;
            PrefsFile::Kept(d.file);
            return true;
        }
        if (r.outcome == PrefsFile::Outcome::CannotOpen || attempt == 1) {
            // SQLite says "readonly" or "unable to open" for a folder it cannot write in; say which.
            if (access(dir.c_str(), W_OK) != 0 && errno == EACCES) r.why += "; the folder " + dir.string() + " is read-only";
            GoOnInMemory(nullptr, "open", "cannot be opened for writing (" + r.why + ")");
            return false;
        }
        std::filesystem::path aside;
        std::string error;
        if (!PrefsFile::MoveAside(d.file, aside, error)) {
            GoOnInMemory(nullptr, "damaged",
                         "is damaged (" + r.why + ") and could not be moved aside (" + error + ")");
            return false;
        }
        Log::Error("prefs") << "settings store " << d.file.string() << " is damaged (" << r.why << "); moved it to "
                            << aside.filename().string() << " and started with empty settings";
    }
    GoOnInMemory(nullptr, "open", "cannot be opened for writing");
    return false;
}

void Prefs::Close() {
    std::lock_guard<std::recursive_mutex> lock(D().mutex);
    Finalize();
    // Lets the next access open the default store again; a failed Open leaves the flag set, so it
    // is not repeated.
    D().tried = false;
}

bool Prefs::IsOpen() { return D().db != nullptr; }
bool Prefs::IsKept() { return D().db != nullptr && D().kept; }
std::filesystem::path Prefs::FilePath() { return D().file; }

namespace {

bool EnsureOpen() {
    Db& d = D();
    if (d.db) return true;
    if (!d.tried) Prefs::Open(Platform::persistentDataPath());
    return d.db != nullptr;
}

// Exactly one of i, f and s is expected to be set. Bindings survive a reset, so with none set the
// third parameter would still hold the previous call's value.
int PutOne(sqlite3_stmt* st, const std::string& key, const char* type, const int64_t* i, const double* f,
           const std::string* s, int busyMs) {
    sqlite3_reset(st);
    sqlite3_bind_text(st, 1, key.c_str(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
    sqlite3_bind_text(st, 2, type, -1, SQLITE_STATIC);
    if (i) sqlite3_bind_int64(st, 3, *i);
    if (f) sqlite3_bind_double(st, 3, *f);
    if (s) sqlite3_bind_text(st, 3, s->c_str(), static_cast<int>(s->size()), SQLITE_TRANSIENT);
    int rc = PrefsFile::Step(st, busyMs);
    // Ends the statement at once, so that it does not hold on to the database between calls.
    sqlite3_reset(st);
    return rc;
}

}  // namespace

// Stops at the first failure and returns its reason; an empty string means success. Earlier values
// are already written by then, so undoing them is left to the caller's transaction.
std::string Prefs::PutAll(const std::vector<Value>& values, int busy) {
    Db& d = D();
    for (const Value& v : values) {
        bool isInt = std::string(v.type) == "int", isFloat = std::string(v.type) == "float";
        int rc = PutOne(d.put, v.key, v.type, isInt ? &v.i : nullptr, isFloat ? &v.f : nullptr,
                        !isInt && !isFloat ? &v.s : nullptr, busy);
        if (rc != SQLITE_DONE) {
            std::string why = sqlite3_errmsg(d.db);
            return why.empty() ? std::string(sqlite3_errstr(rc)) : why;
        }
    }
    return std::string();
}

bool Prefs::Write(const std::vector<Value>& values) {
    Db& d = D();
    std::lock_guard<std::recursive_mutex> lock(d.mutex);
    if (!EnsureOpen() || values.empty()) return false;
    // Inside a transaction a failure is only recorded. Switching to memory here would replace the
    // connection under the Transact that is still using it.
    if (d.txDepth > 0) {
        if (d.txFailed) return false;
        std::string why = PutAll(values, d.kept ? d.busyMs : 0);
        if (why.empty()) return true;  // in; the transaction's own answer says whether it is kept
        d.txFailed = true;
        d.txWhy = why;
        d.txKey = values.front().key;
        return false;
    }
    // Reads d.db and d.kept afresh on each call, so the same lambda serves first the disk and
    // then, after a refusal, the in-memory copy.
    auto apply = [&]() {
        int busy = d.kept ? d.busyMs : 0;
        // A single statement is atomic by itself; only a batch needs its own transaction to be
        // written as a whole or not at all.
        bool many = values.size() > 1;
        std::string why;
        // IMMEDIATE takes the write lock at the start, so a wait for another writer happens before
        // any value of the batch is written.
        if (many && PrefsFile::Exec(d.db, "BEGIN IMMEDIATE", busy, &why) != SQLITE_OK) return why;
        why = PutAll(values, busy);
        if (!why.empty()) {
            if (many) PrefsFile::Exec(d.db, "ROLLBACK", 0);
            return why;
        }
        if (many && PrefsFile::Exec(d.db, "COMMIT", busy, &why) != SQLITE_OK) {
            PrefsFile::Exec(d.db, "ROLLBACK", 0);
            return why;
        }
        return std::string();
    };
    std::string why = apply();
    if (why.empty()) return d.kept;
    if (!d.kept) {
        Log::Error("prefs") << "could not set '" << values.front().key << "' in memory: " << why;
        return false;
    }
    // The disk refused (locked past the wait, full, gone read-only): keep what was
    // read so far in memory and stop writing, so the file stays as it was.
    GoOnInMemory(d.db, "write",
                 "refused a write of '" + values.front().key + "' (" + why + ")");
    if (!d.db) return false;
    // Sets the refused values in memory, so that later reads in this run see them. The answer is
    // still false, because they did not reach the disk.
    std::string again = apply();
    if (!again.empty()) Log::Error("prefs") << "could not set '" << values.front().key << "' in memory: " << again;
    return false;
}

bool Prefs::InTransaction() { return D().txDepth > 0; }

// Returns true from the outermost call only when the body agreed and the commit reached the disk.
// The body can run twice, once against the file and again in memory after a refusal, so its
// effects outside the store must bear repeating.
bool Prefs::Transact(const std::function<bool()>& body, Scope scope) {
    Db& d = D();
    std::lock_guard<std::recursive_mutex> lock(d.mutex);
    if (d.txDepth > 0) {  // joins the transaction already open
        ++d.txDepth;
        bool wanted = body();
        --d.txDepth;
        if (!wanted) {  // the outer body decides; an inner refusal undoes everything
            d.txFailed = true;
            if (d.txWhy.empty()) d.txWhy = "an inner step declined";
        }
        // True here is provisional: the outer body may still decline, or the commit fail.
        return wanted && !d.txFailed && d.kept;
    }
    if (!EnsureOpen()) return false;
    for (int round = 0; round < 2; ++round) {
        // Checked in each round, so with OnlyIfKept a refusal by the disk ends in false instead of
        // a second run of the body in memory.
        if (scope == Scope::OnlyIfKept && !d.kept) return false;
        const bool onDisk = d.kept;
        std::string why;
        if (PrefsFile::Exec(d.db, "BEGIN IMMEDIATE", onDisk ? d.busyMs : 0, &why) == SQLITE_OK) {
            d.txDepth = 1;
            d.txFailed = false;
            d.txWhy.clear();
            d.txKey.clear();
            const bool wanted = body();
            d.txDepth = 0;
            // A body that declines is not a storage fault: its writes are undone and the store
            // stays on disk.
            if (!wanted) {
                PrefsFile::Exec(d.db, "ROLLBACK", 0);
                return false;
            }
            if (!d.txFailed) {
                // A commit in memory succeeds but returns false, since onDisk is false in that
                // round.
                if (PrefsFile::Exec(d.db, "COMMIT", onDisk ? d.busyMs : 0, &why) == SQLITE_OK) return onDisk;
            } else {
                why = d.txWhy;
            }
            // Undone before GoOnInMemory copies the store, so the half-finished writes are not
            // carried into memory and the body starts again from the old values.
            PrefsFile::Exec(d.db, "ROLLBACK", 0);
        }
        const std::string key = d.txKey.empty() ? std::string("a transaction") : "'" + d.txKey + "'";
        if (!onDisk) {
            Log::Error("prefs") << "could not write " << key << " in memory: " << why;
            return false;
        }
        GoOnInMemory(d.db, "write", "refused a write of " + key + " (" + why + ")");
        if (!d.db) return false;
    }
    return false;
}

bool Prefs::SetInt(const std::string& key, int value) { return Write({Value{key, "int", value, 0, {}}}); }

bool Prefs::SetInts(const std::vector<std::pair<std::string, int>>& values) {
    std::vector<Value> all;
    for (const auto& [key, v] : values) all.push_back(Value{key, "int", v, 0, {}});
    return Write(all);
}

// The value is held as a double, which represents every float exactly, so GetFloat returns the
// same number.
bool Prefs::SetFloat(const std::string& key, float value) { return Write({Value{key, "float", 0, value, {}}}); }

bool Prefs::SetString(const std::string& key, const std::string& value) {
    return Write({Value{key, "string", 0, 0, value}});
}

namespace {
// Runs the lookup and hands the row to `read`; false when the key is missing.
template <class Fn> bool Lookup(const std::string& key, Fn&& read) {
    Db& d = D();
    std::lock_guard<std::recursive_mutex> lock(d.mutex);
    if (!EnsureOpen()) return false;
    sqlite3_stmt* st = d.get;
    sqlite3_reset(st);
    sqlite3_bind_text(st, 1, key.c_str(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
    bool found = false;
    if (PrefsFile::Step(st, d.kept ? d.busyMs : 0) == SQLITE_ROW) {
        const unsigned char* type = sqlite3_column_text(st, 0);
        // The callback must copy what it needs: SQLite's column pointers end with the reset below.
        // Its answer also counts, so a value of the wrong type looks like a missing key.
        found = read(std::string(type ? reinterpret_cast<const char*>(type) : ""), st);
    }
    sqlite3_reset(st);
    return found;
}
}  // namespace

// The stored type must match: a key set with SetFloat gives def here, not a converted number.
int Prefs::GetInt(const std::string& key, int def) {
    int out = def;
    Lookup(key, [&](const std::string& type, sqlite3_stmt* st) {
        if (type != "int") return false;
        out = static_cast<int>(sqlite3_column_int64(st, 1));
        return true;
    });
    return out;
}

float Prefs::GetFloat(const std::string& key, float def) {
    float out = def;
    Lookup(key, [&](const std::string& type, sqlite3_stmt* st) {
        if (type != "float") return false;
        out = static_cast<float>(sqlite3_column_double(st, 1));
        return true;
    });
    return out;
}

std::string Prefs::GetString(const std::string& key, const std::string& def) {
    std::string out = def;
    Lookup(key, [&](const std::string& type, sqlite3_stmt* st) {
        if (type != "string") return false;
        const unsigned char* txt = sqlite3_column_text(st, 1);
        // Asked after the text, so the count is in bytes of that UTF-8 form. Using it instead of
        // the terminator keeps zero bytes inside a string.
        int n = sqlite3_column_bytes(st, 1);
        out.assign(txt ? reinterpret_cast<const char*>(txt) : "", static_cast<size_t>(n));
        return true;
    });
    return out;
}

// An unknown type name gives None, just like a missing key, though HasKey is true for it.
Prefs::Type Prefs::TypeOf(const std::string& key) {
    Type t = Type::None;
    Lookup(key, [&](const std::string& type, sqlite3_stmt*) {
        t = type == "int" ? Type::Int : type == "float" ? Type::Float : type == "string" ? Type::String : Type::None;
        return true;
    });
    return t;
}

bool Prefs::HasKey(const std::string& key) {
    return Lookup(key, [](const std::string&, sqlite3_stmt*) { return true; });
}

// Ignores the stored type and lets SQLite turn numbers into text. No value means the key is
// missing; a NULL value gives an empty string.
std::optional<std::string> Prefs::RawText(const std::string& key) {
    std::optional<std::string> out;
    Lookup(key, [&](const std::string&, sqlite3_stmt* st) {
        const unsigned char* txt = sqlite3_column_text(st, 1);
        out = txt ? std::string(reinterpret_cast<const char*>(txt)) : std::string();
        return true;
    });
    return out;
}

void Prefs::DeleteKey(const std::string& key) {
    Db& d = D();
    std::lock_guard<std::recursive_mutex> lock(d.mutex);
    if (!d.db) return;
    sqlite3_reset(d.del);
    sqlite3_bind_text(d.del, 1, key.c_str(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
    // Deleting a key that does not exist also ends in SQLITE_DONE, so it is not logged. Unlike a
    // refused write, a failure here does not move the store to memory.
    if (PrefsFile::Step(d.del, d.kept ? d.busyMs : 0) != SQLITE_DONE)
        Log::Error("prefs") << "could not delete '" << key << "': " << sqlite3_errmsg(d.db);
    sqlite3_reset(d.del);
}

void Prefs::DeleteAll() {
    Db& d = D();
    std::lock_guard<std::recursive_mutex> lock(d.mutex);
    std::string why;
    if (d.db && PrefsFile::Exec(d.db, "DELETE FROM prefs", d.kept ? d.busyMs : 0, &why) != SQLITE_OK)
        Log::Error("prefs") << "could not clear the settings: " << why;
}

std::vector<std::string> Prefs::Keys() {
    std::vector<std::string> keys;
    Db& d = D();
    std::lock_guard<std::recursive_mutex> lock(d.mutex);
    if (!d.db) return keys;
    sqlite3_stmt* st = nullptr;
    if (sqlite3_prepare_v2(d.db, "SELECT key FROM prefs ORDER BY key", -1, &st, nullptr) != SQLITE_OK) return keys;
    while (sqlite3_step(st) == SQLITE_ROW) {
        const unsigned char* txt = sqlite3_column_text(st, 0);
        keys.emplace_back(txt ? reinterpret_cast<const char*>(txt) : "");
    }
    // This statement is not among those Finalize knows, so it has to be released here, or closing
    // the store would fail later.
    sqlite3_finalize(st);
    return keys;
}

}  // namespace eng
