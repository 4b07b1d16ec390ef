#pragma once
// A scene object: name, tag, layer, active flag, parent and children, a 2D
// transform with z, and components. Nodes are owned by their parent (or the scene).
#include <cassert>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"

namespace eng {

class Component;
class Scene;

class Node : public Object {
public:
    explicit Node(std::string name = "Node");
    ~Node() override;
    Node(const Node&) = delete;
    Node& operator=(const Node&) = delete;

    std::string name;
    std::string tag = "Untagged";
    int layer = 0;

    // --- hierarchy ---------------------------------------------------------
    Node* Parent() const { return parent_; }
    Scene* GetScene() const { return scene_; }
    size_t ChildCount() const { return children_.size(); }
    Node* GetChild(size_t i) const { return i < children_.size() ? children_[i].get() : nullptr; }
    const std::vector<std::unique_ptr<Node>>& Children() const { return children_; }
    // Moves this node under `parent` (nullptr: the scene root). With worldPositionStays
    // the world position, rotation and scale are kept.
    void SetParent(Node* parent, bool worldPositionStays = true);
    int SiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsLastSibling();
    void SetAsFirstSibling();
    // "Arm/Hand" relative to this node, by direct child names.
    Node* Find(std::string_view path) const;
    // Depth-first search of the subtree (this node excluded) by name, inactive included.
    Node* FindDeep(std::string_view name) const;
    bool IsChildOf(const Node* ancestor) const;
    std::string Path() const;  // "Root/Level/Hand"

    // --- activation --------------------------------------------------------
    bool ActiveSelf() const { return activeSelf_; }
    bool ActiveInHierarchy() const { return activeInHierarchy_; }
    void SetActive(bool active);

    // --- transform ---------------------------------------------------------
    Vec3 LocalPosition() const { return localPosition_; }
    void SetLocalPosition(Vec3 p);
    float LocalRotation() const { return localRotation_; }
    void SetLocalRotation(float degrees);
    Vec3 LocalScale() const { return localScale_; }
    void SetLocalScale(Vec3 s);

    Vec3 Position() const;
    void SetPosition(Vec3 p);
    void SetPosition2D(Vec2 p) { SetPosition({p.x, p.y, Position().z}); }
    float Rotation() const;
    void SetRotation(float degrees);
    Vec3 LossyScale() const;
    const Affine2& WorldMatrix() const;
    Vec2 TransformPoint(Vec2 local) const { return WorldMatrix().Apply(local); }
    Vec2 InverseTransformPoint(Vec2 world) const { return WorldMatrix().Inverse().Apply(world); }
    Vec2 TransformDirection(Vec2 local) const;
    Vec2 Right() const { return TransformDirection({1, 0}); }
    Vec2 Up() const { return TransformDirection({0, 1}); }
    void Translate(Vec3 delta) { SetPosition(Position() + delta); }
    // Bumped on every change of this node's world transform (also via an ancestor),
    // so systems that mirror transforms (physics) can tell game moves from their own.
    uint32_t TransformVersion() const;

    // --- components --------------------------------------------------------
    template <class T, class... Args> T* AddComponent(Args&&... args) {
        auto c = std::make_unique<T>(std::forward<Args>(args)...);
        T* raw = c.get();
        AttachComponent(std::move(c));
        return raw;
    }
    Component* AttachComponent(std::unique_ptr<Component> c);
    const std::vector<std::unique_ptr<Component>>& Components() const { return components_; }

    // A reflected component class (one that declares its own GLOAM_COMPONENT) is found
    // by comparing type infos up its base chain; only interfaces and unreflected
    // classes pay for a dynamic_cast.
    template <class T, class C> static T* As(C* c) {
        if constexpr (requires { typename T::GloamSelf; T::StaticType(); }) {
            if constexpr (std::is_same_v<typename T::GloamSelf, T>) {
                T* t = c->Type().IsA(T::StaticType()) ? static_cast<T*>(c) : nullptr;
                assert(t == dynamic_cast<T*>(c) && "a component's type info disagrees with its C++ class");
                return t;
            }
        }
        return dynamic_cast<T*>(c);
    }
    // A reflected class's type info is fetched once, not once per component. (The list
    // is a template parameter so this header needs neither Component nor TypeInfo.)
    template <class T, class List> static T* FindReflected(const List& components) {
        const auto& want = T::StaticType();
        for (auto& c : components)
            if (c->Type().IsA(want) && !c->IsDestroyPending()) {
                assert(dynamic_cast<T*>(c.get()) && "a component's type info disagrees with its C++ class");
                return static_cast<T*>(c.get());
            }
        return nullptr;
    }
    template <class T> T* GetComponent() const {
        if constexpr (requires { typename T::GloamSelf; T::StaticType(); }) {
            if constexpr (std::is_same_v<typename T::GloamSelf, T>) return FindReflected<T>(components_);
        }
        for (auto& c : components_)
            if (auto* t = As<T>(c.get()); t && !t->IsDestroyPending()) return t;
        return nullptr;
    }
    template <class T> void GetComponents(std::vector<T*>& out) const {
        for (auto& c : components_)
            if (auto* t = As<T>(c.get()); t && !t->IsDestroyPending()) out.push_back(t);
    }
    template <class T> T* GetComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !activeInHierarchy_) return nullptr;
        if (T* t = GetComponent<T>()) return t;
        for (auto& ch : children_)
            if (T* t = ch->GetComponentInChildren<T>(includeInactive)) return t;
        return nullptr;
    }
    template <class T> std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> out;
        CollectInChildren<T>(out, includeInactive);
        return out;
    }
    template <class T> T* GetComponentInParent() const {
        for (const Node* n = this; n; n = n->parent_)
            if (T* t = n->GetComponent<T>()) return t;
        return nullptr;
    }
    template <class T> void CollectInChildren(std::vector<T*>& out, bool includeInactive) const {
        if (!includeInactive && !activeInHierarchy_) return;
        GetComponents<T>(out);
        for (auto& ch : children_) ch->CollectInChildren<T>(out, includeInactive);
    }

private:
    friend class Scene;
    friend class Component;
    void MarkTransformDirty();
    void UpdateActiveInHierarchy(bool parentActive);
    void AttachTo(Scene* scene);
    std::unique_ptr<Node> DetachChild(Node* child);

    Scene* scene_ = nullptr;
    Node* parent_ = nullptr;
    std::vector<std::unique_ptr<Node>> children_;
    std::vector<std::unique_ptr<Component>> components_;

    Vec3 localPosition_{};
    float localRotation_ = 0;
    Vec3 localScale_{1, 1, 1};
    mutable Affine2 world_{};
    mutable float worldZ_ = 0;
    mutable float worldRotation_ = 0;
    mutable Vec3 worldScale_{1, 1, 1};
    mutable bool worldDirty_ = true;
    uint32_t transformVersion_ = 1;

    bool activeSelf_ = true;
    bool activeInHierarchy_ = true;
};

}  // namespace eng
