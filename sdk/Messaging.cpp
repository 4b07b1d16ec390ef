/*
 * Answers subscriptions and hands over messages through tasks posted to the SDK thread. Each task
 * holds only a weak pointer, so one that runs after the service has gone does nothing, not even
 * calling done. Callbacks are copied under the mutex and called outside it, so they may call
 * Unsubscribe without a deadlock.
 */
#include "sdk/Messaging.h"

#include <cctype>
#include <cstdio>
#include <random>

#include "sdk/SdkThread.h"

namespace sdk {

std::shared_ptr<Messaging> Messaging::Create(Listener listener) {
    return std::shared_ptr<Messaging>(new Messaging(std::move(listener)));
}

bool Messaging::IsValidTopic(const std::string& topic) {
    if (topic.empty() || topic.size() > 900) return false;
    // Read as unsigned char because std::isalnum is undefined for negative values.
    for (unsigned char c : topic)
        if (!std::isalnum(c) && c != '-' && c != '_' && c != '.' && c != '~' && c != '%') return false;
    return true;
}

void Messaging::SubscribeAsync(const std::string& topic, std::function<void(bool, const std::string&)> done) {
    std::weak_ptr<Messaging> weak = shared_from_this();
    SdkThread::Get().Post(0.1, [weak, topic, done] {
        auto self = weak.lock();
        if (!self) return;
        const bool ok = IsValidTopic(topic);
        if (done) done(ok, ok ? std::string() : "'" + topic + "' is not a valid topic name");
        std::function<void(const std::string&)> onToken;
        {
            std::lock_guard lock(self->mutex_);
            // The first subscription to be answered brings the token, even when its topic was
            // refused; later ones stop here.
            if (self->tokenSent_) return;
            self->tokenSent_ = true;
            onToken = self->listener_.onToken;
        }
        // A token per install in the real service; a fresh random one per run here.
        std::random_device rd;
        char token[33];
        // Four groups of 8 hex digits make 32 characters, and the 33rd byte holds the terminator.
        std::snprintf(token, sizeof token, "%08x%08x%08x%08x", rd(), rd(), rd(), rd());
        if (onToken) onToken(token);
    });
}

void Messaging::Deliver(const MessagingMessage& message) {
    std::weak_ptr<Messaging> weak = shared_from_this();
    SdkThread::Get().Post(0, [weak, message] {
        auto self = weak.lock();
        if (!self) return;
        std::function<void(const MessagingMessage&)> onMessage;
        {
            std::lock_guard lock(self->mutex_);
            onMessage = self->listener_.onMessage;
        }
        if (onMessage) onMessage(message);
    });
}

void Messaging::Unsubscribe() {
    std::lock_guard lock(mutex_);
    // Tasks already queued find an empty listener and skip its callbacks, though a pending done
    // still runs.
    listener_ = {};
}

}  // namespace sdk
