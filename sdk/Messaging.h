#pragma once
// The stand-in cloud messaging service: topic subscriptions and a registration token,
// answered on the SDK thread as the real service answers on its own. Messages only
// arrive when a test hands one in (Deliver): nothing here sends them.
//
// Topic names follow the service's rule (1 to 900 of A-Z a-z 0-9 - _ . ~ %); any
// other name fails its subscription with a reason.
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>

namespace sdk {

struct MessagingMessage {
    std::string from;
    std::string title, body, androidChannelId;  // the notification part, when there is one
    bool hasNotification = false;
    std::string link;
    std::map<std::string, std::string> data;
};

class Messaging : public std::enable_shared_from_this<Messaging> {
public:
    struct Listener {
        std::function<void(const std::string& token)> onToken;
        std::function<void(const MessagingMessage&)> onMessage;
    };
    static std::shared_ptr<Messaging> Create(Listener listener);

    // `done(ok, error)` on the SDK thread; a first subscription also brings the token.
    void SubscribeAsync(const std::string& topic, std::function<void(bool ok, const std::string& error)> done);
    void SetTokenRegistrationOnInitEnabled(bool on) { autoToken_ = on; }
    // Hands a message to the listener on the SDK thread (tests).
    void Deliver(const MessagingMessage& message);
    void Unsubscribe();
    static bool IsValidTopic(const std::string& topic);

private:
    explicit Messaging(Listener l) : listener_(std::move(l)) {}
    std::mutex mutex_;
    Listener listener_;
    bool autoToken_ = true;
    bool tokenSent_ = false;
};

}  // namespace sdk
