#pragma once

#include <string>

#include "engine/render/texture.h"

namespace fw {

/// The outcome of one race, as the level scene hands it to the menus.
struct MultiplayerResult {
    enum class Reason { MatchEnd, Simulate, GiveUpLocal, GiveUpOpponent };

    /// Takes the two sides from the account and from the network manager's opponent.
    MultiplayerResult(Reason reason, bool xpLoss);

    std::string name;
    int rank = 0;
    std::string country;
    SpritePtr profileImage;
    float time = 0;  // s; 99990 or more is no finish

    std::string oppponenName;
    int opponentRank = 0;
    std::string opponentCountry;
    SpritePtr opponentProfileImage;
    float opponentTime = 0;

    bool win = false;
    bool resultHandled = false;  // it has been reported to the server
    Reason reason;
    bool xpLoss;  // it earns neither experience nor a prize
};

}  // namespace fw
