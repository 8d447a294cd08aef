#pragma once

// The lists of other players, which the social screens and the events menu share.

#include "content/kit/kit.h"
#include "game/account/currency_label_representation.h"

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
Template<LeaderboardEntry> LeaderboardRowTemplate();

/// A coin and an amount, for a row or a column.
GameEnginePlayerAccountCurrencyLabelRepresentation& CoinLabel(kit::NodeRef parent, float textSize);
/// A place on a board. Its disc turns into a medal for the first three.
ui::Label& PlaceDisc(kit::NodeRef parent);
/// A text below a large icon, in the middle of a list that has nothing to show.
ui::Label& EmptyListNote(kit::NodeRef parent, std::string_view icon);

/// Gives `owner` the component, and fills `node`, 520 or more wide, with the player's own row above a list.
PanelLeaderboard& AsLeaderboard(kit::NodeRef owner, kit::NodeRef node, MenuPlayerProfilePopup& profilePopup);

void RegisterSocialWidgets();

}  // namespace fw::content
