/*
 * Finds a script by its name and runs it for a player. The run sits in a savepoint inside the
 * request's transaction, so a script that throws a ScriptFailure or a Refusal has its own database
 * changes undone while the request goes on. The answer or the error goes back in the result, and
 * the run is put in the journal if the request asks for that.
 */
#include "online/local/server/scripts/scripts.h"

#include "online/local/server/refusal.h"

namespace fw::online::scripts {
namespace {

using Script = void (*)(ScriptCall&);

// A script can be run only through its row here; a declaration in the header alone leaves its name
// unknown.
constexpr std::pair<std::string_view, Script> kScripts[] = {
    {"PlayerLogin", PlayerLogin},
    {"PlayerMaintenance", PlayerMaintenance},
    {"VerifyUserDisplayName", VerifyUserDisplayName},
    {"AccountOffline", AccountOffline},
    {"GrantItem", GrantItem},
    {"ConsumeReward", ConsumeReward},
    {"PrepareStartEvent", PrepareStartEvent},
    {"StartEvent", StartEvent},
    {"FinishedEvent", FinishedEvent},
    {"FinishedEventEvaluate", FinishedEventEvaluate},
    {"DoubleWonCoins", DoubleWonCoins},
    {"GetEventCollections", GetEventCollections},
    {"GetCombinedLeaderboard", GetCombinedLeaderboard},
    {"GetEventHistory", GetEventHistory},
    {"UpdateSpins", UpdateSpins},
    {"RewardSpin", RewardSpin},
    {"UpdateSpinsVideoWatched", UpdateSpinsVideoWatched},
    {"CheckForNotifications", CheckForNotifications},
    {"CompleteNotification", CompleteNotification},
    {"ShowOffer", ShowOffer},
    {"IsOfferCompleted", IsOfferCompleted},
    {"PerformOffer", PerformOffer},
    {"SendPushNotification", SendPushNotification},
    {"ShouldShowInterstitial", ShouldShowInterstitial},
    {"DidShowInterstitial", DidShowInterstitial},
    {"RequestRewardedVideo", RequestRewardedVideo},
    {"RewardedVideoWatched", RewardedVideoWatched},
};

Script Find(std::string_view name) {
    for (const auto& [scriptName, script] : kScripts)
        if (scriptName == name) return script;
    return nullptr;
}

}  // namespace

bool Exists(std::string_view name) {
    return Find(name) != nullptr;
}

ScriptResult Run(Player& player, const ScriptRequest& request) {
    const Script script = Find(request.name);
    if (!script) return {.error = ScriptError{"UnknownScript", "There is no such script", request.name}};

    ScriptResult result;
    player.Db().Run("SAVEPOINT script");
    // Other exceptions are not caught here: they leave with the savepoint still open, and the
    // rollback in Server::Transact undoes the whole request.
    try {
        ScriptCall call(player, request.arguments);
        script(call);
        result.value = std::move(call.answer);
    } catch (const ScriptFailure& failure) {
        result.error = {failure.name, failure.what(), request.name};
    } catch (const Refusal& refusal) {
        result.error = {refusal.error.CodeName(), refusal.what(), request.name};
    }
    // ROLLBACK TO undoes the changes but keeps the savepoint, so RELEASE has to follow on both
    // paths.
    if (result.error) player.Db().Run("ROLLBACK TO script");
    player.Db().Run("RELEASE script");

    // Recorded after the rollback, which would otherwise erase the entry of a failed run.
    if (request.recordEvent)
        player.transaction.Record(player.id, "script_ran",
                                  {{"Name", request.name}, {"Failed", result.error.has_value()}});
    return result;
}

}  // namespace fw::online::scripts
