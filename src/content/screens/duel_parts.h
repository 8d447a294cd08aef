#pragma once

// What the lobby and the match result have in common: two players' cards that face each other over a pot.

#include "content/screens/menu_widgets.h"
#include "content/screens/player_widgets.h"

namespace fw::content {

inline constexpr float kDuelMiddleWidth = 280;

struct DuelParts {
    PlayerMatchPreviewNode& own;
    ui::Image& middle;  // draws nothing itself
    Node& versus;       // in the middle's upper half
    ui::Image& pot;     // in its lower half
    Node& potMouth;
    ui::Label& labelPot;
    PlayerMatchPreviewNode& other;
};

/// `height` is how far the cards stand above the middle of the screen. When one part is hidden the others close up.
DuelParts AddDuel(Menu& menu, float height);

/// Silent, because the menu plays the coins' sound.
CoinMover& PotCoins(Menu& menu, Node* from, Node* to);

struct RemarkParts {
    ui::Image& bubble;
    ui::Label& text;
};

/// A speech bubble over a card's picture, which its menu shows and hides.
RemarkParts AddRemark(PlayerMatchPreviewNode& card);

}  // namespace fw::content
