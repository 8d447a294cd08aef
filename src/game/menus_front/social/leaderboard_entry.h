#pragma once

#include <string>

#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "game/account/account_records.h"

namespace fw {

class GameEnginePlayerAccountCurrencyLabelRepresentation;
class RankStatus;

/// One player's row of a leaderboard.
class LeaderboardEntry : public Component {
public:
    Event<> onClicked;
    Required<ui::Label> labelRank, labelName;
    /// The value is shown as coins where there is a currency label, else as a number.
    Handle<ui::Label> labelScore;
    Handle<GameEnginePlayerAccountCurrencyLabelRepresentation> labelCurrency;
    Required<ui::Image> imageProfile, imageCountry;
    Handle<RankStatus> rankStatus;
    Handle<ui::Image> panelBackground;
    std::string avatarURL;
    std::string country;

    /// Takes over all of the record but its rank.
    void Show(const LeaderboardEntryPtr& record);
    /// For a player who is not on the board.
    void ShowUnranked();
    /// Shows the picture and the flag. The record, which may be null, keeps the picture for the next time.
    void UpdateProfile(const LeaderboardEntryPtr& record);
    void SetAvatarSprite(SpritePtr sprite);
    void OnClicked();
};

}  // namespace fw
