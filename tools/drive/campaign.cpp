/*
 * Lets a CampaignPlayer take one step after another until the target level is won, and reports the
 * outcome as one JSON answer. Two limits keep a stuck player from running for ever: one on races,
 * one on steps without a race. A failure inside the loop does not leave RunCampaign but becomes
 * part of the answer, and the tallies are added either way.
 */
#include "drive/campaign.h"

#include <nlohmann/json.hpp>

#include "drive/campaign_player.h"
#include "drive/menus.h"
#include "drive/stopwatch.h"
#include "game/account/player_account.h"
#include "game/items/game_profile.h"
#include "game/items/level_definition.h"

namespace fw::drive {
namespace {

/// Taps and waits without a race in between: far more than the longest way from one race to the next.
constexpr int kMostStepsBetweenRaces = 400;

Json AttemptsOf(const CampaignPlayer& player) {
    // Made an object at once, so that a run without races answers {} and not null.
    Json levels = Json::object();
    for (const auto& [key, attempts] : player.attempts)
        levels[key] = {{"races", attempts.races}, {"wins", attempts.wins}};
    return levels;
}

Json PurchasesOf(const CampaignPlayer& player) {
    Json purchases = Json::array();
    for (const CampaignPlayer::Purchase& purchase : player.purchases)
        purchases.push_back(
            {{"bike", purchase.bike}, {"price", purchase.price}, {"beforeLevel", purchase.beforeLevel}});
    return purchases;
}

}  // namespace

Json RunCampaign(DriveOptions options, const CampaignOptions& campaign) {
    Session session(options);
    CampaignPlayer player(session);
    player.loseEvery = campaign.loseEvery;
    std::string last = campaign.until;
    // Without a level asked for, the last match stays in `last`: of the enabled A and B and a
    // disabled C, that is B.
    for (const LevelDefinition* level : GameProfile::Instance()->levelDefinitions)
        if (campaign.until.empty() && level->isFreeRideLevel && !level->disabled) last = level->Key();
    const Stopwatch stopwatch;
    Json answer = {{"ok", true}};
    try {
        // HasWon goes by the races this player has ridden himself, not by what the account has on
        // record.
        while (!player.HasWon(last)) {
            // The tutorial and the training are not in `races`; the step limit below is what
            // bounds them.
            if (player.races >= campaign.mostRaces) throw StepFailure("the last level was not won in time");
            if (player.stepsSinceRace > kMostStepsBetweenRaces)
                throw StepFailure("no race came of it in the menu '" + CurrentMenuName() + "'");
            player.Step();
        }
    } catch (const std::exception& failure) {
        // Replaces the whole answer, so "ok" does not stay true. The menu and its buttons are read
        // now, while the screen still shows where he got stuck.
        answer = {{"ok", false},
                  {"error", failure.what()},
                  {"menu", CurrentMenuName()},
                  {"buttons", Vocabulary().StateOf("buttons")}};
    }
    const PlayerAccount& account = *PlayerAccount::Instance();
    answer.update({{"races", player.races},
                   {"wins", player.wins},
                   {"levels", AttemptsOf(player)},
                   {"purchases", PurchasesOf(player)},
                   {"spins", player.spins},
                   {"videos", player.videos},
                   {"coins", account.GetVirtualCurrencyBalance(currency::kCoins)},
                   {"cash", account.GetVirtualCurrencyBalance(currency::kCash)},
                   {"rank", account.userProfile->rank()},
                   {"wallSeconds", stopwatch.Seconds()}});
    return answer;
}

}  // namespace fw::drive
