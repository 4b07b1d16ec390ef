/*
 * Splits an address into scheme, host, port and path, then answers what may be done with it. Parse
 * returns early with `valid` unset on the first rule broken, so fields may be half filled and the
 * other methods test `valid` before they use them. Web addresses are judged by scheme and host,
 * file addresses by where their path really leads on disk.
 */
#include "engine/platform/WebAddress.h"

#include <algorithm>
#include <arpa/inet.h>
#include <cctype>
#include <cstring>

namespace eng {

namespace {

std::string Lower(std::string s) {
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return s;
}

bool HasControlOrSpace(const std::string& s) {
    return std::any_of(s.begin(), s.end(), [](unsigned char c) { return c <= 0x20 || c == 0x7f; });
}

}  // namespace

WebAddress WebAddress::Parse(const std::string& url) {
    WebAddress a;
    a.text = url;
    if (url.empty() || url.size() > 2048 || HasControlOrSpace(url)) return a;
    size_t colon = url.find("://");
    if (colon == std::string::npos || colon == 0) return a;
    a.scheme = Lower(url.substr(0, colon));
    for (char c : a.scheme)
        if (!std::isalnum(static_cast<unsigned char>(c)) && c != '+' && c != '-' && c != '.') return a;
    std::string rest = url.substr(colon + 3);
    if (a.scheme == "file") {
        // file:///abs/path (an empty host) or file://localhost/abs/path
        if (rest.rfind("localhost/", 0) == 0) rest = rest.substr(9);
        if (rest.empty() || rest[0] != '/') return a;
        a.path = rest;
        a.valid = true;
        return a;
    }
    size_t slash = rest.find_first_of("/?#");
    std::string authority = rest.substr(0, slash);
    a.path = slash == std::string::npos ? "/" : rest.substr(slash);
    if (authority.find('@') != std::string::npos) return a;  // no credentials in addresses
    std::string portText;
    // An IPv6 host has colons of its own, so the port is looked for only after the bracket:
    // "[::1]:8080" gives "::1" and "8080".
    if (!authority.empty() && authority[0] == '[') {
        size_t close = authority.find(']');
        if (close == std::string::npos) return a;
        a.host = authority.substr(1, close - 1);
        std::string after = authority.substr(close + 1);
        if (!after.empty()) {
            if (after[0] != ':') return a;
            portText = after.substr(1);
        }
    } else {
        size_t p = authority.rfind(':');
        a.host = authority.substr(0, p);
        if (p != std::string::npos) portText = authority.substr(p + 1);
    }
    a.host = Lower(a.host);
    if (a.host.empty()) return a;
    if (!portText.empty()) {
        // Five digits at most keep stoi from overflowing; 99999 still gets through here and fails
        // the range test below.
        if (portText.size() > 5 || !std::all_of(portText.begin(), portText.end(), ::isdigit)) return a;
        a.port = std::stoi(portText);
        if (a.port < 1 || a.port > 65535) return a;
    }
    a.valid = true;
    return a;
}

bool WebAddress::IsLoopbackHost(const std::string& host) {
    in_addr v4{};
    if (inet_pton(AF_INET, host.c_str(), &v4) == 1) return (ntohl(v4.s_addr) >> 24) == 127;
    in6_addr v6{};
    if (inet_pton(AF_INET6, host.c_str(), &v6) == 1) {
        static const in6_addr loop = IN6ADDR_LOOPBACK_INIT;
        return std::memcmp(&v6, &loop, sizeof v6) == 0;
    }
    return false;
}

bool WebAddress::IsLoopback() const { return valid && IsLoopbackHost(host); }

bool WebAddress::IsFetchable() const {
    if (!valid) return false;
    if (scheme == "https") return true;
    return scheme == "http" && IsLoopback();
}

std::filesystem::path WebAddress::FilePath() const {
    if (!valid || scheme != "file") return {};
    return std::filesystem::path(path).lexically_normal();
}

bool WebAddress::IsBundledFile(const std::vector<std::filesystem::path>& roots) const {
    // Escapes are never decoded, so a path with a percent sign would be looked up under its
    // literal text; it is refused instead.
    if (!valid || scheme != "file" || path.find('%') != std::string::npos) return false;
    std::error_code ec;
    std::filesystem::path file = std::filesystem::weakly_canonical(FilePath(), ec);
    if (ec) return false;
    for (const auto& r : roots) {
        std::filesystem::path root = std::filesystem::weakly_canonical(r, ec);
        if (ec || root.empty()) continue;
        // Both sides have their symlinks resolved, so a link inside a root that points out of it
        // is judged by its target. With root /app/data, /app/data/a.png gives "a.png" and passes,
        // /app/data2/a.png gives "../data2/a.png" and fails, and the root itself gives ".".
        auto rel = file.lexically_relative(root);
        if (!rel.empty() && *rel.begin() != ".." && rel != ".") return true;
    }
    return false;
}

std::string WebAddress::Refusal() const {
    if (!valid) return "not a well-formed address";
    if (scheme == "http") return "plain http is only for loopback addresses; use https";
    if (scheme == "https") return "";
    return "the scheme '" + scheme + "' is not fetched; use https";
}

}  // namespace eng
