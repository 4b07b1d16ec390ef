#pragma once
// Declaring a component type:
//
//   class Spinner : public eng::Component {
//       GLOAM_COMPONENT(Spinner)
//   public:
//       float speed = 90;
//       eng::Ref<eng::Node> pivot;
//       static void Reflect(eng::TypeBuilder<Spinner>& t);
//       void Update() override;
//   };
//   // Spinner.cpp
//   #include "engine/core/TypeBuilder.h"
//   GLOAM_DEFINE_COMPONENT(Spinner)
//   void Spinner::Reflect(eng::TypeBuilder<Spinner>& t) {
//       t.Field("speed", &Spinner::speed).Field("pivot", &Spinner::pivot);
//   }
//
// This header stays light (no JSON): headers declare components with it, and only
// the .cpp files that define a component or read fields include TypeBuilder.h.
//
// A type that prefabs name is listed in its library's Register function
// (eng::TypeRegistry::Add<Spinner>()); the prefab reader finds it by that name.
//
// A derived component names its base:  GLOAM_COMPONENT_DERIVED(Laser, Trap)
// and its Reflect lists only its own fields.
#include <memory>
#include <string>
#include <type_traits>
#include <typeinfo>

#include "engine/core/AssetPath.h"
#include "engine/core/Component.h"
#include "engine/core/EnumNames.h"
#include "engine/core/TypeInfo.h"

namespace eng {

template <class C> class TypeBuilder;  // engine/core/TypeBuilder.h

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
    /* A subclass that does not declare itself may override anything. */                                    \
    unsigned FrameCallbacks() const override {                                                               \
        return typeid(*this) == typeid(T) ? ::eng::FrameCallbacksOf<T>() : kAllFrameCallbacks;               \
    }                                                                                                        \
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
