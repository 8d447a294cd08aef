#include "game/race/race_tactic.h"

namespace fw {
namespace {

/// A mistake of grade 1 is made while just ahead, one of grade 3 while already behind. The higher the grade, the less
/// the human may outrank the level.
bool MayBlunder(const RaceSituation& situation, int grade) {
    constexpr int kHighestGrade = 3, kOpeningRacepoints = 4;
    return situation.mistakesAllowed >= grade && situation.humanRankLead <= kHighestGrade + 1 - grade &&
           situation.botRacepoints >= kOpeningRacepoints;
}

}  // namespace

RaceTactic ChooseRaceTactic(const RaceSituation& situation) {
    const auto offTrackIf = [&situation](bool wanted, RaceTactic tactic) {
        return wanted && situation.canGoOffTrack ? RaceTactic{tactic.turnSpeedFactor, kOffTrackMetres, true} : tactic;
    };
    const int lead = situation.botRacepoints - situation.humanRacepoints;
    if (!situation.humanShouldWin && !situation.shouldBeClose) {
        if (lead == 0) return {};
        return lead < 0 ? kAttack : kEaseOff;
    }
    if (lead >= 2) return offTrackIf(true, kGiveWay);
    if (lead == 1) return offTrackIf(MayBlunder(situation, 1), kEaseOff);
    if (lead == 0) return situation.humanShouldWin ? offTrackIf(MayBlunder(situation, 2), {}) : kAttack;
    return offTrackIf(lead == -1 && situation.humanShouldWin && MayBlunder(situation, 3), {});
}

}  // namespace fw
