#pragma once

#include <functional>

#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/selectable.h"

namespace fw {

class GameModeDefinition;
class LevelDefinition;

/// A level's card on the level map. It is filled once, and shows the account as it was at that moment.
class PanelLevelNode : public Component {
public:
    Required<ui::Image> imageLogo, imageInlay;
    Required<ui::Label> labelLevelName, labelLevelMode, labelLockRank;
    Required<ui::Label> labelFee, labelPrizeHeader, labelPrize, labelStats;
    Required<ui::Button> button;
    Required<Node> panelLocked, panelFee, panelPrize;

    int gamesWon = 0;
    GameModeDefinition* gameMode = nullptr;  // in which the card was made
    std::function<void(PanelLevelNode&)> onNodeClicked;
    std::function<void()> onWatchVideoClicked;

    LevelDefinition* levelDefinition() const { return _levelDefinition; }
    /// Fills the card.
    void SetLevelDefinition(LevelDefinition& level);
    bool isLocked() const { return _isLocked; }
    void SetIsLocked(bool locked);

    /// A locked card answers only in a debug build.
    void OnNodeClicked();
    void OnWatchVideoClicked();

private:
    void UpdateLock();
    void ShowStakes();

    LevelDefinition* _levelDefinition = nullptr;
    bool _isLocked = false;
};

}  // namespace fw
