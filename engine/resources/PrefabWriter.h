#pragma once
// Writes a node tree (a template or a live scene subtree) in the prefab format, for
// round trips and tools that save. Nested instances come out flattened: every node
// is written in full. Nodes that something refers to get generated ids; references
// to objects outside the tree are written as null.
#include <nlohmann/json.hpp>

namespace eng {

class Node;

class PrefabWriter {
public:
    static nlohmann::json Write(const Node& root);
};

}  // namespace eng
