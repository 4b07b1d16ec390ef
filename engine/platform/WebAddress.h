#pragma once
// Which addresses the game may fetch or open. Outside pages and downloads travel over
// https only; plain http is accepted for loopback addresses alone (127.0.0.0/8 and
// ::1, written as numbers: a name could be pointed anywhere), which is where test
// servers and a developer's local server live. file:// is for documents bundled with
// the game: accepted only for files inside one of the roots the caller names.
//
//   WebAddress a = WebAddress::Parse("https://cdn.example/v/3.mp4");
//   if (!a.IsFetchable()) ...  // a.Refusal() says why, for the one log line
#include <filesystem>
#include <string>
#include <vector>

namespace eng {

class WebAddress {
public:
    static WebAddress Parse(const std::string& url);

    bool valid = false;
    std::string scheme;  // lower case: "https", "http", "file"
    std::string host;    // without brackets for IPv6
    int port = 0;        // 0 when the address names none
    std::string path;    // from the first '/' on, query included
    std::string text;    // the address as given

    bool IsLoopback() const;
    // https anywhere, http on loopback.
    bool IsFetchable() const;
    // A file:// address of a file inside one of `roots` (after resolving "..").
    bool IsBundledFile(const std::vector<std::filesystem::path>& roots) const;
    std::filesystem::path FilePath() const;
    // Why IsFetchable() says no, in a few words.
    std::string Refusal() const;

    static bool IsLoopbackHost(const std::string& host);
};

}  // namespace eng
