#pragma once
// Owns every running top-level tween and ticks them once per frame, after the
// routines (game-time tweens by the scaled delta, real-time ones by the unscaled).
#include <memory>
#include <string>
#include <vector>

#include "engine/tween/Tween.h"

namespace eng {

class TweenManager {
public:
    template <class T> static T& Add(std::unique_ptr<T> t) {
        T& ref = *t;
        AddRaw(std::move(t));
        return ref;
    }
    static void Tick(double dt, double unscaledDt);
    // Takes a tween out of the manager (a sequence adopting it); null if not found.
    static std::unique_ptr<Tween> Detach(Tween* t);

    static int Kill(const std::string& id, bool complete = false);
    static int KillTarget(const Node* target, bool complete = false);
    static int KillAll(bool complete = false);
    static int Pause(const std::string& id);
    static int Play(const std::string& id);
    static int Complete(const std::string& id);
    static bool IsTweening(const std::string& id);
    static bool IsTweening(const Node* target);
    static size_t Count();
    static void Clear();

private:
    static void AddRaw(std::unique_ptr<Tween> t);
};

}  // namespace eng
