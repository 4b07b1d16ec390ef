#pragma once
// Base of everything a Ref can point at (nodes, components, tweens). Each object
// owns a slot in a handle table; destroying it bumps the slot's generation, so old
// handles read as null instead of dangling.
#include <cstddef>
#include <cstdint>
#include <vector>

namespace eng {

class Object {
public:
    Object();
    Object(const Object&);             // a copy gets its own slot
    Object& operator=(const Object&);  // keeps this object's slot
    virtual ~Object();

    uint32_t HandleIndex() const { return index_; }
    uint32_t HandleGeneration() const { return generation_; }
    // True once Destroy was asked for; the object still exists until the end of the frame.
    bool IsDestroyPending() const { return destroyPending_; }

    // Resolves a handle; nullptr when the object is gone.
    static Object* Lookup(uint32_t index, uint32_t generation);
    static size_t LiveCount();

protected:
    void MarkDestroyPending() { destroyPending_ = true; }
    friend class Scene;

private:
    void Acquire();
    uint32_t index_ = 0;
    uint32_t generation_ = 0;
    bool destroyPending_ = false;
};

}  // namespace eng
