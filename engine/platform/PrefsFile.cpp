#include "engine/platform/PrefsFile.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <stdio.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <thread>
#include <mutex>
#include <map>

#include "engine/platform/Platform.h"

namespace eng {

namespace {

using Clock = std::chrono::steady_clock;

// The value column has no declared type, so SQLite keeps integers, reals and text in the form they
// were bound. The column names must match the SELECTs in CopyRows and OpenForWriting.
const char* kCreateSql =
    "CREATE TABLE IF NOT EXISTS prefs(key TEXT PRIMARY KEY NOT NULL, type TEXT NOT NULL, value NOT NULL)";

// Reads its text from the connection, so it has to run before that connection is closed. Without
// one, or when the connection has recorded no error of its own, the text comes from rc.
std::string Message(sqlite3* db, int rc) {
    std::string m = db ? sqlite3_errmsg(db) : sqlite3_errstr(rc);
    if (m.empty() || m == "not an error") m = sqlite3_errstr(rc);
    // SQLite's CANTOPEN says nothing of why; the errno does (EMFILE, EACCES ...).
    int sysErr = db ? sqlite3_system_errno(db) : 0;
    if (sysErr != 0) m += std::string(" (") + std::strerror(sysErr) + ")";
    return m;
}

// A path as an SQLite URI: only the characters that mean something in a URI are escaped.
std::string Uri(const std::filesystem::path& file, const char* query) {
    std::string out = "file:";
    for (char c : std::filesystem::absolute(file).string()) {
        if (c == '%' || c == '?' || c == '#') {
            char buf[4];
            // '#' becomes "%23"; the buffer holds the percent sign, two hex digits and the
            // terminator. An unescaped '?' would end the path and start the query.
            std::snprintf(buf, sizeof buf, "%%%02X", static_cast<unsigned char>(c));
            out += buf;
        } else {
            out += c;
        }
    }
    return out + "?" + query;
}

// The handle is closed here because SQLite usually hands one back even when opening fails. The
// caller's pointer is nulled, and the result's db stays null.
PrefsFile::Result Fail(sqlite3*& db, int rc, std::string why) {
    PrefsFile::Result r;
    r.outcome = PrefsFile::IsDamage(rc) ? PrefsFile::Outcome::Damaged : PrefsFile::Outcome::CannotOpen;
    r.why = std::move(why);
    r.code = rc;
    if (db) sqlite3_close(db);
    db = nullptr;
    return r;
}

// The first column of the first row of `sql`, or the error code.
int QueryText(sqlite3* db, const char* sql, int busyMs, std::string& out) {
    sqlite3_stmt* st = nullptr;
    int rc = sqlite3_prepare_v2(db, sql, -1, &st, nullptr);
    if (rc != SQLITE_OK) return rc;
    rc = PrefsFile::Step(st, busyMs);
    if (rc == SQLITE_ROW) {
        // The text belongs to the statement, so it is copied before the finalize below. A NULL
        // column reads as an empty string, as does a query without rows.
        const unsigned char* t = sqlite3_column_text(st, 0);
        out = t ? reinterpret_cast<const char*>(t) : "";
        rc = SQLITE_OK;
    } else if (rc == SQLITE_DONE) {
        out.clear();
        rc = SQLITE_OK;
    }
    sqlite3_finalize(st);
    return rc;
}

// Returns the number of rows stored, or -1 when the source gave nothing because of an error. An
// empty table is a success and returns 0, which OpenInMemory relies on to decide whether to try
// another source.
int CopyRows(sqlite3* from, sqlite3* to) {
    sqlite3_stmt* rd = nullptr;
    sqlite3_stmt* wr = nullptr;
    int n = 0;
    if (sqlite3_prepare_v2(from, "SELECT key, type, value FROM prefs", -1, &rd, nullptr) != SQLITE_OK) return -1;
    sqlite3_prepare_v2(to, "INSERT OR REPLACE INTO prefs(key, type, value) VALUES(?1, ?2, ?3)", -1, &wr, nullptr);
    sqlite3_exec(to, "BEGIN", nullptr, nullptr, nullptr);
    int rc;
    while ((rc = sqlite3_step(rd)) == SQLITE_ROW) {
        // Binding the column value directly carries its storage class over unchanged. Columns
        // count from 0, parameters from 1.
        for (int c = 0; c < 3; ++c) sqlite3_bind_value(wr, c + 1, sqlite3_column_value(rd, c));
        if (sqlite3_step(wr) == SQLITE_DONE) ++n;
        sqlite3_reset(wr);
    }
    sqlite3_exec(to, "COMMIT", nullptr, nullptr, nullptr);
    sqlite3_finalize(rd);
    sqlite3_finalize(wr);
    // A read that breaks off part way still counts: an error after 7 stored rows returns 7, while
    // an error before the first returns -1.
    return rc == SQLITE_DONE ? n : (n > 0 ? n : -1);
}

// rename(2) that fails instead of replacing an existing target.
int RenameNoReplace(const std::filesystem::path& from, const std::filesystem::path& to) {
#ifdef SYS_renameat2
    if (syscall(SYS_renameat2, AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), 1 /* RENAME_NOREPLACE */) == 0) return 0;
    // These two codes mean that the kernel or the filesystem lacks the call or the flag, so the
    // link route is tried. Others, EEXIST among them, are final.
    if (errno != EINVAL && errno != ENOSYS) return errno;
#endif
    // Filesystems without the flag: a hard link fails on an existing name too.
    if (link(from.c_str(), to.c_str()) != 0) return errno;
    // If the old name cannot be removed, the new link is taken away again so the file does not end
    // up under two names. errno is saved first because the second unlink can overwrite it.
    if (unlink(from.c_str()) != 0) {
        int e = errno;
        unlink(to.c_str());
        return e;
    }
    return 0;
}

}  // namespace

// Extended codes keep the primary code in their low byte: 267 & 0xff is 11, SQLITE_CORRUPT.
bool PrefsFile::IsDamage(int code) {
    int primary = code & 0xff;
    return primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB;
}

// Tries at least once, even with busyMs at 0, because the deadline is looked at only after an
// attempt. The full result code is returned, so callers mask it before comparing.
int PrefsFile::Step(sqlite3_stmt* st, int busyMs) {
    auto until = Clock::now() + std::chrono::milliseconds(busyMs);
    for (;;) {
        int rc = sqlite3_step(st);
        int primary = rc & 0xff;
        // The busy handler covers most waits; a few (a snapshot that went stale,
        // recovery by another connection) come back at once and are retried here.
        if ((primary != SQLITE_BUSY && primary != SQLITE_LOCKED) || Clock::now() >= until) return rc;
        sqlite3_reset(st);
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
}

// Runs one statement to its end and drops its rows; only the first statement in `sql` is compiled.
// SQLITE_DONE is turned into SQLITE_OK, so callers test for a single success code.
int PrefsFile::Exec(sqlite3* db, const char* sql, int busyMs, std::string* error) {
    sqlite3_stmt* st = nullptr;
    int rc = sqlite3_prepare_v2(db, sql, -1, &st, nullptr);
    if (rc == SQLITE_OK) {
        do rc = Step(st, busyMs);
        while (rc == SQLITE_ROW);
        if (rc == SQLITE_DONE) rc = SQLITE_OK;
    }
    if (rc != SQLITE_OK && error) *error = Message(db, rc);
    sqlite3_finalize(st);
    return rc;
}

void PrefsFile::CreateTable(sqlite3* db, int busyMs) { Exec(db, kCreateSql, busyMs); }

PrefsFile::Result PrefsFile::OpenForWriting(const std::filesystem::path& file, int busyMs) {
    sqlite3* db = nullptr;
    int rc = sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_FULLMUTEX,
                             nullptr);
    if (rc != SQLITE_OK) return Fail(db, rc, Message(db, rc));
    sqlite3_extended_result_codes(db, 1);
    sqlite3_busy_timeout(db, busyMs);
    // SQLite may fall back to a read-only connection and still report success, so the open's
    // result code alone does not prove that writes are possible.
    if (sqlite3_db_readonly(db, "main") == 1) return Fail(db, SQLITE_READONLY, "the file is read-only");
    std::string why, mode;
    if ((rc = QueryText(db, "PRAGMA journal_mode=WAL", busyMs, mode)) != SQLITE_OK) return Fail(db, rc, Message(db, rc));
    if (mode != "wal") return Fail(db, SQLITE_CANTOPEN, "cannot switch to write-ahead logging (journal mode " + mode + ")");
    if ((rc = Exec(db, "PRAGMA synchronous=FULL", busyMs, &why)) != SQLITE_OK) return Fail(db, rc, why);
    std::string check;
    if ((rc = QueryText(db, "PRAGMA quick_check", busyMs, check)) != SQLITE_OK) return Fail(db, rc, Message(db, rc));
    // Problems arrive as ordinary rows with a successful result code, so SQLITE_CORRUPT is
    // supplied here to make Fail report damage.
    if (check != "ok") return Fail(db, SQLITE_CORRUPT, "integrity check: " + check);
    std::string tables;
    rc = QueryText(db, "SELECT count(*) FROM sqlite_master WHERE type = 'table' AND name = 'prefs'", busyMs, tables);
    if (rc != SQLITE_OK) return Fail(db, rc, Message(db, rc));
    if (tables == "0" && (rc = Exec(db, kCreateSql, busyMs, &why)) != SQLITE_OK) return Fail(db, rc, why);
    sqlite3_stmt* st = nullptr;
    // Compiling is enough to test the shape, since column names are resolved then; no row is read.
    // The statement is finalized before any Fail because sqlite3_close refuses to close a
    // connection with open statements.
    rc = sqlite3_prepare_v2(db, "SELECT key, type, value FROM prefs LIMIT 1", -1, &st, nullptr);
    sqlite3_finalize(st);
    // The table is there but not with our columns: a file of some other program.
    if ((rc & 0xff) == SQLITE_ERROR) return Fail(db, SQLITE_CORRUPT, "the prefs table has another shape: " + Message(db, rc));
    if (rc != SQLITE_OK) return Fail(db, rc, Message(db, rc));
    // Take the write lock once: a store that another program keeps locked, or that
    // cannot grow its log, is found out now rather than on the first coin earned.
    if ((rc = Exec(db, "BEGIN IMMEDIATE", busyMs, &why)) != SQLITE_OK) {
        if ((rc & 0xff) == SQLITE_BUSY) {
            char waited[32];
            // The limit is shown in seconds, so 2500 ms reads as "2.5".
            std::snprintf(waited, sizeof waited, "%.1f", busyMs / 1000.0);
            why = std::string("locked by another program (waited ") + waited + " s)";
        }
        return Fail(db, rc, why);
    }
    // Nothing was written in this transaction; the commit gives the write lock back.
    if ((rc = Exec(db, "COMMIT", busyMs, &why)) != SQLITE_OK) return Fail(db, rc, why);
    Result r;
    r.outcome = Outcome::Open;
    r.db = db;
    return r;
}

sqlite3* PrefsFile::OpenInMemory(sqlite3* from, const std::filesystem::path& file, int busyMs, int* rowsCopied) {
    sqlite3* mem = nullptr;
    if (sqlite3_open_v2(":memory:", &mem, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_FULLMUTEX,
                        nullptr) != SQLITE_OK) {
        sqlite3_close(mem);
        return nullptr;
    }
    Exec(mem, kCreateSql, 0);
    // -1 stands for "no source has been read yet". If `from` yields even 0 rows, the file is not
    // looked at; if no source can be read, -1 reaches the caller.
    int copied = -1;
    if (from) copied = CopyRows(from, mem);
    std::error_code ec;
    if (copied < 0 && !file.empty() && std::filesystem::is_regular_file(file, ec)) {
        // Read-only first; a folder where the -shm cannot be made needs the file taken
        // as it stands (its log, if any, is left for a later run to fold in).
        for (const char* query : {"mode=ro", "immutable=1"}) {
            sqlite3* ro = nullptr;
            if (sqlite3_open_v2(Uri(file, query).c_str(), &ro, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr) ==
                SQLITE_OK) {
                sqlite3_busy_timeout(ro, busyMs);
                copied = CopyRows(ro, mem);
            }
            sqlite3_close(ro);
            if (copied >= 0) break;
        }
    }
    if (rowsCopied) *rowsCopied = copied;
    return mem;
}

namespace {

bool SideFilesLeft(const std::filesystem::path& file) {
    std::error_code ec;
    for (const char* suffix : {"-wal", "-shm"}) {
        std::filesystem::path side = file;
        side += suffix;
        if (std::filesystem::exists(side, ec)) return true;
    }
    return false;
}

}  // namespace

namespace {

std::mutex& KeptMutex() {
    static std::mutex m;
    return m;
}

std::map<std::string, int>& KeptCount() {
    static std::map<std::string, int> m;
    return m;
}

std::string KeptKey(const std::filesystem::path& file) {
    std::error_code ec;
    std::filesystem::path p = std::filesystem::weakly_canonical(file, ec);
    return (ec ? file : p).string();
}

}  // namespace

void PrefsFile::Kept(const std::filesystem::path& file) {
    std::lock_guard lock(KeptMutex());
    ++KeptCount()[KeptKey(file)];
}

// The last connection to close folds the log into the file and removes it. Two copies
// quitting at the same moment each see the other still there and both leave it; so
// the last connection of this run to a file, finding the log still beside it, opens
// and closes once more, briefly, until it is gone or another copy is plainly running.
void PrefsFile::Released(const std::filesystem::path& file) {
    {
        std::lock_guard lock(KeptMutex());
        auto it = KeptCount().find(KeptKey(file));
        if (it == KeptCount().end()) return;
        if (--it->second > 0) return;  // another connection of ours still has it
        KeptCount().erase(it);
    }
    for (int attempt = 0; attempt < 4 && SideFilesLeft(file); ++attempt) {
        usleep(static_cast<useconds_t>(5000 + 10000 * attempt + (getpid() % 7) * 1000));
        sqlite3* db = nullptr;
        if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr) == SQLITE_OK) {
            sqlite3_busy_timeout(db, 0);
            // Reading joins the log, so that the close below may fold it.
            sqlite3_exec(db, "SELECT count(*) FROM sqlite_master", nullptr, nullptr, nullptr);
        }
        sqlite3_close(db);
    }
}

bool PrefsFile::MoveAside(const std::filesystem::path& file, std::filesystem::path& movedTo, std::string& error) {
    // The stamp is taken once, so all candidates share it and differ only in their number: none
    // for n = 1, then "-2", "-3" and so on.
    const std::string stamp = Platform::UtcTimestamp();
    for (int n = 1; n < 1000; ++n) {
        std::filesystem::path aside = file;
        aside += ".corrupt-" + stamp + (n == 1 ? "" : "-" + std::to_string(n));
        // The side files must not land on an older copy's either.
        std::error_code ec;
        bool sideTaken = false;
        for (const char* suffix : {"-wal", "-shm"}) {
            std::filesystem::path s = aside;
            s += suffix;
            // symlink_status does not follow links, so a dangling link also counts as taken, and
            // so does a name whose status cannot be read.
            if (std::filesystem::symlink_status(s, ec).type() != std::filesystem::file_type::not_found) sideTaken = true;
        }
        if (sideTaken) continue;
        int err = RenameNoReplace(file, aside);
        // The name may have been taken since it was built, so the next number is tried. Other
        // errors end the search with the file still in place.
        if (err == EEXIST) continue;
        if (err != 0) {
            error = std::strerror(err);
            return false;
        }
        // Side files follow only once the main file has moved. SQLite finds a log by the
        // database's name plus "-wal", so they need the same new stem, and one left behind would
        // sit beside a new store under the old name.
        for (const char* suffix : {"-wal", "-shm"}) {
            std::filesystem::path side = file, sideAside = aside;
            side += suffix;
            sideAside += suffix;
            if (std::filesystem::exists(side, ec)) RenameNoReplace(side, sideAside);
        }
        movedTo = aside;
        return true;
    }
    error = "no free name beside it";
    return false;
}

}  // namespace eng
