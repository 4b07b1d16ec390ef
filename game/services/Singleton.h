#pragma once
// The base of the services-layer managers (adverts, purchases, analytics,
// cross-promotion):
//
//   class AdsManager : public TALMIRO::Singleton<AdsManager> { GLOAM_COMPONENT(AdsManager) ... };
//   void AdsManager::Awake() { if (!RegisterSingleton()) return; ... }
//   void AdsManager::OnDestroy() { Singleton::OnDestroy(); ... }
//
// Instance() answers the registered manager, else one found in the scene, else a new
// node named after the type with the manager added; the look-up runs under a lock
// with a second check inside it. A second copy removes its own node when it wakes and
// leaves the first in charge; that copy going away changes nothing else.
//
// Once the registered manager has been destroyed (the game is quitting), Instance()
// answers nullptr with a warning and never makes another, so a screen torn down late
// cannot bring a manager back. A new game started in the same process (a scenario, a
// test) begins with BeginRun().
#include <atomic>
#include <mutex>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/core/Scene.h"

namespace TALMIRO {

template <class T>
class Singleton : public eng::Component {
public:
    static T* Instance() {
        if (applicationIsQuitting_) {
            eng::Log::Warn("services") << "[Singleton] Instance '" << FullName()
                                       << "' already destroyed on application quit. Won't create again - returning null.";
            return nullptr;
        }
        if (T* registered = instance_.load()) return registered;
        std::lock_guard lock(lockObject_);
        if (T* registered = instance_.load()) return registered;
        eng::Scene* scene = eng::Scene::Current();
        if (!scene) return nullptr;
        if (T* found = scene->template FindObjectOfType<T>()) {
            instance_ = found;
            return found;
        }
        // Waking registers it.
        T* made = scene->CreateNode(T::StaticType().Name())->template AddComponent<T>();
        if (!instance_.load()) instance_ = made;
        return instance_.load();
    }
    // The registered manager or nullptr; never creates one (probes, teardown).
    static T* Existing() { return instance_.load(); }
    static bool IsQuitting() { return applicationIsQuitting_; }
    // The application quits: no manager is made from now on.
    static void OnApplicationQuit() { applicationIsQuitting_ = true; }
    // A fresh game in this process.
    static void BeginRun() {
        std::lock_guard lock(lockObject_);
        applicationIsQuitting_ = false;
        instance_ = nullptr;
    }
    static std::string FullName() { return std::string("TALMIRO.") + T::StaticType().Name(); }

    ~Singleton() override { Unregister(); }

protected:
    // First thing in Awake. False when another manager already holds the place: this
    // one's node is then destroyed and the component should do nothing more.
    bool RegisterSingleton() {
        std::lock_guard lock(lockObject_);
        T* registered = instance_.load();
        if (registered && registered != this) {
            duplicate_ = true;
            if (eng::Scene* s = scene()) s->Destroy(node());
            return false;
        }
        instance_ = static_cast<T*>(this);
        return true;
    }
    bool IsRegisteredSingleton() const { return instance_.load() == this; }
    bool IsDuplicate() const { return duplicate_; }
    void OnDestroy() override { Unregister(); }

private:
    // Only the registered manager's end is the application's quit; a duplicate's is not.
    void Unregister() {
        if (duplicate_) return;
        std::lock_guard lock(lockObject_);
        if (instance_.load() != this) return;
        instance_ = nullptr;
        applicationIsQuitting_ = true;
    }

    bool duplicate_ = false;
    static inline std::atomic<T*> instance_{nullptr};
    static inline std::recursive_mutex lockObject_;
    static inline std::atomic<bool> applicationIsQuitting_{false};
};

}  // namespace TALMIRO
