#pragma once
// The SQLite side of the settings store: opening the file for writing and telling
// "cannot open" (locked, read-only, full, out of descriptors) from "damaged",
// reading what can be read into an in-memory copy, and moving a damaged file
// aside without ever replacing another one.
#include <filesystem>
#include <string>

struct sqlite3;
struct sqlite3_stmt;

namespace eng {

class PrefsFile {
public:
    enum class Outcome { Open, Damaged, CannotOpen };
    struct Result {
        Outcome outcome = Outcome::CannotOpen;
        sqlite3* db = nullptr;  // set only when Open
        std::string why;        // what went wrong, in words
        int code = 0;           // the SQLite result code behind it
    };
    static Result OpenForWriting(const std::filesystem::path& file, int busyMs);

    // A fresh in-memory store holding every row that `from` (a connection) or,
    // failing that, a read-only look at `file` can give. Never writes to the file.
    static sqlite3* OpenInMemory(sqlite3* from, const std::filesystem::path& file, int busyMs, int* rowsCopied);

    // Renames the file (and its -wal / -shm) to <file>.corrupt-<UTC time>, adding
    // -2, -3 ... until the name is free. False (with `error`) when it stayed put.
    // A connection of this run keeps the file open for writing / has closed it. After
    // the last close its write-ahead log is seen folded in and gone, even when another
    // copy of the game closed the same file at the same moment.
    static void Kept(const std::filesystem::path& file);
    static void Released(const std::filesystem::path& file);
    static bool MoveAside(const std::filesystem::path& file, std::filesystem::path& movedTo, std::string& error);

    // sqlite3_step that waits out a busy store for up to `busyMs`.
    static int Step(sqlite3_stmt* st, int busyMs);
    static int Exec(sqlite3* db, const char* sql, int busyMs, std::string* error = nullptr);
    static bool IsDamage(int code);
    static void CreateTable(sqlite3* db, int busyMs);
};

}  // namespace eng
