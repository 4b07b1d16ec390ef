#pragma once
// One problem found while loading or checking a resource, with enough context for
// whoever fixes the file: "Levels/level_3.json: Level/Node1: Node.isFinish: expected true or false".
#include <string>

namespace eng {

struct ResourceError {
    std::string file;      // relative to the resource root where known
    std::string nodePath;  // "Level/Node1"; empty for file-level problems
    std::string field;     // "Node.isFinish", "position"; empty when it is about the whole node or file
    std::string what;

    std::string ToString() const {
        std::string s = file.empty() ? std::string("(memory)") : file;
        if (!nodePath.empty()) s += ": " + nodePath;
        if (!field.empty()) s += ": " + field;
        return s + ": " + what;
    }
};

}  // namespace eng
