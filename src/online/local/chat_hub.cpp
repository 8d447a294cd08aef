/*
 * Clients of one hub talk by pushing closures into each other's inbox, and each client's Service()
 * runs what its own inbox holds. State, friends and channels change within the call itself, while
 * the events that tell of it wait in the inbox. The hub lists connected clients by bare pointer: a
 * client enters the list when its connecting finishes and leaves it in LeaveHub(). Nothing locks,
 * so all clients of a hub belong on one thread.
 */
#include "online/local/chat_hub.h"

#include <algorithm>
#include <deque>
#include <functional>
#include <set>

namespace fw::online {

class ChatHub::Client : public ChatClient, public std::enable_shared_from_this<Client> {
public:
    explicit Client(std::shared_ptr<ChatHub> hub) : hub(std::move(hub)) {}
    // Takes the bare pointer out of the hub. Closures left in other inboxes capture their receiver
    // and not this sender, so they stay valid.
    ~Client() override { LeaveHub(); }

    void Connect(const std::string& appId, const std::string& appVersion, const std::string& user) override {
        if (IsOpen()) return;
        // Only equal texts meet: "demo" with version "1.0" gives "demo/1.0" and never sees a
        // client of "demo/1.1".
        app = appId + "/" + appVersion;
        userId = user;
        SetState(ChatState::Connecting);
        inbox.push_back([this] { FinishConnecting(); });
    }

    void Disconnect() override {
        if (!IsOpen()) return;
        // Has to come before the state changes, because the offline notice reaches peers only
        // while still connected. Clearing the inbox also discards a pending FinishConnecting(),
        // which would otherwise connect after all.
        LeaveHub();
        inbox.clear();
        SetState(ChatState::Disconnected);
        inbox.push_back([this] { onDisconnected.Raise(); });
    }

    ChatState State() const override { return state; }

    void Service() override {
        if (IsConnected() && !hub->faults->isReachable) Drop("the connection was lost");
        // Keeps the client alive while a handler drops it; a count of one then means that nobody
        // else holds it, and the loop stops.
        const auto self = shared_from_this();
        const auto isStillWanted = [&] { return self.use_count() > 1; };
        // The count is fixed beforehand, so events queued by handlers normally wait for the next
        // call. A handler may also empty the inbox: with five due and the second one
        // disconnecting, three are cleared and the two new ones still run here.
        for (size_t due = inbox.size(); due > 0 && !inbox.empty() && isStillWanted(); --due) {
            // Taken out first, since the handler may clear the inbox that would own the running
            // closure.
            const std::function<void()> raise = std::move(inbox.front());
            inbox.pop_front();
            raise();
        }
    }

    void SetOnlineStatus(int status, const std::string& message) override {
        if (!IsConnected()) return;
        presence = {status, message};
        for (Client* peer : Peers())
            if (peer->friends.contains(userId)) peer->NoteStatus(userId, presence);
    }

    void AddFriends(const Texts& userIds) override {
        if (!IsConnected()) return;
        for (const std::string& user : userIds) {
            friends.insert(user);
            // Stays offline without a message if no peer has that id. With several clients of one
            // user, the last to connect counts.
            Presence current;
            for (const Client* peer : Peers())
                if (peer->userId == user) current = peer->presence;
            NoteStatus(user, current);
        }
    }

    void SendPrivateMessage(const std::string& receiver, const Json& content) override {
        // Without a connection Peers() is empty, so nothing is sent. A receiver who is not
        // connected misses the message; one with several clients gets it on each.
        for (Client* peer : Peers())
            if (peer != this && peer->userId == receiver)
                peer->inbox.push_back([peer, sender = userId, content] {
                    peer->onPrivateMessage.Raise(sender, content, peer->userId + ":" + sender);
                });
    }

    void Subscribe(const Texts& names) override {
        if (!IsConnected()) return;
        // Takes effect at once, yet onSubscribed still precedes messages published afterwards,
        // because the inbox keeps its order.
        channels.insert(names.begin(), names.end());
        inbox.push_back([this, names] { onSubscribed.Raise(names); });
    }

    void Unsubscribe(const Texts& names) override {
        if (!IsConnected()) return;
        for (const std::string& name : names) channels.erase(name);
        inbox.push_back([this, names] { onUnsubscribed.Raise(names); });
    }

    void Publish(const std::string& channel, const Json& message) override {
        // The sender hears its own message if it is subscribed, and may publish without being
        // subscribed.
        for (Client* peer : Peers())
            if (peer->channels.contains(channel))
                peer->inbox.push_back([peer, channel, sender = userId, messages = std::vector<Json>(1, message)] {
                    peer->onChannelMessages.Raise(channel, {sender}, messages);
                });
    }

private:
    struct Presence {
        int status = kChatStatusOffline;
        std::string message;
    };

    bool IsConnected() const { return state == ChatState::Connected; }
    bool IsOpen() const { return state == ChatState::Connecting || IsConnected(); }

    /// The connected clients of the same app, this one included; none while it is not connected itself.
    std::vector<Client*> Peers() const {
        std::vector<Client*> peers;
        if (IsConnected())
            std::ranges::copy_if(hub->connected, std::back_inserter(peers),
                                 [&](Client* peer) { return peer->app == app; });
        return peers;
    }

    void SetState(ChatState newState) {
        state = newState;
        inbox.push_back([this, newState] { onStateChanged.Raise(newState); });
    }

    // Runs from the inbox, so the outcome shows only in Service(). onConnected is raised directly
    // while the state change is queued, so onStateChanged(Connected) follows it, usually in the
    // next Service().
    void FinishConnecting() {
        if (!hub->faults->isReachable) return Drop("the server cannot be reached");
        if (userId.empty()) return Drop("there is no user id");
        hub->connected.push_back(this);
        SetState(ChatState::Connected);
        onConnected.Raise();
    }

    void Drop(const std::string& reason) {
        Disconnect();
        // Put in front so that the reason is heard before the state change and onDisconnected,
        // which Disconnect() has just queued.
        inbox.push_front([this, reason] { onDebugOutput.Raise(reason); });
    }

    // May run twice, by Disconnect() and then the destructor: the first run resets the presence to
    // offline, so the second tells nobody anything.
    void LeaveHub() {
        if (presence.status != kChatStatusOffline) Client::SetOnlineStatus(kChatStatusOffline, "");
        std::erase(hub->connected, this);
        friends.clear();
        channels.clear();
    }

    void NoteStatus(const std::string& user, const Presence& news) {
        inbox.push_back(
            [this, user, news] { onStatusUpdate.Raise(user, news.status, !news.message.empty(), news.message); });
    }

    // Shared, so the hub outlives its clients and their destructors can still reach it; the hub's
    // bare pointers back avoid a cycle.
    std::shared_ptr<ChatHub> hub;
    std::deque<std::function<void()>> inbox;
    ChatState state = ChatState::Uninitialized;
    std::string app;
    std::string userId;
    Presence presence;
    std::set<std::string> friends;
    std::set<std::string> channels;
};

// Both shared_from_this() calls need shared ownership, so the hub too must be held by a
// shared_ptr, or this throws.
std::shared_ptr<ChatClient> ChatHub::CreateClient(Protocol) {
    return std::make_shared<Client>(shared_from_this());
}

}  // namespace fw::online
