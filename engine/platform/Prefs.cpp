#include "engine/platform/Prefs.h"

#include <sqlite3.h>

#include <mutex>
#include <system_error>

#include "engine/core/Log.h"
#include "engine/platform/Platform.h"

namespace eng {

namespace {

struct Db {
    sqlite3* db = nullptr;
    sqlite3_stmt* put = nullptr;
    sqlite3_stmt* get = nullptr;
    sqlite3_stmt* del = nullptr;
    std::filesystem::path file;
    std::recursive_mutex mutex;
};

Db& D() {
    static Db d;
    return d;
}

void Finalize() {
    Db& d = D();
    for (sqlite3_stmt** s : {&d.put, &d.get, &d.del}) {
        if (*s) sqlite3_finalize(*s);
        *s = nullptr;
    }
    if (d.db) sqlite3_close(d.db);
    d.db = nullptr;
}

bool Exec(sqlite3* db, const char* sql, std::string* err = nullptr) {
    char* msg = nullptr;
    int rc = sqlite3_exec(db, sql, nullptr, nullptr, &msg);
    if (rc != SQLITE_OK) {
        if (err) *err = msg ? msg : sqlite3_errstr(rc);
        sqlite3_free(msg);
        return false;
    }
    return true;
}

// A readable store answers a quick check with "ok" and has our table's shape.
bool Validate(sqlite3* db, std::string& why) {
    sqlite3_stmt* st = nullptr;
    if (sqlite3_prepare_v2(db, "PRAGMA quick_check", -1, &st, nullptr) != SQLITE_OK) {
        why = sqlite3_errmsg(db);
        return false;
    }
    bool ok = false;
    if (sqlite3_step(st) == SQLITE_ROW) {
        const unsigned char* txt = sqlite3_column_text(st, 0);
        ok = txt && std::string(reinterpret_cast<const char*>(txt)) == "ok";
        if (!ok) why = txt ? reinterpret_cast<const char*>(txt) : "integrity check failed";
    } else {
        why = sqlite3_errmsg(db);
    }
    sqlite3_finalize(st);
    if (!ok) return false;
    if (!Exec(db,
              "CREATE TABLE IF NOT EXISTS prefs(key TEXT PRIMARY KEY NOT NULL, type TEXT NOT NULL, value NOT NULL)",
              &why))
        return false;
    if (sqlite3_prepare_v2(db, "SELECT key, type, value FROM prefs LIMIT 1", -1, &st, nullptr) != SQLITE_OK) {
        why = sqlite3_errmsg(db);
        return false;
    }
    int rc = sqlite3_step(st);
    sqlite3_finalize(st);
    if (rc != SQLITE_ROW && rc != SQLITE_DONE) {
        why = sqlite3_errstr(rc);
        return false;
    }
    return true;
}

}  // namespace

void Prefs::MoveAside(const std::filesystem::path& file, const std::string& why) {
    std::string stamp = Platform::UtcTimestamp();
    std::filesystem::path aside = file;
    aside += ".corrupt-" + stamp;
    std::error_code ec;
    std::filesystem::rename(file, aside, ec);
    for (const char* suffix : {"-wal", "-shm"}) {
        std::filesystem::path side = file;
        side += suffix;
        std::filesystem::path sideAside = aside;
        sideAside += suffix;
        std::error_code ec2;
        if (std::filesystem::exists(side, ec2)) std::filesystem::rename(side, sideAside, ec2);
    }
    Log::Error("prefs") << "settings store " << file.string() << " is not readable (" << why << "); moved it to "
                        << aside.filename().string() << " and started with empty settings";
}

bool Prefs::OpenFile(const std::filesystem::path& file) {
    Db& d = D();
    int rc = sqlite3_open_v2(file.string().c_str(), &d.db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_FULLMUTEX,
                             nullptr);
    std::string why;
    if (rc != SQLITE_OK) {
        why = d.db ? sqlite3_errmsg(d.db) : sqlite3_errstr(rc);
        Finalize();
        MoveAside(file, why);
        return false;
    }
    sqlite3_busy_timeout(d.db, 2000);
    if (!Exec(d.db, "PRAGMA journal_mode=WAL", &why) || !Exec(d.db, "PRAGMA synchronous=FULL", &why) ||
        !Validate(d.db, why)) {
        Finalize();
        MoveAside(file, why);
        return false;
    }
    const char* putSql = "INSERT INTO prefs(key, type, value) VALUES(?1, ?2, ?3) "
                         "ON CONFLICT(key) DO UPDATE SET type = excluded.type, value = excluded.value";
    if (sqlite3_prepare_v2(d.db, putSql, -1, &d.put, nullptr) != SQLITE_OK ||
        sqlite3_prepare_v2(d.db, "SELECT type, value FROM prefs WHERE key = ?1", -1, &d.get, nullptr) != SQLITE_OK ||
        sqlite3_prepare_v2(d.db, "DELETE FROM prefs WHERE key = ?1", -1, &d.del, nullptr) != SQLITE_OK) {
        why = sqlite3_errmsg(d.db);
        Finalize();
        MoveAside(file, why);
        return false;
    }
    d.file = file;
    return true;
}

bool Prefs::Open(const std::filesystem::path& dir) {
    Db& d = D();
    std::lock_guard<std::recursive_mutex> lock(d.mutex);
    Finalize();
    std::error_code ec;
    std::filesystem::create_directories(dir, ec);
    std::filesystem::path file = dir / "settings.sqlite";
    if (OpenFile(file)) return true;
    // The damaged file is out of the way now; a fresh store must open.
    if (OpenFile(file)) return true;
    Log::Error("prefs") << "cannot create a settings store at " << file.string() << "; settings will not be kept";
    return false;
}

void Prefs::Close() {
    std::lock_guard<std::recursive_mutex> lock(D().mutex);
    Finalize();
}

bool Prefs::IsOpen() { return D().db != nullptr; }
std::filesystem::path Prefs::FilePath() { return D().file; }

void Prefs::Put(const std::string& key, const char* type, int64_t* i, double* f, const std::string* s) {
    Db& d = D();
    std::lock_guard<std::recursive_mutex> lock(d.mutex);
    if (!d.db && !Open(Platform::persistentDataPath())) return;
    sqlite3_stmt* st = d.put;
    sqlite3_reset(st);
    sqlite3_bind_text(st, 1, key.c_str(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
    sqlite3_bind_text(st, 2, type, -1, SQLITE_STATIC);
    if (i) sqlite3_bind_int64(st, 3, *i);
    if (f) sqlite3_bind_double(st, 3, *f);
    if (s) sqlite3_bind_text(st, 3, s->c_str(), static_cast<int>(s->size()), SQLITE_TRANSIENT);
    int rc = sqlite3_step(st);
    sqlite3_reset(st);
    if (rc != SQLITE_DONE) Log::Error("prefs") << "could not store '" << key << "': " << sqlite3_errmsg(d.db);
}

void Prefs::SetInt(const std::string& key, int value) {
    int64_t v = value;
    Put(key, "int", &v, nullptr, nullptr);
}

void Prefs::SetFloat(const std::string& key, float value) {
    double v = value;
    Put(key, "float", nullptr, &v, nullptr);
}

void Prefs::SetString(const std::string& key, const std::string& value) { Put(key, "string", nullptr, nullptr, &value); }

namespace {
// Runs the lookup and hands the row to `read`; false when the key is missing.
template <class Fn> bool Lookup(const std::string& key, Fn&& read) {
    Db& d = D();
    std::lock_guard<std::recursive_mutex> lock(d.mutex);
    if (!d.db && !Prefs::Open(Platform::persistentDataPath())) return false;
    sqlite3_stmt* st = d.get;
    sqlite3_reset(st);
    sqlite3_bind_text(st, 1, key.c_str(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
    bool found = false;
    if (sqlite3_step(st) == SQLITE_ROW) {
        const unsigned char* type = sqlite3_column_text(st, 0);
        found = read(std::string(type ? reinterpret_cast<const char*>(type) : ""), st);
    }
    sqlite3_reset(st);
    return found;
}
}  // namespace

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
        int n = sqlite3_column_bytes(st, 1);
        out.assign(txt ? reinterpret_cast<const char*>(txt) : "", static_cast<size_t>(n));
        return true;
    });
    return out;
}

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
    sqlite3_step(d.del);
    sqlite3_reset(d.del);
}

void Prefs::DeleteAll() {
    Db& d = D();
    std::lock_guard<std::recursive_mutex> lock(d.mutex);
    if (d.db) Exec(d.db, "DELETE FROM prefs");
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
    sqlite3_finalize(st);
    return keys;
}

}  // namespace eng
