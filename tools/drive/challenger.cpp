/*
 * Plays a second person who talks to the game over the local chat. The constructor connects both
 * sides, Send wraps a challenge in the game's message format, and the replies pile up in
 * `refusals` until they are taken. Nothing moves by itself: Chat drives the game and this client
 * in turn.
 */
#include "drive/challenger.h"

#include "drive/session.h"
#include "game/account/network_manager.h"
#include "game/account/player_account.h"

namespace fw::drive {
namespace {

const std::string& LocalPlayerID() {
    return PlayerAccount::Instance()->userProfile->userPlayerAccountID;
}

}  // namespace

Challenger::Challenger(Session& session, std::string playerID, std::string playerName)
    : session(session),
      playerID(std::move(playerID)),
      playerName(std::move(playerName)),
      client(Service<online::Chat>().CreateClient(online::Protocol::Udp)) {
    // Registered before connecting, so that no early reply is missed. The reason must be in the
    // message, since at() throws on a missing key.
    client->onPrivateMessage.Add([this](const std::string&, const Json& content, const std::string&) {
        refusals.push_back(content.at("Payload").at("ChallengeData").at("IgnoreReason"));
    });
    NetworkManager::Instance()->ConnectChat(LocalPlayerID());
    // The parameter has been moved from; the member holds the ID.
    client->Connect(Service<online::Realtime>().settings.chatAppId, "1.0", this->playerID);
    Chat();
}

void Challenger::Send(const char* kind, const Json& data) {
    client->SendPrivateMessage(LocalPlayerID(), {{"SenderPlayerID", playerID},
                                                 {"SenderPlayerName", playerName},
                                                 {"Message", kind},
                                                 {"Payload", {{"ChallengeData", data}}}});
    Chat();
}

std::vector<std::string> Challenger::TakeRefusals() {
    Chat();
    // Empties the list as it hands it over, so no refusal is reported twice.
    return std::exchange(refusals, {});
}

void Challenger::Chat() {
    constexpr int kTicksThereAndBack = 4;
    // Both ends need their turn in each round, or a message would wait at one of them.
    for (int tick = 0; tick < kTicksThereAndBack; ++tick) {
        session.Tick();
        client->Service();
    }
}

}  // namespace fw::drive
