/*
 * Holds the parts of Realtime that need no connection of their own: naming a cause and finding the
 * local player in Players().
 */
#include "online/realtime.h"

namespace fw::online {

std::string ToString(DisconnectCause cause) {
    switch (cause) {
        // Leaves the switch for the return at the end.
        case DisconnectCause::None: break;
        case DisconnectCause::ServerUnreachable: return "ServerUnreachable";
        case DisconnectCause::ConnectionLost: return "ConnectionLost";
    }
    return "None";
}

std::optional<RoomPlayer> Realtime::LocalPlayer() const {
    for (const RoomPlayer& player : Players())
        if (player.isLocal) return player;
    return std::nullopt;
}

bool Realtime::IsMaster() const {
    const auto local = LocalPlayer();
    // False outside a room, where there is no local player, although NetworkView::IsMine answers
    // true there.
    return local && local->isMaster;
}

}  // namespace fw::online
