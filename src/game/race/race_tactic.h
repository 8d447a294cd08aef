#pragma once

namespace fw {

/// How a computer rider takes its next turn.
struct RaceTactic {
    float turnSpeedFactor = 1;
    float lineOffset = 0;  // m towards the outside of the turn
    bool goesOffTrack = false;

    bool operator==(const RaceTactic&) const = default;
};

inline constexpr RaceTactic kAttack{1.1f, -1}, kEaseOff{0.8f, 1}, kGiveWay{0.7f, 1.5f};
/// The line offset of a rider who is sent off the track.
inline constexpr float kOffTrackMetres = 20;

/// What a computer rider knows as it reaches a racepoint.
struct RaceSituation {
    bool humanShouldWin = false;
    bool shouldBeClose = false;
    int botRacepoints = 0;  // with the one just reached
    int humanRacepoints = 0;
    int mistakesAllowed = 0;  // the level's, 0 to 3
    int humanRankLead = 0;    // over the level's rank
    bool canGoOffTrack = false;
};

RaceTactic ChooseRaceTactic(const RaceSituation& situation);

}  // namespace fw
