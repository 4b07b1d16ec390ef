#pragma once
// Generation-checked handle. Reads as null once its object is destroyed, so
// "is it still there" is a plain test:  if (auto* hand = leftHand.Get()) ...
#include <cstdint>
#include <type_traits>

#include "engine/core/Object.h"

namespace eng {

template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* p) { Reset(p); }
    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Ref(const Ref<U>& o) {
        Reset(o.Get());
    }

    T* Get() const {
        if (!ptr_) return nullptr;
        return Object::Lookup(index_, generation_) ? ptr_ : nullptr;
    }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    bool operator==(const Ref& o) const { return Get() == o.Get(); }
    bool operator==(const T* p) const { return Get() == p; }
    bool operator==(std::nullptr_t) const { return Get() == nullptr; }

    void Reset(T* p = nullptr) {
        ptr_ = p;
        if (p) {
            const Object* o = p;
            index_ = o->HandleIndex();
            generation_ = o->HandleGeneration();
        } else {
            index_ = generation_ = 0;
        }
    }
    // The raw pointer even when stale; only for identity comparisons (clone remaps).
    T* RawUnchecked() const { return ptr_; }

private:
    T* ptr_ = nullptr;
    uint32_t index_ = 0;
    uint32_t generation_ = 0;
};

}  // namespace eng
