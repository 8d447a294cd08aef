/*
 * Builds the racing tables: ranks, leagues, levels, boards for tournaments and events, and rivals.
 * ReadRanks supplies the leagues that ReadTournaments turns into boards, ReadLevels fills the
 * levels and keys that ReadEvents looks up, and ReadEvents marks the levels that ReadRivals leaves
 * out of a rival's usual pot, so they must run in that order. Ranks, levels and tournaments are
 * also published as title data, while event collections are kept in the tables.
 */
#include <algorithm>

#include "engine/core/text.h"
#include "online/local/server/table_reader.h"

namespace fw::online {
namespace {

/// All thirteen values every time: the game takes a missing one for 0.
Json TitleDataOfLevel(const DataValue& row) {
    Json level;
    for (const char* key : {"no", "rank", "bike", "atw", "fee", "feeTraining", "prize", "AImistakes"})
        level[key] = row.Get<int>(key);
    // The published names are xpwin and xplose, in lower case, unlike the keys of the file.
    level["xpwin"] = row.Get<int>("xpWin");
    level["xplose"] = row.Get<int>("xpLose");
    level["AIwiderTurn"] = row.Get<double>("AIwiderTurn");
    level["AIturningFactor"] = row.Get<double>("AIturningFactor");
    level["disabled"] = row.Get("disabled", false);
    return level;
}

Rhythm ReadRhythm(const DataValue& reset) {
    return reset.OneOf<Rhythm>({{"Day", Rhythm::Daily()}, {"Week", Rhythm::Weekly()}});
}

// A rank of 0 gives an empty array, which means no lock. A rank of 5 gives one rule with the value
// 5.
Json LockRules(int lockRank) {
    Json rules = Json::array();
    if (lockRank > 0)
        rules.push_back({{"Family", "Rank"}, {"Type", "Lock"}, {"Condition", "Lower"}, {"Value", lockRank}});
    return rules;
}

/// The best prize on the map that a rider of this rank can race for.
int UsualPot(const std::vector<LevelRule>& levels, int rank) {
    // Event levels count only as long as their eventBoard is empty, so ReadEvents must have run.
    // With prizes of 100 at rank 1, 300 at rank 4 and 500 at rank 6, a rider of rank 5 gets 300.
    // Without a matching level the pot is 0.
    int pot = 0;
    for (const LevelRule& level : levels)
        if (level.eventBoard.empty() && level.rank <= rank) pot = std::max(pot, level.prize);
    return pot;
}

}  // namespace

void TableReader::ReadRanks() {
    const DataValue file = DataValue::Load("ranks.json");
    std::vector<int> spans{0};
    int xpRequired = 0;
    for (const DataValue& row : file["ranks"].Elements()) {
        // The threshold is stored before the row's own xp is added, because that xp leads on to
        // the next rank. Rows with 100, 250 and 400 give thresholds of 0, 100 and 350, and publish
        // the spans 0, 100, 250 and 400.
        tables.ranks.push_back({xpRequired, row.Has("reward") ? ReadAmounts(row["reward"]) : CurrencyAmounts()});
        spans.push_back(row.Get<int>("xp"));
        xpRequired += spans.back();
    }
    // Leagues must be listed by rising rankTo, since ReadTournaments starts each one where the one
    // before it ends.
    for (const DataValue& row : file["leagues"].Elements()) {
        const auto name = row.Get<std::string>("name");
        tables.leagues.push_back({name, row.Get<int>("rankTo"), "League" + name});
    }
    if (tables.ranks.empty() || tables.leagues.empty()) file.Fail("there must be ranks and leagues");
    Publish("XP", spans);
}

void TableReader::ReadLevels() {
    Json published = Json::object();
    for (const DataValue& row : DataValue::Load("levels.json")["levels"].Elements()) {
        const auto mode = row.Get<std::string>("mode");
        // RaceBattle must match the whole mode, but a challenge is known by its ending. Other
        // modes set neither flag.
        tables.levels.push_back({.name = row.Get<std::string>("name"),
                                 .isRaceBattle = mode == "RaceBattle",
                                 .isChallenge = mode.ends_with("_Challenge"),
                                 .rank = row.Get<int>("rank"),
                                 .fee = row.Get<int>("fee"),
                                 .trainingFee = row.Get<int>("feeTraining"),
                                 .prize = row.Get<int>("prize"),
                                 .xpWin = row.Get<int>("xpWin"),
                                 .xpLose = row.Get<int>("xpLose")});
        // A key has the same index as its level in tables.levels, and AddEvent relies on that. A
        // row that is skipped must be skipped in both.
        levelKeys.push_back(row.Get<std::string>("key"));
        published[levelKeys.back()] = TitleDataOfLevel(row);
    }
    Publish("Levels", published);
}

void TableReader::ReadTournaments() {
    Json published;
    // The key serves as both the published name and the board's statistic. Only these tournaments
    // enter openTournaments; league boards are named in tables.leagues.
    for (const auto& [key, row] : tournaments["open"].Members()) {
        published[key] = AddTournament({.statistic = key}, row);
        tables.openTournaments.push_back(key);
    }
    // Leagues with rankTo 10 and 20 get the rival ranges 0 to 10 and 10 to 20.
    int rankFrom = 0;
    for (const LeagueRule& league : tables.leagues) {
        published[league.board] =
            AddTournament({.statistic = league.board, .rivalRankFrom = rankFrom, .rivalRankTo = league.rankTo},
                          tournaments["leagues"][league.name]);
        rankFrom = league.rankTo;
    }
    Publish("Tournaments", published);
}

// The caller fills in the statistic and, for a league, the rival ranks. The rest comes from the
// row and the effort setting that all tournaments share.
Json TableReader::AddTournament(BoardRule board, const DataValue& row) {
    row.AllowOnly({"title", "shortName", "showInHeader", "reset", "counts", "prizes", "consolation"});
    board.title = row.Get<std::string>("title");
    board.rhythm = ReadRhythm(row["reset"]);
    board.winStatistic = row.Get<std::string>("counts");
    board.rivalEffort = tournaments["rivals"].Get<float>("tournamentEffort");
    for (const DataValue& prize : row["prizes"].Elements()) board.prizes.push_back(ReadAmounts(prize));
    if (row.Has("consolation")) board.consolation = ReadAmounts(row["consolation"]);
    // Copied rather than moved, because the answer below still reads board.statistic. The prizes
    // stay on the board and are not part of that answer.
    tables.boards.push_back(board);
    return {{"Ranks", Json::array()},
            {"StatisticName", board.statistic},
            {"ShortName", row.Get<std::string>("shortName")},
            {"ShowInHeader", row.Get("showInHeader", false)}};
}

void TableReader::ReadEvents() {
    for (const DataValue& collection : DataValue::Load("events.json")["collections"].Elements()) {
        const Rhythm rhythm = ReadRhythm(collection["reset"]);
        Json events = Json::array();
        for (const DataValue& row : collection["events"].Elements())
            events.push_back(AddEvent(row, collection, rhythm));
        // The reset is kept in two forms: as a Rhythm beside the configuration, and as the
        // original text within it.
        tables.eventCollections.push_back({rhythm,
                                           {{"Name", collection.Get<std::string>("name")},
                                            {"Info", collection.Get<std::string>("info")},
                                            {"Reset", collection.Get<std::string>("reset")},
                                            {"LockRules", LockRules(collection.Get("lockRank", 0))},
                                            {"EventConfigurations", events}}});
    }
}

Json TableReader::AddEvent(const DataValue& row, const DataValue& collection, Rhythm rhythm) {
    const auto key = std::ranges::find(levelKeys, row.Get<std::string>("level"));
    if (key == levelKeys.end()) row["level"].Fail("no such level");
    // The reference stays valid throughout because nothing here adds to tables.levels.
    LevelRule& level = tables.levels[size_t(key - levelKeys.begin())];
    if (!level.eventBoard.empty()) row["level"].Fail("another event has this level");
    // Setting the board claims the level: a second event on it is refused, and UsualPot no longer
    // counts its prize.
    level.eventBoard = "Event" + *key;

    const int lockRank = row.Get("lockRank", 0);
    // The stricter of the two locks decides which rivals take part: 3 on the event and 5 on the
    // collection give 5. The published LockRank remains the event's own 3.
    BoardRule board{.statistic = level.eventBoard,
                    .title = level.name,
                    .rhythm = rhythm,
                    .rivalRankFrom = std::max(lockRank, collection.Get("lockRank", 0)),
                    .rivalTurnout = tournaments["rivals"].Get<float>("eventTurnout"),
                    .rivalEffort = tournaments["rivals"].Get<float>("eventEffort"),
                    .pot = level.prize};
    // An event's prizes are plain numbers of coins, unlike a tournament's, which are amounts by
    // currency.
    for (const DataValue& prize : row["prizes"].Elements()) board.prizes.push_back({{kCoins, prize.As<int>()}});
    tables.boards.push_back(std::move(board));
    // A collection named Daily and the key L7 give Daily_L7. The same text is published as
    // UniqueEventID, so the two must stay equal.
    tables.eventLobbies.push_back(collection.Get<std::string>("name") + "_" + *key);

    return {{"EventID", level.name},
            {"UniqueEventID", tables.eventLobbies.back()},
            {"Fee", level.fee},
            {"Prize", level.prize},
            {"XPWin", level.xpWin},
            {"XPLose", level.xpLose},
            {"LockRank", lockRank},
            {"Leaderboard", level.eventBoard},
            {"Prizes", row["prizes"].Raw()},
            {"ShowVideoButton", true}};
}

void TableReader::ReadRivals() {
    const DataValue list = DataValue::Load("server/rivals.json")["rivals"];
    for (const DataValue& row : list.Elements()) {
        Rival rival{.id = row.Get<std::string>("id"),
                    .name = row.Get<std::string>("name"),
                    .country = row.Get<std::string>("country"),
                    .rank = row.Get<int>("rank"),
                    .usualPot = UsualPot(tables.levels, row.Get<int>("rank")),
                    .winsPerDay = row.Get<float>("winsPerDay")};
        // Comparing the id with its upper-case form refuses r12 but accepts R12.
        if (rival.id != ToUpper(rival.id) || tables.FindRival(rival.id))
            row["id"].Fail("ids are unique, in upper case");
        // Ranks count from 1, so with 30 ranks the valid ones are 1 to 30.
        if (rival.rank < 1 || rival.rank > int(tables.ranks.size())) row["rank"].Fail("no such rank");
        if (row.Has("picture")) rival.avatarUrl = Host(row.Get<std::string>("picture"));
        tables.rivals.push_back(std::move(rival));
    }
    if (tables.rivals.empty()) list.Fail("there must be rivals");
}

}  // namespace fw::online
