#pragma once
// The advert SDK's application-state notifier: it tells its subscribers when the game
// goes to the background (the window lost the focus or was minimised) and when it
// comes back to the foreground. Polled once a frame on the main thread, before the
// scene runs; subscribers are called there, on the main thread.
#include <functional>
#include <vector>

namespace sdk {

enum class AppState { Foreground, Background };
const char* ToText(AppState s);

class AppStateNotifier {
public:
    using Listener = std::function<void(AppState)>;
    // Returns a token for Unsubscribe.
    static int Subscribe(Listener listener);
    static void Unsubscribe(int token);
    // Main thread, once a frame: reports a change of the platform's focus.
    static void Poll();
    // A fresh game: in the foreground, nobody subscribed.
    static void Reset();

private:
    struct Entry {
        int token;
        Listener listener;
    };
    static std::vector<Entry>& Entries();
    static inline bool foreground_ = true;
    static inline int next_ = 1;
};

}  // namespace sdk
