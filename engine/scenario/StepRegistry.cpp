/*
 * Keeps the step kinds and the two plug-in callbacks in one process-wide state behind a single
 * mutex. Lookups hand out copies, so the lock is released before a caller runs anything it got.
 */
#include "engine/scenario/StepRegistry.h"

#include <map>
#include <mutex>

namespace eng {

namespace {
struct State {
    std::mutex mutex;
    std::map<std::string, StepKind> kinds;
    StepRegistry::TapResolver tap;
    StepRegistry::ScreenshotHandler screenshot;
};
// Built on first use, so a registration made during static initialisation in another source file
// still finds it ready.
State& S() {
    static State s;
    return s;
}
}  // namespace

bool StepRegistry::Add(std::string name, std::function<bool(StepContext&, const nlohmann::json&)> run,
                       std::vector<std::string> options) {
    std::lock_guard lock(S().mutex);
    // Copies the name, because the original is moved into the map key below.
    StepKind k{name, std::move(options), std::move(run)};
    S().kinds[std::move(name)] = std::move(k);
    return true;
}

std::optional<StepKind> StepRegistry::Find(const std::string& name) {
    std::lock_guard lock(S().mutex);
    auto it = S().kinds.find(name);
    if (it == S().kinds.end()) return std::nullopt;
    return it->second;
}

std::vector<std::string> StepRegistry::Names() {
    std::lock_guard lock(S().mutex);
    std::vector<std::string> out;
    for (auto& [n, k] : S().kinds) out.push_back(n);
    return out;
}

void StepRegistry::SetTapResolver(TapResolver resolver) {
    std::lock_guard lock(S().mutex);
    S().tap = std::move(resolver);
}

// Returns an empty function when no resolver was set, so callers must test it before calling.
StepRegistry::TapResolver StepRegistry::GetTapResolver() {
    std::lock_guard lock(S().mutex);
    return S().tap;
}

void StepRegistry::SetScreenshotHandler(ScreenshotHandler handler) {
    std::lock_guard lock(S().mutex);
    S().screenshot = std::move(handler);
}

StepRegistry::ScreenshotHandler StepRegistry::GetScreenshotHandler() {
    std::lock_guard lock(S().mutex);
    return S().screenshot;
}

}  // namespace eng
