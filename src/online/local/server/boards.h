#pragma once

// Leaderboards, on which players and rivals stand side by side.

#include <string>

#include "online/local/server/player.h"

namespace fw::online::boards {

void AddScore(Player& player, const std::string& statistic, int coins);
/// Turns the player's places in periods that have ended into rewards, once.
void PayPrizes(Player& player);

/// Both refuse an unknown board.
Leaderboard Top(Transaction& transaction, const std::string& statistic, int maxRows);
/// Exactly one row, with a value of 0 for a player who has not scored.
Leaderboard OwnRow(Player& player, const std::string& statistic);

}  // namespace fw::online::boards
