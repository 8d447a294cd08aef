#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/json.h"
#include "engine/scene/component.h"

namespace fw {

namespace online {
enum class DisconnectCause;
}

class GameEngineChatMessage;
struct GameEngineChallengeRequest;
struct GameEngineChatFriend;
struct NetworkPlayer;

using ChallengeRequestPtr = std::shared_ptr<GameEngineChallengeRequest>;

/// What the network manager tells those who have registered with it. A listener overrides what it cares about.
class IGameEngineNetworkManagerListener {
public:
    virtual ~IGameEngineNetworkManagerListener() = default;

    virtual void OnNetworkConnected() {}
    virtual void OnNetworkConnectedMaster() {}
    virtual void OnNetworkDisconnected() {}
    virtual void OnNetworkConnectFailed(online::DisconnectCause) {}
    virtual void OnNetworkLobbyJoined(const std::string& /*name*/) {}
    virtual void OnNetworkLobbyStatisticsUpdated() {}
    virtual void OnNetworkRoomJoinRandomFailed(int /*errorCode*/) {}
    virtual void OnNetworkRoomJoinFailed(int /*errorCode*/) {}
    virtual void OnNetworkRoomJoined() {}
    virtual void OnNetworkPlayerJoined(NetworkPlayer&) {}
    virtual void OnNetworkPlayerDisconnected(NetworkPlayer&) {}
    virtual void OnChatGetMessages(const std::string& /*channelName*/, const std::vector<std::string>& /*senders*/,
                                   const std::vector<Json>& /*messages*/) {}
    virtual void OnChatPrivateMessage(const GameEngineChatMessage&) {}
    virtual void OnChatConnected() {}
    virtual void OnChatOnlineStatusChanged(const GameEngineChatFriend&) {}
    virtual void OnChallengeRequestReceived(const ChallengeRequestPtr&) {}
    virtual void OnChallengeRequestAborted(const ChallengeRequestPtr&) {}
    virtual void OnChallengeRequestRejected(const ChallengeRequestPtr&, const std::string& /*reason*/) {}
    virtual void OnMatchPropertiesReceived() {}
    virtual void OnNetworkRPC(const std::string& /*message*/, const Json& /*param*/) {}
};

using INetworkManagerListener = IGameEngineNetworkManagerListener;

/// A listener that is a component, so that the manager can tell when it is gone.
class NetworkManagerListenerBase : public Component, public INetworkManagerListener {};

}  // namespace fw
