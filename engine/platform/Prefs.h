#pragma once
// The settings store: integer, float and text values by string key, kept in
// <data folder>/settings.sqlite. Every Set is committed before it returns, so a
// crash never loses a write that finished.
//
// A store that cannot be opened for writing (locked by another program after a
// few seconds' wait, a read-only file or folder, a full disk, no free file
// descriptors, a data folder that is not a folder) is left exactly as it is: the
// values that can be read are copied into memory, play goes on with them, and the
// run says once that nothing will be kept. Only a file that opens and fails its
// integrity or shape check is damaged; that one is moved aside under a name that
// never replaces another file (settings.sqlite.corrupt-<UTC time>[-N]) and play
// goes on with an empty store.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace eng {

class Prefs {
public:
    // Opens (or creates) the store in `dir`. Safe to call again to switch folders.
    // True when writes are kept on disk; false when the run goes on in memory.
    static bool Open(const std::filesystem::path& dir);
    static void Close();
    static bool IsOpen();
    // False while the run works on an in-memory copy (nothing will be kept).
    static bool IsKept();
    static std::filesystem::path FilePath();
    // How long a locked store is waited for before the run goes on read-only.
    static void SetBusyTimeoutMs(int ms);
    static int BusyTimeoutMs();

    // Each setter answers whether the value is kept on disk: false when the run works
    // in memory (the value is there for this run only) or the write failed. Inside a
    // Transact body they answer whether the value went into the transaction; the
    // transaction's own answer says whether it is kept.
    static bool SetInt(const std::string& key, int value);
    // Several integers in one transaction: all of them are stored, or none.
    static bool SetInts(const std::vector<std::pair<std::string, int>>& values);
    static bool SetFloat(const std::string& key, float value);
    static bool SetString(const std::string& key, const std::string& value);

    // A read-modify-write as one transaction under the store's write lock. `body`
    // reads and writes through the ordinary Get and Set calls; while it runs no other
    // copy of the game can write to the file, and what it writes is stored together
    // or not at all. `body` returns false to leave the store as it was (nothing it
    // wrote is kept). A body may run a second time, in memory, when the disk refuses
    // the first run (see below), so it must only read and write the store and report
    // through what it captures, resetting that at its start.
    //
    // When the disk refuses (locked past the wait, full, gone read-only), the run goes
    // on in memory as any write does, and the body runs again on the in-memory copy,
    // unless `onlyIfKept`: then nothing is applied anywhere. Calls made from inside a
    // body join the outer transaction.
    // True when the body's writes are kept on disk.
    enum class Scope { EvenInMemory, OnlyIfKept };
    static bool Transact(const std::function<bool()>& body, Scope scope = Scope::EvenInMemory);
    static bool InTransaction();
    // A missing key, or one stored with another type, reads as the default.
    static int GetInt(const std::string& key, int defaultValue = 0);
    static float GetFloat(const std::string& key, float defaultValue = 0.0f);
    static std::string GetString(const std::string& key, const std::string& defaultValue = "");
    static bool HasKey(const std::string& key);
    static void DeleteKey(const std::string& key);
    static void DeleteAll();
    static void Save() {}  // every write is already durable

    enum class Type { None, Int, Float, String };
    static Type TypeOf(const std::string& key);
    static std::vector<std::string> Keys();
    // The stored value as text, for probes and tools ("" when missing).
    static std::optional<std::string> RawText(const std::string& key);

private:
    struct Value {
        std::string key;
        const char* type;
        int64_t i = 0;
        double f = 0;
        std::string s;
    };
    static bool Write(const std::vector<Value>& values);
    // "" when every value went in, else why not.
    static std::string PutAll(const std::vector<Value>& values, int busyMs);
};

}  // namespace eng
