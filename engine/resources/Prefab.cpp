#include "engine/resources/Prefab.h"

#include "engine/core/Node.h"
#include "engine/core/Scene.h"

namespace eng {

namespace {
// A scene made while none is current would become the current one; the holding
// scene must never be, so a throwaway scene takes that role for a moment.
std::unique_ptr<Scene> MakeHoldingScene() {
    if (Scene::Current()) return std::make_unique<Scene>();
    Scene placeholder;
    return std::make_unique<Scene>();
}
}  // namespace

Prefab::Prefab(std::string path) : path_(std::move(path)), holder_(MakeHoldingScene()) {
    auto shelf = std::make_unique<Node>("(template)");
    shelf->SetActive(false);
    shelf_ = holder_->Adopt(std::move(shelf));
}

Prefab::~Prefab() = default;

Node* Prefab::Instantiate(Scene& scene, Node* parent) const { return scene.Instantiate(*root_, parent); }

Node* Prefab::FindId(std::string_view id) const {
    if (id == "root") return root_;
    auto it = ids_.find(id);
    return it == ids_.end() ? nullptr : it->second;
}

Node* Prefab::NewNode(std::string name, Node* parent) {
    return holder_->Adopt(std::make_unique<Node>(std::move(name)), parent ? parent : shelf_);
}

}  // namespace eng
