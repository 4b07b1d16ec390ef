#pragma once
// A listener of EventDispacher that knows who it is: two callbacks are equal when they
// call the same method on the same object (or the same free function), however many
// times they were built, so a listener can remove itself with a freshly built one.
//
//   EventCallback<>(this, &SpecialEventController::CheckSpecialEvent)
//   EventCallback<>(&SomeFreeFunction)
//   EventCallback<>(this, "refresh", [this] { Refresh(); })   // a lambda, named by a key
//
// A lambda given without a key is only equal to copies of that same callback.
#include <array>
#include <atomic>
#include <cstring>
#include <functional>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <utility>

template <class... Args>
class EventCallback {
public:
    EventCallback() = default;

    EventCallback(void (*fn)(Args...)) : fn_(fn), type_(&typeid(fn)) { Store(fn); }

    template <class C>
    EventCallback(C* target, void (C::*method)(Args...))
        : fn_([target, method](Args... a) { (target->*method)(a...); }), target_(target), type_(&typeid(method)) {
        Store(method);
    }

    EventCallback(const void* target, std::string key, std::function<void(Args...)> fn)
        : fn_(std::move(fn)), target_(target), key_(std::move(key)), type_(&typeid(void)) {}

    template <class F>
        requires(std::is_invocable_v<F&, Args...> && !std::is_convertible_v<F, void (*)(Args...)> &&
                 !std::is_same_v<std::decay_t<F>, EventCallback>)
    explicit EventCallback(F fn) : fn_(std::move(fn)), unique_(NextUnique()) {}

    void operator()(Args... args) const {
        if (fn_) fn_(args...);
    }
    explicit operator bool() const { return static_cast<bool>(fn_); }

    bool operator==(const EventCallback& o) const {
        if (unique_ || o.unique_) return unique_ == o.unique_;
        return target_ == o.target_ && type_ && o.type_ && *type_ == *o.type_ && method_ == o.method_ &&
               key_ == o.key_;
    }

private:
    template <class M> void Store(M m) {
        static_assert(sizeof(M) <= sizeof(method_), "method pointer does not fit");
        std::memcpy(method_.data(), &m, sizeof(M));
    }
    static unsigned long NextUnique() {
        static std::atomic<unsigned long> next{1};
        return next++;
    }

    std::function<void(Args...)> fn_;
    const void* target_ = nullptr;
    std::array<unsigned char, 2 * sizeof(void*)> method_{};
    std::string key_;
    const std::type_info* type_ = nullptr;
    unsigned long unique_ = 0;
};
