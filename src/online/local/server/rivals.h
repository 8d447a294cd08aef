#pragma once

// The computer players. Nothing about them is stored: all follows from their table and the date, so every game that
// shares a database sees the same.

#include "online/local/server/server.h"
#include "online/player_records.h"

namespace fw::online::rivals {

/// What the rival has won on the board by `time`; it grows until the period ends. 0 for one who sits it out.
int Score(const Rival& rival, const BoardRule& board, int period, DateTime time);
int Experience(const ServerTables& tables, const Rival& rival);
CombinedInfo Profile(const Transaction& transaction, const Rival& rival);
/// Of a rider who stands on no board, such as one whom the game made up for a race.
CombinedInfo OffBoardProfile(const Transaction& transaction, const Rival& rider);

}  // namespace fw::online::rivals
