#pragma once

#include <deque>
#include <map>
#include <memory>

#include "game/account/chat_message.h"
#include "game/account/network_manager_listener.h"
#include "game/account/network_player.h"
#include "game/foundation/game_engine_singleton.h"
#include "online/chat.h"

namespace fw {

namespace online {
class NetworkView;
}

class NetworkManager;

/// The client of the real-time service and of its chat, which passes all that happens there on to its listeners.
/// Reach it as NetworkManager::Instance().
class GameEngineNetworkManager : public GameEngineSingleton<NetworkManager> {
public:
    static constexpr TemplateAttribute kTemplate{"GameEngineNetworkManager"};

    online::Region connectRegionCode = online::Region::none;
    online::Protocol connectProtocol = online::Protocol::Udp;
    online::DisconnectCause lastDisconnectCause = online::DisconnectCause::None;
    NetworkPlayerPtr localPlayer;  // null outside a room
    Json matchProperties;

    /// Adding twice calls twice. A listener that is destroyed drops out by itself.
    void AddListener(NetworkManagerListenerBase& listener) { listeners.emplace_back(listener); }
    void RemoveListener(const NetworkManagerListenerBase& listener);
    INetworkManagerListener* GetListener(int index, bool& ok) const;

    // Connection, lobbies and rooms (game_engine_network_manager.cpp)

    /// After every login.
    virtual void PlayerAccountChanged() {}
    void Connect();
    static void Disconnect();
    static bool IsConnected();
    static bool IsConnectedAndReady();
    static void SetBackgroundTimeOut(float seconds);
    static void PauseMessageQueue();
    static void ResumeMessageQueue();
    static std::string GetConnectedRegion();

    static void JoinLobby(const std::string& name, online::LobbyType type);
    /// -1 while it is not known.
    static int GetPlayerCountInLobby(std::string_view name);

    static void CreateRoom(const std::string& name, int maxPlayers, const online::Lobby& lobby,
                           online::RoomOptions options = {});
    static void JoinRandomRoom(const online::RoomFilter& filter);
    static void LeaveRoom();
    NetworkPlayerPtr GetPlayer(int id) const;
    int CountPlayers() const { return int(players.size()); }
    /// Forgets the room's players.
    void Reset();

    void SendRPC(const std::string& message, const Json& param, online::RpcTargets targets);
    static void RemoveRPCs(const NetworkPlayer* player);
    /// The room's master builds the match's properties and sends them to all.
    void NegotiateMatchProperties();

    // Chat, presence and challenges (game_engine_network_manager_chat.cpp)

    void ConnectChat(std::string userID);
    /// Reopens a chat connection that has dropped.
    void CheckConnection();
    /// Kept for the next connection when there is none.
    void SetChatOnlineStatus(int status, std::string message);
    void UpdateChatFriends();
    /// Watches that player's presence. Null without a chat client.
    std::shared_ptr<GameEngineChatFriend> AddChatFriend(const std::string& userID);
    std::shared_ptr<GameEngineChatFriend> GetChatFriend(std::string_view userID) const;

    void SendPrivateMessage(const GameEngineChatMessage& message);
    void SendChallengeRequest(const GameEngineChallengeRequest& request);
    /// For a friend who is not online.
    void SendChallengeRequestInvitationPush(const std::string& playerID);
    void SendIgnoreChallengeRequest(GameEngineChallengeRequest& request, const std::string& reason);
    void SendAbortChallengeRequest(const GameEngineChallengeRequest& request);
    /// Takes the oldest incoming request off the queue; null when there is none.
    ChallengeRequestPtr GetChallengeRequest();

protected:
    void OnCreate() override;
    void OnUpdate() override;
    virtual void BuildMatchProperties(Json& /*properties*/) {}
    virtual void OnMatchPropertiesReceived() {}

private:
    using Listener = INetworkManagerListener;

    /// Works on a copy of the list, so a listener may add and remove listeners.
    template <class Hook, class... Args>
    void Tell(Hook hook, Args&&... args) {
        for (NetworkManagerListenerBase* listener : std::vector(listeners))
            if (listener) Guarded("network listener", [&] { (listener->*hook)(args...); });
    }

    void ListenToConnection(online::Realtime& service);
    void ListenToRooms(online::Realtime& service);
    void OnJoinedRoom();
    void OnPlayerEntered(const online::RoomPlayer& roomPlayer);
    void OnPlayerLeft(const online::RoomPlayer& roomPlayer);
    NetworkPlayerPtr AddPlayer(const online::RoomPlayer& roomPlayer);
    void OnNetworkPlayerJoined(NetworkPlayer& player);
    void OnRemoteCall(const online::RemoteCall& call);
    void OnRPC(const std::string& message, const Json& param);
    void OnNegotiateMatchProperties(const Json& properties);

    void OnChatConnected();
    void OnChatDisconnected();
    void OnChatStatusUpdate(const std::string& userID, int status);
    void OnPrivateMessage(const std::string& sender, const Json& content, const std::string& channelName);
    void OnReceivedChallengeMessage(const GameEngineChatMessage& message);
    void SendChallengeMessage(const char* kind, const GameEngineChallengeRequest& request);

    std::vector<Handle<NetworkManagerListenerBase>> listeners;
    std::map<int, NetworkPlayerPtr> players;  // by the service's player number
    Handle<online::NetworkView> networkView;

    std::shared_ptr<online::ChatClient> chatClient;
    std::vector<std::shared_ptr<GameEngineChatFriend>> chatFriends;
    std::deque<ChallengeRequestPtr> challengeRequests;
    std::optional<std::string> lastChatUser;
    int reconnectTries = 0;
    int chatOnlineStatus = online::kChatStatusOnline;
    std::string chatOnlineMessage = "Online";
};

}  // namespace fw
