#pragma once

#include <deque>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/core/random.h"

namespace fw {
class Game;
namespace ui {
struct TapTarget;
}
}  // namespace fw

namespace fw::drive {

/// The level whose bike obeys the player right now, or null.
Game* GameInHand();

/// Decides what the monkey does next. It knows no screen: it prefers the buttons that it has tapped least, and now and
/// then heads for a race along the buttons that have led to one before.
class MonkeyMind {
public:
    /// Some script lines.
    using Move = std::vector<std::string>;

    explicit MonkeyMind(uint64_t seed);

    /// A monkey that is kept waiting does not restart the game, which would hide a dead end.
    Move NextMove(bool isKeptWaiting);

private:
    Move Ride();
    Move WorkMenus();
    Move TapButton(const std::vector<ui::TapTarget>& targets);
    Move Fidget();
    Move Interrupt(bool mayRestart);

    float AppealOf(const std::string& button) const;
    void NoteArrivalInLevel();
    std::string AnyPixel();
    std::string Pause();

    Random random;
    std::map<std::string, int> taps;  // by button, which is its menu and its name
    std::deque<std::string> trail;    // the last buttons tapped
    std::set<std::string> waysToRace;
    int tapsSinceRace = 0;
    bool isReckless = false;  // in this level
};

}  // namespace fw::drive
