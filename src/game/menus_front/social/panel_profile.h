#pragma once

#include <memory>

#include "engine/ui/image.h"
#include "engine/ui/label.h"

namespace fw {

class CountryFlags;
class PlayerAccountProfile;
class RankStatus;
struct RankInfo;

/// A player's name, rank and record, or the wait for them.
class PanelProfile : public Component {
public:
    Required<Node> panelProfile, panelLoading, panelUserNotFound;  // the three states
    Required<Node> imageSpinner;
    Required<ui::Label> labelUserNotFound;
    Required<ui::Label> labelUserName, labelPlayerAccountID;
    Required<ui::Image> imageProfilePicture, imageCountry;
    Required<RankStatus> rankStatus;
    Required<ui::Label> labelLeague, labelXP;
    Required<ui::Box> xpBarFrame, xpBarFill;
    Required<ui::Label> labelCoins;  // its node is shown on the player's own profile only
    Required<ui::Label> labelWonGames, labelWonCoins, labelWonTournaments, labelWonEvents;
    Handle<ui::Label> labelTouchToShare;
    const CountryFlags* countryFlags = nullptr;

    void ShowProfile(std::shared_ptr<const PlayerAccountProfile> profile);
    void ShowLoading() { ShowState(*panelLoading); }
    void ShowProfileNotFound();
    void OnShareClicked();

private:
    void OnUpdate() override;
    void ShowState(const Node& state);
    void ShowRank(const RankInfo& info);
    void ShowRecord();
    void ShowPicture();
    bool CanShare() const;

    std::shared_ptr<const PlayerAccountProfile> currentProfile;
};

}  // namespace fw
