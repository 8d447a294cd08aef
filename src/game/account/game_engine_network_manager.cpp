/*
 * Stands between the realtime service and the game's listeners: it forwards connection, lobby and
 * room events, keeps the list of players in the room and carries remote calls. OnCreate subscribes
 * to the service, after which joining a room rebuilds the player list and later arrivals and
 * departures update it. Remote calls travel as a message name with one parameter through a network
 * view, and the match properties use that same path from the master to the others.
 */
#include "game/account/game_engine_network_manager.h"

#include "engine/core/log.h"
#include "engine/core/text.h"
#include "engine/scene/runtime.h"
#include "game/foundation/game_engine.h"
#include "online/network_view.h"

namespace fw {
namespace {

constexpr int kViewId = 999;
constexpr float kConnectionCheckPeriod = 5;  // s
constexpr const char* kRpcMethod = "OnRPC";
constexpr const char* kNegotiateMessage = "OnNegotiateMatchProperties";

online::Realtime& Realtime() {
    return Service<online::Realtime>();
}

// Gives -1 when the failure is empty or its first entry is not a number, so listeners get a code
// in every case.
int ErrorCodeOf(const online::RoomFailure& failure) {
    return failure.empty() ? -1 : ParseInt(failure[0]).value_or(-1);
}

}  // namespace

void GameEngineNetworkManager::OnCreate() {
    networkView = GetNode().GetOrAdd<online::NetworkView>();
    // The id is a constant, so the view has the same one on every device that runs this code and
    // remote calls can find their counterpart.
    networkView->viewId = kViewId;
    networkView->onRemoteCall.Add(this, &GameEngineNetworkManager::OnRemoteCall);
    ListenToConnection(Realtime());
    ListenToRooms(Realtime());
    Every("CheckConnection", 0, kConnectionCheckPeriod, [this] { CheckConnection(); });
}

void GameEngineNetworkManager::ListenToConnection(online::Realtime& service) {
    service.onConnected.Add(this, [this] { Tell(&Listener::OnNetworkConnected); });
    service.onConnectedToMaster.Add(this, [this] { Tell(&Listener::OnNetworkConnectedMaster); });
    service.onDisconnected.Add(this, [this] { Tell(&Listener::OnNetworkDisconnected); });
    // Only records the cause and tells no listener, unlike the handler below.
    service.onConnectionFailed.Add(this, [this](online::DisconnectCause cause) { lastDisconnectCause = cause; });
    service.onFailedToConnect.Add(this, [this](online::DisconnectCause cause) {
        // Stored before the listeners are told, so one that reads lastDisconnectCause while
        // handling the event sees the new value.
        lastDisconnectCause = cause;
        Tell(&Listener::OnNetworkConnectFailed, cause);
    });
}

void GameEngineNetworkManager::ListenToRooms(online::Realtime& service) {
    service.onJoinedLobby.Add(this, [this] {
        // If there is no current lobby, the listeners receive the name of a default one.
        Tell(&Listener::OnNetworkLobbyJoined, Realtime().CurrentLobby().value_or(online::Lobby{}).name);
    });
    service.onLobbyStatisticsUpdated.Add(this, [this] { Tell(&Listener::OnNetworkLobbyStatisticsUpdated); });
    service.onJoinRandomFailed.Add(this, [this](const online::RoomFailure& failure) {
        Tell(&Listener::OnNetworkRoomJoinRandomFailed, ErrorCodeOf(failure));
    });
    service.onJoinRoomFailed.Add(this, [this](const online::RoomFailure& failure) {
        Tell(&Listener::OnNetworkRoomJoinFailed, ErrorCodeOf(failure));
    });
    service.onJoinedRoom.Add(this, &GameEngineNetworkManager::OnJoinedRoom);
    service.onPlayerEntered.Add(this, &GameEngineNetworkManager::OnPlayerEntered);
    service.onPlayerLeft.Add(this, &GameEngineNetworkManager::OnPlayerLeft);
}

void GameEngineNetworkManager::RemoveListener(const NetworkManagerListenerBase& listener) {
    // Clears out the handles whose listeners are gone, then looks for the given one by address.
    // Indexes used with GetListener can shift after this.
    std::erase(listeners, nullptr);
    const auto found = std::ranges::find(listeners, &listener, &Handle<NetworkManagerListenerBase>::Get);
    if (found != listeners.end()) listeners.erase(found);
}

INetworkManagerListener* GameEngineNetworkManager::GetListener(int index, bool& ok) const {
    // ok tells only that the index is in range. The result can still be null for a listener that
    // no longer exists, so callers must check both.
    ok = index >= 0 && index < int(listeners.size());
    return ok ? listeners[size_t(index)].Get() : nullptr;
}

void GameEngineNetworkManager::Connect() {
    // The region and protocol have to be in the settings before Connect is called, or the attempt
    // would start with the earlier ones.
    Realtime().settings.region = connectRegionCode;
    Realtime().settings.protocol = connectProtocol;
    Realtime().Connect(GameEngine::buildConfiguration().gameVersionMultiplayerBase);
}

void GameEngineNetworkManager::Disconnect() {
    Realtime().Disconnect();
}
bool GameEngineNetworkManager::IsConnected() {
    return Realtime().IsConnected();
}
bool GameEngineNetworkManager::IsConnectedAndReady() {
    return Realtime().IsConnectedAndReady();
}
void GameEngineNetworkManager::SetBackgroundTimeOut(float seconds) {
    Realtime().settings.backgroundTimeout = seconds;
}
void GameEngineNetworkManager::PauseMessageQueue() {
    Realtime().SetDispatchPaused(true);
}
void GameEngineNetworkManager::ResumeMessageQueue() {
    Realtime().SetDispatchPaused(false);
}

std::string GameEngineNetworkManager::GetConnectedRegion() {
    using enum online::Region;
    switch (Realtime().ConnectedRegion()) {
        case eu: return "Europe";
        case us: return "US East";
        case asia: return "Asia";
        case jp: return "Japan";
        case au: return "Australia";
        case usw: return "US West";
        case sa: return "South America";
        case cae: return "Canada";
        case kr: return "South Korea";
        case in: return "India";
        default: return "Unknown";
    }
}

void GameEngineNetworkManager::JoinLobby(const std::string& name, online::LobbyType type) {
    Realtime().JoinLobby({name, type});
}

// An unlisted lobby gives -1, which keeps it apart from a listed lobby with 0 players.
int GameEngineNetworkManager::GetPlayerCountInLobby(std::string_view name) {
    for (const online::LobbyStatistics& lobby : Realtime().Lobbies())
        if (lobby.name == name) return lobby.playerCount;
    return -1;
}

void GameEngineNetworkManager::CreateRoom(const std::string& name, int maxPlayers, const online::Lobby& lobby,
                                          online::RoomOptions options) {
    // options is a copy, so maxPlayers wins over whatever the caller had put there and the
    // caller's own options stay as they were.
    options.maxPlayers = maxPlayers;
    Realtime().CreateRoom(name, options, lobby);
}

void GameEngineNetworkManager::JoinRandomRoom(const online::RoomFilter& filter) {
    Realtime().JoinRandomRoom(filter);
}
void GameEngineNetworkManager::LeaveRoom() {
    Realtime().LeaveRoom();
}

NetworkPlayerPtr GameEngineNetworkManager::GetPlayer(int id) const {
    const auto found = players.find(id);
    return found == players.end() ? nullptr : found->second;
}

// Whoever still holds a NetworkPlayerPtr keeps that player object, but GetPlayer no longer finds
// it.
void GameEngineNetworkManager::Reset() {
    players.clear();
    localPlayer = nullptr;
}

void GameEngineNetworkManager::OnJoinedRoom() {
    // Drops the players of the previous room first, since AddPlayer refuses a number that is
    // already in the list.
    Reset();
    // The list is completed before any listener is told, so a listener can look up every player
    // from its first callback on.
    for (const online::RoomPlayer& roomPlayer : Realtime().Players()) AddPlayer(roomPlayer);
    Tell(&Listener::OnNetworkRoomJoined);

    // The local player is announced before the others. The copied pointer keeps it alive even if a
    // listener causes a Reset.
    if (const NetworkPlayerPtr local = localPlayer) OnNetworkPlayerJoined(*local);
    // Goes through a copy of the map, because a listener may change players during the loop; the
    // copied pointers also keep the players alive.
    for (const auto& [id, player] : std::map(players))
        if (!player->isLocal) OnNetworkPlayerJoined(*player);
}

void GameEngineNetworkManager::OnPlayerEntered(const online::RoomPlayer& roomPlayer) {
    // A number that is already listed gives null here, so the same player is not announced twice.
    if (const NetworkPlayerPtr player = AddPlayer(roomPlayer)) OnNetworkPlayerJoined(*player);
}

void GameEngineNetworkManager::OnPlayerLeft(const online::RoomPlayer& roomPlayer) {
    const NetworkPlayerPtr player = GetPlayer(roomPlayer.number);
    if (!player) {
        LogInfo(
            "GameEngineNetworkManager::OnPhotonPlayerDisconnected, player {} disconnected but is not in playerlist!",
            roomPlayer.nickname);
        return;
    }
    // The player is marked but stays in the list, so listeners can still look it up by its number.
    // The entry goes away with the next Reset.
    player->connectionState = NetworkPlayer::ConnectionState::Disconnected;
    Tell(&Listener::OnNetworkPlayerDisconnected, *player);
}

NetworkPlayerPtr GameEngineNetworkManager::AddPlayer(const online::RoomPlayer& roomPlayer) {
    if (players.contains(roomPlayer.number)) {
        LogInfo("GameEngineNetworkManager: Player with ID {} already added", roomPlayer.number);
        return nullptr;
    }
    const auto player = std::make_shared<NetworkPlayer>(
        NetworkPlayer{{roomPlayer.number, roomPlayer, roomPlayer.nickname, roomPlayer.isLocal}});
    // localPlayer and the map share one object, so a change of connection state shows through
    // both.
    if (player->isLocal) localPlayer = player;
    return players[player->id] = player;
}

void GameEngineNetworkManager::OnNetworkPlayerJoined(NetworkPlayer& player) {
    // The state changes before the listeners are told, so they see the player as connected.
    player.connectionState = NetworkPlayer::ConnectionState::Connected;
    Tell(&Listener::OnNetworkPlayerJoined, player);
}

void GameEngineNetworkManager::SendRPC(const std::string& message, const Json& param, online::RpcTargets targets) {
    // OnRemoteCall expects exactly this form, an array of the message and its parameter, and
    // ignores a call with any other number of arguments.
    networkView->Rpc(kRpcMethod, targets, Json::array({message, param}));
}

void GameEngineNetworkManager::OnRemoteCall(const online::RemoteCall& call) {
    if (call.method != kRpcMethod || !call.arguments.is_array() || call.arguments.size() != 2) return;
    OnRPC(TextForm(call.arguments[0]), call.arguments[1]);
}

void GameEngineNetworkManager::OnRPC(const std::string& message, const Json& param) {
    // The properties are handled first, so matchProperties is up to date when listeners get
    // OnNetworkRPC for the same message. A parameter that is not an object is replaced by a null
    // Json.
    if (message == kNegotiateMessage) OnNegotiateMatchProperties(param.is_object() ? param : Json());
    Tell(&Listener::OnNetworkRPC, message, param);
}

void GameEngineNetworkManager::RemoveRPCs(const NetworkPlayer* player) {
    if (player && player->roomPlayer) Realtime().RemoveBufferedCalls(player->id);
}

void GameEngineNetworkManager::NegotiateMatchProperties() {
    // Only the master in a joined room goes on, so that a single device decides the properties.
    if (!localPlayer || !Realtime().IsMaster()) return;
    Json properties = Json::object();
    BuildMatchProperties(properties);
    // matchProperties is not set here. It changes when the call arrives and passes through OnRPC.
    SendRPC(kNegotiateMessage, properties, online::RpcTargets::AllViaServer);
}

void GameEngineNetworkManager::OnNegotiateMatchProperties(const Json& properties) {
    // Stored before the manager's own OnMatchPropertiesReceived and then the listeners run, so
    // both can read the new properties.
    matchProperties = properties;
    OnMatchPropertiesReceived();
    Tell(&Listener::OnMatchPropertiesReceived);
}

}  // namespace fw
