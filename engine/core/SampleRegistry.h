#pragma once
// Small demo scenes that register themselves; `gloamreach --sample NAME` opens one
// and `--list-samples` lists them.
//   GLOAM_SAMPLE(physics, "hinged chains and a falling rig", [](eng::Scene& s) { ... });
#include <functional>
#include <string>
#include <vector>

namespace eng {

class Scene;

struct SampleInfo {
    std::string name;
    std::string description;
    std::function<void(Scene&)> build;
};

class SampleRegistry {
public:
    static bool Add(std::string name, std::string description, std::function<void(Scene&)> build);
    static const SampleInfo* Find(const std::string& name);
    static std::vector<const SampleInfo*> All();  // sorted by name
};

}  // namespace eng

#define GLOAM_SAMPLE_CAT2(a, b) a##b
#define GLOAM_SAMPLE_CAT(a, b) GLOAM_SAMPLE_CAT2(a, b)
#define GLOAM_SAMPLE(name, description, ...)                                                          \
    namespace {                                                                                        \
    [[maybe_unused]] const bool GLOAM_SAMPLE_CAT(gloam_sample_, __LINE__) =                            \
        ::eng::SampleRegistry::Add(#name, description, __VA_ARGS__);                                    \
    }
