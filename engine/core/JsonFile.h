#pragma once
// The one way a data file is read as JSON: open, read, parse, and turn whatever goes
// wrong (a missing file, a folder where a file belongs, a read error, bad syntax, a
// number too big for a double, a reader's own type error) into one line in the one
// format every reader reports: "file: where: what".
#include <nlohmann/json.hpp>

#include <exception>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace eng {

class JsonFile {
public:
    // The document in `file`, or nothing with `error` set to what went wrong (without
    // the file name, which the caller labels its own way). Never throws.
    static std::optional<nlohmann::json> Read(const std::filesystem::path& file, std::string& error);
    static std::optional<nlohmann::json> Parse(std::string_view text, std::string& error);
    // The file's bytes, with the same errors as Read (for callers that key a cache on them).
    static std::optional<std::string> ReadText(const std::filesystem::path& file, std::string& error);

    // Runs a reader over a parsed document; an exception it lets out becomes `error`
    // and the result is false, so no reader can abort a tool.
    template <class Fn> static bool Guard(Fn&& read, std::string& error) {
        try {
            read();
            return true;
        } catch (const std::exception& e) {
            error = Describe(e);
        } catch (...) {
            error = "unexpected error";
        }
        return false;
    }

    // What an exception says, without the library's bracketed id.
    static std::string Describe(const std::exception& e);
    // "file: where: what"; `where` (node path, field) may be empty.
    static std::string Line(std::string_view file, std::string_view where, std::string_view what);
};

}  // namespace eng
