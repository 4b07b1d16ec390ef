#pragma once
// Multi-frame work written as a C++20 coroutine and hosted by a component:
//
//   eng::Routine Blink(Node* n) {
//       for (int i = 0; i < 3; ++i) {
//           n->SetActive(false); co_await eng::WaitForSeconds(0.1f);
//           n->SetActive(true);  co_await eng::WaitForSeconds(0.1f);
//       }
//   }
//   StartRoutine(Blink(node()));
//
// The body runs at once up to its first wait, then after Update each frame.
#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <utility>

namespace eng {

enum class WaitKind { None, Frame, Seconds, RealSeconds, Until, Routine };

struct WaitState {
    WaitKind kind = WaitKind::None;
    double remaining = 0;              // seconds left, game or real time
    std::function<bool()> predicate;  // for Until
    uint64_t childId = 0;              // for Routine
};

class Routine {
public:
    struct promise_type {
        WaitState wait;
        Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { std::terminate(); }
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(Handle h) : handle_(h) {}
    Routine(Routine&& o) noexcept : handle_(std::exchange(o.handle_, {})) {}
    Routine& operator=(Routine&& o) noexcept {
        if (this != &o) {
            Destroy();
            handle_ = std::exchange(o.handle_, {});
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() { Destroy(); }

    bool Valid() const { return static_cast<bool>(handle_); }
    bool Done() const { return !handle_ || handle_.done(); }
    WaitState& Wait() { return handle_.promise().wait; }
    void Resume() {
        if (handle_ && !handle_.done()) handle_.resume();
    }

private:
    void Destroy() {
        if (handle_) handle_.destroy();
        handle_ = {};
    }
    Handle handle_{};
};

// Awaitables. Each records what the routine waits for in its promise.
namespace detail {
struct WaitAwaiter {
    WaitState state;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) noexcept { h.promise().wait = std::move(state); }
    void await_resume() const noexcept {}
};
}  // namespace detail

inline detail::WaitAwaiter NextFrame() { return {WaitState{WaitKind::Frame, 0, {}, 0}}; }
inline detail::WaitAwaiter WaitForSeconds(double s) { return {WaitState{WaitKind::Seconds, s, {}, 0}}; }
inline detail::WaitAwaiter WaitForSecondsRealtime(double s) { return {WaitState{WaitKind::RealSeconds, s, {}, 0}}; }
inline detail::WaitAwaiter WaitUntil(std::function<bool()> p) { return {WaitState{WaitKind::Until, 0, std::move(p), 0}}; }
inline detail::WaitAwaiter WaitWhile(std::function<bool()> p) {
    return {WaitState{WaitKind::Until, 0, [p = std::move(p)] { return !p(); }, 0}};
}

// Identifies a running routine; 0 is "none".
struct RoutineHandle {
    uint64_t id = 0;
    explicit operator bool() const { return id != 0; }
    bool operator==(const RoutineHandle&) const = default;
};

}  // namespace eng
