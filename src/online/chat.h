#pragma once

#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/event.h"
#include "engine/core/json.h"
#include "online/realtime.h"

namespace fw::online {

enum class ChatState { Uninitialized, Connecting, Connected, Disconnected };

constexpr int kChatStatusOffline = 0;
constexpr int kChatStatusOnline = 2;
constexpr int kChatStatusPlaying = 3;

/// One connection to the chat. Its events are raised only inside Service().
/// Its owner may drop it from inside one of them: it survives that call and then stays silent.
class ChatClient {
public:
    using Texts = std::vector<std::string>;

    Event<> onConnected;
    Event<> onDisconnected;  // also when connecting fails
    Event<ChatState> onStateChanged;
    Event<const std::string&> onDebugOutput;
    Event<const Texts&> onSubscribed;
    Event<const Texts&> onUnsubscribed;
    /// Channel, senders, messages.
    Event<const std::string&, const Texts&, const std::vector<Json>&> onChannelMessages;
    /// The true sender, the content and the channel. The sender gets no echo.
    Event<const std::string&, const Json&, const std::string&> onPrivateMessage;
    /// User, status, whether a message came with it, the message.
    Event<const std::string&, int, bool, const std::string&> onStatusUpdate;

    virtual ~ChatClient() = default;

    virtual void Connect(const std::string& appId, const std::string& appVersion, const std::string& userId) = 0;
    /// Does nothing unless connecting or connected.
    virtual void Disconnect() = 0;
    virtual ChatState State() const = 0;
    /// Raises what has arrived. Call it every frame.
    virtual void Service() = 0;

    /// These do nothing unless connected.
    virtual void SetOnlineStatus(int status, const std::string& message) = 0;
    /// Reports each user's current status, then every change.
    virtual void AddFriends(const Texts& userIds) = 0;
    virtual void SendPrivateMessage(const std::string& userId, const Json& content) = 0;
    virtual void Subscribe(const Texts& channels) = 0;
    virtual void Unsubscribe(const Texts& channels) = 0;
    virtual void Publish(const std::string& channel, const Json& message) = 0;
};

/// The real-time service's chat. Found as `Service<online::Chat>()`.
class Chat {
public:
    virtual ~Chat() = default;

    virtual std::shared_ptr<ChatClient> CreateClient(Protocol protocol) = 0;
};

}  // namespace fw::online
