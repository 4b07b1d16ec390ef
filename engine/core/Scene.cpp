/*
 * Builds, clones and searches a scene's node trees, runs component callbacks frame by frame and
 * frees what was destroyed. Activating a component puts it in updateList_ and, until it has
 * started, in startQueue_; Frame drains that queue first, and CallAll passes over whatever has not
 * started. Destroy only marks and queues; ProcessDestroys, called near the end of Frame and from
 * Clear, tears the objects down and then releases them. Code that edits updateList_ must keep
 * updateSlot_ and updateHoles_ in step with it.
 */
#include "engine/core/Scene.h"

#include <algorithm>
#include <unordered_map>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/TypeInfo.h"

namespace eng {

// The constructor reads this list once, so a module added later reaches only scenes built after
// that.
std::vector<Scene::StandardModule>& Scene::StandardModules() {
    static std::vector<StandardModule> modules;
    return modules;
}

Scene::Scene() {
    if (!current_) current_ = this;
    for (const StandardModule& m : StandardModules()) modules_.push_back({m.type, m.make(*this)});
}

Scene::~Scene() {
    // Nodes go before modules, so OnDisable and OnDestroy callbacks run while the modules still
    // exist.
    Clear();
    modules_.clear();
    if (current_ == this) current_ = nullptr;
}

// --- nodes -------------------------------------------------------------------

Node* Scene::CreateNode(std::string name, Node* parent) {
    return Adopt(std::make_unique<Node>(std::move(name)), parent);
}

// Takes ownership of the tree, under parent or as a root when parent is null, and returns a plain
// pointer that owns nothing.
Node* Scene::Adopt(std::unique_ptr<Node> root, Node* parent) {
    Node* raw = root.get();
    raw->parent_ = parent;
    if (parent)
        parent->children_.push_back(std::move(root));
    else
        roots_.push_back(std::move(root));
    raw->AttachTo(this);
    raw->MarkTransformDirty();
    bool parentActive = parent ? parent->ActiveInHierarchy() : true;
    raw->activeInHierarchy_ = !(parentActive && raw->activeSelf_);  // force a fresh evaluation
    raw->UpdateActiveInHierarchy(parentActive);
    if (!raw->activeInHierarchy_) {
        // Inactive subtree: flags below must still say inactive.
        for (auto& c : raw->children_) c->UpdateActiveInHierarchy(false);
    }
    return raw;
}

namespace {

// Maps originals to their copies for the fields' remap functions. An object not in the table comes
// back unchanged, so a reference out of the cloned tree keeps its target.
struct CloneMap : RefRemap {
    std::unordered_map<Object*, Object*> map;
    Object* Map(Object* original) const override {
        auto it = map.find(original);
        return it == map.end() ? original : it->second;
    }
};

}  // namespace

// Works in two passes, because a field may refer to a node that is cloned later: first copy
// everything, then repoint the references. Adopting last means the tree joins the scene with its
// references already settled.
Node* Scene::Instantiate(const Node& original, Node* parent) {
    CloneMap map;
    std::vector<Component*> cloned;
    // Clone the tree recursively without any scene attachment.
    std::function<std::unique_ptr<Node>(const Node&)> clone = [&](const Node& src) {
        auto n = std::make_unique<Node>(src.name);
        n->tag = src.tag;
        n->layer = src.layer;
        n->localPosition_ = src.LocalPosition();
        n->localRotation_ = src.LocalRotation();
        n->localScale_ = src.LocalScale();
        n->activeSelf_ = src.ActiveSelf();
        map.map[const_cast<Node*>(&src)] = n.get();
        for (auto& c : src.Components()) {
            // Parts waiting to be destroyed are not copied and get no map entry, so a reference to
            // one still names the original.
            if (c->IsDestroyPending()) continue;
            std::unique_ptr<Component> copy = c->CloneComponent();
            copy->node_ = n.get();
            map.map[c.get()] = copy.get();
            cloned.push_back(copy.get());
            n->components_.push_back(std::move(copy));
        }
        for (auto& child : src.Children()) {
            if (child->IsDestroyPending()) continue;
            std::unique_ptr<Node> cc = clone(*child);
            cc->parent_ = n.get();
            n->children_.push_back(std::move(cc));
        }
        return n;
    };
    std::unique_ptr<Node> root = clone(original);
    for (Component* c : cloned)
        if (c->Type().HasRefFields())
            for (const FieldInfo* f : c->Type().AllFields())
                if (f->holdsRefs && f->remap) f->remap(*c, map);
    return Adopt(std::move(root), parent);
}

// The transform is set after adoption, so code that runs during Adopt sees the copied local
// values, not this position.
Node* Scene::Instantiate(const Node& original, Node* parent, Vec3 position, float rotation) {
    Node* n = Instantiate(original, parent);
    n->SetPosition(position);
    n->SetRotation(rotation);
    return n;
}

// Marks the whole subtree at once, so component lookups and CallAll skip it from now on, but
// queues just the top node, since freeing that frees the rest.
void Scene::Destroy(Node* node) {
    if (!node || node->IsDestroyPending()) return;
    std::function<void(Node*)> mark = [&](Node* n) {
        n->MarkDestroyPending();
        for (auto& c : n->components_) c->MarkDestroyPending();
        for (auto& ch : n->children_) mark(ch.get());
    };
    mark(node);
    destroyNodes_.push_back(Ref<Node>(node));
}

void Scene::Destroy(Component* c) {
    if (!c || c->IsDestroyPending()) return;
    c->MarkDestroyPending();
    destroyComponents_.push_back(Ref<Component>(c));
}

void Scene::Clear() {
    for (auto& r : roots_) Destroy(r.get());
    // Runs before the lists are emptied, because tearing down an enabled component still uses
    // updateList_ and routines_.
    ProcessDestroys();
    routines_.Clear();
    updateList_.clear();
    updateHoles_ = 0;
    startQueue_.clear();
}

// Searches depth first, parents before children. An inactive node hides its whole subtree, even a
// child with the right name.
Node* Scene::FindNode(std::string_view name) const {
    std::function<Node*(Node*)> find = [&](Node* n) -> Node* {
        if (!n->ActiveInHierarchy()) return nullptr;
        if (n->name == name) return n;
        for (auto& c : n->children_)
            if (Node* f = find(c.get())) return f;
        return nullptr;
    };
    for (auto& r : roots_)
        if (Node* f = find(r.get())) return f;
    return nullptr;
}

// Splits at the first slash: "Root/Level/Hand" picks a root named Root and asks it for
// "Level/Hand". Roots may share a name, so a miss under one moves on to the next.
Node* Scene::FindPath(std::string_view path) const {
    size_t slash = path.find('/');
    std::string_view first = path.substr(0, slash);
    for (auto& r : roots_) {
        if (r->name != first) continue;
        if (slash == std::string_view::npos) return r.get();
        if (Node* n = r->Find(path.substr(slash + 1))) return n;
    }
    return nullptr;
}

// Inactive nodes and nodes waiting to be destroyed count too, as they are still in the tree.
size_t Scene::NodeCount() const {
    std::function<size_t(const Node&)> count = [&](const Node& n) {
        size_t k = 1;
        for (auto& c : n.Children()) k += count(*c);
        return k;
    };
    size_t total = 0;
    for (auto& r : roots_) total += count(*r);
    return total;
}

// --- lifecycle -----------------------------------------------------------------

void Scene::AwakeAndEnable(Node* node) {
    if (!node->activeInHierarchy_) return;
    // Components of this node, in order: Awake, then OnEnable. Index loops, because
    // a callback may add components.
    for (size_t i = 0; i < node->components_.size(); ++i) {
        Component* c = node->components_[i].get();
        if (c->destroyed_) continue;
        if (!c->awoken_) {
            // Set before the call, so a nested activation from inside Awake cannot run it twice.
            c->awoken_ = true;
            c->Awake();
            if (!node->activeInHierarchy_) return;  // Awake may deactivate its node
        }
        // Checked after Awake, which may have disabled or destroyed the component or already led
        // to its activation.
        if (c->enabled_ && !c->enabledCalled_ && !c->IsDestroyPending()) OnComponentActivated(c);
        if (!node->activeInHierarchy_) return;
    }
    for (size_t i = 0; i < node->children_.size(); ++i) {
        Node* child = node->children_[i].get();
        // The parent is active here, so the child's own flag decides. It must be stored before the
        // recursion, which returns at once on an inactive node.
        child->activeInHierarchy_ = child->activeSelf_;
        if (child->activeSelf_) AwakeAndEnable(child);
    }
}

// Leaves the given node's own activeInHierarchy_ untouched and clears it below. An inactive child
// is skipped along with its subtree.
void Scene::DisableSubtree(Node* node) {
    for (size_t i = 0; i < node->components_.size(); ++i) {
        Component* c = node->components_[i].get();
        if (c->enabledCalled_) OnComponentDeactivated(c);
    }
    for (auto& child : node->children_) {
        if (child->activeInHierarchy_) {
            child->activeInHierarchy_ = false;
            DisableSubtree(child.get());
        }
    }
}

void Scene::OnComponentActivated(Component* c) {
    if (c->enabledCalled_) return;
    c->enabledCalled_ = true;
    // Cached so CallAll can test a bit instead of making a virtual call for each component in each
    // phase.
    c->frameCallbacks_ = c->FrameCallbacks();
    c->updateSlot_ = static_cast<int>(updateList_.size());
    updateList_.push_back(c);
    // startSlot_ serves as a "queued" mark, so switching a component off and on before its Start
    // does not queue it twice.
    if (!c->started_ && c->startSlot_ < 0) {
        c->startSlot_ = 1;
        startQueue_.push_back(Ref<Component>(c));
    }
    c->OnEnable();
}

void Scene::OnComponentDeactivated(Component* c) {
    if (!c->enabledCalled_) return;
    c->enabledCalled_ = false;
    if (c->updateSlot_ >= 0 && c->updateSlot_ < static_cast<int>(updateList_.size()) &&
        updateList_[c->updateSlot_] == c) {
        // Leaves a hole instead of erasing, because CallAll may be walking the list by index.
        updateList_[c->updateSlot_] = nullptr;
        ++updateHoles_;
    }
    c->updateSlot_ = -1;
    routines_.StopAll(c);  // a routine never outlives its host's activity
    c->OnDisable();
}

void Scene::RunStarts() {
    // Start may enable more components; they wait for the next frame.
    std::vector<Ref<Component>> queue;
    queue.swap(startQueue_);
    for (auto& ref : queue) {
        Component* c = ref.Get();
        if (!c) continue;
        // Reset before the checks; otherwise a component skipped as inactive could not be queued
        // again.
        c->startSlot_ = -1;
        if (c->started_ || c->IsDestroyPending()) continue;
        if (!c->IsActiveAndEnabled()) continue;  // queued again when it is enabled
        c->started_ = true;
        c->Start();
    }
}

void Scene::CallAll(void (Component::*fn)(), unsigned callback) {
    // A counter rather than a flag, so the end of a nested CallAll does not let compaction shift
    // entries under the outer loop.
    ++iterating_;
    // Components enabled during the loop are appended and, not having started,
    // skipped until their Start has run.
    for (size_t i = 0; i < updateList_.size(); ++i) {
        Component* c = updateList_[i];
        if (!c || !(c->frameCallbacks_ & callback) || !c->started_ || c->IsDestroyPending()) continue;
        (c->*fn)();
    }
    --iterating_;
    CompactUpdateList();
}

void Scene::CompactUpdateList() {
    if (iterating_ || updateHoles_ == 0) return;
    // Small numbers of holes are tolerated: with 100 entries, 24 holes stay (96 < 100) and 25 are
    // swept. From 64 holes on, the sweep happens whatever the list size.
    if (updateHoles_ * 4 < updateList_.size() && updateHoles_ < 64) return;
    size_t w = 0;
    for (size_t r = 0; r < updateList_.size(); ++r) {
        if (Component* c = updateList_[r]) {
            c->updateSlot_ = static_cast<int>(w);
            updateList_[w++] = c;
        }
    }
    updateList_.resize(w);
    updateHoles_ = 0;
}

void Scene::RunFixedSteps() {
    fixedAccumulator_ += Time::deltaTime();
    const double step = Time::fixedDeltaTime();
    fixedStepsLastFrame_ = 0;
    // With a step of 0.02 and a frame of 0.05, two steps run and 0.01 carries over to the next
    // frame.
    while (fixedAccumulator_ + 1e-9 >= step && fixedStepsLastFrame_ < kMaxFixedStepsPerFrame) {
        fixedAccumulator_ -= step;
        ++fixedStepsLastFrame_;
        Time::BeginFixedStep();
        CallAll(&Component::FixedUpdate, Component::kFixedUpdate);
        for (size_t i = 0; i < modules_.size(); ++i) modules_[i].second->FixedStep(*this, static_cast<float>(step));
        Time::EndFixedStep();
    }
    // When the cap is hit with more than one step still owed, the backlog is dropped, so one long
    // frame does not burden the following ones.
    if (fixedStepsLastFrame_ == kMaxFixedStepsPerFrame && fixedAccumulator_ > step) fixedAccumulator_ = 0;
}

void Scene::Frame() {
    Scene* previous = current_;
    current_ = this;
    RunStarts();
    RunFixedSteps();
    CallAll(&Component::Update, Component::kUpdate);
    routines_.Tick(Time::deltaTime(), Time::unscaledDeltaTime());
    for (size_t i = 0; i < modules_.size(); ++i)
        modules_[i].second->AfterUpdate(*this, Time::deltaTime(), Time::unscaledDeltaTime());
    CallAll(&Component::LateUpdate, Component::kLateUpdate);
    for (size_t i = 0; i < modules_.size(); ++i)
        modules_[i].second->Animate(*this, Time::deltaTime(), Time::unscaledDeltaTime());
    // Destroyed objects therefore still exist during LateUpdate and Animate, and are normally gone
    // when EndFrame runs.
    ProcessDestroys();
    for (size_t i = 0; i < modules_.size(); ++i) modules_[i].second->EndFrame(*this);
    // Gives the role back when frames of different scenes nest; with no earlier scene, this one
    // stays current.
    current_ = previous ? previous : this;
}

// --- destroys --------------------------------------------------------------------

void Scene::TearDown(Component* c) {
    // A child and its parent can both be queued and reach the same component; this keeps its
    // callbacks from running twice.
    if (c->destroyed_) return;
    if (c->enabledCalled_) OnComponentDeactivated(c);
    // Also catches routines that OnDisable has just started.
    routines_.StopAll(c);
    if (c->awoken_) c->OnDestroy();
    c->destroyed_ = true;
}

void Scene::TearDown(Node* node) {
    // Children first (leaves before parents), so a parent's OnDestroy sees a
    // consistent world.
    for (size_t i = 0; i < node->children_.size(); ++i) TearDown(node->children_[i].get());
    for (size_t i = 0; i < node->components_.size(); ++i) TearDown(node->components_[i].get());
}

void Scene::ProcessDestroys() {
    // Destroy callbacks may destroy more; loop until quiet.
    for (int guard = 0; guard < 64 && (!destroyNodes_.empty() || !destroyComponents_.empty()); ++guard) {
        std::vector<Ref<Component>> comps;
        // Swapped out so callbacks can queue more destroys without disturbing this loop; the next
        // pass takes those.
        comps.swap(destroyComponents_);
        for (auto& ref : comps) {
            Component* c = ref.Get();
            if (!c) continue;
            TearDown(c);
            Node* owner = c->node_;
            auto& list = owner->components_;
            for (auto it = list.begin(); it != list.end(); ++it)
                if (it->get() == c) {
                    list.erase(it);
                    break;
                }
        }
        std::vector<Ref<Node>> nodes;
        nodes.swap(destroyNodes_);
        // Every node in the batch is torn down before any is freed, so an OnDestroy can still
        // reach another node of the same batch.
        for (auto& ref : nodes)
            if (Node* n = ref.Get()) TearDown(n);
        for (auto& ref : nodes) {
            Node* n = ref.Get();
            if (!n) continue;  // freed with an ancestor
            if (n->parent_) {
                n->parent_->DetachChild(n);  // unique_ptr returned and dropped here
            } else {
                for (auto it = roots_.begin(); it != roots_.end(); ++it)
                    if (it->get() == n) {
                        roots_.erase(it);
                        break;
                    }
            }
        }
    }
    CompactUpdateList();
}

}  // namespace eng
