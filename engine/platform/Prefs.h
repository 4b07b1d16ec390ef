#pragma once
// The settings store: integer, float and text values by string key, kept in
// <data folder>/settings.sqlite. Every Set is committed before it returns, so a
// crash never loses a write that finished. A file that is not a readable store is
// moved aside (settings.sqlite.corrupt-<UTC time>) and play goes on with an empty one.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace eng {

class Prefs {
public:
    // Opens (or creates) the store in `dir`. Safe to call again to switch folders.
    static bool Open(const std::filesystem::path& dir);
    static void Close();
    static bool IsOpen();
    static std::filesystem::path FilePath();

    static void SetInt(const std::string& key, int value);
    static void SetFloat(const std::string& key, float value);
    static void SetString(const std::string& key, const std::string& value);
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
    static bool OpenFile(const std::filesystem::path& file);
    static void MoveAside(const std::filesystem::path& file, const std::string& why);
    static void Put(const std::string& key, const char* type, int64_t* i, double* f, const std::string* s);
};

}  // namespace eng
