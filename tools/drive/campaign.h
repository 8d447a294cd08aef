#pragma once

#include <string>

#include "drive/session.h"
#include "engine/core/json.h"

namespace fw::drive {

struct CampaignOptions {
    int mostRaces = 400;  // a player who has not won the last level by then is stuck
    std::string until;    // the key of the level whose win ends the run; empty for the map's last
    int loseEvery = 0;    // every so many races a battle is given up, as a weaker player loses it; 0 never
};

/// A new player, through the real menus, from the first launch until he has won the map's last level: the tutorial,
/// the training, the daily wheel, the shop when a better bike helps, and the levels in order, each ridden again until
/// it is won.
Json RunCampaign(DriveOptions options, const CampaignOptions& campaign);

}  // namespace fw::drive
