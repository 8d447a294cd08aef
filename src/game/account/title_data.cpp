/*
 * Decodes the settings that the server sends for the game and applies them to the running program.
 * Read fills the sections, the framework's before the game's, and has to come before
 * OnTitleDataReceived, which hands them on. The network values go to the account, the network
 * manager and the realtime service, and the level values overwrite the matching level definitions.
 * Other sections, such as the video rewards, stay here for their users to look up.
 */
#include "game/account/title_data.h"

#include "game/account/network_manager.h"
#include "game/account/player_account.h"
#include "game/foundation/game_engine.h"
#include "game/foundation/game_engine_device.h"
#include "game/items/game_profile.h"

namespace fw::online {

void DecodeJson(const Json& value, Region& into) {
    constexpr JsonEnumerator kNames[] = {{"eu", 0},  {"us", 1}, {"asia", 2}, {"jp", 3}, {"none", 4}, {"au", 5},
                                         {"usw", 6}, {"sa", 7}, {"cae", 8},  {"kr", 9}, {"in", 10},  {"ru", 11}};
    // The number found is cast straight to Region, so the pairs above must agree with that enum,
    // and a new region needs a pair of its own.
    into = Region(DecodeJsonEnum(value, kNames));
}

void DecodeJson(const Json& value, Protocol& into) {
    // The numbers are the enum's values and not positions in the list: they go from 1 to 4 between
    // Tcp and WebSocket.
    constexpr JsonEnumerator kNames[] = {{"Udp", 0}, {"Tcp", 1}, {"WebSocket", 4}, {"WebSocketSecure", 5}};
    into = Protocol(DecodeJsonEnum(value, kNames));
}

}  // namespace fw::online

namespace fw {
namespace {

using Tournaments = PlayerAccountTitleDataTournamentsConfiguration;

// Both ForLeague and Read walk this table, so a league added here can be read and found at once.
// Its name has to match the league's own name as well as the part of the JSON key after "League".
constexpr std::pair<std::string_view, Tournaments::Tournament Tournaments::*> kLeagueTournaments[] = {
    {"Rookie", &Tournaments::LeagueRookie},           {"Talented", &Tournaments::LeagueTalented},
    {"Skilled", &Tournaments::LeagueSkilled},         {"Intermediate", &Tournaments::LeagueIntermediate},
    {"Seasoned", &Tournaments::LeagueSeasoned},       {"Proficient", &Tournaments::LeagueProficient},
    {"Experienced", &Tournaments::LeagueExperienced}, {"Advanced", &Tournaments::LeagueAdvanced},
    {"Senior", &Tournaments::LeagueSenior},           {"Expert", &Tournaments::LeagueExpert},
};

// Copies without asking whether the server sent a value, so a field missing from the JSON still
// replaces the level's own with whatever `values` holds. The levelName is left alone, since it is
// what the server's entry is matched by.
void Tune(LevelDefinition& level, const PlayerAccountTitleDataLevel& values) {
    level.levelNo = values.no;
    level.rank = values.rank;
    level.bike = values.bike;
    level.atw = values.atw;
    level.fee = values.fee;
    level.feeTraining = values.feeTraining;
    level.prize = values.prize;
    level.xpWin = values.xpwin;
    level.xpLose = values.xplose;
    level.AIwiderTurn = values.AIwiderTurn;
    level.AIturningFactor = values.AIturningFactor;
    level.AImistakes = values.AImistakes;
    level.disabled = values.disabled;
}

}  // namespace

// Platform and version must both fit, and "All" fits any build. The version is compared for
// equality and not as a minimum: "All" with "1.4" fits the 1.4 build on each platform, but not
// 1.5.
bool AppSpecificScope::MatchesThisBuild() const {
    return (Platform == "All" || Platform == kPlatformName) &&
           (Version == "All" || Version == GameEngine::buildConfiguration().gameVersion);
}

// Const because it changes other objects and not this one. The values are pushed out once per
// call, so a later change to Network has no effect on the account or the network manager until
// this runs again.
void GameEnginePlayerAccountTitleData::OnTitleDataReceived() const {
    // The target counts in seconds, so ReLoginTimeout must be given in seconds too.
    PlayerAccount::Instance()->loginSessionDurationInSeconds = Network.ReLoginTimeout;

    NetworkManager& network = *NetworkManager::Instance();
    network.connectRegionCode = Network.PhotonCloudRegionCode;
    network.connectProtocol = GameEnginePlayerAccountAppSpecificData<online::Protocol>::GetValue(Network.PhotonProtocol,
                                                                                                 online::Protocol::Udp);
    // Taken by reference, so that the assignments reach the service's own settings and not a copy.
    online::RealtimeSettings& realtime = Service<online::Realtime>().settings;
    realtime.maxResendsBeforeDisconnect = Network.PhotonMaxResendsBeforeDisconnect;
    realtime.quickResends = Network.PhotonQuickResends;
}

void PlayerAccountTitleData::OnTitleDataReceived() const {
    GameEnginePlayerAccountTitleData::OnTitleDataReceived();
    GameEngineBuildConfiguration::facebookSDKOverrides = GameConfiguration;

    const GameProfile& profile = *GameProfile::Instance();
    profile.rankDefinition->UpdateRankDefinition();
    // A key that matches no level of this build is skipped, so the server may name levels that the
    // build lacks. Levels that it does not name keep their present values.
    for (const auto& [key, values] : Levels)
        if (LevelDefinition* level = profile.GetLevelDefinitionByName(key)) Tune(*level, values);
}

// Null means either an unknown league or a known one for which no tournament was set. The pointer
// leads into this object, so it must not be kept after the object is destroyed or read anew.
PlayerAccountTitleDataTournamentConfiguration* PlayerAccountTitleDataTournamentsConfiguration::ForLeague(
    std::string_view leagueName) {
    for (const auto& [league, member] : kLeagueTournaments)
        if (league == leagueName && this->*member) return &*(this->*member);
    return nullptr;
}

void PlayerAccountTitleDataTournamentsConfiguration::Read(const JsonRecord& record) {
    record.Read("WeeklyTournament", WeeklyTournament);
    record.Read("DailyTournament", DailyTournament);
    // The key is put together from the table's name: "Rookie" is read from "LeagueRookie".
    for (const auto& [league, member] : kLeagueTournaments) record.Read("League" + std::string(league), this->*member);
}

// The strings here are the server's keys. Renaming a member is free, but changing its string cuts
// it off from the data.
void GameEnginePlayerAccountTitleDataNetwork::Read(const JsonRecord& record) {
    record.Read("ReLoginTimeout", ReLoginTimeout);
    record.Read("ShowPlayerCount", ShowPlayerCount);
    record.Read("PhotonCloudRegionCode", PhotonCloudRegionCode);
    record.Read("PhotonBackgroundTimeout", PhotonBackgroundTimeout);
    record.Read("LeaderboardMaxAge", LeaderboardMaxAge);
    record.Read("EventsUpdateRate", EventsUpdateRate);
    record.Read("PhotonMaxResendsBeforeDisconnect", PhotonMaxResendsBeforeDisconnect);
    record.Read("PhotonQuickResends", PhotonQuickResends);
    record.Read("PhotonProtocol", PhotonProtocol);
}

void GameEnginePlayerAccountTitleDataVersion::Read(const JsonRecord& record) {
    record.Read("MinimumRequiredGameVersion", MinimumRequiredGameVersion);
    record.Read("RecommendedGameVersion", RecommendedGameVersion);
}

void PlayerAccountTitleDataGameMode::Read(const JsonRecord& record) {
    record.Read("promotionText", promotionText);
    record.Read("promotionTime", promotionTime);
}

// A new field takes effect in a race only if Tune copies it as well. Some change their names
// there: `no` becomes levelNo, `xpwin` becomes xpWin and `xplose` becomes xpLose.
void PlayerAccountTitleDataLevel::Read(const JsonRecord& record) {
    record.Read("no", no);
    record.Read("rank", rank);
    record.Read("bike", bike);
    record.Read("atw", atw);
    record.Read("fee", fee);
    record.Read("feeTraining", feeTraining);
    record.Read("prize", prize);
    record.Read("xpwin", xpwin);
    record.Read("xplose", xplose);
    record.Read("AIwiderTurn", AIwiderTurn);
    record.Read("AIturningFactor", AIturningFactor);
    record.Read("AImistakes", AImistakes);
    record.Read("disabled", disabled);
}

void PlayerAccountTitleDataOffers::Read(const JsonRecord& record) {
    record.Read("OfferButtonSwitchDelay", OfferButtonSwitchDelay);
}

void PlayerAccountTitleDataTournamentConfiguration::Read(const JsonRecord& record) {
    record.Read("Ranks", Ranks);
    record.Read("StatisticName", StatisticName);
    record.Read("ShortName", ShortName);
    record.Read("ShowInHeader", ShowInHeader);
}

void PlayerAccountTitleDataMatchRankingRule::Read(const JsonRecord& record) {
    record.Read("RankMin", RankMin);
    record.Read("RankMax", RankMax);
    record.Read("Events", Events);
    record.Read("RangeMin", RangeMin);
    record.Read("RangeMax", RangeMax);
    record.Read("TimeoutInSeconds", TimeoutInSeconds);
}

void PlayerAccountTitleDataMatchRanking::Read(const JsonRecord& record) {
    record.Read("EquipmentLevelFactor", EquipmentLevelFactor);
    record.Read("Rules", Rules);
}

void PlayerAccountTitleDataGameConfigurationDisconnectRefunds::Read(const JsonRecord& record) {
    record.Read("MinSecondsPlayed", MinSecondsPlayed);
    record.Read("MaxConsecutiveRefunds", MaxConsecutiveRefunds);
    record.Read("MaxTotalRefunds", MaxTotalRefunds);
}

// OnTitleDataReceived also assigns this whole section to
// GameEngineBuildConfiguration::facebookSDKOverrides, so its type must stay assignable to that
// member.
void PlayerAccountTitleDataGameConfiguration::Read(const JsonRecord& record) {
    record.Read("DisconnectRefunds", DisconnectRefunds);
    record.Read("DoubleCoinsMaxPot", DoubleCoinsMaxPot);
    record.Read("MaxRankHelpWhenLostLastGames", MaxRankHelpWhenLostLastGames);
    record.Read("MaxRankShouldWinWithBadBike", MaxRankShouldWinWithBadBike);
    record.Read("MaxRankShouldWinAfterBikePurchased", MaxRankShouldWinAfterBikePurchased);
    record.Read("ShowShopOfferNodeMinRank", ShowShopOfferNodeMinRank);
    record.Read("ShowShopCameraDialogMinRank", ShowShopCameraDialogMinRank);
    record.Read("ShowShopCameraDialogEveryXDays", ShowShopCameraDialogEveryXDays);
    record.Read("ShowLevelsOlderThanRank", ShowLevelsOlderThanRank);
    record.Read("ForceFacebookSDKEnable", ForceFacebookSDKEnable);
    record.Read("ForceFacebookSDKDisable", ForceFacebookSDKDisable);
    record.Read("ForceFacebookSDKAndroidTVEnable", ForceFacebookSDKAndroidTVEnable);
    record.Read("ForceFacebookSDKAndroidTVDisable", ForceFacebookSDKAndroidTVDisable);
}

// PlayerAccount::GetVideoReward uses a row from its MinRank up to the next higher one: with rows
// at 1 and 5, ranks 1 to 4 get the first and rank 5 the second.
void VideoReward::Read(const JsonRecord& record) {
    record.Read("MinRank", MinRank);
    record.Read("Reward", Reward);
    record.Read("Text", Text);
}

void GameEnginePlayerAccountTitleData::Read(const JsonRecord& record) {
    // The other sections are not checked for, but the network values are applied unconditionally
    // on receipt, so data without them is refused. The check precedes the first Read, so a refusal
    // leaves this object unchanged.
    if (!record.Find("Network")) throw JsonDecodeError("there is no Network section");
    record.Read("Network", Network);
    record.Read("Version", Version);
    record.Read("Stores", Stores);
    record.Read("EventCollections", EventCollections);
}

// The framework's part comes first, so that data without a Network section is refused before a
// game section is touched.
void PlayerAccountTitleData::Read(const JsonRecord& record) {
    GameEnginePlayerAccountTitleData::Read(record);
    record.Read("GameMode", GameMode);
    record.Read("Levels", Levels);
    record.Read("Offers", Offers);
    record.Read("Tournaments", Tournaments);
    record.Read("XP", XP);
    record.Read("Tips", Tips);
    record.Read("MatchRanking", MatchRanking);
    record.Read("GameConfiguration", GameConfiguration);
    record.Read("VideoRewards", VideoRewards);
}

}  // namespace fw
