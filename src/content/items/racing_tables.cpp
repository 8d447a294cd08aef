// Reads ranks.json, levels.json, events.json and countries.json.

#include "content/courses/course.h"
#include "content/items/game_tables.h"
#include "engine/core/lookup.h"
#include "game/items/match_maker.h"

namespace fw::content {
namespace {

constexpr int kLargestAmount = 1'000'000;  // of coins or experience
constexpr int kMostRounds = 9;
constexpr int kMostMistakes = 3;
constexpr int kGangSize = 3;
constexpr int kSubLevel = 1;  // every course has one

// Zero is allowed, so a level may be free or pay nothing.
int ReadAmount(const DataValue& value) {
    return ReadBetween(value, 0, kLargestAmount);
}

// Reads ranks and leagues into one asset. Levels need it finished, because their rank is checked
// against maxRank().
void ReadRanks(const DataValue& table, GameTables& tables) {
    tables.ranks = &CreateAsset<RankDefinition>("Ranks");
    // Starts with an entry for rank 0, so its size is the rank expected next: 1 for the first row,
    // and 4 once three rows are read. A gap, a repeat or a wrong order fails.
    std::vector<int> spans = {0};
    for (const DataValue& row : table["ranks"].Elements()) {
        row.AllowOnly({"rank", "xp", "reward"});
        if (row.Get<int>("rank") != std::ssize(spans)) row["rank"].Fail("ranks must count up from 1");
        spans.push_back(ReadBetween(row["xp"], 1, kLargestAmount));
    }
    tables.ranks->SetSpans(spans);

    std::vector<League>& leagues = tables.ranks->leagues;
    for (const DataValue& row : table["leagues"].Elements()) {
        row.AllowOnly({"name", "rankTo", "color"});
        const int rankTo = row.Get<int>("rankTo");
        // Strictly ascending: after a league up to rank 5, another 5 fails and 6 passes. The first
        // league has nothing to be compared with.
        if (!leagues.empty() && rankTo <= leagues.back().rankTo) row["rankTo"].Fail("leagues must ascend");
        leagues.push_back({.rankTo = rankTo, .name = row.Get<std::string>("name")});
        // Grows in step with the leagues, so a colour and its league share an index. Anything that
        // reorders or drops leagues must do the same here.
        tables.leagueColors.push_back(row.Get<Color>("color"));
    }
    if (leagues.empty()) table["leagues"].Fail("must not be empty");
}

LevelMode ReadMode(const DataValue& value) {
    using enum LevelMode;
    return value.OneOf<LevelMode>({{"RaceBattle", RaceBattle},
                                   {"BossBattle", BossBattle},
                                   {"GangBattle", GangBattle},
                                   {"Stars_Challenge", Stars_Challenge},
                                   {"Trials_Challenge", Trials_Challenge}});
}

// Stores the boss as a position in the riders and the bike as a number from 1. In a gang of three,
// boss bike 3 leaves 2 and 1 for the others, while 2 would end at 0, below the first bike. That is
// why a gang's lowest value is 3.
void ReadBoss(const DataValue& row, const GameTables& tables, LevelDefinition& level) {
    level.boss = ReadReference(row["boss"], tables.riders, &CharacterDefinition::itemID);
    // A gang's bikes count down from its boss's.
    const int lowestBike = level.levelMode == LevelMode::GangBattle ? kGangSize : 1;
    level.bossBike = ReadBetween(row["bossBike"], lowestBike, int(tables.bikes.size()));
}

// Reads the numbers that a level of any mode must have. It needs the ranks and bikes already in
// the tables, for the upper limits.
void ReadTuning(const DataValue& row, const GameTables& tables, LevelDefinition& level) {
    // Counted from 0, so the last slot is one less than their number.
    level.levelNo = ReadBetween(row["no"], 0, MatchMaker::kLevelSlots - 1);
    level.rank = ReadBetween(row["rank"], 0, tables.ranks->maxRank());
    level.bike = ReadBetween(row["bike"], 1, int(tables.bikes.size()));
    level.atw = ReadBetween(row["atw"], 1, MatchMaker::kLongestAttemptCycle);
    level.fee = ReadAmount(row["fee"]);
    level.feeTraining = ReadAmount(row["feeTraining"]);
    level.prize = ReadAmount(row["prize"]);
    level.xpWin = ReadAmount(row["xpWin"]);
    level.xpLose = ReadAmount(row["xpLose"]);
    level.AIwiderTurn = row.Get<float>("AIwiderTurn");
    level.AIturningFactor = row.Get<float>("AIturningFactor");
    level.AImistakes = ReadBetween(row["AImistakes"], 0, kMostMistakes);
    // A fee of 50 needs a prize of 100, and a free level a prize of 0. As amounts end at
    // 1,000,000, a fee above 500,000 cannot pass. feeTraining plays no part in this.
    if (level.prize != 2 * level.fee) row["prize"].Fail("must be twice the fee, which is the pot that the lobby shows");
}

// Makes one level from its row and checks the values that can be judged alone. What depends on the
// other levels or on the courses is left to ReadLevels.
LevelDefinition& ReadLevel(const DataValue& row, const GameTables& tables) {
    row.AllowOnly({"key",         "no",
                   "name",        "mode",
                   "place",       "scene",
                   "rounds",      "map",
                   "training",    "offline",
                   "boss",        "bossBike",
                   "rank",        "bike",
                   "atw",         "fee",
                   "feeTraining", "prize",
                   "xpWin",       "xpLose",
                   "AIwiderTurn", "AIturningFactor",
                   "AImistakes"});
    // The asset's name is the prefix plus the key, and other tables refer to the level by that
    // key, not by the name shown to players.
    auto& level = CreateAsset<LevelDefinition>(std::string(LevelDefinition::kNamePrefix) + row.Get<std::string>("key"));
    level.levelName = row.Get<std::string>("name");
    level.levelMode = ReadMode(row["mode"]);
    level.sceneName = row.Get<std::string>("scene");
    level.subLevelNo = kSubLevel;
    level.rounds = ReadBetween(row["rounds"], 1, kMostRounds);
    level.isFreeRideLevel = row.Get<bool>("map");
    level.isTrainingLevel = row.Get<bool>("training");
    level.isOfflineLevel = row.Get<bool>("offline");
    // Only these two modes have a boss. In another mode "boss" and "bossBike" are allowed but not
    // read, and the level keeps its defaults.
    if (level.levelMode == LevelMode::BossBattle || level.levelMode == LevelMode::GangBattle)
        ReadBoss(row, tables, level);
    ReadTuning(row, tables, level);
    return level;
}

// Finds a level by its key among those already in the tables, so it works only after they have
// been read.
LevelDefinition* LevelNamedBy(const DataValue& reference, const GameTables& tables) {
    return tables.levels[ReadReference(reference, tables.levels, &LevelDefinition::Key)];
}

// Checks each level against the courses and the levels before it, then adds it. The scene must be
// the name of a course.
void ReadLevels(const DataValue& table, GameTables& tables) {
    const std::vector<std::string> courses = CourseNames();
    for (const DataValue& row : table["levels"].Elements()) {
        LevelDefinition& level = ReadLevel(row, tables);
        if (!ListContains(courses, level.sceneName)) row["scene"].Fail("there is no such course in data/courses");
        // Takes the key to blame and the member to compare. The new level is not yet in
        // tables.levels, so it cannot match itself; adding it before these checks would make each
        // one fail.
        const auto requireUnique = [&](std::string_view key, auto member) {
            if (FindBy(tables.levels, member, level.*member)) row[key].Fail("another level has the same");
        };
        // Compares the full asset names. They share one prefix, so two are equal just when their
        // keys are.
        requireUnique("key", &LevelDefinition::name);
        requireUnique("no", &LevelDefinition::levelNo);
        requireUnique("name", &LevelDefinition::levelName);
        tables.levels.push_back(&level);
    }
    // Looked up after the loop, so the tutorial's level may stand anywhere in the list.
    tables.tutorialLevel = LevelNamedBy(table["tutorial"], tables);
}

/// The server tells an event's races by their level's name, so an event has a level to itself and shares its name.
EventDefinition& ReadEvent(const DataValue& row, const GameTables& tables) {
    LevelDefinition* level = LevelNamedBy(row["level"], tables);
    // Each event joins the list before the next is read, so a second event that names the same
    // level is caught here. A level with "map" true is refused as well.
    if (level->isFreeRideLevel || FindBy(tables.onlineMode->eventDefinitions, &EventDefinition::levelDefinition, level))
        row["level"].Fail("an event needs a hidden level of its own");
    if (level->levelMode != LevelMode::RaceBattle) row["level"].Fail("an event's level must be a RaceBattle");

    auto& event = CreateAsset<EventDefinition>("Event" + level->Key());
    // The id and the name both come from the level's name, which ReadLevels keeps unique, so two
    // events cannot share an id.
    event.eventID = event.eventName = level->levelName;
    event.levelDefinition = level;
    return event;
}

// The mode is there to be found because the item tables insist on exactly one RaceBattle. The
// events of all collections go into one list in file order, and the grouping itself is not kept.
void ReadEvents(const DataValue& table, GameTables& tables) {
    tables.onlineMode = FindBy(tables.gameModes, &GameModeDefinition::gameMode, GameMode::RaceBattle);
    for (const DataValue& collection : table["collections"].Elements())
        for (const DataValue& row : collection["events"].Elements())
            tables.onlineMode->eventDefinitions.push_back(&ReadEvent(row, tables));
}

// Takes codes such as "us"; "US" and "usa" fail. The check for "us" comes last, when the whole
// list is known.
void ReadCountries(const DataValue& list, GameTables& tables) {
    tables.flags = &CreateAsset<CountryFlags>("CountryFlags");
    for (const DataValue& country : list.Elements()) {
        const auto code = country.As<std::string>();
        if (code.size() != 2 || !std::ranges::all_of(code, [](char letter) { return letter >= 'a' && letter <= 'z'; }))
            country.Fail("must be two lower-case letters");
        tables.flags->countryFlags.push_back(code);
    }
    if (!ListContains(tables.flags->countryFlags, "us")) list.Fail("needs \"us\", where the bosses come from");
}

}  // namespace

// The order matters: levels need the ranks for their limit, and events need the levels they name.
// Riders, bikes and game modes must already be in the tables.
void ReadRacingTables(const TableSource& load, GameTables& tables) {
    ReadRanks(load("ranks.json"), tables);
    ReadLevels(load("levels.json"), tables);
    ReadEvents(load("events.json"), tables);
    ReadCountries(load("countries.json")["countries"], tables);
}

}  // namespace fw::content
