/*
 * Gives the account tests their tools: waiting for callbacks, changing the player on the server,
 * racing, collecting rewards and swapping the backend. Operations go through Await, which runs the
 * requests to their end before the Outcome is read. Changes made on the server reach the game's
 * own copy of the player only after a refresh, so Administer asks for one, while ServerBalance
 * reads past that copy.
 */
#include "game/account/account_test.h"

#include "game/account/multiplayer_result.h"
#include "online/local/local_analytics_sink.h"

namespace fw {

// An error without a backend error behind it gets code 0.
void Outcome::Keep(const GameEnginePlayerAccountError& error) {
    message = error.errorMessage;
    code = error.playFabError ? error.playFabError->Error : 0;
}

void Outcome::Keep(const BackendError& error) {
    message = error.ErrorMessage;
    code = error.Error;
}

void TamperedBackend::RunScript(online::ScriptRequest request, OnResult<online::ScriptResult> onResult,
                                OnError onError) {
    // The answer is taken by value, so the hook changes a copy of its own before the game sees it.
    // The hook is looked up when the answer arrives, so one set after the request still counts.
    auto spoil = [this, request, onResult](online::ScriptResult answer) {
        CallIfSet(onScript, request, answer);
        onResult(answer);
    };
    // The qualified call reaches the base class; an unqualified one would call this override again
    // without end.
    LocalBackend::RunScript(request, spoil, onError);
}

void TamperedBackend::GetCombinedInfo(std::string id, online::InfoSections sections,
                                      OnResult<online::CombinedInfo> onResult, OnError onError) {
    auto spoil = [this, onResult](online::CombinedInfo info) {
        CallIfSet(onTitleData, info.titleData);
        onResult(info);
    };
    LocalBackend::GetCombinedInfo(id, sections, spoil, onError);
}

void TamperedBackend::GetTitleNews(int maxCount, OnResult<std::vector<online::NewsItem>> onResult, OnError onError) {
    auto spoil = [this, onResult](std::vector<online::NewsItem> news) {
        CallIfSet(onNews, news);
        onResult(news);
    };
    LocalBackend::GetTitleNews(maxCount, spoil, onError);
}

GameEngineItemDefinition& AccountTest::Item(std::string_view id) {
    // An unknown ID throws here and names itself, instead of giving the test a null reference.
    GameEngineItemDefinition* item = Items::Instance()->GetItemDefinitionByID(id);
    return item ? *item : throw std::invalid_argument("no item " + std::string(id));
}

LevelDefinition& AccountTest::Level(std::string_view key) {
    LevelDefinition* level = Profile().GetLevelDefinitionByName(key);
    return level ? *level : throw std::invalid_argument("no level " + std::string(key));
}

std::vector<std::string> AccountTest::Analytics(std::string_view start) {
    std::vector<std::string> events;
    for (const std::string& event : Service<online::LocalAnalyticsSink>().Events())
        if (event.starts_with(start)) events.push_back(event);
    return events;
}

Outcome AccountTest::TryLogin() {
    return Await([](auto ok, auto fail) { Account().Login(ok, fail); });
}

void AccountTest::LogIn() {
    const Outcome login = TryLogin();
    // ASSERT leaves only this function. The caller runs on unless it checks for the fatal failure
    // itself.
    ASSERT_TRUE(login.Succeeded()) << login.message;
}

void AccountTest::Administer(const std::function<void(online::Player&)>& work) {
    Service<online::LocalBackend>().Administer(Player().userPlayerAccountID, work);
    Account().UpdateAccountData();
    Settle();
}

void AccountTest::SetBalance(const std::string& currency, int amount) {
    Administer([&](online::Player& player) { player.SetBalance(currency, amount); });
}

void AccountTest::SetRank(int rank) {
    // The statistic can only be added to, so the difference is sent: with 40 held and 100
    // required, 60. It starts from the game's copy of the experience, which therefore has to be up
    // to date.
    const int change = Profile().rankDefinition->ranks().at(rank).xpRequired - Player().xp();
    Administer([&](online::Player& player) { player.AddToStatistic("XP", change); });
}

int AccountTest::ServerBalance(const std::string& currency) {
    int balance = 0;
    // The work runs before Administer returns, so the balance is filled in without a Tick.
    Service<online::LocalBackend>().Administer(Player().userPlayerAccountID,
                                               [&](online::Player& player) { balance = player.Balance(currency); });
    return balance;
}

void AccountTest::Race(const LevelDefinition& level, bool win) {
    // Lack of funds and errors share one callback, so either of them ends the race before a result
    // is reported.
    ASSERT_TRUE(Await([&](auto ok, auto fail) { Account().StartMultiplayer(level, ok, fail, fail); }).Succeeded());
    MultiplayerResult result(MultiplayerResult::Reason::MatchEnd, false);
    result.win = win;
    ASSERT_TRUE(
        Await([&](auto ok, auto fail) { Account().FinishedMultiplayerLevel(level, result, ok, fail); }).Succeeded());
}

std::vector<GameEnginePlayerAccountReward> AccountTest::CollectRewards() {
    // Bounds the loop in case a reward is not consumed and keeps coming back.
    constexpr size_t kMostRewards = 20;
    std::vector<GameEnginePlayerAccountReward> collected;
    for (auto reward = Account().GetPopupableReward(); reward && collected.size() < kMostRewards;
         reward = Account().GetPopupableReward()) {
        Account().ExecuteCloudScript("ConsumeReward", {{"ItemInstanceID", reward->itemInstance->instanceId}});
        // The next question must wait for the consumption, or it would find the same reward again.
        Settle();
        collected.push_back(*reward);
    }
    return collected;
}

TamperedBackend& AccountTest::Tamper() {
    const auto tables = std::make_shared<const online::ServerTables>(Service<online::LocalBackend>().Tables());
    // The run's own switches, so that Faults() reaches this backend too; they outlive it.
    const std::shared_ptr<online::Faults> faults(std::shared_ptr<online::Faults>(), &Faults());
    const auto backend = std::make_shared<TamperedBackend>(tables, online::ServerSettings{}, faults);
    // Both services must name the same object. Otherwise the game would talk to one backend while
    // Administer changed the player in another.
    Runtime::Current().Install<online::LocalBackend>(backend);
    Runtime::Current().Install<online::Backend>(backend);
    return *backend;
}

std::vector<std::string>& AccountTest::RecordRequests() {
    // Listens to the backend installed now, so call this after Tamper. A second call would record
    // each name twice.
    Service<online::LocalBackend>().onRequest.Add([this](const std::string& name) { requests.push_back(name); });
    return requests;
}

}  // namespace fw
