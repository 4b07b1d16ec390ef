/*
 * Implements the scene tree: ownership of children and components, lookup by name, activation and
 * cached world transforms. A node is owned by its parent's child list or by its scene's root list,
 * while parent_ and scene_ are plain back pointers that must be kept in step with those lists.
 * Transform setters mark the whole subtree dirty, and WorldMatrix recomputes on the next read,
 * parents first. Activation combines a node's own flag with its parent's state and leaves the
 * waking or disabling of nodes in a scene to Scene.
 */
#include "engine/core/Node.h"

#include <algorithm>

#include "engine/core/Component.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"

namespace eng {

Node::Node(std::string n) : name(std::move(n)) {}

Node::~Node() {
    // Children first, then our components, so a component's destructor may still
    // look at its node.
    children_.clear();
    components_.clear();
}

// --- hierarchy -------------------------------------------------------------

std::unique_ptr<Node> Node::DetachChild(Node* child) {
    for (auto it = children_.begin(); it != children_.end(); ++it) {
        if (it->get() == child) {
            // Ownership is taken out before the erase, which would otherwise destroy the child.
            // The caller must keep the returned pointer or the node dies with it.
            std::unique_ptr<Node> owned = std::move(*it);
            children_.erase(it);
            owned->parent_ = nullptr;
            return owned;
        }
    }
    return nullptr;
}

void Node::SetParent(Node* newParent, bool worldPositionStays) {
    if (newParent == parent_) return;
    // Without this check a node could end up owning its own ancestor, and the walks up through
    // parent_ would never end.
    if (newParent && (newParent == this || newParent->IsChildOf(this))) {
        return Log::Fail(LogLevel::Warn, "node", "cannot parent '" + name + "' under its own descendant '" + newParent->name + "'");
    }
    // World values are read before relinking, while they can still be computed through the old
    // parent.
    Vec3 wp = Position();
    float wr = Rotation();
    Vec3 ws = LossyScale();

    // Holds the node alive between leaving the old list and entering the new one.
    std::unique_ptr<Node> self;
    if (parent_) {
        self = parent_->DetachChild(this);
    } else if (scene_) {
        auto& roots = scene_->roots_;
        for (auto it = roots.begin(); it != roots.end(); ++it)
            if (it->get() == this) {
                self = std::move(*it);
                roots.erase(it);
                break;
            }
    }
    if (!self) {
        return Log::Fail(LogLevel::Error, "node", "SetParent on '" + name + "', which nobody owns");
    }
    // A node moved to no parent becomes a root of the scene it is already in.
    Scene* targetScene = newParent ? newParent->scene_ : scene_;
    parent_ = newParent;
    if (newParent)
        newParent->children_.push_back(std::move(self));
    else if (targetScene)
        targetScene->roots_.push_back(std::move(self));

    if (worldPositionStays) {
        // The cached matrix still reflects the old parent. It is marked dirty here because the
        // setters below do nothing when a local value happens to stay the same.
        MarkTransformDirty();
        SetPosition(wp);
        SetRotation(wr);
        // World scale is the product along the chain, so the local one is the quotient: world 6
        // under a parent of 2 gives 3. On an axis where the parent's scale is 0, the world value
        // is kept as it is.
        Vec3 ps = parent_ ? parent_->LossyScale() : Vec3{1, 1, 1};
        auto safeDiv = [](float a, float b) { return b != 0 ? a / b : a; };
        SetLocalScale({safeDiv(ws.x, ps.x), safeDiv(ws.y, ps.y), safeDiv(ws.z, ps.z)});
    } else {
        MarkTransformDirty();
    }
    // The scene pointer has to be in place first, because the activation update below takes a
    // different path for nodes with a scene.
    if (targetScene && targetScene != scene_) AttachTo(targetScene);
    bool parentActive = parent_ ? parent_->activeInHierarchy_ : true;
    UpdateActiveInHierarchy(parentActive);
}

int Node::SiblingIndex() const {
    // Siblings are the parent's children or, for a root, the scene's other roots. A node with
    // neither reports 0.
    const auto* list = parent_ ? &parent_->children_ : (scene_ ? &scene_->roots_ : nullptr);
    if (!list) return 0;
    for (size_t i = 0; i < list->size(); ++i)
        if ((*list)[i].get() == this) return static_cast<int>(i);
    return 0;
}

void Node::SetSiblingIndex(int index) {
    auto* list = parent_ ? &parent_->children_ : (scene_ ? &scene_->roots_ : nullptr);
    if (!list || list->empty()) return;
    int cur = SiblingIndex();
    std::unique_ptr<Node> self = std::move((*list)[cur]);
    list->erase(list->begin() + cur);
    // The index counts positions after the node has been taken out: moving A to 1 in A, B, C gives
    // B, A, C. Out-of-range values are clamped, which is how SetAsLastSibling can pass a huge
    // number.
    index = std::clamp(index, 0, static_cast<int>(list->size()));
    list->insert(list->begin() + index, std::move(self));
}

void Node::SetAsLastSibling() { SetSiblingIndex(1 << 30); }
void Node::SetAsFirstSibling() { SetSiblingIndex(0); }

Node* Node::Find(std::string_view path) const {
    // Follows one name per level, so "body/arm" looks for body among the direct children and then
    // arm among body's. Of siblings with the same name the first wins, and a missing part ends the
    // search with null.
    const Node* cur = this;
    size_t start = 0;
    while (cur && start <= path.size()) {
        size_t end = path.find('/', start);
        if (end == std::string_view::npos) end = path.size();
        std::string_view part = path.substr(start, end - start);
        const Node* next = nullptr;
        for (auto& c : cur->children_)
            if (c->name == part) {
                next = c.get();
                break;
            }
        cur = next;
        start = end + 1;
        if (end == path.size()) break;
    }
    return const_cast<Node*>(cur == this ? nullptr : cur);
}

Node* Node::FindDeep(std::string_view n) const {
    // Searches depth first, so a match deep under the first child wins over a direct child further
    // along. The node itself is not tested.
    for (auto& c : children_) {
        if (c->name == n) return c.get();
        if (Node* d = c->FindDeep(n)) return d;
    }
    return nullptr;
}

bool Node::IsChildOf(const Node* ancestor) const {
    // Looks at ancestors of any depth but not at the node itself, which is why SetParent tests
    // that case separately.
    for (const Node* p = parent_; p; p = p->parent_)
        if (p == ancestor) return true;
    return false;
}

std::string Node::Path() const {
    std::string p = name;
    // Names are put in front while climbing, so the result starts at the root, as in
    // "root/body/arm".
    for (const Node* n = parent_; n; n = n->parent_) p = n->name + "/" + p;
    return p;
}

void Node::AttachTo(Scene* scene) {
    scene_ = scene;
    for (auto& c : children_) c->AttachTo(scene);
}

// --- activation --------------------------------------------------------------

void Node::SetActive(bool active) {
    if (activeSelf_ == active) return;
    activeSelf_ = active;
    // A node without a parent is treated as if it had an active one.
    bool parentActive = parent_ ? parent_->activeInHierarchy_ : true;
    UpdateActiveInHierarchy(parentActive);
}

void Node::UpdateActiveInHierarchy(bool parentActive) {
    // An active node under an inactive parent is still inactive here, but keeps activeSelf_ and so
    // comes back when the parent does.
    bool now = parentActive && activeSelf_;
    if (now == activeInHierarchy_) {
        // Still make sure a node that just entered a scene wakes up.
        if (now && scene_) scene_->AwakeAndEnable(this);
        return;
    }
    activeInHierarchy_ = now;
    // Outside a scene there is nothing to wake or disable, so only the flags are passed down.
    if (!scene_) {
        for (auto& c : children_) c->UpdateActiveInHierarchy(now);
        return;
    }
    if (now)
        scene_->AwakeAndEnable(this);
    else
        scene_->DisableSubtree(this);
}

// --- transform ---------------------------------------------------------------

void Node::MarkTransformDirty() {
    worldDirty_ = true;
    // Each descendant's version rises too, so a watcher of a child notices when an ancestor moves.
    ++transformVersion_;
    for (auto& c : children_) c->MarkTransformDirty();
}

void Node::SetLocalPosition(Vec3 p) {
    // Setting an equal value costs nothing and leaves the version unchanged.
    if (p == localPosition_) return;
    localPosition_ = p;
    MarkTransformDirty();
}

void Node::SetLocalRotation(float degrees) {
    if (degrees == localRotation_) return;
    localRotation_ = degrees;
    MarkTransformDirty();
}

void Node::SetLocalScale(Vec3 s) {
    if (s == localScale_) return;
    localScale_ = s;
    MarkTransformDirty();
}

const Affine2& Node::WorldMatrix() const {
    if (worldDirty_) {
        Affine2 local = Affine2::TRS(localPosition_.xy(), localRotation_, {localScale_.x, localScale_.y});
        if (parent_) {
            // This call also refreshes the parent's other cached values, so it must come before
            // the lines that read them. A child at local (2, 0) under a parent at (10, 0) turned
            // by 90 degrees lands at (10, 2).
            world_ = parent_->WorldMatrix() * local;
            worldZ_ = parent_->worldZ_ + localPosition_.z;
            // Angles are simply added and not wrapped: 270 under 180 gives 450.
            worldRotation_ = parent_->worldRotation_ + localRotation_;
            worldScale_ = Vec3::Scale(parent_->worldScale_, localScale_);
        } else {
            world_ = local;
            worldZ_ = localPosition_.z;
            worldRotation_ = localRotation_;
            worldScale_ = localScale_;
        }
        worldDirty_ = false;
    }
    return world_;
}

Vec3 Node::Position() const {
    const Affine2& m = WorldMatrix();
    return {m.tx, m.ty, worldZ_};
}

void Node::SetPosition(Vec3 p) {
    if (!parent_) {
        SetLocalPosition(p);
        return;
    }
    // Takes the world point back into the parent's space; z is outside the matrix and is handled
    // by subtraction.
    Vec2 local = parent_->WorldMatrix().Inverse().Apply(p.xy());
    parent_->WorldMatrix();
    SetLocalPosition({local.x, local.y, p.z - parent_->worldZ_});
}

float Node::Rotation() const {
    // Called for its side effect: it brings worldRotation_ up to date.
    WorldMatrix();
    return worldRotation_;
}

// World rotation is the parent's plus the local one, so 90 under a parent at 30 stores 60.
void Node::SetRotation(float degrees) { SetLocalRotation(parent_ ? degrees - parent_->Rotation() : degrees); }

Vec3 Node::LossyScale() const {
    WorldMatrix();
    return worldScale_;
}

Vec2 Node::TransformDirection(Vec2 local) const {
    // Uses the rotation alone, so the length is kept whatever the scale; at 90 degrees (1, 0)
    // becomes (0, 1).
    float r = Rotation() * kDeg2Rad;
    float c = std::cos(r), s = std::sin(r);
    return {c * local.x - s * local.y, s * local.x + c * local.y};
}

uint32_t Node::TransformVersion() const {
    WorldMatrix();  // observing cleans the cache, so the next change bumps again
    return transformVersion_;
}

// --- components --------------------------------------------------------------

Component* Node::AttachComponent(std::unique_ptr<Component> c) {
    // Taken before the move empties c. It stays valid when components_ grows, because only the
    // owning pointers are moved.
    Component* raw = c.get();
    // Set before the scene is told, so that the component already knows its node when it is woken.
    raw->node_ = this;
    components_.push_back(std::move(c));
    if (scene_ && activeInHierarchy_) scene_->AwakeAndEnable(this);
    return raw;
}

}  // namespace eng
