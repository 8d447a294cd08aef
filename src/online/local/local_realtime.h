/*
 * Declares one client's side of the in-process real-time service. Room requests end up at the
 * shared hub, which answers through the Refuse and Note methods and calls Dispatch on its living
 * clients in the delivery phase of a tick. Between the two lies the inbox, where a piece of news
 * waits as a closure with its frame and scope. The getters read plain fields, so between
 * dispatches they keep giving the same picture of the room.
 */
#pragma once

#include <deque>
#include <functional>
#include <memory>

#include "online/local/realtime_hub.h"

namespace fw::online {

/// The first element of a RoomFailure.
enum class RoomError { NotConnected = 1, AlreadyInRoom, NameTaken, NotFound, Full };

/// One client of a RealtimeHub, which makes it. What it knows of its room changes only as the news is dispatched.
class LocalRealtime : public Realtime {
public:
    explicit LocalRealtime(std::shared_ptr<RealtimeHub> hub) : hub(std::move(hub)) {}
    ~LocalRealtime() override;

    void Connect(const std::string& version) override;
    void Disconnect() override;
    // Ready includes being connected, while Connecting does not count yet.
    bool IsConnected() const override { return state == State::Connected || state == State::Ready; }
    bool IsConnectedAndReady() const override { return state == State::Ready; }
    Region ConnectedRegion() const override { return IsConnected() ? region : Region::none; }
    void SetDispatchPaused(bool paused) override { isPaused = paused; }

    void JoinLobby(const Lobby& wanted) override;
    std::optional<Lobby> CurrentLobby() const override { return lobby; }
    const std::vector<LobbyStatistics>& Lobbies() const override { return statistics; }

    void CreateRoom(const std::string& name, const RoomOptions& options, const Lobby& roomLobby) override;
    void JoinRoom(const std::string& name) override;
    void JoinRandomRoom(const RoomFilter& filter) override;
    void LeaveRoom() override;
    // The list includes the local player, so it has at least one entry for as long as the client
    // is in a room.
    bool IsInRoom() const override { return !players.empty(); }
    std::vector<RoomPlayer> Players() const override;

    void SendRemoteCall(const RemoteCall& call, RpcTargets targets) override;
    void RemoveBufferedCalls(int playerNumber) override;
    void SendState(int viewId, const std::vector<float>& values) override;

    double Time() const override;
    int PingMilliseconds() const override;
    int UpdatesPerSecond() const override;

private:
    friend class RealtimeHub;

    enum class State { Disconnected, Connecting, Connected, Ready };
    /// What a piece of news is about. It is dropped once that is over.
    enum class Scope { Client, Connection, Room };

    // The closure runs later than it is made, so whatever it refers to must still exist by then.
    struct News {
        int64_t frame;
        Scope scope;
        std::function<void()> apply;
    };

    void Queue(Scope scope, std::function<void()> apply);
    void Drop(Scope scope);
    void Dispatch();
    void FinishConnecting();
    void CloseConnection();
    void UpdateStatistics();

    // The hub passes the event that belongs to the failed request, such as the client's own
    // onJoinRoomFailed.
    void Refuse(Event<const RoomFailure&>& event, RoomError error);
    // Expects everyone in the room, the local player included and marked isLocal. The hub calls it
    // before it replays the room's buffered calls.
    void NoteRoomJoined(std::vector<RoomPlayer> roomPlayers);
    void NotePlayerEntered(const RoomPlayer& player);
    void NotePlayerLeft(int number);
    void NoteRemoteCall(const RemoteCall& call);
    void NoteState(int viewId, const std::vector<float>& values);

    // Keeps the hub alive for as long as it has a client. The hub refers back weakly, so the two
    // form no ownership cycle.
    std::shared_ptr<RealtimeHub> hub;
    std::deque<News> inbox;
    State state = State::Disconnected;
    bool isPaused = false;
    // The hub matches rooms and counts lobby players only among clients with an equal version.
    std::string appVersion;
    Region region = Region::none;
    std::optional<Lobby> lobby;
    std::vector<LobbyStatistics> statistics;
    std::vector<RoomPlayer> players;
};

}  // namespace fw::online
