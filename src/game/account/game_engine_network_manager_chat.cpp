/*
 * Runs the chat half of the network manager: one chat client, serviced on each update, whose
 * callbacks become listener calls, presence records and a queue of incoming challenges.
 * ConnectChat comes first, because without a client messages are dropped and no friend is watched.
 * It also stores the user id that both ways of reconnecting use again. Challenges travel as
 * private messages: outgoing ones pass through SendChallengeMessage, incoming ones through
 * OnPrivateMessage into the queue that GetChallengeRequest empties.
 */
#include "engine/core/log.h"
#include "engine/scene/runtime.h"
#include "game/account/game_engine_network_manager.h"
#include "game/account/player_account.h"
#include "game/services/engagement/game_engine_push_notification.h"

namespace fw {
namespace {

constexpr const char* kChatVersion = "1.0";
constexpr int kImmediateReconnects = 5;

using Challenge = GameEngineChallengeRequest;

}  // namespace

void GameEngineNetworkManager::OnUpdate() {
    // Held here, since a reconnect replaces the client from inside its own callback.
    if (const auto client = chatClient) client->Service();
}

void GameEngineNetworkManager::ConnectChat(std::string userID) {
    if (chatClient) chatClient->Disconnect();
    chatClient = Service<online::Chat>().CreateClient(online::Protocol::Udp);
    // All handlers are attached before Connect, so that nothing the new connection reports is
    // missed.
    chatClient->onConnected.Add(this, &GameEngineNetworkManager::OnChatConnected);
    chatClient->onDisconnected.Add(this, &GameEngineNetworkManager::OnChatDisconnected);
    chatClient->onPrivateMessage.Add(this, &GameEngineNetworkManager::OnPrivateMessage);
    chatClient->onChannelMessages.Add(this, [this](const auto& channel, const auto& senders, const auto& messages) {
        Tell(&Listener::OnChatGetMessages, channel, senders, messages);
    });
    chatClient->onStatusUpdate.Add(this, [this](const std::string& user, int status, bool, const std::string&) {
        OnChatStatusUpdate(user, status);
    });

    // Friends are registered with one client only. Records left from the old one would make
    // AddChatFriend return early and never register those players with the new client.
    chatFriends.clear();
    // The id is taken by value because reconnects pass *lastChatUser itself. From here on only the
    // member holds the text.
    lastChatUser = std::move(userID);
    chatClient->Connect(Service<online::Realtime>().settings.chatAppId, kChatVersion, *lastChatUser);
}

// Leaves reconnectTries alone, so it can still reopen the chat after OnChatDisconnected has given
// up.
void GameEngineNetworkManager::CheckConnection() {
    if (chatClient && chatClient->State() == online::ChatState::Disconnected && lastChatUser)
        ConnectChat(*lastChatUser);
}

void GameEngineNetworkManager::OnChatConnected() {
    Tell(&Listener::OnChatConnected);
    // Sends the status that was set before or during the lost connection. The parameter is a copy,
    // so moving it back into the same member keeps the text.
    SetChatOnlineStatus(chatOnlineStatus, chatOnlineMessage);
    UpdateChatFriends();
    // Only a connection that succeeds restores the full number of retries.
    reconnectTries = 0;
}

// With a limit of 5, drops that find the counter at 0 to 4 reconnect at once. The sixth finds 5,
// logs the error and leaves 6, so later drops return silently until a connection succeeds.
void GameEngineNetworkManager::OnChatDisconnected() {
    if (!lastChatUser || reconnectTries > kImmediateReconnects) return;
    if (reconnectTries++ < kImmediateReconnects)
        ConnectChat(*lastChatUser);
    else
        LogError("GameEngineNetworkManager: chat disconnected, giving up...");
}

void GameEngineNetworkManager::SetChatOnlineStatus(int status, std::string message) {
    chatOnlineStatus = status;
    chatOnlineMessage = std::move(message);
    if (chatClient) chatClient->SetOnlineStatus(chatOnlineStatus, chatOnlineMessage);
}

void GameEngineNetworkManager::UpdateChatFriends() {
    PlayerAccount& account = *PlayerAccount::Instance();
    if (account.ErrorOnInvalidState()) return;
    // The answer may come after a reconnect or name players already watched. AddChatFriend works
    // on the current client and skips known ids, so repeating the list does no harm.
    account.GetFriendsList(Bind([this](const GameEnginePlayerAccountFriendsListResults& friends) {
        for (const auto& entry : friends.entries) AddChatFriend(entry.playerID);
    }));
}

std::shared_ptr<GameEngineChatFriend> GameEngineNetworkManager::AddChatFriend(const std::string& userID) {
    if (!chatClient) return nullptr;
    if (auto known = GetChatFriend(userID)) return known;
    chatClient->AddFriends({userID});
    return chatFriends.emplace_back(std::make_shared<GameEngineChatFriend>(GameEngineChatFriend{userID}));
}

std::shared_ptr<GameEngineChatFriend> GameEngineNetworkManager::GetChatFriend(std::string_view userID) const {
    const auto found = std::ranges::find(chatFriends, userID, &GameEngineChatFriend::userID);
    return found == chatFriends.end() ? nullptr : *found;
}

void GameEngineNetworkManager::OnChatStatusUpdate(const std::string& userID, int status) {
    // A status can arrive before the friends list does, so an unknown user gets a record here. The
    // result is not null, since ConnectChat sets chatClient before this handler can run.
    const auto chatFriend = AddChatFriend(userID);
    chatFriend->onlineStatus = status;
    Tell(&Listener::OnChatOnlineStatusChanged, *chatFriend);
}

void GameEngineNetworkManager::SendPrivateMessage(const GameEngineChatMessage& message) {
    if (chatClient) chatClient->SendPrivateMessage(message.ReceiverPlayerID(), message.Content());
}

// The receiving side recognises a challenge by its "ChallengeData" member and then compares the
// kind, so both must match what OnReceivedChallengeMessage reads.
void GameEngineNetworkManager::SendChallengeMessage(const char* kind, const Challenge& request) {
    SendPrivateMessage({request.playerID, kind, Json{{"ChallengeData", request.data}}, true});
}

void GameEngineNetworkManager::SendChallengeRequest(const Challenge& request) {
    SendChallengeMessage(Challenge::kRequest, request);
}

void GameEngineNetworkManager::SendChallengeRequestInvitationPush(const std::string& playerID) {
    const std::string& sender = PlayerAccount::Instance()->userProfile->userDisplayName;
    GameEnginePushNotification::Instance()->SendPushNotification(playerID, sender + " wants to challenge you!");
}

void GameEngineNetworkManager::SendIgnoreChallengeRequest(Challenge& request, const std::string& reason) {
    // The reason is written into the caller's own request and stays there after sending.
    request.data["IgnoreReason"] = reason;
    SendChallengeMessage(Challenge::kIgnore, request);
}

void GameEngineNetworkManager::SendAbortChallengeRequest(const Challenge& request) {
    SendChallengeMessage(Challenge::kAbort, request);
}

// Once taken, a request no longer blocks its challenger from queueing another, and an abort can no
// longer remove it.
ChallengeRequestPtr GameEngineNetworkManager::GetChallengeRequest() {
    if (challengeRequests.empty()) return nullptr;
    ChallengeRequestPtr oldest = std::move(challengeRequests.front());
    challengeRequests.pop_front();
    return oldest;
}

void GameEngineNetworkManager::OnPrivateMessage(const std::string& sender, const Json& content,
                                                const std::string& channelName) {
    const auto message = GameEngineChatMessage::Received(sender, content, channelName);
    if (!message) return;
    // The queue is updated before the general message hook runs. Challenge messages reach that
    // hook as well.
    OnReceivedChallengeMessage(*message);
    Tell(&Listener::OnChatPrivateMessage, *message);
}

void GameEngineNetworkManager::OnReceivedChallengeMessage(const GameEngineChatMessage& message) {
    if (!message.ChallengeData()) return;
    const auto request = std::make_shared<Challenge>(message);
    const std::string kind = message.Message();
    // Rejections never touch the queue and are passed on before the check for the player's own id.
    // A missing reason becomes an empty text.
    if (kind == Challenge::kIgnore) {
        const Json* reason = FindMember(request->data, "IgnoreReason");
        return Tell(&Listener::OnChallengeRequestRejected, request, reason ? TextForm(*reason) : std::string());
    }
    if (request->playerID == PlayerAccount::Instance()->userProfile->userPlayerAccountID) return;

    // A challenger has one request in the queue at most, and can withdraw only their own.
    const auto queued = std::ranges::find(challengeRequests, request->playerID, &Challenge::playerID);
    // A second request from the same challenger is dropped without telling listeners while the
    // first still waits.
    if (kind == Challenge::kRequest && queued == challengeRequests.end()) {
        challengeRequests.push_back(request);
        Tell(&Listener::OnChallengeRequestReceived, request);
    } else if (kind == Challenge::kAbort) {
        // The uid must match too: an abort of an earlier request leaves a newer one from that
        // player queued. Listeners hear of the abort even if nothing was removed.
        if (queued != challengeRequests.end() && (*queued)->uid == request->uid) challengeRequests.erase(queued);
        Tell(&Listener::OnChallengeRequestAborted, request);
    }
}

}  // namespace fw
