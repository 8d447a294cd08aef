// The player's record on each level, which lives in the user data.

#include "engine/core/json_decode.h"
#include "engine/core/log.h"
#include "engine/core/text.h"
#include "game/account/player_account.h"
#include "game/foundation/defs.h"
#include "game/items/game_profile.h"
#include "game/items/match_maker.h"
#include "game/services/analytics/game_engine_analytics.h"

namespace fw {
namespace {

// Later results still raise their counts, so on a level raced more than twenty times the string is
// shorter than Played().
constexpr size_t kHistoryLength = 20;

using CounterTable = std::vector<std::optional<LevelCounter>>;

// Empty text and a JsonDecodeError both give an empty table, which LoadLevelCounters then fills up
// with empty slots, so an unreadable record starts afresh instead of stopping the game.
CounterTable DecodeCounters(const std::string& text) {
    try {
        return text.empty() ? CounterTable{} : DecodeJsonAs<CounterTable>(RequireJson(text));
    } catch (const JsonDecodeError& error) {
        LogWarning("MatchMaker: the stored level counters are unreadable: {}", error.what());
        return {};
    }
}

Json EncodeCounter(const LevelCounter& counter) {
    return {{"lvl", counter.lvl},   {"atw", counter.atw},       {"won", counter.won},
            {"lost", counter.lost}, {"gaveup", counter.gaveup}, {"his", counter.his}};
}

// A counter's place in the array is its level number. A level never raced is therefore written as
// a null and not left out, or the counters after it would move to other levels.
std::string EncodeCounters(const CounterTable& table) {
    Json array = Json::array();
    for (const std::optional<LevelCounter>& counter : table)
        array.push_back(counter ? EncodeCounter(*counter) : Json());
    return DumpJson(array);
}

std::string AnalyticsLevelName() {
    const LevelDefinition* level = GameProfile::Instance()->selectedLevelDefinition();
    return level ? level->Key() : "";
}

}  // namespace

// The keys have to match those EncodeCounter writes, or saved counts no longer come back.
void LevelCounter::Read(const JsonRecord& record) {
    record.Read("lvl", lvl);
    record.Read("atw", atw);
    record.Read("won", won);
    record.Read("lost", lost);
    record.Read("gaveup", gaveup);
    record.Read("his", his);
}

// Has to run before a result is recorded: until then the table is empty, no level has a slot, and
// nothing would be saved.
void MatchMaker::LoadLevelCounters() {
    levelCounter = DecodeCounters(PlayerAccount::Instance()->GetPlayerData(player_data::kLevelCounters).value_or(""));
    // Only ever grows the table. A longer stored one keeps its extra entries, which the next save
    // writes back.
    if (levelCounter.size() < kLevelSlots) levelCounter.resize(kLevelSlots);
    if (!HasCounterSlot()) LogError("MatchMaker: level number {} has no counter", selectedLevelNo);
}

bool MatchMaker::HasCounterSlot() const {
    return selectedLevelNo >= 0 && selectedLevelNo < std::ssize(levelCounter);
}

// Answers a copy, so a change counts only once it is put back into the table, as RecordResult
// does.
LevelCounter MatchMaker::CurrentCounter() const {
    return HasCounterSlot() ? levelCounter[selectedLevelNo].value_or(LevelCounter{}) : LevelCounter{};
}

// The member pointer picks which count goes up, so wins, losses and give-ups share one path. The
// selected level must not be null here, as its atw is copied into the counter.
LevelCounter MatchMaker::RecordResult(int LevelCounter::*count, char mark) {
    LevelCounter counter = CurrentCounter();
    counter.lvl = selectedLevelNo;
    counter.atw = selectedLevel->atw;
    ++(counter.*count);
    if (counter.his.size() < kHistoryLength) counter.his += mark;

    // Without a slot the caller still gets the raised counter, but nothing is kept, so the next
    // result starts from zero again.
    if (HasCounterSlot()) {
        levelCounter[selectedLevelNo] = counter;
        PlayerAccount::Instance()->UpdatePlayerData(player_data::kLevelCounters, EncodeCounters(levelCounter));
    }
    return counter;
}

void MatchMaker::IncreaseLevelWonCounter() {
    const LevelCounter counter = RecordResult(&LevelCounter::won, 'W');
    // A win uses up whatever help a new bike had left.
    SetPurchasedWinCounter(0);

    GameEngineAnalytics& analytics = *GameEngineAnalytics::Instance();
    const std::string levelName = AnalyticsLevelName();
    // RecordResult has already counted this race. With an atw of 3, a win on the fifth race gives
    // 2 and is sent as "Plus2", one on the second gives -1 and "Minus1", and one on the third
    // gives "Plus0".
    const int extraAttempts = counter.Played() - selectedLevel->atw;
    if (counter.won == 1) {
        analytics.DesignEvent("Progress:FirstWin:" + levelName);
        analytics.DesignEvent(fmt::format("Progress:FirstWinAttempts:{}:{}{}", levelName,
                                          extraAttempts < 0 ? "Minus" : "Plus", std::abs(extraAttempts)));
    }
    analytics.EndProgressionEvent("Race", levelName, true, extraAttempts);
}

void MatchMaker::IncreaseLevelLostCounter() {
    RecordFailure(&LevelCounter::lost, '-', "Progress:ShouldWinButLost:");
}

void MatchMaker::IncreaseLevelGaveUpCounter(bool validAttempt) {
    // An attempt that is not valid leaves the record, the bike's help and the analytics untouched.
    if (validAttempt) RecordFailure(&LevelCounter::gaveup, 'x', "Progress:ShouldWinButGaveUp:");
}

void MatchMaker::RecordFailure(int LevelCounter::*count, char mark, const std::string& missedWinEvent) {
    const LevelCounter counter = RecordResult(count, mark);
    DecreasePurchasedWinCounter();

    GameEngineAnalytics& analytics = *GameEngineAnalytics::Instance();
    // Sent at most once as the count climbs: with an atw of 3, only when the third race is the one
    // that fails, not on the second or the fourth.
    if (counter.Played() == selectedLevel->atw) analytics.DesignEvent(missedWinEvent + AnalyticsLevelName());
    analytics.EndProgressionEvent("Race", AnalyticsLevelName(), false, Defs::kNoValueInt);
}

void MatchMaker::EndTraining(bool success) {
    GameEngineAnalytics::Instance()->EndProgressionEvent("Training", AnalyticsLevelName(), success, Defs::kNoValueInt);
}

int MatchMaker::PurchasedWinCounter() {
    const auto stored = PlayerAccount::Instance()->GetPlayerData(player_data::kBikePurchasedWinCounter);
    // A value that is missing or is not a number counts as no help left.
    return ParseInt(stored.value_or("")).value_or(0);
}

void MatchMaker::SetPurchasedWinCounter(int count) {
    PlayerAccount::Instance()->UpdatePlayerData(player_data::kBikePurchasedWinCounter, std::to_string(count));
}

void MatchMaker::DecreasePurchasedWinCounter() {
    if (const int count = PurchasedWinCounter(); count > 0) SetPurchasedWinCounter(count - 1);
}

}  // namespace fw
