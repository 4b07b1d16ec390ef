#pragma once
// The base of the game's scene singletons (the sound manager, the rating controller).
//
//   class SoundManager : public Singleton<SoundManager> { GLOAM_COMPONENT(SoundManager) ... };
//   void SoundManager::Awake() { if (!RegisterSingleton()) return; ... }
//
// Instance() answers the registered component, else one found active in the current
// scene, else a new node named after the type with the component added, so a caller
// never has to ask whether the sound manager was placed in this scene. A second copy
// (a prefab placed twice) removes its own node when it wakes and leaves the first in
// charge.
//
// There is only ever one scene here, so "surviving scene changes" needs nothing more.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Node.h"
#include "engine/core/Scene.h"

template <class T>
class Singleton : public eng::Component {
public:
    static T* Instance() {
        if (instance_) return instance_;
        eng::Scene* scene = eng::Scene::Current();
        if (!scene) return nullptr;
        if (T* found = scene->template FindObjectOfType<T>()) return found;
        // Waking registers it.
        return scene->CreateNode(T::StaticType().Name())->template AddComponent<T>();
    }
    // The registered component or nullptr; never creates one (probes, teardown).
    static T* Existing() { return instance_; }

    ~Singleton() override { Unregister(); }

protected:
    // First thing in Awake. False when another instance already holds the place: this
    // component's node is then destroyed and the component should do nothing more.
    bool RegisterSingleton() {
        if (instance_ && instance_ != this) {
            if (eng::Scene* s = scene()) s->Destroy(node());
            return false;
        }
        instance_ = static_cast<T*>(this);
        return true;
    }
    bool IsRegisteredSingleton() const { return instance_ == this; }
    // In OnDestroy; the destructor does it too, for nodes freed without teardown.
    void Unregister() {
        if (instance_ == this) instance_ = nullptr;
    }

private:
    static inline T* instance_ = nullptr;
};
