#pragma once

// The riders whom the game makes up for its races. The server hears of one only in the report of the race, so it keeps
// him as the report had him, for as long as the player can open his profile: while his race is in the history, or
// while he is the player's friend.

#include <optional>
#include <string>

#include "online/local/server/player.h"

namespace fw::online::opponents {

/// He keeps the player id that his "Guest_" name gives, unless that one is taken; else he gets a new one.
Rival Remember(Player& player, const std::string& name, const std::string& country, int rank, int usualPot);
std::optional<Rival> Find(const Player& player, std::string_view playerId);
/// For a race that has left the history. A friend stays.
void Forget(Player& player, const std::string& playerId);

}  // namespace fw::online::opponents
