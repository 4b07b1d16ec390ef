/*
 * Turns the platform's focus into change events: Poll compares it with the last state seen and
 * calls the listeners only when the two differ.
 */
#include "sdk/AppStateNotifier.h"

#include <algorithm>

#include "engine/platform/Platform.h"

namespace sdk {

const char* ToText(AppState s) { return s == AppState::Foreground ? "Foreground" : "Background"; }

std::vector<AppStateNotifier::Entry>& AppStateNotifier::Entries() {
    static std::vector<Entry> entries;
    return entries;
}

int AppStateNotifier::Subscribe(Listener listener) {
    int token = next_++;
    // An empty listener still uses up a token but is not stored, so Poll never calls an empty
    // function.
    if (listener) Entries().push_back({token, std::move(listener)});
    return token;
}

void AppStateNotifier::Unsubscribe(int token) {
    auto& e = Entries();
    e.erase(std::remove_if(e.begin(), e.end(), [token](const Entry& x) { return x.token == token; }), e.end());
}

void AppStateNotifier::Poll() {
    const bool now = eng::Platform::hasFocus();
    if (now == foreground_) return;
    foreground_ = now;
    // A listener may unsubscribe (or subscribe) while being told: tell a copy.
    std::vector<Entry> copy = Entries();
    // Because of the copy, a listener added during this round first hears of the next change.
    for (const Entry& e : copy) e.listener(now ? AppState::Foreground : AppState::Background);
}

void AppStateNotifier::Reset() {
    Entries().clear();
    foreground_ = true;
    eng::Platform::SetFocus(true);
}

}  // namespace sdk
