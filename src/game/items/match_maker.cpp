#include "game/items/match_maker.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/random.h"
#include "engine/core/text.h"
#include "game/account/network_manager.h"
#include "game/account/player_account.h"
#include "game/items/game_profile.h"

namespace fw {
namespace {

constexpr int kHighestBotRank = 999;
constexpr int kGuestNameDigits = 16;

/// The one gang whose riders differ, led by the first of them. Any other is three of its boss.
constexpr std::array kMixedGang = {14, 8, 3};

const PlayerAccountTitleDataGameConfiguration& Tuning() {
    return PlayerAccount::Instance()->titleData->GameConfiguration;
}

/// From 2 at rank 1 to 5 at the highest rank that gets the help.
int LossesThatEarnHelp(int rank, int highestRank) {
    constexpr float kFewest = 2.01f;
    constexpr float kMost = 5.99f;
    if (highestRank <= 1) return int(kFewest);
    return int((kMost - kFewest) / float(highestRank - 1) * float(std::clamp(rank, 1, highestRank) - 1) + kFewest);
}

std::shared_ptr<NetworkPlayer> NewOpponent() {
    return NetworkManager::Instance()->opponentPlayer = std::make_shared<NetworkPlayer>();
}

}  // namespace

MatchMaker::MatchMaker(int testRank, const LevelDefinition* level) {
    const GameProfile& profile = *GameProfile::Instance();
    rank = testRank == -1 ? PlayerAccount::Instance()->userProfile->rank() : testRank;
    bikeIndexHuman = profile.selectedBike[humanNo];
    selectedLevel = level ? level : profile.selectedLevelDefinition();
    if (!selectedLevel) throw std::logic_error("MatchMaker: no level is selected");
    selectedLevelNo = selectedLevel->levelNo;
    LoadLevelCounters();
}

int MatchMaker::GetLevelBikeIndex(const LevelDefinition& level) {
    return (level.bike != 0 ? level.bike : level.rank) - 1;
}

bool MatchMaker::HasWeakerBike() const {
    return bikeIndexHuman < GetLevelBikeIndex(*selectedLevel);
}

bool MatchMaker::ShouldWin(int playerNo) {
    if (playerNo == botNo) return false;
    if (!shouldWin) shouldWin = DecideWin();
    return *shouldWin;
}

bool MatchMaker::ShouldBeClose(int playerNo) {
    if (playerNo == botNo) return false;
    if (!shouldBeClose) shouldBeClose = !HasWeakerBike();
    return *shouldBeClose;
}

bool MatchMaker::DecideWin() {
    const LevelCounter counter = CurrentCounter();
    const bool isWinDue = (counter.Played() + 1) % std::clamp(selectedLevel->atw, 1, kLongestAttemptCycle) == 0;

    if (selectedLevel->levelMode == LevelMode::BossBattle || selectedLevel->levelMode == LevelMode::GangBattle) {
        shouldBeClose = isWinDue || counter.won > 0;
        return false;
    }
    if (IsOnLosingStreak(counter)) return true;
    if (!isWinDue && PurchasedWinCounter() <= 0) return false;

    // A player too advanced for the gift of a win gets a close race instead.
    const bool isGranted = isWinDue ? !HasWeakerBike() || rank <= Tuning().MaxRankShouldWinWithBadBike
                                    : rank <= Tuning().MaxRankShouldWinAfterBikePurchased;
    shouldBeClose = !isGranted;
    return isGranted;
}

bool MatchMaker::IsOnLosingStreak(const LevelCounter& counter) const {
    const int highestRank = Tuning().MaxRankHelpWhenLostLastGames;
    if (rank > highestRank) return false;
    return ReplaceAll(counter.his, "x", "-").ends_with(std::string(LossesThatEarnHelp(rank, highestRank), '-'));
}

std::shared_ptr<NetworkPlayer> MatchMaker::CreateBot(SpritePtr defaultProfilePicture) {
    GameProfile& profile = *GameProfile::Instance();
    std::shared_ptr<NetworkPlayer> bot = NewOpponent();
    bot->name = GuestName(ToUpper(GameRandom().Hex(kGuestNameDigits)));
    bot->rank = DrawBotRank();
    bot->location = GameRandom().Pick(profile.countryFlags->countryFlags);
    bot->spriteProfilePicture = std::move(defaultProfilePicture);
    ChooseBotBike();

    const int rider = GameRandom().Int(0, std::min(bot->rank + 1, int(profile.characterDefinitions.size()) - 1));
    profile.selectedCharacter[botNo] = rider == profile.selectedCharacter[humanNo] ? rider + 1 : rider;
    return bot;
}

int MatchMaker::DrawBotRank() {
    const int drawn = selectedLevel->rank + GameRandom().Int(-Spread(), Spread() + 1);
    const int lowest = ShouldLose(humanNo) ? selectedLevel->rank : 1;
    return std::min(std::max(drawn, lowest), kHighestBotRank);
}

void MatchMaker::ChooseBotBike() {
    bikeIndexBot = GetLevelBikeIndex(*selectedLevel);
    if (ShouldLose(humanNo) && bikeIndexBot <= bikeIndexHuman) bikeIndexBot += Spread();
    if (ShouldWin(humanNo) && bikeIndexBot >= bikeIndexHuman && bikeIndexHuman > 0) bikeIndexBot = bikeIndexHuman - 1;

    GameProfile& profile = *GameProfile::Instance();
    profile.selectedBike[botNo] = std::clamp(bikeIndexBot, 0, int(profile.bikeDefinitions.size()) - 1);
}

std::shared_ptr<NetworkPlayer> MatchMaker::CreateBossOrGang(bool gang) {
    GameProfile& profile = *GameProfile::Instance();
    const LevelDefinition& level = *selectedLevel;
    std::shared_ptr<NetworkPlayer> boss = NewOpponent();
    boss->name = ToUpper(profile.characterDefinitions.at(level.boss)->itemName);
    boss->rank = level.rank;
    boss->location = "us";
    boss->spriteProfilePicture = level.logo;

    const int riders = gang ? int(kMixedGang.size()) : 1;
    for (int i = 0; i < riders; ++i) {
        profile.selectedBike[botNo + i] = level.bossBike - 1 - i;
        profile.selectedCharacter[botNo + i] = level.boss == kMixedGang.front() ? kMixedGang[i] : level.boss;
    }
    return boss;
}

}  // namespace fw
