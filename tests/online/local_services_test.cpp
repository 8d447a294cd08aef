/*
 * Drives the locally installed realtime, chat, advert and web services through the runtime and
 * checks which events come out and in what order. Listeners append words to one shared list, and
 * Heard() ticks the runtime before it empties that list, so an expectation also fails on an event
 * too many. Realtime clients answer on ticks, whereas a chat client holds its messages until its
 * own Service() is called. Outages are switched on through Faults, as the last step of the tests
 * that use them.
 */
#include "online/local/local_services.h"

#include <gmock/gmock.h>

#include "engine/scene/node.h"
#include "online/chat.h"
#include "online/local/local_ad_network.h"
#include "online/local/local_backend.h"
#include "online/local/realtime_hub.h"
#include "online/transform_sync.h"
#include "support/engine_test.h"

namespace fw::online {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class LocalServices : public EngineTest {
protected:
    LocalServices() {
        // The picture's content is made from its name, so the download test can tell which picture
        // it was served.
        InstallLocalServices({.pictures = [](const std::string& name) { return "picture " + name; }});
    }
    // Listeners capture `this` and write to `heard`, which is destroyed before the base destructor
    // runs. Ending the runtime here keeps an event raised during shut-down from reaching a dead
    // list; the base's own reset then finds nothing to do.
    ~LocalServices() override { runtime.reset(); }

    /// Has the event add `name` to what Heard() answers.
    template <class... Args>
    void Listen(Event<Args...>& event, const std::string& name) {
        event.Add([this, name](Args...) { heard.push_back(name); });
    }
    // Takes the list and leaves it empty, so the next call starts afresh. Read `heard` directly to
    // check what has arrived without letting a tick pass.
    std::vector<std::string> Heard() {
        Tick(3);
        return std::exchange(heard, {});
    }
    // The caller holds the client's life: dropping the pointer makes the player leave its room.
    // Clients with different versions are not matched with each other.
    std::shared_ptr<Realtime> ConnectedClient(const std::string& version = "1") {
        const auto client = Service<RealtimeHub>().CreateClient();
        client->Connect(version);
        Tick(2);
        return client;
    }
    // The Service() call here deals with the connection, so listeners added by the caller
    // afterwards hear only later events.
    std::shared_ptr<ChatClient> ChatUser(const std::string& userId) {
        const auto client = Service<Chat>().CreateClient(Protocol::Udp);
        client->Connect("app", "1.0", userId);
        client->Service();
        return client;
    }

    std::vector<std::string> heard;
};

TEST_F(LocalServices, TheRealtimeConnectionReportsEveryTurn) {
    Realtime& client = Service<Realtime>();
    Listen(client.onConnected, "connected");
    Listen(client.onConnectedToMaster, "ready");
    Listen(client.onFailedToConnect, "failed");
    Listen(client.onConnectionFailed, "lost");
    Listen(client.onDisconnected, "disconnected");
    Listen(client.onJoinedLobby, "lobby");

    // Disconnecting is answered even though no connection was made before.
    client.Disconnect();
    EXPECT_THAT(Heard(), ElementsAre("disconnected"));
    client.Connect("1");
    // A second Connect while the first is under way adds no events: one "connected" and one
    // "ready" come out of both. Nothing is heard until a tick has passed.
    client.Connect("1");
    EXPECT_THAT(heard, IsEmpty());
    EXPECT_THAT(Heard(), ElementsAre("connected", "ready"));

    // Pausing holds events back without losing them: both lobby answers arrive after the pause
    // ends.
    client.SetDispatchPaused(true);
    client.JoinLobby({"quiet"});
    client.JoinLobby({"quiet"});
    EXPECT_THAT(Heard(), IsEmpty());
    client.SetDispatchPaused(false);
    EXPECT_THAT(Heard(), ElementsAre("lobby", "lobby"));
    EXPECT_GT(client.Lobbies().front().playerCount, 0);
    // Joining the same lobby twice still counts the player once.
    EXPECT_EQ(client.Lobbies().back().playerCount, 1);

    // A live connection that breaks reports two events, while an attempt made during the outage
    // reports a single "failed".
    Service<Faults>().isReachable = false;
    EXPECT_THAT(Heard(), ElementsAre("lost", "disconnected"));
    EXPECT_FALSE(client.IsConnected());
    client.Connect("1");
    EXPECT_THAT(Heard(), ElementsAre("failed"));
}

TEST_F(LocalServices, RoomsSeatPlayersAndRelayTheirCalls) {
    auto host = ConnectedClient();
    const auto guest = ConnectedClient(), late = ConnectedClient(), outdated = ConnectedClient("0");
    Listen(host->onRemoteCall, "host");
    Listen(guest->onRemoteCall, "guest");
    Listen(guest->onPlayerLeft, "left");
    Listen(late->onJoinRoomFailed, "full");
    Listen(outdated->onJoinRandomFailed, "no match");

    // Two seats are taken by host and guest, which is why `late` is turned away.
    host->CreateRoom("race", {.maxPlayers = 2}, {});
    // Sent while the host is alone in the room. Buffering keeps the call for the guest, who hears
    // it on joining, and "Others" leaves the sender out.
    host->SendRemoteCall({}, RpcTargets::OthersBuffered);
    // Asks while a seat is still free, so "no match" is due to the version and not to a full room.
    // Its answer is nevertheless expected last: the answers come in the order the clients were
    // created, not the order of the calls.
    outdated->JoinRandomRoom({});
    guest->JoinRandomRoom({});
    late->JoinRoom("race");
    EXPECT_THAT(Heard(), ElementsAre("guest", "full", "no match"));
    EXPECT_EQ(host->Players().size(), 2u);
    EXPECT_FALSE(guest->IsMaster());

    guest->SendRemoteCall({}, RpcTargets::Master);
    EXPECT_THAT(Heard(), ElementsAre("host"));
    // Unlike the call to the master, this one comes back to its sender too.
    guest->SendRemoteCall({}, RpcTargets::AllViaServer);
    EXPECT_THAT(Heard(), ElementsAre("host", "guest"));
    // Destroying the client stands for a player who vanishes. The remaining player hears of it and
    // takes over as master.
    host.reset();
    EXPECT_THAT(Heard(), ElementsAre("left"));
    EXPECT_TRUE(guest->IsMaster());
}

TEST_F(LocalServices, AViewWritesWhileItIsOursAndReadsOtherwise) {
    const auto other = ConnectedClient();
    other->CreateRoom("race", {}, {});
    Service<Realtime>().Connect("1");
    Tick(2);
    Service<Realtime>().JoinRoom("race");
    Tick(2);

    ScaleSync scale(
        {.synchronizeEnabled = true, .interpolation = SyncInterpolation::MoveTowards, .moveTowardsSpeed = 1});
    auto& view = GetScene().AddNode("Bike").Add<NetworkView>();
    view.viewId = 7;
    // One callback serves both directions: the stream either takes 4, 5, 6 from the call or hands
    // received values to `scale`, depending on who owns the view.
    view.onSerialize.Add([&](StateStream& stream) { scale.Serialize({4, 5, 6}, stream); });
    std::vector<float> sent;
    other->onState.Add([&](int, const std::vector<float>& values) { sent = values; });

    other->SendState(7, {3, 1, 1});
    // No view has number 8, so these values must not reach the one numbered 7.
    other->SendState(8, {9, 9, 9});
    RunFor(0.5f);
    // The received target is (3, 1, 1). At speed 1, half a second moves x by 0.5, from 1 to 1.5,
    // and the other axes are already there.
    EXPECT_EQ(scale.Step(Vec3{1}, 0.5f), Vec3(1.5f, 1, 1));
    EXPECT_THAT(sent, IsEmpty());

    // Ownership is decided by comparing player numbers, so this assignment alone turns the view
    // from reader to writer.
    view.ownerNumber = Service<Realtime>().LocalPlayer()->number;
    RunFor(0.5f);
    EXPECT_THAT(sent, ElementsAre(4, 5, 6));
}

TEST_F(LocalServices, ChatCarriesPresenceAndPrivateMessages) {
    auto ann = ChatUser("ann");
    const auto bob = ChatUser("bob");
    bob->onStatusUpdate.Add(
        [&](auto& user, int status, bool, auto&) { heard.push_back(fmt::format("{} {}", user, status)); });
    bob->onPrivateMessage.Add([&](auto& sender, auto& content, auto&) { heard.push_back(sender + DumpJson(content)); });
    Listen(ann->onPrivateMessage, "echo");

    ann->SetOnlineStatus(kChatStatusOnline, "Online");
    // Adding friends reports the present status of each: 2 for ann, who is already online, and 0
    // for cat, who never connected.
    bob->AddFriends({"ann", "cat"});
    ann->SetOnlineStatus(kChatStatusPlaying, "Playing");
    // The keys are out of alphabetical order on purpose: the receiver must get them as they were
    // written, "z" before "a".
    ann->SendPrivateMessage("bob", {{"z", 1}, {"a", 2}});
    ann->Service();
    ann.reset();
    // Checks two things at once: ann gets no echo of her own message although she was serviced,
    // and ticks alone deliver nothing to bob.
    EXPECT_THAT(Heard(), IsEmpty());
    // One call delivers all that has piled up, in order, ending with the status 0 caused by
    // dropping ann's client.
    bob->Service();
    EXPECT_THAT(heard, ElementsAre("ann 2", "cat 0", "ann 3", R"(ann{"z":1,"a":2})", "ann 0"));
}

TEST_F(LocalServices, AChatClientDroppedInsideItsOwnCallbackFallsSilent) {
    auto client = ChatUser("ann");
    Listen(client->onConnected, "connected");
    client->onDisconnected.Add([&] {
        heard.push_back("disconnected");
        // The assignment releases the test's pointer to the very client whose event is still
        // running. The replacement has no listeners, so a "connected" in the list could only come
        // from the old client.
        client = Service<Chat>().CreateClient(Protocol::Udp);
    });
    client->Disconnect();
    client->Connect("app", "1.0", "ann");
    client->Service();
    EXPECT_THAT(heard, ElementsAre("disconnected"));
}

TEST_F(LocalServices, AVideoCompletesOnlyIfItsCardStaysUp) {
    // Stands in for the advert's screen and keeps the callback, so a set `close` means that the
    // card is up.
    struct Card : AdPresenter {
        std::function<void()> close;
        void Present(AdKind, float, std::function<void()> onClose) override { close = onClose; }
        void Dismiss() override { close = nullptr; }
    };
    const auto card = std::make_shared<Card>();
    runtime->Install<AdPresenter>(card);
    // Adverts must run on real time, since a game may be paused behind them.
    Time::SetScale(0);
    Service<AdNetwork>().Start("publisher", 0);
    AdUnit& video = Service<AdNetwork>().RewardedVideo();
    video.onState.Add([&](auto& state, auto&) { heard.push_back(state); });

    // The second round also shows that a unit can be fetched and shown again after it has
    // finished.
    for (const bool closesEarly : {false, true}) {
        video.Fetch();
        video.Show();
        EXPECT_FALSE(video.IsAvailable());
        // Stops one second short of the end, when the card must still be up. The RunFor(1) below
        // covers the rest.
        RunFor(LocalAdNetwork::kAdvertSeconds - 1);
        ASSERT_TRUE(card->close);
        // Calls a copy, because Dismiss() clears `close` and would otherwise destroy the function
        // while it runs.
        if (closesEarly) std::function(card->close)();
        RunFor(1);
        EXPECT_FALSE(card->close);
        EXPECT_THAT(Heard(),
                    ElementsAre("available", "show", "audio_starting",
                                closesEarly ? "incentivized_result_incomplete" : "incentivized_result_complete",
                                "audio_finished", "hide"));
    }
}

TEST_F(LocalServices, TheHostServesItsFilesAndOnlyListedPictures) {
    const ServerTables& tables = Service<LocalBackend>().Tables();
    const auto get = [&](const std::string& address) {
        const auto download = Service<Http>().Get(address);
        // If the download isn't done before RunUntil gives up, the response is returned as it
        // stands and the caller's expectation fails.
        RunUntil([&] { return download->isDone; });
        return download->response;
    };
    const std::string shipped = "http://" + tables.title.bucket + "." + tables.title.hostDomain;
    const std::string debug = "http://" + tables.title.debugBucket + "." + tables.title.hostDomain;
    const std::string appConfig = "/appconfig_v" + tables.title.appConfigVersion + ".android.plist?nocache=1";

    EXPECT_THAT(get(shipped + "/patch_v1.plist").body, HasSubstr("<string>" + tables.title.gameVersion + "</string>"));
    // The same path gives different settings per bucket: the shipped one has no feeds, the debug
    // one names the promotion's picture.
    EXPECT_THAT(get(shipped + appConfig).body, testing::AllOf(HasSubstr("Pricing"), testing::Not(HasSubstr("Feeds"))));
    EXPECT_THAT(get(debug + appConfig).body, HasSubstr(tables.PictureUrl(tables.promotions.at(0).picture)));
    for (const std::string& picture : tables.hostedPictures)
        EXPECT_EQ(get(tables.PictureUrl(picture)).body, "picture " + picture);
    EXPECT_TRUE(get(shipped + "/social/1f/picture?type=large").IsOk());
    // The third path decodes to "../secret.png" and so tries to climb out of the picture folder.
    // The last asks for a settings version that isn't served.
    for (const char* path :
         {"/", "/pictures/unlisted.png", "/pictures/%2e%2e%2fsecret.png", "/appconfig_v0.android.plist"})
        EXPECT_EQ(get(shipped + path).status, 404) << path;

    Service<Faults>().isReachable = false;
    EXPECT_FALSE(get(shipped + "/patch_v1.plist").IsOk());
}

}  // namespace
}  // namespace fw::online
