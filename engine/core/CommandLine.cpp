/*
 * Keeps the arguments as a flat list and scans it afresh for each question, so options need no
 * declaring beforehand. One shared copy, empty until SetCurrent fills it, serves code that is not
 * handed a CommandLine.
 */
#include "engine/core/CommandLine.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdlib>

namespace eng {

CommandLine::CommandLine(int argc, char** argv) {
    for (int i = 1; i < argc; ++i) args_.emplace_back(argv[i]);
}

bool CommandLine::Has(const std::string& flag) const {
    return std::find(args_.begin(), args_.end(), flag) != args_.end();
}

std::optional<std::string> CommandLine::Value(const std::string& option) const {
    // Stops one short of the end, so an option in last place has no value. A repeated option gives
    // its first one.
    for (size_t i = 0; i + 1 < args_.size(); ++i)
        if (args_[i] == option) return args_[i + 1];
    return std::nullopt;
}

std::vector<std::string> CommandLine::Values(const std::string& option) const {
    std::vector<std::string> out;
    for (size_t i = 0; i < args_.size(); ++i) {
        if (args_[i] != option) continue;
        // Only a double dash ends the list, so "-5" stays in it. Repeats add up: "--s a b --s c"
        // gives a, b, c.
        for (size_t k = i + 1; k < args_.size() && args_[k].rfind("--", 0) != 0; ++k) out.push_back(args_[k]);
    }
    return out;
}

std::optional<long long> CommandLine::Int(const std::string& option) const {
    auto v = Value(option);
    if (!v || v->empty()) return std::nullopt;
    // Digits with an optional minus, nothing else: strtoll alone would take " 5" and "+5".
    const char first = (*v)[0];
    if (!(std::isdigit(static_cast<unsigned char>(first)) || (first == '-' && v->size() > 1))) return std::nullopt;
    // strtoll clamps a number that is too large and reports it only through errno, which it never
    // resets itself.
    errno = 0;
    char* end = nullptr;
    long long n = std::strtoll(v->c_str(), &end, 10);
    if (errno != 0 || !end || *end != '\0') return std::nullopt;
    return n;
}

std::vector<std::string> CommandLine::Unknown(const std::vector<std::string>& known) const {
    std::vector<std::string> out;
    for (const auto& a : args_)
        if (a.rfind("--", 0) == 0 && std::find(known.begin(), known.end(), a) == known.end()) out.push_back(a);
    return out;
}

namespace {
CommandLine& CurrentRef() {
    static CommandLine c;
    return c;
}
}  // namespace

void CommandLine::SetCurrent(const CommandLine& c) { CurrentRef() = c; }
const CommandLine& CommandLine::Current() { return CurrentRef(); }

}  // namespace eng
