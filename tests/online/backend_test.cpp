/*
 * Gives the online tests a real local backend on a temporary database, with a clock they can move.
 * Ask and Tell send a request and tick until it is answered, and the helpers here build on them:
 * scripts, inventory and races go through requests, while Administer reaches straight into the
 * server. Most helpers need a logged-in player, so LogIn comes first.
 */
#include "online/backend_test.h"

namespace fw::online {

BackendTest::BackendTest() {
    // Noon on a Wednesday is far from every reset.
    WallClock() = Clock(DateTime::FromUtc({.year = 2026, .month = 3, .day = 4, .hour = 12}));
    StartGame();
}

BackendTest::~BackendTest() {
    // The runtime belongs to the base class and would outlive this class's members. Ending it here
    // stops the backends before the temporary folder with their database goes.
    runtime.reset();
}

LocalBackend& BackendTest::StartGame() {
    // The pointer moves to the new backend, while the database path and the faults are shared with
    // earlier ones.
    backend =
        &runtime->Install(std::make_shared<LocalBackend>(tables, ServerSettings{{DatabaseFile(), false}}, faults));
    return *backend;
}

Outcome<LoginResult> BackendTest::LogIn(const std::string& deviceId) {
    return Ask<LoginResult>(&Backend::LoginWithDevice, titleId, deviceId, true);
}

Outcome<ScriptResult> BackendTest::TryScript(const std::string& name, Json arguments) {
    return Ask<ScriptResult>(&Backend::RunScript, ScriptRequest{name, std::move(arguments), true});
}

Json BackendTest::Script(const std::string& name, Json arguments) {
    const auto outcome = TryScript(name, std::move(arguments));
    // A request can fail as a whole, or be answered with an error from inside the script. Both
    // throw, which ends the test.
    if (!outcome.result) throw std::runtime_error(outcome.error.Report());
    if (outcome->error) throw std::runtime_error(name + ": " + outcome->error->message);
    return outcome->value;
}

UserInventory BackendTest::Inventory() {
    return *Ask<UserInventory>(&Backend::GetInventory);
}

int BackendTest::Balance(const std::string& currency) {
    return Inventory().VirtualCurrency.at(currency);
}

int BackendTest::Statistic(const std::string& name) {
    int value = 0;
    Administer([&](Player& player) { value = player.Statistic(name); });
    return value;
}

void BackendTest::Administer(const std::function<void(Player&)>& work) {
    backend->Administer(backend->PlayerId(), work);
}

void BackendTest::SetRank(int rank) {
    // Statistics are added to, so this adds the difference: with 30 XP and a rank that needs 100,
    // it adds 70.
    Administer(
        [&](Player& player) { player.AddToStatistic("XP", tables->Rank(rank).xpRequired - player.Statistic("XP")); });
}

Json BackendTest::RaceReport(const LevelRule& level, bool won) {
    return {{"XP", won ? level.xpWin : level.xpLose},
            {"Result", won ? 2 : 0},
            {"Event", level.name},
            {"Fee", level.fee},
            {"Pot", won ? level.prize : 0},
            {"Currency", kCoins},
            {"LastXP", Statistic("XP")},
            {"XPLoss", false},
            {"OpponentName", "Guest_1"},
            {"OpponentCountry", nullptr}};
}

void BackendTest::Race(const LevelRule& level, bool won) {
    const Json start = Script("StartEvent", {{"Event", level.name}, {"Fee", level.fee}, {"Currency", kCoins}});
    // A failed assertion leaves this function only; the calling test goes on.
    ASSERT_FALSE(start.contains("InsufficientFunds"));
    const Json report = RaceReport(level, won);
    Script("FinishedEvent", report);
    Script("FinishedEventEvaluate", report);
}

std::vector<std::string> BackendTest::CollectRewards() {
    std::vector<std::string> ids;
    // The loop walks a copy fetched once, so consuming rewards does not disturb it.
    for (const ItemInstance& instance : Inventory().Inventory) {
        if (instance.ItemId != tables->pendingRewardItem) continue;
        // The id is stored as JSON text, and parsing removes its quotes.
        ids.push_back(Json::parse(instance.CustomData->at("Id")));
        Script("ConsumeReward", {{"ItemInstanceID", instance.ItemInstanceId}});
    }
    return ids;
}

}  // namespace fw::online
