#pragma once
// The beat mode's object pool: objects are grouped by name; Spawn hands out a pooled
// one (or a new copy of the template), Despawn puts one back.
#include <deque>
#include <map>
#include <string>

#include "engine/core/Math.h"
#include "engine/core/Reflect.h"

namespace VamboMusicBeat {

class ObjectPoolManager : public eng::Component {
    GLOAM_COMPONENT(ObjectPoolManager)
public:
    int _initialCapacity = 32;

    static void Reflect(eng::TypeBuilder<ObjectPoolManager>& t);

    eng::Node* Spawn(eng::Node* original, bool setActive = true);
    eng::Node* Spawn(eng::Node* original, eng::Vec3 position, float rotation, bool setActive = true);
    void Despawn(eng::Node* obj);
    // Destroys every pooled object of that name (and forgets them: no dead entry stays).
    void DestroyAll(eng::Node* original);
    // Without a template: every queue.
    void EmptyPool(eng::Node* original = nullptr);
    void SetInitialCapacity(int n) { _initialCapacity = n; }
    size_t Pooled(const std::string& name) const;

private:
    std::map<std::string, std::deque<eng::Ref<eng::Node>>> _pool;
};

}  // namespace VamboMusicBeat
