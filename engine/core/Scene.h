#pragma once
// The scene: root nodes, the per-frame order of the lifecycle, deferred destroys,
// routines and scene modules. One scene is current at a time (Scene::Current()).
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Node.h"
#include "engine/core/RoutineScheduler.h"
#include "engine/core/SceneModule.h"

namespace eng {

class Scene {
public:
    // Starts the fixed-step clock from nothing, as a new scene's is: a tool that plays
    // the same thing again in one scene gets its physics steps on the same frames.
    void ResetFixedClock() { fixedAccumulator_ = 0; }
    Scene();
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    static Scene* Current() { return current_; }
    void MakeCurrent() { current_ = this; }

    // --- nodes ---------------------------------------------------------------
    Node* CreateNode(std::string name, Node* parent = nullptr);
    // Takes a node tree built outside the scene; its components wake now.
    Node* Adopt(std::unique_ptr<Node> root, Node* parent = nullptr);
    // Clones `original` (any node, in this scene or a prefab template) with its
    // children and components. References inside the cloned tree point at the clones.
    Node* Instantiate(const Node& original, Node* parent = nullptr);
    Node* Instantiate(const Node& original, Node* parent, Vec3 position, float rotation);
    // Deferred to the end of the frame; until then the object still answers.
    void Destroy(Node* node);
    void Destroy(Component* component);
    // Destroys everything now (scene teardown, tests).
    void Clear();

    const std::vector<std::unique_ptr<Node>>& Roots() const { return roots_; }
    // First active node with this name, searching the whole scene.
    Node* FindNode(std::string_view name) const;
    // "Canvas/Popups/WinPopup" from a root.
    Node* FindPath(std::string_view path) const;

    template <class T> T* FindObjectOfType(bool includeInactive = false) const {
        for (auto& r : roots_)
            if (T* t = r->GetComponentInChildren<T>(includeInactive)) return t;
        return nullptr;
    }
    template <class T> std::vector<T*> FindObjectsOfType(bool includeInactive = false) const {
        std::vector<T*> out;
        for (auto& r : roots_) r->CollectInChildren<T>(out, includeInactive);
        return out;
    }
    size_t NodeCount() const;

    // --- modules -------------------------------------------------------------
    template <class T> T& Module() {
        if (T* m = FindModule<T>()) return *m;
        auto m = std::make_unique<T>(*this);
        T* raw = m.get();
        modules_.push_back({std::type_index(typeid(T)), std::move(m)});
        return *raw;
    }
    // A module every scene made from now on starts with, ahead of the ones made on
    // demand (the engine's Register function lists them).
    template <class T> static void AddStandardModule() {
        StandardModules().push_back(
            {std::type_index(typeid(T)), [](Scene& s) -> std::unique_ptr<SceneModule> { return std::make_unique<T>(s); }});
    }
    template <class T> T* FindModule() const {
        for (auto& [type, m] : modules_)
            if (type == std::type_index(typeid(T))) return static_cast<T*>(m.get());
        return nullptr;
    }

    // --- frame ---------------------------------------------------------------
    // One frame after input: Start of new components, fixed steps, Update, routines
    // and tweens, LateUpdate, animation, deferred destroys. Time must already be
    // advanced (Time::BeginFrame).
    void Frame();
    RoutineScheduler& Routines() { return routines_; }
    int FixedStepsLastFrame() const { return fixedStepsLastFrame_; }
    static constexpr int kMaxFixedStepsPerFrame = 8;

    // Internal: lifecycle bookkeeping used by Node and Component.
    void OnComponentActivated(Component* c);
    void OnComponentDeactivated(Component* c);
    void AwakeAndEnable(Node* node);
    void DisableSubtree(Node* node);

private:
    void RunStarts();
    void RunFixedSteps();
    void CallAll(void (Component::*fn)(), unsigned callback);
    void CompactUpdateList();
    void ProcessDestroys();
    void TearDown(Node* node);
    void TearDown(Component* c);

    static inline Scene* current_ = nullptr;
    std::vector<std::unique_ptr<Node>> roots_;
    std::vector<Component*> updateList_;
    size_t updateHoles_ = 0;
    int iterating_ = 0;
    std::vector<Ref<Component>> startQueue_;
    std::vector<Ref<Node>> destroyNodes_;
    std::vector<Ref<Component>> destroyComponents_;
    RoutineScheduler routines_;
    std::vector<std::pair<std::type_index, std::unique_ptr<SceneModule>>> modules_;
    struct StandardModule {
        std::type_index type;
        std::function<std::unique_ptr<SceneModule>(Scene&)> make;
    };
    static std::vector<StandardModule>& StandardModules();
    double fixedAccumulator_ = 0;
    int fixedStepsLastFrame_ = 0;
    friend class Node;
};

}  // namespace eng
