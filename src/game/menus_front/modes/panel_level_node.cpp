/*
 * Fills a level's card with its pictures, captions, lock, counters and stakes, and passes clicks
 * on to callbacks. SetLevelDefinition runs the steps in a fixed order: the level is stored first
 * because UpdateLock and ShowStakes read it, and the wins are counted before ShowStakes, which
 * hides the prize of a level already won. A change of rank, bike or training mode shows only after
 * the card is filled again.
 */
#include "game/menus_front/modes/panel_level_node.h"

#include <fmt/format.h>

#include "engine/core/text.h"
#include "game/account/player_account.h"
#include "game/items/game_profile.h"
#include "game/items/match_maker.h"

namespace fw {
namespace {

// Challenges show their mode in capitals with spaces for underscores, so "Some_Mode" would read
// "SOME MODE". Race battles show nothing, and the rest show the boss's name; a boss index outside
// the character list throws.
std::string ModeCaption(const LevelDefinition& level) {
    if (level.IsChallenge()) return ToUpper(ReplaceAll(ToString(level.levelMode), "_", " "));
    if (level.levelMode == LevelMode::RaceBattle) return "";
    return ToUpper(GameProfile::Instance()->characterDefinitions.at(size_t(level.boss))->itemName);
}

}  // namespace

void PanelLevelNode::SetLevelDefinition(LevelDefinition& level) {
    _levelDefinition = &level;
    if (level.logo) imageLogo->sprite = level.logo;
    imageInlay->sprite = level.inlay;
    imageInlay->GetNode().SetActive(level.inlay != nullptr);
    labelLevelName->SetText(level.levelName);
    labelLevelMode->SetText(ModeCaption(level));
    UpdateLock();

    const MatchMaker counters(-1, &level);
    gamesWon = counters.GetLevelWonCounter();
    labelStats->SetText(fmt::format("{}: {}\nWON: {}", level.IsChallenge() ? "ATTEMPTS" : "RACES",
                                    counters.GetLevelPlayCounter(), gamesWon));
    ShowStakes();
}

void PanelLevelNode::SetIsLocked(bool locked) {
    _isLocked = locked;
    panelLocked->SetActive(locked);
}

void PanelLevelNode::UpdateLock() {
    const LevelDefinition& level = *_levelDefinition;
    const PlayerAccount& account = *PlayerAccount::Instance();
    if (!account.IsUserLoggedIn()) return SetIsLocked(!level.isOfflineLevel);
    const int rank = account.userProfile->rank();
    if (level.rank == 0 || rank > level.rank) return SetIsLocked(false);

    // The stored selection counts from 0 and the bike numbers from 1. For a level with rank 5 and
    // bike 3, a player of rank 4 gets in with index 2, which is bike #3, but not with index 1.
    // Reaching rank 5 opens it with any bike.
    const int selectedBikeNo = GameProfile::Instance()->selectedBike[MatchMaker::humanNo] + 1;
    const bool namesBike = level.bike > 0;
    SetIsLocked(rank < level.rank && !(namesBike && selectedBikeNo >= level.bike));
    labelLockRank->SetText(fmt::format("Reach Rank {}", level.rank) +
                           (namesBike ? fmt::format("   or   Select Bike #{}", level.bike) : ""));
}

void PanelLevelNode::ShowStakes() {
    const LevelDefinition& level = *_levelDefinition;
    const bool isTraining = GameProfile::Instance()->IsTrainingSelected();
    const int fee = isTraining ? level.feeTraining : level.fee;
    labelFee->SetText(FormatGrouped(fee));
    labelPrize->SetText(FormatGrouped(level.prize));

    if (level.levelMode == LevelMode::RaceBattle) {
        panelFee->SetActive(fee > 0);
        panelPrize->SetActive(!isTraining && level.prize > 0);
        return;
    }
    panelFee->SetActive(false);
    labelPrize->GetNode().SetActive(false);
    // Outside race battles the prize is for the first win, so it disappears once there is one.
    if (gamesWon > 0) return panelPrize->SetActive(false);
    labelPrizeHeader->SetText(level.IsChallenge() ? "PRIZE:   RANK UP  &  FREE CHARACTER" : "PRIZE:   RANK UP");
}

void PanelLevelNode::OnNodeClicked() {
    if (!_isLocked || GameProfile::Instance()->isDebugBuild) CallIfSet(onNodeClicked, *this);
}

void PanelLevelNode::OnWatchVideoClicked() {
    CallIfSet(onWatchVideoClicked);
}

}  // namespace fw
