#include "engine/core/Object.h"

namespace eng {

namespace {
struct Slot {
    Object* object = nullptr;
    uint32_t generation = 1;
};
// Slot 0 is never handed out, so a default Ref (index 0) is always null.
// The table is never destroyed: stores of objects that are themselves statics (the
// tweens, the resource cache) may be torn down after it at exit, and each of their
// objects still clears its slot on the way out.
std::vector<Slot>& Slots() {
    static auto* slots = new std::vector<Slot>(1);
    return *slots;
}
std::vector<uint32_t>& FreeList() {
    static auto* free = new std::vector<uint32_t>();
    return *free;
}
size_t& Live() {
    static size_t n = 0;
    return n;
}
}  // namespace

void Object::Acquire() {
    auto& slots = Slots();
    auto& free = FreeList();
    if (!free.empty()) {
        index_ = free.back();
        free.pop_back();
    } else {
        index_ = static_cast<uint32_t>(slots.size());
        slots.push_back(Slot{});
    }
    slots[index_].object = this;
    generation_ = slots[index_].generation;
    ++Live();
}

Object::Object() { Acquire(); }
Object::Object(const Object&) { Acquire(); }
Object& Object::operator=(const Object&) { return *this; }

Object::~Object() {
    auto& slots = Slots();
    Slot& s = slots[index_];
    s.object = nullptr;
    ++s.generation;
    if (s.generation == 0) s.generation = 1;
    FreeList().push_back(index_);
    --Live();
}

Object* Object::Lookup(uint32_t index, uint32_t generation) {
    auto& slots = Slots();
    if (index == 0 || index >= slots.size()) return nullptr;
    const Slot& s = slots[index];
    return s.generation == generation ? s.object : nullptr;
}

size_t Object::LiveCount() { return Live(); }

}  // namespace eng
