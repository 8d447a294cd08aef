/*
 * One client's end of a realtime service whose rooms live in a hub. Requests go straight to the
 * hub, and its replies come in through the Note methods as closures in an inbox, stamped with the
 * frame. Dispatch applies those of earlier frames in order, and only then do the player list and
 * lobby change and the events fire. Each entry has a scope that says when it goes stale: leaving a
 * room drops Room news, closing the connection drops Connection news as well, and Client news
 * outlives both.
 */
#include "online/local/local_realtime.h"

#include <algorithm>

#include "engine/scene/game_time.h"

namespace fw::online {
namespace {

constexpr Region kBestRegion = Region::eu;
constexpr int kUpdatesPerSecond = 10;
constexpr int kTicksBetweenStatistics = 5 * kTicksPerSecond;
/// A message takes one tick each way.
constexpr int kPingMilliseconds = 2 * 1000 / kTicksPerSecond;

const char* MessageOf(RoomError error) {
    // Has no default, so that a compiler can warn of an error added later. Full leaves the switch
    // for the return below.
    switch (error) {
        case RoomError::NotConnected: return "Not connected";
        case RoomError::AlreadyInRoom: return "Already in a room";
        case RoomError::NameTaken: return "A room of that name exists";
        case RoomError::NotFound: return "No such room";
        case RoomError::Full: break;
    }
    return "The room is full or closed";
}

}  // namespace

LocalRealtime::~LocalRealtime() {
    // Keeps the hub from sending news to a client that is gone.
    hub->LeaveRoom(*this);
}

void LocalRealtime::Connect(const std::string& version) {
    if (state != State::Disconnected) return;
    state = State::Connecting;
    appVersion = version;
    region = settings.region == Region::none ? kBestRegion : settings.region;
    // Each step waits for a later frame: Connect in frame 10 gives Connected in 11 and Ready in
    // 12, if Dispatch runs in each.
    Queue(Scope::Connection, [this] { FinishConnecting(); });
}

void LocalRealtime::FinishConnecting() {
    if (!hub->faults->isReachable) {
        state = State::Disconnected;
        onFailedToConnect.Raise(DisconnectCause::ServerUnreachable);
        return;
    }
    state = State::Connected;
    // Queued before onConnected is raised, so that a handler which disconnects also drops this
    // step. Queued afterwards, it would make a closed connection Ready.
    Queue(Scope::Connection, [this] {
        state = State::Ready;
        onConnectedToMaster.Raise();
    });
    onConnected.Raise();
}

void LocalRealtime::Disconnect() {
    CloseConnection();
    // Client scope, and queued after the closing, so the drops in CloseConnection cannot remove
    // it.
    Queue(Scope::Client, [this] { onDisconnected.Raise(); });
}

void LocalRealtime::CloseConnection() {
    LeaveRoom();
    Drop(Scope::Connection);
    state = State::Disconnected;
    lobby.reset();
    statistics.clear();
}

void LocalRealtime::Queue(Scope scope, std::function<void()> apply) {
    // Other clients leave as the runtime shuts down, when there is no game time and nobody left to tell.
    if (Runtime::Exists() && !Runtime::Current().IsQuitting())
        inbox.push_back({fw::Time::Frame(), scope, std::move(apply)});
}

void LocalRealtime::Drop(Scope scope) {
    std::erase_if(inbox, [&](const News& news) { return news.scope == scope; });
}

void LocalRealtime::Dispatch() {
    if (IsConnected() && !hub->faults->isReachable) {
        // Queued ahead of Disconnect, so listeners hear of the failure before onDisconnected.
        Queue(Scope::Client, [this] { onConnectionFailed.Raise(DisconnectCause::ConnectionLost); });
        Disconnect();
    }

    const int64_t frame = fw::Time::Frame();
    // The strict comparison holds back news queued by a handler in this loop until a later frame,
    // so two clients answering each other cannot keep it running. The pause is tested each time
    // because a handler may set it.
    while (!isPaused && !inbox.empty() && inbox.front().frame < frame) {
        const News news = std::move(inbox.front());
        // Removed before it is applied, since the closure may itself queue or drop news.
        inbox.pop_front();
        news.apply();
    }

    if (isPaused) return;
    if (lobby && frame % kTicksBetweenStatistics == 0) UpdateStatistics();
    if (IsInRoom() && frame % (kTicksPerSecond / kUpdatesPerSecond) == 0) onStateDue.Raise();
}

void LocalRealtime::JoinLobby(const Lobby& wanted) {
    if (!IsConnectedAndReady()) return;
    Queue(Scope::Connection, [this, wanted] {
        lobby = wanted;
        onJoinedLobby.Raise();
    });
    // A separate entry, so that the first statistics follow onJoinedLobby without waiting for the
    // regular interval, and are dropped if its handler disconnects.
    Queue(Scope::Connection, [this] { UpdateStatistics(); });
}

void LocalRealtime::UpdateStatistics() {
    statistics = hub->Statistics(appVersion);
    onLobbyStatisticsUpdated.Raise();
}

void LocalRealtime::CreateRoom(const std::string& name, const RoomOptions& options, const Lobby& roomLobby) {
    if (!IsConnectedAndReady()) return Refuse(onCreateRoomFailed, RoomError::NotConnected);
    hub->CreateRoom(*this, name, options, roomLobby);
}

void LocalRealtime::JoinRoom(const std::string& name) {
    if (!IsConnectedAndReady()) return Refuse(onJoinRoomFailed, RoomError::NotConnected);
    hub->JoinRoom(*this, name);
}

void LocalRealtime::JoinRandomRoom(const RoomFilter& filter) {
    if (!IsConnectedAndReady()) return Refuse(onJoinRandomFailed, RoomError::NotConnected);
    hub->JoinRandomRoom(*this, filter);
}

void LocalRealtime::LeaveRoom() {
    // The hub goes first, so that any room news it queues for this client while leaving is dropped
    // too.
    hub->LeaveRoom(*this);
    Drop(Scope::Room);
    players.clear();
}

std::vector<RoomPlayer> LocalRealtime::Players() const {
    std::vector<RoomPlayer> list = players;
    // The master is whoever has been in the list longest. Newcomers join at the back, so when the
    // first player leaves, the next one takes over.
    if (!list.empty()) list.front().isMaster = true;
    return list;
}

void LocalRealtime::SendRemoteCall(const RemoteCall& call, RpcTargets targets) {
    hub->Relay(*this, call, targets);
}

void LocalRealtime::RemoveBufferedCalls(int playerNumber) {
    hub->RemoveBufferedCalls(*this, playerNumber);
}

void LocalRealtime::SendState(int viewId, const std::vector<float>& values) {
    hub->RelayState(*this, viewId, values);
}

double LocalRealtime::Time() const {
    return fw::Time::UnscaledNow();
}

int LocalRealtime::PingMilliseconds() const {
    return kPingMilliseconds;
}

int LocalRealtime::UpdatesPerSecond() const {
    return kUpdatesPerSecond;
}

void LocalRealtime::Refuse(Event<const RoomFailure&>& event, RoomError error) {
    // Holds the event by reference, so it must be one that outlives the inbox, such as this
    // client's own.
    Queue(Scope::Client, [&event, error] { event.Raise({std::to_string(int(error)), MessageOf(error)}); });
}

void LocalRealtime::NoteRoomJoined(std::vector<RoomPlayer> roomPlayers) {
    Queue(Scope::Room, [this, roomPlayers = std::move(roomPlayers)] {
        // The list is replaced together with the event, so Players() shows nobody from the new
        // room before onJoinedRoom.
        players = roomPlayers;
        onJoinedRoom.Raise();
    });
}

void LocalRealtime::NotePlayerEntered(const RoomPlayer& player) {
    Queue(Scope::Room, [this, player] {
        players.push_back(player);
        onPlayerEntered.Raise(player);
    });
}

void LocalRealtime::NotePlayerLeft(int number) {
    Queue(Scope::Room, [this, number] {
        const auto leaver = std::ranges::find(players, number, &RoomPlayer::number);
        // Copied before the erase, which invalidates the iterator. Handlers get the leaver but no
        // longer find him in Players().
        const RoomPlayer player = *leaver;
        players.erase(leaver);
        onPlayerLeft.Raise(player);
    });
}

void LocalRealtime::NoteRemoteCall(const RemoteCall& call) {
    Queue(Scope::Room, [this, call] { onRemoteCall.Raise(call); });
}

void LocalRealtime::NoteState(int viewId, const std::vector<float>& values) {
    Queue(Scope::Room, [this, viewId, values] { onState.Raise(viewId, values); });
}

}  // namespace fw::online
