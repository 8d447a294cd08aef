/*
 * Declares the meeting point of the real-time clients. The hub is a System that the runtime runs,
 * and a LocalRealtime, as a friend, calls its private methods with itself as the first argument.
 * Rooms are found by searching their members, so a client's membership is recorded in one place
 * here.
 */
#pragma once

#include <list>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/runtime.h"
#include "online/local/faults.h"
#include "online/realtime.h"

namespace fw::online {

// The client's header includes this one, so the class is only named here. Pointers, references and
// weak_ptr need no more.
class LocalRealtime;

/// The real-time service for all clients in this process. It keeps the rooms, and has the clients dispatch each tick.
class RealtimeHub : public System, public std::enable_shared_from_this<RealtimeHub> {
public:
    /// The lobbies named here also count a crowd of computer riders.
    RealtimeHub(std::shared_ptr<const Faults> faults, std::vector<std::string> busyLobbies);

    std::shared_ptr<Realtime> CreateClient();
    void Run(Phase phase) override;

private:
    friend class LocalRealtime;

    struct Member {
        // Not owned: a client must leave its room before it is destroyed.
        LocalRealtime* client;
        RoomPlayer player;
    };

    struct BufferedCall {
        int senderNumber;
        RemoteCall call;
    };

    struct Room {
        std::string appVersion;
        std::string name;
        Lobby lobby;
        RoomOptions options;
        std::vector<Member> members;  // the first is the master
        std::vector<BufferedCall> buffer;
        // Only goes up, so a number still names the same player after that player has left.
        int nextNumber = 1;

        bool HasSeats(size_t count) const;
    };

    std::vector<LobbyStatistics> Statistics(const std::string& appVersion) const;

    void CreateRoom(LocalRealtime& client, const std::string& name, const RoomOptions& options, const Lobby& lobby);
    void JoinRoom(LocalRealtime& client, const std::string& name);
    void JoinRandomRoom(LocalRealtime& client, const RoomFilter& filter);
    void LeaveRoom(LocalRealtime& client);
    void Seat(LocalRealtime& client, Room& room);
    Room* FindRoom(const LocalRealtime& client, const std::string& name);
    Room* RoomOf(const LocalRealtime& client);

    void Relay(LocalRealtime& sender, const RemoteCall& call, RpcTargets targets);
    void RemoveBufferedCalls(LocalRealtime& client, int playerNumber);
    void RelayState(LocalRealtime& sender, int viewId, const std::vector<float>& values);

    std::shared_ptr<const Faults> faults;
    std::vector<std::string> busyLobbies;
    // Weak, because the clients own the hub and not the other way round.
    std::vector<std::weak_ptr<LocalRealtime>> clients;
    // A list keeps the addresses of the other rooms valid when one is added or removed, and the
    // code works with Room pointers.
    std::list<Room> rooms;
    Random random;
    // Advanced by Serial matching alone.
    size_t randomJoins = 0;
};

}  // namespace fw::online
