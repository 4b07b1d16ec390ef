/*
 * Finds component types by name and their serialized fields along the base chain. Lookups walk
 * from the derived type to its bases, so the nearest field of a name wins. The registry holds
 * non-owning pointers, so a registered TypeInfo must outlive its use.
 */
#include "engine/core/TypeInfo.h"

#include <map>

#include "engine/core/Component.h"
#include "engine/core/Log.h"

namespace eng {

std::unique_ptr<Component> TypeInfo::Create() const { return factory_ ? factory_() : nullptr; }

const FieldInfo* TypeInfo::FindField(const std::string& name) const {
    for (const TypeInfo* t = this; t; t = t->base_)
        for (const FieldInfo& f : t->fields_)
            if (f.name == name) return &f;
    return nullptr;
}

std::vector<const FieldInfo*> TypeInfo::AllFields() const {
    std::vector<const FieldInfo*> out;
    for (const TypeInfo* t = this; t; t = t->base_)
        for (const FieldInfo& f : t->fields_) {
            // If a type and its base both have a field "speed", only the derived one is listed,
            // matching FindField.
            bool shadowed = false;
            for (const FieldInfo* o : out)
                if (o->name == f.name) shadowed = true;
            if (!shadowed) out.push_back(&f);
        }
    return out;
}

bool TypeInfo::HasRefFields() const {
    // The first call's answer is kept, so the fields and the base must be set before it.
    if (hasRefs_ < 0) {
        hasRefs_ = 0;
        for (const FieldInfo* f : AllFields())
            if (f->holdsRefs) hasRefs_ = 1;
    }
    return hasRefs_ == 1;
}

namespace {
std::map<std::string, const TypeInfo*>& Types() {
    // Built on first use, so types can register during static initialization.
    static std::map<std::string, const TypeInfo*> types;
    return types;
}
}  // namespace

void TypeRegistry::Register(const TypeInfo* info) {
    auto [it, inserted] = Types().emplace(info->Name(), info);
    if (!inserted && it->second != info)
        Log::Error("types") << "component type '" << info->Name() << "' registered twice; keeping the first";
}

const TypeInfo* TypeRegistry::Find(const std::string& name) {
    auto it = Types().find(name);
    return it == Types().end() ? nullptr : it->second;
}

std::vector<const TypeInfo*> TypeRegistry::All() {
    std::vector<const TypeInfo*> out;
    for (auto& [name, info] : Types()) out.push_back(info);
    return out;
}

}  // namespace eng
