#pragma once

#include <functional>
#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "game/account/player_account.h"
#include "game/game_test.h"
#include "game/items/game_profile.h"
#include "game/items/items.h"
#include "online/local/local_backend.h"

namespace fw {

/// Counts the callbacks of one operation of the account, and keeps its error.
struct Outcome {
    int successes = 0;
    int failures = 0;
    std::string message;
    int code = 0;

    auto Success() {
        return [this](const auto&...) { ++successes; };
    }
    auto Failure() {
        return [this](const auto&... error) {
            ++failures;
            (Keep(error), ...);
        };
    }
    bool Succeeded() const { return successes == 1 && failures == 0; }
    bool Failed() const { return successes == 0 && failures == 1; }

private:
    void Keep(const GameEnginePlayerAccountError& error);
    void Keep(const BackendError& error);
};

/// A local backend whose answers a test may spoil on their way to the game.
class TamperedBackend : public online::LocalBackend {
public:
    using LocalBackend::LocalBackend;

    std::function<void(const online::ScriptRequest&, online::ScriptResult&)> onScript;
    std::function<void(online::TextMap&)> onTitleData;
    std::function<void(std::vector<online::NewsItem>&)> onNews;

    void RunScript(online::ScriptRequest request, OnResult<online::ScriptResult> onResult, OnError onError) override;
    void GetCombinedInfo(std::string id, online::InfoSections sections, OnResult<online::CombinedInfo> onResult,
                         OnError onError) override;
    void GetTitleNews(int maxCount, OnResult<std::vector<online::NewsItem>> onResult, OnError onError) override;
};

/// The game with its real account layer and local backend. Nobody is logged in at first.
class AccountTest : public GameTest {
protected:
    static PlayerAccount& Account() { return *PlayerAccount::Instance(); }
    static PlayerAccountProfile& Player() { return *Account().userProfile; }
    static GameProfile& Profile() { return *GameProfile::Instance(); }
    static GameEngineItemDefinition& Item(std::string_view id);
    static LevelDefinition& Level(std::string_view key);
    static online::Faults& Faults() { return Service<online::Faults>(); }
    /// The analytics events that start with that text.
    static std::vector<std::string> Analytics(std::string_view start);

    /// Lets every chain of requests run to its end.
    void Settle() { Tick(20); }
    /// Calls the operation with a result and an error callback, and settles.
    template <class Operation>
    Outcome Await(Operation operation) {
        Outcome outcome;
        operation(outcome.Success(), outcome.Failure());
        Settle();
        return outcome;
    }

    Outcome TryLogin();
    void LogIn();
    /// Changes the player on the server, and lets the game hear of it.
    void Administer(const std::function<void(online::Player&)>& work);
    void SetBalance(const std::string& currency, int amount);
    void SetRank(int rank);
    int ServerBalance(const std::string& currency = currency::kCoins);
    /// Pays the fee and reports the result.
    void Race(const LevelDefinition& level, bool win);
    /// Collects every pending reward as its popup would, and answers them.
    std::vector<GameEnginePlayerAccountReward> CollectRewards();

    /// Puts a new, empty backend in place. Call it before logging in.
    TamperedBackend& Tamper();
    /// From now on, the name of every request and script.
    std::vector<std::string>& RecordRequests();

private:
    std::vector<std::string> requests;
};

}  // namespace fw
