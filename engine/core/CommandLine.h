#pragma once
// The program's arguments: flags ("--headless"), options with one value
// ("--frames 120") and options with a list ("--scenario a.json b.json").
#include <optional>
#include <string>
#include <vector>

namespace eng {

class CommandLine {
public:
    CommandLine() = default;
    CommandLine(int argc, char** argv);
    explicit CommandLine(std::vector<std::string> args) : args_(std::move(args)) {}

    bool Has(const std::string& flag) const;
    std::optional<std::string> Value(const std::string& option) const;
    // Every argument after `option` up to the next "--" option.
    std::vector<std::string> Values(const std::string& option) const;
    std::optional<long long> Int(const std::string& option) const;
    const std::vector<std::string>& Args() const { return args_; }
    // Options that none of `known` names; used to report typos.
    std::vector<std::string> Unknown(const std::vector<std::string>& known) const;

    static void SetCurrent(const CommandLine& c);
    static const CommandLine& Current();

private:
    std::vector<std::string> args_;
};

}  // namespace eng
