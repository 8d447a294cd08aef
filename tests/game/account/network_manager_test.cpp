/*
 * Runs the network manager against local room, chat and fault services, with a second client
 * playing the other side. What the manager tells its listeners is collected as short texts, so a
 * test compares one ordered list covering rooms, matches and challenges. Requests and messages
 * take effect only as time passes, so each step is followed by RunFor or Chat before the next one
 * or the check.
 */
#include "game/account/network_manager.h"

#include <gmock/gmock.h>

#include "game/account/bike_transform_view.h"
#include "game/account/player_account.h"
#include "game/foundation/game_engine.h"
#include "game/game_test.h"
#include "online/local/faults.h"
#include "online/local/realtime_hub.h"

namespace fw {
namespace {

using testing::ElementsAre;

// Writes each callback as a text into one list, which keeps the order between different kinds of
// event.
struct Recorder : NetworkManagerListenerBase {
    std::vector<std::string> heard;

    void OnNetworkRoomJoinFailed(int code) override { heard.push_back(fmt::format("refused {}", code)); }
    void OnNetworkRoomJoinRandomFailed(int code) override { heard.push_back(fmt::format("no match {}", code)); }
    void OnNetworkPlayerJoined(NetworkPlayer& player) override { heard.emplace_back(player.isLocal ? "me" : "peer"); }
    void OnNetworkPlayerDisconnected(NetworkPlayer&) override { heard.emplace_back("left"); }
    void OnMatchPropertiesReceived() override { heard.emplace_back("properties"); }
    void OnChatOnlineStatusChanged(const GameEngineChatFriend& who) override {
        heard.push_back(fmt::format("{} is {}", who.userID, who.onlineStatus));
    }
    void OnChallengeRequestReceived(const ChallengeRequestPtr& request) override {
        heard.push_back("request " + request->uid);
    }
    void OnChallengeRequestAborted(const ChallengeRequestPtr& request) override {
        heard.push_back("abort " + request->uid);
    }
};

class NetworkManagerTest : public GameTest {
protected:
    // Logs in and waits until the connection is ready. The recorder is added last, so a test's
    // list does not begin with events from connecting.
    NetworkManagerTest() {
        PlayerAccount::Instance()->Login();
        EXPECT_TRUE(RunUntil(NetworkManager::IsConnectedAndReady));
        network.AddListener(recorder);
    }

    /// The manager and a second client meet in a room, of which the second is master.
    std::shared_ptr<online::Realtime> JoinPeersRoom() {
        // The peer connects with the game's own multiplayer version so that the two can meet. Each
        // request gets a second to finish, because the next one builds on it: connected, then in a
        // room, then joined by the manager.
        const auto peer = Service<online::RealtimeHub>().CreateClient();
        peer->Connect(GameEngine::buildConfiguration().gameVersionMultiplayerBase);
        RunFor(1);
        peer->CreateRoom("room", {}, {});
        RunFor(1);
        NetworkManager::JoinRandomRoom({});
        RunFor(1);
        return peer;
    }

    void ConnectChatWithRival() {
        network.ConnectChat(myId);
        rival = Service<online::Chat>().CreateClient(online::Protocol::Udp);
        rival->Connect(Service<online::Realtime>().settings.chatAppId, "1.0", "rival");
        Chat();
    }

    void Chat() {
        // The rival's client is not driven by the app, so it is serviced by hand before each of
        // the thirty ticks; otherwise it would neither send nor receive.
        for (int i = 0; i < 30; ++i, Tick()) rival->Service();
    }

    // The default sender is the name the rival is connected under. Another value makes a message
    // whose stated sender differs from its real one.
    static Json Challenge(const char* kind, const char* uid, const char* sender = "rival") {
        return {{"SenderPlayerID", sender}, {"Message", kind}, {"Payload", {{"ChallengeData", {{"UID", uid}}}}}};
    }

    NetworkManager& network = *NetworkManager::Instance();
    Recorder& recorder = GetScene().AddNode("Recorder").Add<Recorder>();
    // Bound before the constructor's body logs in, so it has to be a reference; a copy would keep
    // the id from before the login.
    const std::string& myId = PlayerAccount::Instance()->userProfile->userPlayerAccountID;
    std::shared_ptr<online::ChatClient> rival;
};

TEST_F(NetworkManagerTest, AnnouncesTheLocalPlayerFirstAndLetsOnlyTheMasterNegotiate) {
    const auto peer = JoinPeersRoom();
    // The peer is still master, so this call must have no effect. Once the peer has left, the
    // manager is master and the same call yields the single "properties".
    network.NegotiateMatchProperties();
    RunFor(1);
    peer->LeaveRoom();
    RunFor(1);
    network.NegotiateMatchProperties();
    RunFor(1);
    EXPECT_THAT(recorder.heard, ElementsAre("me", "peer", "left", "properties"));
    // The player who left is still counted.
    EXPECT_EQ(network.CountPlayers(), 2);
}

TEST_F(NetworkManagerTest, BearsBadIndexesCodesAndDestroyedListeners) {
    bool ok = true;
    EXPECT_FALSE(network.GetListener(-1, ok));
    EXPECT_FALSE(ok);
    Node& doomed = GetScene().AddNode("Doomed");
    network.AddListener(doomed.Add<Recorder>());
    // Destroyed without being removed from the manager, which must pass over it when the failures
    // below are raised.
    doomed.DestroyNow();
    // The first text is read as the code. With no text, or with "full", the code is -1; with "7"
    // it is 7, whatever follows.
    for (const online::RoomFailure& failure : {online::RoomFailure{}, {"full"}, {"7", "full"}})
        Service<online::Realtime>().onJoinRoomFailed.Raise(failure);
    EXPECT_THAT(recorder.heard, ElementsAre("refused -1", "refused -1", "refused 7"));
    recorder.heard.clear();
    // The whole text must be a number that fits an int: "7x" and "99999999999" both give -1, while
    // "32760" passes.
    for (const online::RoomFailure& failure : {online::RoomFailure{}, {"7x"}, {"99999999999"}, {"32760", "none"}})
        Service<online::Realtime>().onJoinRandomFailed.Raise(failure);
    EXPECT_THAT(recorder.heard, ElementsAre("no match -1", "no match -1", "no match -1", "no match 32760"));
}

TEST_F(NetworkManagerTest, QueuesOneChallengePerRivalAndDropsForgeries) {
    ConnectChatWithRival();
    // The first four are dropped: no object, no sender, no payload, and a sender who is not the
    // rival. Request 1 is taken and 2 is dropped while 1 is waiting. The abort clears 1, so 3 is
    // taken.
    const Json messages[] = {
        "no dictionary",
        {{"Message", "ChallengeRequest"}},
        {{"SenderPlayerID", "rival"}, {"Message", "ChallengeRequest"}},
        Challenge("ChallengeRequest", "forged", "someone else"),
        Challenge("ChallengeRequest", "1"),
        Challenge("ChallengeRequest", "2"),
        Challenge("ChallengeAbort", "1"),
        Challenge("ChallengeRequest", "3"),
    };
    for (const Json& message : messages) rival->SendPrivateMessage(myId, message);
    Chat();
    EXPECT_THAT(recorder.heard, ElementsAre("request 1", "abort 1", "request 3"));

    Json answer;
    rival->onPrivateMessage.Add([&](const std::string&, const Json& content, const std::string&) { answer = content; });
    network.SendIgnoreChallengeRequest(*network.GetChallengeRequest(), "Rejected");
    Chat();
    // Answering a request also takes it out of the queue.
    EXPECT_FALSE(network.GetChallengeRequest());
    EXPECT_EQ(answer["SenderPlayerID"], myId);
    // Compared as text, so the order of the keys counts as well.
    EXPECT_EQ(DumpJson(answer["Payload"]), R"({"ChallengeData":{"UID":"3","IgnoreReason":"Rejected"}})");
    EXPECT_LE(answer["SenderPlayerImage"].get<std::string>().size(), 30000u);
}

TEST_F(NetworkManagerTest, APrivateMessageNamesTheChannelItCameBy) {
    struct Channels : NetworkManagerListenerBase {
        std::vector<std::string> heard;
        void OnChatPrivateMessage(const GameEngineChatMessage& message) override {
            heard.push_back(message.Content().at("ChannelName"));
        }
    };
    Channels& channels = GetScene().AddNode("Channels").Add<Channels>();
    network.AddListener(channels);
    ConnectChatWithRival();
    Json message = Challenge("ChallengeRequest", "1");
    // The sender puts in a channel name of its own, which the manager must replace with the
    // channel the message really came by.
    message["ChannelName"] = "Announcements";
    rival->SendPrivateMessage(myId, message);
    Chat();
    ASSERT_THAT(channels.heard, testing::SizeIs(1));
    EXPECT_NE(channels.heard[0], "Announcements");
    EXPECT_THAT(channels.heard[0], testing::HasSubstr("rival"));
}

TEST_F(NetworkManagerTest, ChatIsDormantUntilOpenedAndComesBackAfterAnOutage) {
    // Before ConnectChat a friend is refused and a challenge must simply do nothing.
    EXPECT_FALSE(network.AddChatFriend("rival"));
    network.SendChallengeRequest({"rival", "Rival", nullptr});

    ConnectChatWithRival();
    rival->SetOnlineStatus(online::kChatStatusPlaying, "Playing");
    // The rival set its status before it became a friend, so the current status has to be
    // delivered on adding and not just on the next change.
    network.AddChatFriend("rival");
    Chat();
    EXPECT_THAT(recorder.heard, testing::Contains("rival is 3"));

    for (int outage = 1; outage <= 2; ++outage) {
        Service<online::Faults>().isReachable = false;
        RunFor(20);
        // The count must rise by one per outage. It can reach two only if the chat came back in
        // the six seconds after the first.
        EXPECT_EQ(log.Count("chat disconnected, giving up..."), outage);
        Service<online::Faults>().isReachable = true;
        RunFor(6);
    }
}

TEST_F(NetworkManagerTest, ARemoteBikeSnapsOnceThenGlidesOrTeleports) {
    const auto peer = JoinPeersRoom();
    Node& bike = GetScene().AddNode("Bike");
    // The id must match the one passed to SendState, which is how a state finds its bike.
    bike.Add<online::NetworkView>().viewId = 5;
    bike.Add<BikePhotonTransformView>().position = {.synchronizeEnabled = true,
                                                    .teleportDistance = 5,
                                                    .interpolation = PositionSyncSettings::Interpolation::FixedSpeed,
                                                    .moveTowardsSpeed = 2};
    const struct {
        float sent, shown, tolerance;
    } steps[] = {{3, 3, 0}, {7, 4, 0.2f}, {30, 30, 0}};
    // The first state is taken over at once, though 3 is within the teleport distance of 5. From 3
    // to 7 is a distance of 4, so the bike glides at speed 2 for half a second and reaches about
    // 4. From there 30 is 26 away, so it teleports.
    for (auto [sent, shown, tolerance] : steps) {
        peer->SendState(5, {sent, 0, 0});
        RunFor(0.5f);
        EXPECT_NEAR(bike.Position().x, shown, tolerance) << sent;
    }
}

}  // namespace
}  // namespace fw
