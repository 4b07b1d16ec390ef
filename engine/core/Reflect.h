#pragma once
// Declaring a component type:
//
//   class Spinner : public eng::Component {
//       GLOAM_COMPONENT(Spinner)
//   public:
//       float speed = 90;
//       eng::Ref<eng::Node> pivot;
//       static void Reflect(eng::TypeBuilder<Spinner>& t) {
//           t.Field("speed", &Spinner::speed).Field("pivot", &Spinner::pivot);
//       }
//       void Update() override;
//   };
//   // Spinner.cpp
//   GLOAM_DEFINE_COMPONENT(Spinner)
//
// A type that prefabs name is listed in its library's Register function
// (eng::TypeRegistry::Add<Spinner>()); the prefab reader finds it by that name.
//
// A derived component names its base:  GLOAM_COMPONENT_DERIVED(Laser, Trap)
// and its Reflect lists only its own fields.
#include <memory>
#include <string>

#include "engine/core/FieldTraits.h"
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
        f.write = [member](const Component& c, FieldWriter& w) {
            const F& field = static_cast<const Owner&>(static_cast<const C&>(c)).*member;
            return FieldTraits<F>::Write(field, w);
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

// Copies of runtime state (engine handles, caches) that must not follow a clone:
// copying gives a default value.
template <class T> struct RuntimeOnly {
    T value{};
    RuntimeOnly() = default;
    RuntimeOnly(const RuntimeOnly&) {}
    RuntimeOnly& operator=(const RuntimeOnly&) { return *this; }
    T& operator*() { return value; }
    const T& operator*() const { return value; }
    T* operator->() { return &value; }
    const T* operator->() const { return &value; }
};

}  // namespace eng


#define GLOAM_COMPONENT_IMPL(T)                                                                              \
public:                                                                                                      \
    static const ::eng::TypeInfo& StaticType();                                                              \
    const ::eng::TypeInfo& Type() const override { return StaticType(); }                                    \
    std::unique_ptr<::eng::Component> CloneComponent() const override { return CloneAs<T>(); }               \
                                                                                                             \
private:                                                                                                     \
    template <class X> std::unique_ptr<::eng::Component> CloneAs() const {                                   \
        if constexpr (std::is_abstract_v<X> || !std::is_copy_constructible_v<X>) return nullptr;             \
        else return std::unique_ptr<::eng::Component>(new X(static_cast<const X&>(*this)));                  \
    }                                                                                                        \
                                                                                                             \
public:                                                                                                      \
    using GloamSelf = T;

#define GLOAM_COMPONENT(T)      \
    GLOAM_COMPONENT_IMPL(T)     \
    using GloamBase = void;     \
                                \
private:

#define GLOAM_COMPONENT_DERIVED(T, BaseT) \
    GLOAM_COMPONENT_IMPL(T)               \
    using GloamBase = BaseT;              \
                                          \
private:

#define GLOAM_DEFINE_COMPONENT_AS(T, NameString)                                                     \
    const ::eng::TypeInfo& T::StaticType() {                                                           \
        static const ::eng::TypeInfo* info = [] {                                                      \
            return ::eng::MakeTypeInfo<T>(NameString, ::eng::BaseTypeOf<T::GloamBase>());              \
        }();                                                                                           \
        return *info;                                                                                  \
    }

#define GLOAM_DEFINE_COMPONENT(T) GLOAM_DEFINE_COMPONENT_AS(T, #T)
