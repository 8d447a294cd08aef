/*
 * Prepares a level and loads its scene without going through the menus. SelectLevel logs in, finds
 * the level, stores it with its mode and bike in the game profile and creates the opponents.
 * LoadSelectedLevel then reads the level back from that profile, so SelectLevel has to come first.
 * Failures are thrown as StepFailure.
 */
#include "drive/level_start.h"

#include <fmt/format.h>

#include "content/items/items.h"
#include "drive/vocabulary.h"
#include "engine/scene/scene.h"
#include "game/account/player_account.h"
#include "game/foundation/game_engine.h"
#include "game/items/level_definition.h"
#include "game/items/match_maker.h"

namespace fw::drive {
namespace {

void LogIn(Session& session) {
    GameEngine::Initialize();
    PlayerAccount& account = *PlayerAccount::Instance();
    if (account.IsUserLoggedIn()) return;
    // Shared with the callbacks, because an answer may still arrive after the wait has timed out
    // and this function has been left. It starts as false.
    const auto answered = std::make_shared<bool>();
    const auto note = [answered](const auto&...) { *answered = true; };
    // The same callback serves both outcomes, so either one ends the wait. Only the lack of an
    // answer is a failure here.
    account.Login(note, note);
    if (!session.WaitUntil([&] { return *answered; }, kDefaultTimeoutSeconds))
        throw StepFailure("the login got no answer");
}

// A race gets a bot, and a boss or gang level gets its own riders. Levels of other modes get no
// opponents.
void CreateOpponents(const LevelDefinition& level) {
    MatchMaker matchMaker;
    if (level.levelMode == LevelMode::RaceBattle)
        matchMaker.CreateBot(PlayerAccount::Instance()->userProfile->userProfilePicture);
    else if (level.levelMode == LevelMode::BossBattle || level.levelMode == LevelMode::GangBattle)
        matchMaker.CreateBossOrGang(level.levelMode == LevelMode::GangBattle);
}

}  // namespace

const LevelDefinition& SelectLevel(Session& session, const std::string& key, GameMode mode) {
    LogIn(session);
    GameProfile& profile = *GameProfile::Instance();
    LevelDefinition* level = profile.GetLevelDefinitionByName(key);
    if (!level) throw StepFailure(fmt::format("there is no level '{}'", key));
    // Overrides the mode that was asked for, which also keeps the tutorial from getting opponents
    // below.
    if (level == &content::TutorialLevel()) mode = GameMode::Tutorial;

    profile.SetSelectedLevelDefinition(level, mode);
    profile.selectedBike[MatchMaker::humanNo] = MatchMaker::GetLevelBikeIndex(*level);
    // The one game mode RaceBattle covers several level modes, so CreateOpponents looks at the
    // level's own mode to choose.
    if (mode == GameMode::RaceBattle) CreateOpponents(*level);
    return *level;
}

void LoadSelectedLevel(Session& session) {
    const std::string& scene = GameProfile::Instance()->selectedLevelDefinition()->sceneName;
    // Checked before Load, so that a level whose course is not registered fails with a message
    // that names the scene.
    if (!GetScene().IsRegistered(scene)) throw StepFailure(fmt::format("there is no course '{}'", scene));
    GetScene().Load(scene);
    session.Tick(2);
}

}  // namespace fw::drive
