/*
 * Reuses nodes instead of copying them anew, with one first-in, first-out queue per node name.
 * Spawn takes the node that has waited longest or instantiates a copy, and Despawn switches a node
 * off and queues it under its name. The name is the only key, so two originals that share a name
 * also share a queue. The queues hold waiting nodes only, so the destroy calls leave those handed
 * out alone.
 */
#include "game/beat/ObjectPoolManager.h"

#include "engine/core/Component.h"
#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/core/Scene.h"
#include "engine/core/TypeBuilder.h"
#include "game/beat/IDespawnedPoolObject.h"
#include "game/beat/IRetrievedPoolObject.h"

namespace VamboMusicBeat {

GLOAM_DEFINE_COMPONENT_AS(ObjectPoolManager, "VamboMusicBeat.ObjectPoolManager")

void ObjectPoolManager::Reflect(eng::TypeBuilder<ObjectPoolManager>& t) {
    t.Field("_initialCapacity", &ObjectPoolManager::_initialCapacity);
}

eng::Node* ObjectPoolManager::Spawn(eng::Node* original, bool setActive) {
    if (!original) return nullptr;
    auto& queue = _pool[original->name];
    eng::Node* obj = nullptr;
    // Refs to nodes destroyed while waiting are dropped on the way. If A and B wait and A is gone,
    // A is logged and B is handed out.
    while (!queue.empty() && !obj) {
        obj = queue.front().Get();
        queue.pop_front();
        if (!obj) eng::Log::Warn("beat") << "pool: a pooled " << original->name << " was destroyed elsewhere; skipped";
    }
    if (!obj) {
        eng::Scene* scene = node()->GetScene();
        if (!scene) return nullptr;
        obj = scene->Instantiate(*original, node());
        if (!obj) {
            eng::Log::Warn("beat") << "pool: could not make a copy of " << original->name;
            return nullptr;
        }
        // Despawn files by name, so the copy must carry the original's for a later Spawn to find
        // it.
        obj->name = original->name;
    } else {
        // Only reused nodes get this call, and they get it before they are switched on.
        for (const auto& c : obj->Components())
            if (auto* i = dynamic_cast<IRetrievedPoolObject*>(c.get())) i->RetrievedFromPool(original);
    }
    obj->SetActive(setActive);
    return obj;
}

eng::Node* ObjectPoolManager::Spawn(eng::Node* original, eng::Vec3 position, float rotation, bool setActive) {
    // Asked for inactive, so position and rotation are set before the node is switched on for its
    // user.
    eng::Node* obj = Spawn(original, false);
    if (!obj) return nullptr;
    obj->SetPosition(position);
    obj->SetRotation(rotation);
    obj->SetActive(setActive);
    return obj;
}

void ObjectPoolManager::Despawn(eng::Node* obj) {
    if (!obj) return;
    obj->SetActive(false);
    for (const auto& c : obj->Components())
        if (auto* i = dynamic_cast<IDespawnedPoolObject*>(c.get())) i->ReturnedToPool();
    _pool[obj->name].emplace_back(obj);
}

void ObjectPoolManager::DestroyAll(eng::Node* original) {
    if (!original) return;
    auto it = _pool.find(original->name);
    if (it == _pool.end()) return;
    for (auto& r : it->second)
        if (eng::Node* n = r.Get())
            if (eng::Scene* s = n->GetScene()) s->Destroy(n);
    it->second.clear();
}

void ObjectPoolManager::EmptyPool(eng::Node* original) {
    if (original) {
        DestroyAll(original);
        return;
    }
    for (auto& [name, queue] : _pool)
        for (auto& r : queue)
            if (eng::Node* n = r.Get())
                if (eng::Scene* s = n->GetScene()) s->Destroy(n);
    _pool.clear();
}

size_t ObjectPoolManager::Pooled(const std::string& name) const {
    auto it = _pool.find(name);
    if (it == _pool.end()) return 0;
    size_t n = 0;
    // A node destroyed while waiting keeps its entry until a Spawn meets it, so the queue's size
    // alone could be too high.
    for (const auto& r : it->second) n += r.Get() != nullptr;
    return n;
}

}  // namespace VamboMusicBeat
