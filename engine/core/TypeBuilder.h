#pragma once
// The heavy half of component reflection: a component's .cpp file includes this to
// define its type (GLOAM_DEFINE_COMPONENT) and list its fields (its Reflect). Field
// reading and writing go through FieldTraits, whose JSON half is compiled once, in
// FieldTraits.cpp.
#include <functional>
#include <memory>
#include <string>
#include <type_traits>

#include "engine/core/FieldTraits.h"
#include "engine/core/Reflect.h"
#include "engine/core/TypeInfo.h"

namespace eng {

template <class C>
class TypeBuilder {
public:
    explicit TypeBuilder(TypeInfo& info) : info_(info) {}

    // Any member of C or of a base of C.
    template <class Owner, class F>
    TypeBuilder& Field(const std::string& name, F Owner::*member) {
        FieldInfo f;
        f.name = name;
        f.typeName = FieldTraits<F>::Name();
        f.holdsRefs = IsRefType<F>::value;
        f.read = [member, name](Component& c, const json& j, FieldReader& r) {
            std::string err;
            F& field = static_cast<Owner&>(static_cast<C&>(c)).*member;
            if (FieldTraits<F>::Read(field, j, r, name, err)) return true;
            r.Error(name, err);
            return false;
        };
        f.write = [member](const Component& c, FieldWriter& w, json& out) {
            const F& field = static_cast<const Owner&>(static_cast<const C&>(c)).*member;
            FieldTraits<F>::Write(field, w, out);
        };
        if constexpr (IsRefType<F>::value) {
            f.remap = [member](Component& c, const RefRemap& m) {
                F& field = static_cast<Owner&>(static_cast<C&>(c)).*member;
                FieldTraits<F>::Remap(field, m);
            };
        }
        info_.AddField(std::move(f));
        return *this;
    }

private:
    TypeInfo& info_;
};

template <class C> TypeInfo* MakeTypeInfo(const char* name, const TypeInfo* base) {
    std::function<std::unique_ptr<Component>()> factory;
    if constexpr (!std::is_abstract_v<C> && std::is_default_constructible_v<C>)
        factory = [] { return std::unique_ptr<Component>(new C()); };
    auto* info = new TypeInfo(name, factory);  // lives for the program
    info->SetBase(base);
    TypeBuilder<C> builder(*info);
    if constexpr (requires { C::Reflect(builder); }) {
        // Only a Reflect declared by C itself, not one inherited from the base.
        if constexpr (std::is_same_v<decltype(&C::Reflect), void (*)(TypeBuilder<C>&)>) C::Reflect(builder);
    }
    return info;
}

template <class B> const TypeInfo* BaseTypeOf() {
    if constexpr (std::is_void_v<B>) return nullptr;
    else return &B::StaticType();
}

}  // namespace eng

#define GLOAM_DEFINE_COMPONENT_AS(T, NameString)                                                     \
    const ::eng::TypeInfo& T::StaticType() {                                                           \
        static const ::eng::TypeInfo* info = [] {                                                      \
            return ::eng::MakeTypeInfo<T>(NameString, ::eng::BaseTypeOf<T::GloamBase>());              \
        }();                                                                                           \
        return *info;                                                                                  \
    }

#define GLOAM_DEFINE_COMPONENT(T) GLOAM_DEFINE_COMPONENT_AS(T, #T)
