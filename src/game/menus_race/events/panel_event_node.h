#pragma once

#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/selectable.h"
#include "game/account/currency_label_representation.h"
#include "game/account/event_collection.h"

namespace fw {

class GameEngineItemDefinition;
class MenuOnlineChallenges;

/// An event's card in the carousel: its stakes, its lock, and where the player stands on its leaderboard.
class PanelEventNode : public Component {
public:
    using CurrencyLabel = GameEnginePlayerAccountCurrencyLabelRepresentation;

    Required<ui::Image> imageLogo, imageGameMode;
    Required<ui::Label> labelEventName, labelPrize, labelFee, labelXPWin, labelXPLose;
    Required<ui::Label> labelPlayers, labelRegion;  // written by the menu
    Required<ui::Button> buttonEventNode, buttonNextEvent, buttonPrevEvent;
    Required<Node> panelWatchVideo;
    Required<CurrencyLabel> labelWatchVideoPrice;
    const GameEngineItemDefinition* itemFreeCoinsVideo = nullptr;
    Required<Node> panelHole, panelLocked, panelBadge;
    Required<ui::Label> labelHole, labelRankLocked, labelBadge;
    Required<ui::Group> canvasGroup;
    Required<Node> panelEventStats, panelRank, panelPrize;  // the first holds the other two
    Required<ui::Label> labelEventRank, labelEventPrizeFront, labelEventPrizeBack;
    Required<CurrencyLabel> labelEventPrize;

    // Set by the menu.
    Handle<MenuOnlineChallenges> menuOnlineChallenges;
    Handle<ui::Box> viewport;  // the card fades with its distance from the middle of it

    const EventConfigurationPtr& eventConfiguration() const { return _eventConfiguration; }
    /// Fills the card. The event must be linked to its definition.
    void SetEventConfiguration(EventConfigurationPtr event);
    bool isLocked() const { return panelLocked->IsActive(); }
    void SetLocked(bool locked) { panelLocked->SetActive(locked); }

    void Refresh() { UpdateEventStats(); }
    void UpdateEventStats();
    /// Offers free coins to a player who cannot pay the fee.
    void UpdateVideoWatch();
    /// Fetches the leaderboard, and tells the menu when it is there.
    void UpdateLeaderboard(bool scrollToTop);
    void ShowEventPrizes(bool show);

    void OnNextEventClicked();
    void OnPrevEventClicked();
    void OnEventStatsClicked();
    void OnInfoClicked();
    void OnWatchVideoClicke();

private:
    void OnCreate() override;
    void OnUpdate() override;
    void ShowHoles();
    /// `position` counts from 1, and is absent for a player who is not on the board.
    void ShowPrizeFor(std::optional<int> position);

    EventConfigurationPtr _eventConfiguration;
};

}  // namespace fw
