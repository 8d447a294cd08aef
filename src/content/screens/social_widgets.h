#pragma once

// The lists of other players, which the social screens and the events menu share.

#include "content/kit/kit.h"

namespace fw {
class FriendEntry;
class LeaderboardEntry;
class MenuPlayerProfilePopup;
class PanelLeaderboard;
}  // namespace fw

namespace fw::content {

/// A row with a button to remove the friend, or with one to challenge them.
Template<FriendEntry> FriendRowTemplate();
Template<FriendEntry> ChallengeFriendRowTemplate();
/// A row whose value is an amount of coins, or a plain score.
Template<LeaderboardEntry> CoinLeaderboardRowTemplate();
Template<LeaderboardEntry> ScoreLeaderboardRowTemplate();

/// The player's own row above a list, filling the parent. It wants a width of 520 or more.
PanelLeaderboard& LeaderboardPanel(kit::NodeRef parent, MenuPlayerProfilePopup& profilePopup, bool showsCoins);

void RegisterSocialWidgets();

}  // namespace fw::content
