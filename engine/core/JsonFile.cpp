/*
 * Loads JSON text from disk or memory and reports failures as short messages instead of
 * exceptions. Read gets the bytes from ReadText and hands them to Parse; each step returns nullopt
 * with error set when it fails and leaves error untouched on success. A caller can then pass that
 * message to Line to add the file and the place.
 */
#include "engine/core/JsonFile.h"

#include <cerrno>
#include <cstring>
#include <fstream>

namespace eng {

std::string JsonFile::Describe(const std::exception& e) {
    std::string what = e.what();
    // "[json.exception.parse_error.101] parse error at line 1, column 2: ..." reads
    // better without the bracketed id.
    if (what.rfind("[json.exception.", 0) == 0)
        if (auto pos = what.find("] "); pos != std::string::npos) what = what.substr(pos + 2);
    // A literal such as 1e999 is valid syntax but does not fit a double, so the library's
    // out_of_range text gets a plainer lead-in.
    if (dynamic_cast<const nlohmann::json::out_of_range*>(&e) && what.find("number overflow") != std::string::npos)
        what = "a number too big for a double (" + what + ")";
    return what;
}

std::string JsonFile::Line(std::string_view file, std::string_view where, std::string_view what) {
    std::string s(file.empty() ? std::string_view("(memory)") : file);
    if (!where.empty()) (s += ": ") += where;
    (s += ": ") += what;
    return s;
}

std::optional<nlohmann::json> JsonFile::Parse(std::string_view text, std::string& error) {
    try {
        return nlohmann::json::parse(text.begin(), text.end());
    } catch (const nlohmann::json::parse_error& e) {
        error = "not valid JSON: " + Describe(e);
    } catch (const std::exception& e) {
        // Number overflow arrives here, because the library throws it as out_of_range and not as
        // parse_error.
        error = "not valid JSON: " + Describe(e);
    }
    return std::nullopt;
}

std::optional<nlohmann::json> JsonFile::Read(const std::filesystem::path& file, std::string& error) {
    std::optional<std::string> text = ReadText(file, error);
    if (!text) return std::nullopt;
    return Parse(*text, error);
}

std::optional<std::string> JsonFile::ReadText(const std::filesystem::path& file, std::string& error) {
    std::error_code ec;
    auto status = std::filesystem::status(file, ec);
    if (status.type() == std::filesystem::file_type::not_found) {
        error = "cannot be opened (no such file)";
        return std::nullopt;
    }
    if (status.type() == std::filesystem::file_type::directory) {
        error = "is a folder, not a file";
        return std::nullopt;
    }
    // Binary mode avoids newline translation, so the bytes read can be compared with file_size
    // below.
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        error = std::string("cannot be opened (") + std::strerror(errno) + ")";
        return std::nullopt;
    }
    std::string text;
    // The last, partly filled block fails the read yet still delivers bytes, so the loop tests
    // gcount and not the stream.
    char buf[1 << 16];
    while (in.read(buf, sizeof buf), in.gcount() > 0) text.append(buf, static_cast<size_t>(in.gcount()));
    // A read error looks like an early end of file to the stream; the size tells them apart.
    auto size = status.type() == std::filesystem::file_type::regular ? std::filesystem::file_size(file, ec) : 0;
    // For anything but a regular file size is 0, so in.bad() alone decides. If file_size itself
    // fails, ec skips the comparison.
    if (in.bad() || (!ec && text.size() < size)) {
        error = "could not be read (stopped after " + std::to_string(text.size()) + " of " + std::to_string(size) +
                " bytes)";
        return std::nullopt;
    }
    return text;
}

}  // namespace eng
