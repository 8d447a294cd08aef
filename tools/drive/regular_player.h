#pragma once

namespace fw::drive {

class Session;

/// Makes the player of a game that has just booted one who has the first run behind them, some experience and some
/// money, and no free spin or new offer to be interrupted by. Restarts the game, and waits for the main menu's buttons.
void BecomeRegular(Session& session, int xp = 400);

}  // namespace fw::drive
