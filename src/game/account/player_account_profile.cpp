/*
 * Keeps what is known of one player and derives from it his linked identities, rank, balances and
 * victories. The local player's identities come from the account info, while another player's
 * Facebook identity comes from his user data. Balances and statistics are asked of the
 * PlayerAccount singleton, with the profile passed along to say whose they are.
 */
#include "game/account/player_account_profile.h"

#include "engine/core/lookup.h"
#include "game/account/player_account.h"
#include "game/items/game_profile.h"

namespace fw {
namespace {

/// The backend writes an identity that is not linked as nothing or as "0".
std::optional<std::string> LinkedID(const std::string& id) {
    if (id.empty() || id == "0") return std::nullopt;
    return id;
}

}  // namespace

// Reset reads from PlayerAccount::Instance(), so the account has to exist before a profile is
// made.
GameEnginePlayerAccountProfile::GameEnginePlayerAccountProfile(bool isLocalUser) : isLocalUser(isLocalUser) {
    Reset();
}

void GameEnginePlayerAccountProfile::Reset() {
    grantedRewardItems.clear();
    userDisplayName.clear();
    userProfilePicture = PlayerAccount::Instance()->userDefaultProfilePicture;
    // Must follow the default picture, which would otherwise overwrite a picture that this call
    // puts into the profile.
    if (isLocalUser) PlayerAccount::GetCachedProfilePicture(*this);
    userAccountInfo = {};
    userVirtualCurrency.clear();
    userVirtualCurrencyRechargeTimes.clear();
    userStatistics.clear();
    userData.clear();
    userInventory.clear();
}

// A name listed twice ends with its last value.
void GameEnginePlayerAccountProfile::MergeStatistics(const std::vector<online::StatisticValue>& statistics) {
    for (const online::StatisticValue& statistic : statistics)
        userStatistics[statistic.StatisticName] = statistic.Value;
}

// Only the local player's id passes through LinkedID; a published one is returned as it stands,
// even when empty.
std::optional<std::string> GameEnginePlayerAccountProfile::FacebookID() const {
    if (isLocalUser) return LinkedID(userAccountInfo.socialId);
    const std::string* published = FindValue(userData, player_data::kFacebookID);
    return published ? std::optional(*published) : std::nullopt;
}

std::optional<std::string> GameEnginePlayerAccountProfile::GooglePlayID() const {
    return isLocalUser ? LinkedID(userAccountInfo.gameServicesId) : std::nullopt;
}

std::optional<std::string> GameEnginePlayerAccountProfile::GameCenterID() const {
    return isLocalUser ? LinkedID(userAccountInfo.gameCenterId) : std::nullopt;
}

// Tests the text and not just its presence, because a published id can be empty.
bool GameEnginePlayerAccountProfile::IsFacebookAccount() const {
    return !FacebookID().value_or("").empty();
}

// An account with both a Facebook link and an e-mail address counts as a Facebook account only.
bool GameEnginePlayerAccountProfile::IsTarvelleAccount() const {
    return !IsFacebookAccount() && !userAccountInfo.email.empty();
}

bool GameEnginePlayerAccountProfile::IsRegisteredAccount() const {
    return IsFacebookAccount() || IsTarvelleAccount() || IsGooglePlayAccount() || IsGameCenterAccount();
}

// Derived from the experience at each call, so it cannot fall out of step with it.
int PlayerAccountProfile::rank() const {
    return GameProfile::Instance()->rankDefinition->xpToRank(xp());
}

int PlayerAccountProfile::coins() const {
    return PlayerAccount::Instance()->GetVirtualCurrencyBalance(currency::kCoins, this);
}

int PlayerAccountProfile::cash() const {
    return PlayerAccount::Instance()->GetVirtualCurrencyBalance(currency::kCash, this);
}

int PlayerAccountProfile::wonTournaments() const {
    return Statistic("WonWeeklyTournaments") + Statistic("WonDailyTournaments") + Statistic("WonLeagueTournaments");
}

int PlayerAccountProfile::Statistic(std::string_view name) const {
    return PlayerAccount::Instance()->GetPlayerStatisticValue(name, 0, this);
}

}  // namespace fw
