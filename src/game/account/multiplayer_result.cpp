/*
 * Fills in both sides of a race's result on construction, the player from the account profile and
 * the opponent from the network manager or, without one, from made-up values. The times and the
 * win flag stay at their defaults for others to set.
 */
#include "game/account/multiplayer_result.h"

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "game/account/network_manager.h"
#include "game/account/player_account.h"
#include "game/foundation/autoplay.h"

namespace fw {
namespace {

// Indexed by the number of a Reason, so the order must match the enum: Reason::Simulate is 1 and
// gives "Simulate".
constexpr const char* kReasonNames[] = {"MatchEnd", "Simulate", "GiveUpLocal", "GiveUpOpponent"};
constexpr int kHighestInventedRank = 149;

}  // namespace

MultiplayerResult::MultiplayerResult(Reason reason, bool xpLoss) : reason(reason), xpLoss(xpLoss) {
    if (Autoplay::Instance()->isAutoplayActive)
        LogInfo("MultiplayerResult::New, reason: {}", kReasonNames[int(reason)]);

    const PlayerAccount& account = *PlayerAccount::Instance();
    name = account.userProfile->userDisplayName;
    rank = account.userProfile->rank();
    country = account.userProfile->userCountryCode;
    profileImage = account.userProfile->userProfilePicture;

    if (const auto& opponent = NetworkManager::Instance()->opponentPlayer) {
        oppponenName = opponent->name;
        opponentRank = opponent->rank;
        opponentCountry = opponent->location;
        opponentProfileImage = opponent->spriteProfilePicture;
    } else {
        oppponenName = "No Networkplayer";
        opponentRank = GameRandom().Int(1, kHighestInventedRank + 1);
        opponentCountry = country;
        opponentProfileImage = account.userDefaultProfilePicture;
    }
}

}  // namespace fw
