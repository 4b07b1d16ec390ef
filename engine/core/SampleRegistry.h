#pragma once
// Small demo scenes, listed by the app's Register function; `gloamreach --sample NAME`
// opens one and `--list-samples` lists them.
//   eng::SampleRegistry::Add("physics", "hinged chains and a falling rig", [](eng::Scene& s) { ... });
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
