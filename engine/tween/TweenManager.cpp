/*
 * Keeps the top-level tweens in one static store, advances them each tick and finds them by id or
 * node. Tweens added while a tick runs wait in a second list, so the list being walked does not
 * grow and the new ones first move on the next tick. Killing only marks a tween; a tick frees it,
 * and the lookups pass over it until then.
 */
#include "engine/tween/TweenManager.h"

#include <algorithm>

namespace eng {

namespace {
struct Store {
    std::vector<std::unique_ptr<Tween>> active;
    std::vector<std::unique_ptr<Tween>> added;  // created during a tick
    bool ticking = false;
};
Store& S() {
    static Store s;
    return s;
}
template <class Fn> int ForEachLive(Fn&& fn) {
    int n = 0;
    // Indexes are used and the size is read again each turn, because completing a tween can run a
    // callback that adds to the list.
    for (auto* list : {&S().active, &S().added})
        for (size_t i = 0; i < list->size(); ++i) {
            Tween* t = (*list)[i].get();
            if (t && t->IsActive() && fn(*t)) ++n;
        }
    return n;
}
}  // namespace

void TweenManager::AddRaw(std::unique_ptr<Tween> t) {
    Store& s = S();
    (s.ticking ? s.added : s.active).push_back(std::move(t));
}

std::unique_ptr<Tween> TweenManager::Detach(Tween* t) {
    // Both lists are searched from the back, so a tween that was just created is found quickly.
    for (auto* list : {&S().added, &S().active})
        for (auto it = list->rbegin(); it != list->rend(); ++it)
            if (it->get() == t) {
                std::unique_ptr<Tween> owned = std::move(*it);
                // Leave a hole while ticking; it is swept afterwards.
                if (!S().ticking) list->erase(std::next(it).base());
                return owned;
            }
    return nullptr;
}

void TweenManager::Tick(double dt, double unscaledDt) {
    Store& s = S();
    s.ticking = true;
    for (size_t i = 0; i < s.active.size(); ++i) {
        Tween* t = s.active[i].get();
        if (!t) continue;
        // A tween killed since the last tick answers false here and is freed.
        bool alive = t->Advance(t->IgnoresTimeScale() ? unscaledDt : dt);
        if (!alive) s.active[i].reset();
    }
    s.ticking = false;
    // Drops the holes and also tweens killed after their own turn in the loop above.
    s.active.erase(std::remove_if(s.active.begin(), s.active.end(),
                                  [](const std::unique_ptr<Tween>& t) { return !t || !t->IsActive(); }),
                   s.active.end());
    for (auto& t : s.added)
        if (t && t->IsActive()) s.active.push_back(std::move(t));
    s.added.clear();
}

int TweenManager::Kill(const std::string& id, bool complete) {
    return ForEachLive([&](Tween& t) {
        if (t.Id() != id) return false;
        t.Kill(complete);
        return true;
    });
}

int TweenManager::KillTarget(const Node* target, bool complete) {
    return ForEachLive([&](Tween& t) {
        // HasTarget() keeps a null target from matching tweens that are not bound to a node.
        if (!t.HasTarget() || t.Target() != target) return false;
        t.Kill(complete);
        return true;
    });
}

int TweenManager::KillAll(bool complete) {
    return ForEachLive([&](Tween& t) {
        t.Kill(complete);
        return true;
    });
}

int TweenManager::Pause(const std::string& id) {
    return ForEachLive([&](Tween& t) {
        if (t.Id() != id) return false;
        t.Pause();
        return true;
    });
}

int TweenManager::Play(const std::string& id) {
    return ForEachLive([&](Tween& t) {
        if (t.Id() != id) return false;
        t.Play();
        return true;
    });
}

int TweenManager::Complete(const std::string& id) {
    return ForEachLive([&](Tween& t) {
        if (t.Id() != id) return false;
        // Endless tweens are counted too, although Complete() leaves them running.
        t.Complete();
        return true;
    });
}

bool TweenManager::IsTweening(const std::string& id) {
    return ForEachLive([&](Tween& t) { return t.Id() == id && t.IsPlaying(); }) > 0;
}

bool TweenManager::IsTweening(const Node* target) {
    return ForEachLive([&](Tween& t) { return t.HasTarget() && t.Target() == target && t.IsPlaying(); }) > 0;
}

size_t TweenManager::Count() {
    return static_cast<size_t>(ForEachLive([](Tween&) { return true; }));
}

void TweenManager::Clear() {
    Store& s = S();
    s.active.clear();
    s.added.clear();
}

}  // namespace eng
