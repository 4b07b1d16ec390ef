#pragma once
// A loaded prefab or level: a template node tree that never takes part in a game
// frame (its components are never woken), cloned into a scene on demand:
//
//   auto prefab = eng::Resources::Load<eng::Prefab>("Prefabs/Node");
//   eng::Node* node = scene.Instantiate(prefab->Root(), parent);
//
// Nodes keep the ids their file gave them, so tools can find them again; ids of
// nodes inside nested instances read "instance:inner".
#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace eng {

class Node;
class Scene;

class Prefab {
public:
    explicit Prefab(std::string path);
    ~Prefab();
    Prefab(const Prefab&) = delete;
    Prefab& operator=(const Prefab&) = delete;

    const std::string& Path() const { return path_; }
    const Node& Root() const { return *root_; }
    Node* Instantiate(Scene& scene, Node* parent = nullptr) const;

    // "root" is the root; otherwise the ids of the file and of its nested instances.
    Node* FindId(std::string_view id) const;
    const std::map<std::string, Node*, std::less<>>& Ids() const { return ids_; }

    // --- for the reader ---------------------------------------------------------
    // A new template node under `parent` (nullptr: the root slot). Template nodes
    // live in a private holding scene under an inactive node, which is what keeps
    // their components asleep.
    Node* NewNode(std::string name, Node* parent);
    void SetRoot(Node* root) { root_ = root; }
    Node* MutableRoot() const { return root_; }
    void AddId(std::string id, Node* node) { ids_[std::move(id)] = node; }

private:
    std::string path_;
    std::unique_ptr<Scene> holder_;
    Node* shelf_ = nullptr;  // the inactive parent of the template root
    Node* root_ = nullptr;
    std::map<std::string, Node*, std::less<>> ids_;
};

}  // namespace eng
