#pragma once
// Publish and subscribe by event name, for the few changes that scene objects outside
// the interface follow (the special theme, the room's vehicle).
//
//   EventDispacher::AddListener(EventName::On_Special_Skin_Changed, this, &Foo::Refresh);
//   EventDispacher::Dispatch(EventName::On_Special_Skin_Changed);
//   EventDispacher::RemoveListener(EventName::On_Special_Skin_Changed, this, &Foo::Refresh);
//
// Listeners run in the order they were added; one added twice runs twice. Dispatch
// calls a copy of the chain taken under the lock, so a listener may add or remove
// listeners (itself included) while it runs: the change counts from the next dispatch.
// A listener that throws stops that dispatch and the exception reaches the caller.
//
// EventDispacherOf<T> and EventDispacherOf<T, U> are the same bus with arguments,
// each with its own table.
#include <map>
#include <mutex>
#include <string>
#include <vector>

#include "game/meta/EventCallback.h"

template <class... Args>
class EventDispacherOf {
public:
    using Callback = EventCallback<Args...>;

    static void AddListener(const std::string& eventType, Callback handler) {
        std::lock_guard<std::mutex> lock(Mutex());
        Table()[eventType].push_back(std::move(handler));
    }
    template <class C> static void AddListener(const std::string& eventType, C* target, void (C::*method)(Args...)) {
        AddListener(eventType, Callback(target, method));
    }

    // Takes out the last listener equal to `handler`; the name goes with its last one.
    static void RemoveListener(const std::string& eventType, const Callback& handler) {
        std::lock_guard<std::mutex> lock(Mutex());
        auto it = Table().find(eventType);
        if (it == Table().end()) return;
        auto& chain = it->second;
        for (size_t i = chain.size(); i-- > 0;) {
            if (chain[i] == handler) {
                chain.erase(chain.begin() + static_cast<std::ptrdiff_t>(i));
                break;
            }
        }
        if (chain.empty()) Table().erase(it);
    }
    template <class C>
    static void RemoveListener(const std::string& eventType, C* target, void (C::*method)(Args...)) {
        RemoveListener(eventType, Callback(target, method));
    }

    static void Dispatch(const std::string& eventType, Args... args) {
        std::vector<Callback> chain;
        {
            std::lock_guard<std::mutex> lock(Mutex());
            auto it = Table().find(eventType);
            if (it == Table().end()) return;
            chain = it->second;
        }
        for (const Callback& c : chain) c(args...);
    }

    static bool HasEvent(const std::string& eventType) {
        std::lock_guard<std::mutex> lock(Mutex());
        return Table().count(eventType) != 0;
    }
    static size_t ListenerCount(const std::string& eventType) {
        std::lock_guard<std::mutex> lock(Mutex());
        auto it = Table().find(eventType);
        return it == Table().end() ? 0 : it->second.size();
    }
    // Forgets every listener (tests, and a scene rebuilt from scratch).
    static void Clear() {
        std::lock_guard<std::mutex> lock(Mutex());
        Table().clear();
    }

private:
    static std::map<std::string, std::vector<Callback>>& Table() {
        static std::map<std::string, std::vector<Callback>> table;
        return table;
    }
    static std::mutex& Mutex() {
        static std::mutex m;
        return m;
    }
};

using EventDispacher = EventDispacherOf<>;
