/*
 * Checks that the local server's database keeps requests whole through killed processes, unusable
 * files, quitting and two games at once, and that answers arrive in order. The killed-process test
 * works on Server directly in forked children, while the others go through the fixture's backend.
 * Storage and Delivery are the same fixture under two names, which only groups the tests.
 */
#include <csignal>

#include <SQLiteCpp/SQLiteCpp.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/platform/files.h"
#include "online/backend_test.h"
#include "online/local/server/scripts/scripts.h"

namespace fw::online {
namespace {

using Storage = BackendTest;
using Delivery = BackendTest;

/// Has every connection opened from now on kill the process once so many rows have been written.
void KillAfterWrites(int count) {
    // Static, so that the lambdas below can read it without a capture; only lambdas without
    // captures convert to the plain function pointers SQLite takes.
    static int limit;
    limit = count;
    const auto onStatement = [](unsigned, void* connection, void*, void*) {
        // Runs as a statement starts and counts the rows this connection has already changed. With
        // a limit of 1 the process dies at the start of the statement after the first written row,
        // which may be the commit itself. SIGKILL can't be handled, so nothing gets to clean up.
        if (sqlite3_total_changes(static_cast<sqlite3*>(connection)) >= limit) std::raise(SIGKILL);
        return 0;
    };
    int (*const watch)(sqlite3*, char**, const sqlite3_api_routines*) = [](sqlite3* connection, char**,
                                                                           const sqlite3_api_routines*) {
        // The connection is passed as its own context, which is how the callback can ask it for
        // its count.
        return sqlite3_trace_v2(connection, SQLITE_TRACE_STMT, decltype(onStatement)(), connection);
    };
    // The registration holds for the whole process, so call this only in a child that is meant to
    // die. SQLite calls the function with the three-argument signature, hence the cast.
    sqlite3_auto_extension(reinterpret_cast<void (*)()>(watch));
}

TEST(KilledProcess, LeavesARequestWholeOrUndone) {
    const auto tables = std::make_shared<const ServerTables>(ServerTables::Load());
    const LevelRule& level = tables->levels.front();
    const TempFolder folder;
    const ServerSettings settings{{folder.Path() / "backend.sqlite", false}};
    const DateTime now = DateTime::FromUtc({2026, 3, 4});
    std::string ticket;
    const auto asPlayer = [&](const std::function<void(Player&)>& work) {
        // The server lives for this one statement, so no database connection is open across a
        // fork, which SQLite doesn't support.
        Server(tables, settings).Transact(now, [&](Transaction& transaction) {
            // The first call creates the account and keeps the ticket. Children inherit the ticket
            // through the fork and skip the login.
            if (ticket.empty())
                ticket = accounts::LoginWithDevice(transaction, tables->title.titleId, "device", true).ticket;
            Player player = accounts::Authenticate(transaction, ticket);
            work(player);
        });
    };
    // Logs in before the loop, so the counted writes belong to the win and not to creating the
    // account.
    asPlayer([](Player&) {});

    const ScriptRequest win{
        "FinishedEvent",
        {{"Event", level.name}, {"Result", 2}, {"XP", level.xpWin}, {"Pot", level.prize}, {"XPLoss", false}}};
    int kills = 0;
    // Each round lets the child get one row further, until it outlives its limit and exits
    // normally. A killed round must leave no trace, so every child starts from the same state.
    for (bool finished = false; !finished; ++kills) {
        const pid_t child = fork();
        if (child == 0) {
            KillAfterWrites(kills + 1);
            asPlayer([&](Player& player) { scripts::Run(player, win); });
            // Leaves at once, so the child neither goes on into the parent's half of the loop nor
            // flushes output buffered before the fork.
            _exit(0);
        }
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        finished = WIFEXITED(status);
        ASSERT_TRUE(finished || WTERMSIG(status) == SIGKILL);

        // Opening the file again makes SQLite recover from the interrupted write. Coins, XP and
        // score must then agree: all there if the child finished, none if it was killed.
        asPlayer([&](Player& player) {
            EXPECT_EQ(player.Db().Value("PRAGMA integrity_check").Text(), "ok");
            EXPECT_EQ(player.Balance(kCoins), tables->FindCurrency(kCoins)->start + (finished ? level.prize : 0));
            EXPECT_EQ(player.Statistic("XP"), finished ? level.xpWin : 0);
            EXPECT_EQ(player.Db().Any("SELECT 1 FROM scores"), finished);
        });
    }
    // The count includes the child that finished, so at least five must have been killed. It
    // guards against a win that writes too little to test anything.
    EXPECT_GT(kills, 5);
}

TEST_F(Storage, AFileThatCannotBeUsedFailsTheLoginAndIsLeftAlone) {
    const auto withSql = [&](const char* sql) {
        SQLite::Database(DatabaseFile().string(), SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE).exec(sql);
    };
    const auto withBrokenPage = [&] {
        // The temporary closes at once, leaving a complete file. Bytes 8192 to 12287 are then
        // overwritten, which is the third page at a page size of 4096, so the file's header stays
        // valid and the damage lies deeper.
        Database({DatabaseFile(), false});
        WriteFileAtomically(DatabaseFile(), ReadFile(DatabaseFile())->replace(8192, 4096, 4096, 'x'));
    };
    const std::pair<std::function<void()>, const char*> cases[] = {
        {[&] { WriteFileAtomically(DatabaseFile(), std::string(5000, 'x')); }, "damaged"},
        {withBrokenPage, "damaged"},
        {[&] { withSql("CREATE TABLE recipes (name)"); }, "damaged"},
        {[&] { withSql("PRAGMA user_version = 99"); }, "newer version"}};
    for (const auto& [makeFile, reason] : cases) {
        makeFile();
        const auto bytes = ReadFile(DatabaseFile());
        const auto login = LogIn();
        EXPECT_EQ(login.Code(), errors::kStorageFailed);
        EXPECT_THAT(login.error.ErrorMessage, testing::HasSubstr(reason));
        // A refused file must not be repaired, migrated or replaced. Comparing inside EXPECT_TRUE
        // keeps a failure from printing the whole file.
        EXPECT_TRUE(ReadFile(DatabaseFile()) == bytes);
        // Clears the way for the next case, and after the last one lets the final login start with
        // a new file.
        std::filesystem::remove(DatabaseFile());
    }
    EXPECT_EQ(LogIn().Code(), errors::kNone);
}

TEST_F(Storage, ARequestMadeJustBeforeQuittingIsStillCarriedOut) {
    LogIn();
    const int coins = Balance();
    // No tick follows before the runtime ends, so the answer must not reach the game that quits,
    // yet the 30 coins must be gone after the restart.
    backend->RunScript(
        {"AccountOffline", {{"Amount", 30}, {"Currency", kCoins}}}, [](auto&) { FAIL(); }, nullptr);
    RestartRuntime();
    StartGame();
    LogIn();
    EXPECT_EQ(Balance(), coins - 30);
}

TEST_F(Storage, TwoGamesWritingAtOnceLoseNothing) {
    constexpr int kRounds = 40;
    Backend* const games[] = {backend, &StartGame()};
    const auto onError = [](const BackendError& error) { ADD_FAILURE() << error.Report(); };
    // Both games log in with the same device and so spend from the same balance.
    for (Backend* game : games) game->LoginWithDevice(titleId, "device", true, nullptr, onError);
    Tick();
    const int coins = Balance();
    // Requests alternate between the games and pile up before the tick. Forty rounds of two games
    // at one coin each must take exactly 80.
    for (int round = 0; round < kRounds; ++round)
        for (Backend* game : games)
            game->RunScript({"AccountOffline", {{"Amount", 1}, {"Currency", kCoins}}}, nullptr, onError);
    Tick();
    EXPECT_EQ(Balance(), coins - 2 * kRounds);
}

TEST_F(Delivery, AnswersKeepTheirOrderWhateverFailsAndAtAnyTimeScale) {
    LogIn();
    // With game time standing still, answers must arrive all the same.
    Time::SetScale(0);
    std::vector<std::string> answers;
    const auto send = [&](const std::string& script) {
        backend->RunScript(
            {script}, [&, script](auto&) { answers.push_back(script); },
            [&](const BackendError& error) { answers.push_back(error.Report()); });
    };
    // Only the first of the two UpdateSpins calls below fails; its error must take its place in
    // the order instead of overtaking the others.
    faults->FailNext("UpdateSpins");
    // This request is sent from inside an answer, so its own answer comes one Tick() later than
    // the three sent directly.
    backend->GetInventory([&](auto&) { send("PlayerLogin"); }, nullptr);
    for (const char* script : {"PlayerMaintenance", "UpdateSpins", "UpdateSpins"}) send(script);
    Tick();
    EXPECT_THAT(answers,
                testing::ElementsAre("PlayerMaintenance", "UpdateSpins: The server cannot be reached", "UpdateSpins"));
    Tick();
    EXPECT_EQ(answers.back(), "PlayerLogin");

    faults->isReachable = false;
    EXPECT_EQ(LogIn().Code(), errors::kUnreachable);
    faults->isReachable = true;
    faults->failureRate = 0.5f;
    int failures = 0;
    for (int request = 0; request < 100; ++request) failures += Ask<UserInventory>(&Backend::GetInventory).Code() != 0;
    // Accepts 30 to 70 failures out of 100, wide enough for chance at a rate of one half.
    EXPECT_NEAR(failures, 50, 20);
}

}  // namespace
}  // namespace fw::online
