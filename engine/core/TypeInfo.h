#pragma once
// Run-time type information for components: a name, a factory and the serialized
// fields. One declaration per class (its static Reflect) serves the prefab reader,
// the asset lint, instantiate's reference remapping and round trips.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

namespace eng {

class Component;
class Object;
class TypeInfo;

// Filled by whoever reads fields (the prefab reader): errors and deferred references.
class FieldReader {
public:
    virtual ~FieldReader() = default;
    virtual void Error(const std::string& field, const std::string& what) = 0;
    // A reference is resolved once the whole tree exists. `expected` is the component
    // type the field holds, or nullptr for a node. `assign` receives the target, or
    // is not called when the reference dangles (the reader reports that).
    virtual void DeferRef(const std::string& field, const std::string& text, const TypeInfo* expected,
                          std::function<void(Object*)> assign) = 0;
};

class FieldWriter {
public:
    virtual ~FieldWriter() = default;
    // "#id" or "#id/Type", or an empty string for a null or foreign reference.
    virtual std::string RefText(const Object* target) = 0;
};

// Maps objects of an original tree to their clones; anything else maps to itself.
class RefRemap {
public:
    virtual ~RefRemap() = default;
    virtual Object* Map(Object* original) const = 0;
};

struct FieldInfo {
    std::string name;
    std::string typeName;
    bool holdsRefs = false;
    std::function<bool(Component&, const nlohmann::json&, FieldReader&)> read;
    // Puts the field's value into the json it is given.
    std::function<void(const Component&, FieldWriter&, nlohmann::json&)> write;
    std::function<void(Component&, const RefRemap&)> remap;
};

class TypeInfo {
public:
    TypeInfo(std::string name, std::function<std::unique_ptr<Component>()> factory)
        : name_(std::move(name)), factory_(std::move(factory)) {}
    const std::string& Name() const { return name_; }
    std::unique_ptr<Component> Create() const;
    bool CanCreate() const { return static_cast<bool>(factory_); }
    const TypeInfo* Base() const { return base_; }
    void SetBase(const TypeInfo* base) { base_ = base; }
    // Asked for on every component lookup, so it lives here to be inlined.
    bool IsA(const TypeInfo& other) const {
        for (const TypeInfo* t = this; t; t = t->base_)
            if (t == &other) return true;
        return false;
    }
    // Own fields first, then the base's (a derived class may shadow a base field).
    const FieldInfo* FindField(const std::string& name) const;
    std::vector<const FieldInfo*> AllFields() const;
    const std::vector<FieldInfo>& OwnFields() const { return fields_; }
    void AddField(FieldInfo f) { fields_.push_back(std::move(f)); }
    bool HasRefFields() const;

private:
    std::string name_;
    std::function<std::unique_ptr<Component>()> factory_;
    const TypeInfo* base_ = nullptr;
    std::vector<FieldInfo> fields_;
    mutable int hasRefs_ = -1;
};

class TypeRegistry {
public:
    static void Register(const TypeInfo* info);
    // Makes T findable by its name (prefabs, probes); idempotent.
    template <class T> static void Add() { Register(&T::StaticType()); }
    static const TypeInfo* Find(const std::string& name);
    static std::vector<const TypeInfo*> All();
};

}  // namespace eng
