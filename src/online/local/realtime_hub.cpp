/*
 * Keeps the rooms and passes messages between the clients in this process. A request to enter a
 * room is either refused through the client's matching failure event or ends in Seat, and members
 * learn of arrivals, departures, calls and states through their Note methods. Run then lets the
 * clients dispatch what they have been told. A room exists only while somebody is in it: its
 * creator is seated at once, and LeaveRoom removes it with its last member.
 */
#include "online/local/realtime_hub.h"

#include <algorithm>

#include "online/local/local_realtime.h"

namespace fw::online {
namespace {

constexpr int kSmallestCrowd = 3;
constexpr int kLargestCrowd = 24;
constexpr int kCrowdLastsSeconds = 120;

// Time is cut into blocks of 120 seconds and the block's number is the seed, so repeated calls
// agree within a block. Second 250 falls in block 2, which lasts until second 360. Adding the
// index gives each lobby a seed of its own.
int CrowdIn(size_t lobbyIndex) {
    const auto moment = uint64_t(DateTime::UtcNow().UnixSeconds() / kCrowdLastsSeconds);
    return Random(Random(moment).Next() + lobbyIndex).Int(kSmallestCrowd, kLargestCrowd + 1);
}

// Properties the room has beyond the wanted ones do not matter, and an empty wish matches every
// room. A room with map 2 and mode 1 matches a wish for map 2 alone.
bool HasProperties(const Json& properties, const Json& wanted) {
    for (const auto& [key, value] : wanted.items())
        if (!properties.contains(key) || properties[key] != value) return false;
    return true;
}

bool IncludesSender(RpcTargets targets) {
    return targets != RpcTargets::Others && targets != RpcTargets::OthersBuffered;
}

bool IsBuffered(RpcTargets targets) {
    return targets == RpcTargets::AllBuffered || targets == RpcTargets::OthersBuffered ||
           targets == RpcTargets::AllBufferedViaServer;
}

}  // namespace

RealtimeHub::RealtimeHub(std::shared_ptr<const Faults> faults, std::vector<std::string> busyLobbies)
    : faults(std::move(faults)), busyLobbies(std::move(busyLobbies)) {}

std::shared_ptr<Realtime> RealtimeHub::CreateClient() {
    const auto client = std::make_shared<LocalRealtime>(shared_from_this());
    // Clients that are gone are cleared out here, so the list does not grow with each client ever
    // made.
    std::erase_if(clients, [](const auto& old) { return old.expired(); });
    clients.push_back(client);
    return client;
}

void RealtimeHub::Run(Phase phase) {
    if (phase != Phase::Deliveries) return;
    // Walks over a copy, because a dispatched callback may call CreateClient, which changes the
    // list. The locked pointer keeps the client alive during its dispatch.
    for (const auto& reference : std::vector(clients))
        if (const auto client = reference.lock()) client->Dispatch();
}

std::vector<LobbyStatistics> RealtimeHub::Statistics(const std::string& appVersion) const {
    std::vector<LobbyStatistics> statistics;
    statistics.reserve(busyLobbies.size());
    // The size before the push is the lobby's index: 0 for the first, 1 for the second.
    for (const std::string& name : busyLobbies) statistics.push_back({name, CrowdIn(statistics.size())});
    for (const auto& reference : clients) {
        const auto client = reference.lock();
        // A client that is gone, in no lobby or of another version is not counted. Two that do
        // count raise a crowd of 10 to 12.
        if (!client || !client->lobby || client->appVersion != appVersion) continue;
        const auto entry = std::ranges::find(statistics, client->lobby->name, &LobbyStatistics::name);
        if (entry == statistics.end())
            statistics.push_back({client->lobby->name, 1});
        else
            ++entry->playerCount;
    }
    return statistics;
}

// A limit of zero or less means no limit. With a limit of 4 and 3 members there is a seat for one
// more but not for two. A closed room has none.
bool RealtimeHub::Room::HasSeats(size_t count) const {
    return options.isOpen && (options.maxPlayers <= 0 || members.size() + count <= size_t(options.maxPlayers));
}

void RealtimeHub::CreateRoom(LocalRealtime& client, const std::string& name, const RoomOptions& options,
                             const Lobby& lobby) {
    if (RoomOf(client)) return client.Refuse(client.onCreateRoomFailed, RoomError::AlreadyInRoom);
    if (FindRoom(client, name)) return client.Refuse(client.onCreateRoomFailed, RoomError::NameTaken);
    // A room without a name gets a generated one, which its creator's request did not contain.
    Seat(client, rooms.emplace_back(Room{client.appVersion, name.empty() ? random.Guid() : name, lobby, options}));
}

void RealtimeHub::JoinRoom(LocalRealtime& client, const std::string& name) {
    Room* room = FindRoom(client, name);
    // Being in a room already is reported first, even if the wanted room does not exist.
    if (RoomOf(client)) return client.Refuse(client.onJoinRoomFailed, RoomError::AlreadyInRoom);
    if (!room) return client.Refuse(client.onJoinRoomFailed, RoomError::NotFound);
    // A closed room has no seats either, so it is refused as Full too.
    if (!room->HasSeats(1)) return client.Refuse(client.onJoinRoomFailed, RoomError::Full);
    Seat(client, *room);
}

// There is no query engine here, so a filter's SQL narrows nothing.
void RealtimeHub::JoinRandomRoom(LocalRealtime& client, const RoomFilter& filter) {
    if (RoomOf(client)) return client.Refuse(client.onJoinRandomFailed, RoomError::AlreadyInRoom);
    std::vector<Room*> matches;
    // The client needs room for itself and everyone it expects: two expected users take three free
    // seats. The seats are only counted, not reserved. A filter limit of 0 accepts any room size.
    for (Room& room : rooms)
        if (room.appVersion == client.appVersion && room.lobby == filter.lobby &&
            room.HasSeats(1 + filter.expectedUsers.size()) &&
            HasProperties(room.options.properties, filter.properties) &&
            (filter.maxPlayers == 0 || filter.maxPlayers == room.options.maxPlayers))
            matches.push_back(&room);
    if (matches.empty()) return client.Refuse(client.onJoinRandomFailed, RoomError::NotFound);

    // Matches are in order of creation, so FillRoom takes the oldest. Serial goes round with a
    // counter shared by all clients: with three matches, successive joins take the first, second,
    // third and then the first again.
    switch (filter.mode) {
        case MatchingMode::FillRoom: return Seat(client, *matches.front());
        case MatchingMode::Serial: return Seat(client, *matches[randomJoins++ % matches.size()]);
        case MatchingMode::Random: return Seat(client, *random.Pick(matches));
    }
}

// The caller must have checked that the client is in no room and that this one has a seat. The
// others are told before the newcomer is added, so it gets no news of its own arrival.
void RealtimeHub::Seat(LocalRealtime& client, Room& room) {
    // Numbers are not given twice in a room. If player 2 leaves, the next to enter is still player
    // 3.
    const RoomPlayer newcomer{room.nextNumber++, client.settings.nickname};
    std::vector<RoomPlayer> players;
    for (const Member& member : room.members) {
        member.client->NotePlayerEntered(newcomer);
        players.push_back(member.player);
    }
    room.members.push_back({&client, newcomer});
    // Only this copy is marked as local; the entry in the room and the one sent to the others are
    // not.
    players.emplace_back(newcomer).isLocal = true;

    // The join must be noted before the buffered calls, so that they find the client in its room.
    // They follow in the order they were sent.
    client.NoteRoomJoined(std::move(players));
    for (const BufferedCall& buffered : room.buffer) client.NoteRemoteCall(buffered.call);
}

void RealtimeHub::LeaveRoom(LocalRealtime& client) {
    Room* room = RoomOf(client);
    if (!room) return;
    const auto leaver = std::ranges::find(room->members, &client, &Member::client);
    // Copied now, because the erase below invalidates the iterator.
    const int number = leaver->player.number;
    // Has to come before the erase, since it finds the room through the client's membership.
    RemoveBufferedCalls(client, number);
    room->members.erase(leaver);
    for (const Member& member : room->members) member.client->NotePlayerLeft(number);
    // This may destroy the room that was just left, so its pointer must not be used afterwards. If
    // the first member left a room that lives on, the next in line is now its master.
    std::erase_if(rooms, [](const Room& other) { return other.members.empty(); });
}

// Names are unique per version only, so two versions can each have a room of the same name.
RealtimeHub::Room* RealtimeHub::FindRoom(const LocalRealtime& client, const std::string& name) {
    for (Room& room : rooms)
        if (room.appVersion == client.appVersion && room.name == name) return &room;
    return nullptr;
}

// There is at most one, because creating and joining refuse a client that is already in a room.
RealtimeHub::Room* RealtimeHub::RoomOf(const LocalRealtime& client) {
    for (Room& room : rooms)
        if (std::ranges::count(room.members, &client, &Member::client) > 0) return &room;
    return nullptr;
}

void RealtimeHub::Relay(LocalRealtime& sender, const RemoteCall& call, RpcTargets targets) {
    Room* room = RoomOf(sender);
    if (!room) return;
    // The sender is a member, so there is always a first one. A master who sends to the master
    // gets its own call back, and nothing is buffered.
    if (targets == RpcTargets::Master) return room->members.front().client->NoteRemoteCall(call);
    for (const Member& member : room->members) {
        const bool isSender = member.client == &sender;
        if (!isSender || IncludesSender(targets)) member.client->NoteRemoteCall(call);
        // Buffering happens on the sender's turn in the loop, which stores the call once however
        // many members there are.
        if (isSender && IsBuffered(targets)) room->buffer.push_back({member.player.number, call});
    }
}

void RealtimeHub::RemoveBufferedCalls(LocalRealtime& client, int playerNumber) {
    if (Room* room = RoomOf(client))
        std::erase_if(room->buffer,
                      [&](const BufferedCall& buffered) { return buffered.senderNumber == playerNumber; });
}

// States are not buffered: a player who enters later sees nothing of a view until its next state
// is sent.
void RealtimeHub::RelayState(LocalRealtime& sender, int viewId, const std::vector<float>& values) {
    if (const Room* room = RoomOf(sender))
        for (const Member& member : room->members)
            if (member.client != &sender) member.client->NoteState(viewId, values);
}

}  // namespace fw::online
