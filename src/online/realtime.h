#pragma once

#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/event.h"
#include "engine/core/json.h"

namespace fw::online {

enum class Region { eu, us, asia, jp, none, au, usw, sa, cae, kr, in, ru };
enum class Protocol { Udp = 0, Tcp = 1, WebSocket = 4, WebSocketSecure = 5 };
enum class DisconnectCause { None, ServerUnreachable, ConnectionLost };
enum class LobbyType { Default = 0, Sql = 2, AsyncRandom = 3 };
enum class MatchingMode { FillRoom, Serial, Random };
enum class RpcTargets { All, Others, Master, AllBuffered, OthersBuffered, AllViaServer, AllBufferedViaServer };

/// The cause's name, as the player sees it.
std::string ToString(DisconnectCause cause);

struct RealtimeSettings {
    Region region = Region::none;  // none picks the best
    Protocol protocol = Protocol::Udp;
    int maxResendsBeforeDisconnect = 7;
    int quickResends = 2;
    float backgroundTimeout = 60;  // s
    std::string nickname;
    std::string chatAppId = "freewheel-chat";
};

struct Lobby {
    std::string name;
    LobbyType type = LobbyType::Default;

    bool operator==(const Lobby&) const = default;
};

struct LobbyStatistics {
    std::string name;
    int playerCount = 0;
};

struct RoomOptions {
    int maxPlayers = 0;  // 0 is no limit
    bool isOpen = true;
    Json properties = Json::object();
};

/// Which rooms a random join may pick.
struct RoomFilter {
    Json properties = Json::object();  // each must equal the room's
    int maxPlayers = 0;                // 0 is any
    MatchingMode mode = MatchingMode::FillRoom;
    Lobby lobby;
    std::string sqlFilter;
    std::vector<std::string> expectedUsers;  // the room must have seats for them too
};

struct RoomPlayer {
    int number = 0;  // from 1, never reused within a room
    std::string nickname;
    bool isLocal = false;
    bool isMaster = false;
};

/// Why a room was refused: a code and a message, both as the service wrote them.
using RoomFailure = std::vector<std::string>;

struct RemoteCall {
    int viewId = 0;
    std::string method;
    Json arguments = Json::array();
};

/// A connection to the real-time service: lobbies, rooms and what their players send each other.
/// Found as `Service<online::Realtime>()`. Events are raised on the main thread, in a later tick than their cause.
class Realtime {
public:
    RealtimeSettings settings;  // read by Connect

    Event<> onConnected;
    Event<> onConnectedToMaster;  // now ready for lobbies and rooms
    Event<DisconnectCause> onFailedToConnect;
    Event<DisconnectCause> onConnectionFailed;  // an open link was lost; onDisconnected follows
    Event<> onDisconnected;

    Event<> onJoinedLobby;
    Event<> onLobbyStatisticsUpdated;

    Event<> onJoinedRoom;
    Event<const RoomFailure&> onCreateRoomFailed;
    Event<const RoomFailure&> onJoinRoomFailed;
    Event<const RoomFailure&> onJoinRandomFailed;
    Event<const RoomPlayer&> onPlayerEntered;
    Event<const RoomPlayer&> onPlayerLeft;

    /// The three that NetworkView listens to.
    Event<const RemoteCall&> onRemoteCall;
    Event<> onStateDue;                             // UpdatesPerSecond() times a second while in a room
    Event<int, const std::vector<float>&> onState;  // a view's id and what its owner wrote

    virtual ~Realtime() = default;

    /// Does nothing while connecting or connected. Only clients of one `appVersion` meet.
    virtual void Connect(const std::string& appVersion) = 0;
    /// Always followed by onDisconnected.
    virtual void Disconnect() = 0;
    virtual bool IsConnected() const = 0;
    virtual bool IsConnectedAndReady() const = 0;
    virtual Region ConnectedRegion() const = 0;
    /// While paused, events queue up.
    virtual void SetDispatchPaused(bool paused) = 0;

    /// Raises onJoinedLobby every time, also for the current lobby.
    virtual void JoinLobby(const Lobby& lobby) = 0;
    virtual std::optional<Lobby> CurrentLobby() const = 0;
    /// Empty until the first statistics arrive.
    virtual const std::vector<LobbyStatistics>& Lobbies() const = 0;

    virtual void CreateRoom(const std::string& name, const RoomOptions& options, const Lobby& lobby) = 0;
    virtual void JoinRoom(const std::string& name) = 0;
    virtual void JoinRandomRoom(const RoomFilter& filter) = 0;
    /// Does nothing outside a room.
    virtual void LeaveRoom() = 0;
    virtual bool IsInRoom() const = 0;
    /// In the order of joining; empty outside a room.
    virtual std::vector<RoomPlayer> Players() const = 0;
    std::optional<RoomPlayer> LocalPlayer() const;
    bool IsMaster() const;

    virtual void SendRemoteCall(const RemoteCall& call, RpcTargets targets) = 0;
    virtual void RemoveBufferedCalls(int playerNumber) = 0;
    /// To the room's other players.
    virtual void SendState(int viewId, const std::vector<float>& values) = 0;

    /// Seconds on a clock that all clients share.
    virtual double Time() const = 0;
    virtual int PingMilliseconds() const = 0;
    virtual int UpdatesPerSecond() const = 0;
};

}  // namespace fw::online
