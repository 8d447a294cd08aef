// The computer riders' sticks, and how their line and pace lean a race towards the match maker's outcome.

#include "game/items/game_profile.h"
#include "game/items/match_maker.h"
#include "game/race/game.h"
#include "game/race/race_tactic.h"
#include "game/ride/bike.h"
#include "game/ride/checkpoint_controller.h"
#include "game/ride/player_biker.h"

namespace fw {
namespace {

/// In a gang one rider always keeps the race close, and one always falls behind.
constexpr int kGangChaserNo = 3, kGangStragglerNo = 4;

}  // namespace

// Returns a unit vector on the ground plane, world x and z, towards the bot's next racepoint. It
// is taken before any replanning, so a newly chosen racepoint steers the bike from the next call
// on.
Vec2 Game::GetAISteering(PlayerBiker& bot, const PlayerBiker* human) {
    const Vec3 position = bot.bike->GetNode().Position();
    const Vec2 direction = Normalized(checkpointController->GetNextPosition(bot) - Vec2{position.x, position.z});
    // A detour ends as soon as it has cost the bot speed on slow terrain; an offset of 0 brings
    // the racepoint back to the normal line.
    if (bot.goOffTrack && bot.bike->OnSlowTerrain()) {
        bot.goOffTrack = false;
        checkpointController->AdjustNextRacepoint(bot, 0);
    }
    if (checkpointController->RacepointReached(bot, kRacepointReachMetres)) {
        checkpointController->SetNextRacepoint(bot);
        PlanNextLeg(bot, human);
    }
    return direction;
}

RaceSituation Game::SituationOf(const PlayerBiker& bot, const PlayerBiker& human) const {
    RaceSituation situation{.humanShouldWin = matchMaker->ShouldWin(human.playerNo),
                            .shouldBeClose = matchMaker->ShouldBeClose(human.playerNo),
                            .botRacepoints = bot.racepointCount,
                            .humanRacepoints = human.racepointCount,
                            .mistakesAllowed = Level().AImistakes,
                            .humanRankLead = human.rank - Level().rank,
                            .canGoOffTrack = checkpointController->CanGoOffTrack(bot)};
    // Rider 2 keeps the match maker's outcome. Rider 3 gets a race the human should not win but
    // that stays close, and rider 4 one the human should win clearly.
    if (Level().levelMode == LevelMode::GangBattle && bot.playerNo >= kGangChaserNo) {
        situation.humanShouldWin = bot.playerNo == kGangStragglerNo;
        situation.shouldBeClose = bot.playerNo == kGangChaserNo;
    }
    return situation;
}

void Game::PlanNextLeg(PlayerBiker& bot, const PlayerBiker* human) {
    // Adds the level's own widening and turning pace to a chosen tactic. The plain tactic used
    // without a human is left untuned.
    const auto tuned = [](RaceTactic tactic) {
        tactic.lineOffset += Level().AIwiderTurn;
        tactic.turnSpeedFactor += Level().AIturningFactor;
        return tactic;
    };
    RaceTactic tactic = human ? tuned(ChooseRaceTactic(SituationOf(bot, *human))) : RaceTactic{};
    if (tactic.goesOffTrack) bot.goOffTrack = true;

    // The test switches override the tactic chosen above. If both are set, testCPUWin decides, and
    // every rider but the favourite gives way.
    if (pp->testCPUWin || pp->testCPULose) {
        const int favourite = pp->testCPUWin ? MatchMaker::botNo : MatchMaker::humanNo;
        tactic = tuned(bot.playerNo == favourite ? kAttack : kGiveWay);
        if (!pp->testCPUWin && bot.playerNo == MatchMaker::botNo && checkpointController->CanGoOffTrack(bot)) {
            bot.goOffTrack = true;
            // Replaces the tuned offset, so the level's widening is not added here.
            tactic.lineOffset = kOffTrackMetres;
        }
    }
    bot.bike->maxSpeedTurningFactor = tactic.turnSpeedFactor;
    checkpointController->AdjustNextRacepoint(bot, tactic.lineOffset);
}

Vec2 Game::GetAIJumpPump(const PlayerBiker& playerBiker) {
    constexpr float kSecondsBetweenJumps = 0.3f;
    const Bike& bike = *playerBiker.bike;
    // A jump goes before a pump when both triggers are active. Within 0.3 seconds of the last
    // jump, the pump trigger can still act.
    if (bike.jumpTrigger >= 1 && bike.timerJump > kSecondsBetweenJumps) return kJumpStick;
    return bike.pumpTrigger >= 1 ? kPumpStick : Vec2{};
}

}  // namespace fw
