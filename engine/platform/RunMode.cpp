/*
 * Holds what other code registers for the command line: modes, options with an optional check, and
 * one builder for the main scene. Modes and options are appended in call order and duplicates are
 * kept; setting the main scene replaces the previous builder.
 */
#include "engine/platform/RunMode.h"

namespace eng {

namespace {
// Built on the first call, so a registration made during static initialisation elsewhere finds a
// constructed vector.
std::vector<RunMode>& Modes() {
    static std::vector<RunMode> m;
    return m;
}
std::vector<RunMode>& Opts() {
    static std::vector<RunMode> m;
    return m;
}
std::function<void(Scene&, const CommandLine&)>& Main() {
    static std::function<void(Scene&, const CommandLine&)> f;
    return f;
}
}  // namespace

bool RunModeRegistry::Add(RunMode mode) {
    Modes().push_back(std::move(mode));
    return true;
}

// The result points into the vector: a later Add may reallocate it and leave the pointer dangling.
const RunMode* RunModeRegistry::Find(const CommandLine& cmd) {
    for (const RunMode& m : Modes())
        if (cmd.Has(m.flag)) return &m;
    return nullptr;
}

std::vector<RunMode> RunModeRegistry::All() { return Modes(); }

bool RunModeRegistry::SetMainScene(std::function<void(Scene&, const CommandLine&)> build) {
    Main() = std::move(build);
    return true;
}

const std::function<void(Scene&, const CommandLine&)>& RunModeRegistry::MainScene() { return Main(); }

bool RunModeRegistry::AddOption(std::string flag, std::string argsHelp, std::string help,
                                std::function<bool(const CommandLine&)> check) {
    Opts().push_back(RunMode{std::move(flag), std::move(argsHelp), std::move(help), {}, std::move(check)});
    return true;
}

std::vector<RunMode> RunModeRegistry::Options() { return Opts(); }

}  // namespace eng
