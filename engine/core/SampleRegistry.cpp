/*
 * Stores sample scenes in one name-keyed map, whose order gives All its sorting and whose nodes
 * keep returned pointers valid across later Add calls.
 */
#include "engine/core/SampleRegistry.h"

#include <algorithm>
#include <map>

namespace eng {

namespace {
std::map<std::string, SampleInfo>& Samples() {
    static std::map<std::string, SampleInfo> s;
    return s;
}
}  // namespace

bool SampleRegistry::Add(std::string name, std::string description, std::function<void(Scene&)> build) {
    // Copied before name is moved from; adding an existing key overwrites that entry in place.
    std::string key = name;
    Samples()[key] = SampleInfo{std::move(name), std::move(description), std::move(build)};
    return true;
}

const SampleInfo* SampleRegistry::Find(const std::string& name) {
    auto it = Samples().find(name);
    return it == Samples().end() ? nullptr : &it->second;
}

std::vector<const SampleInfo*> SampleRegistry::All() {
    std::vector<const SampleInfo*> out;
    for (auto& [k, v] : Samples()) out.push_back(&v);
    return out;
}

}  // namespace eng
