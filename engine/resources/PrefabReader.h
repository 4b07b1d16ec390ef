#pragma once
// Reads prefab and level files into eng::Prefab templates. The file format is
// described in engine/resources/PREFAB_FORMAT.md; in short:
//
//   { "format": 1,
//     "root": { "id": "level", "name": "Level", "tag": "Untagged", "layer": "Default", "active": true,
//               "position": [0, 0, 0], "rotation": 0, "scale": [1, 1, 1],
//               "components": [ { "type": "Level", "enabled": true,
//                                 "fields": { "speed": 2, "leftHand": "#hand/HandController",
//                                             "nodes": ["#n1", "#n2"] } } ],
//               "children": [
//                 { "id": "n1", "prefab": "Prefabs/Node", "name": "Node1", "position": [1, 2],
//                   "overrides": { "#root/Node": { "isFinish": true }, "#marker": { "active": false } } } ] } }
//
// Every problem names the file, the node path and the field. A file with any
// problem gives no prefab at all, only the list of problems.
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/resources/Prefab.h"
#include "engine/resources/ResourceError.h"

namespace eng {

class PrefabReader {
public:
    // The newest format this build reads and writes.
    static constexpr int kFormatVersion = 1;

    static std::shared_ptr<Prefab> Read(const nlohmann::json& doc, const std::string& resourcePath,
                                        const std::string& fileLabel, std::vector<ResourceError>& errors);
    static std::shared_ptr<Prefab> ReadText(std::string_view text, const std::string& resourcePath,
                                            const std::string& fileLabel, std::vector<ResourceError>& errors);
    static std::shared_ptr<Prefab> ReadFile(const std::filesystem::path& file, const std::string& resourcePath,
                                            const std::string& fileLabel, std::vector<ResourceError>& errors);

private:
    static std::shared_ptr<Prefab> ReadTree(const nlohmann::json& doc, const std::string& resourcePath,
                                            const std::string& fileLabel, std::vector<ResourceError>& errors);
};

}  // namespace eng
