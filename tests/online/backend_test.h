#pragma once

#include <gmock/gmock.h>

#include "engine/core/temp_folder.h"
#include "online/local/local_backend.h"
#include "support/engine_test.h"

namespace fw::online {

/// How a request ended.
template <class T>
struct Outcome {
    std::optional<T> result;
    BackendError error;

    int Code() const { return error.Error; }
    const T* operator->() const { return &result.value(); }
    const T& operator*() const { return result.value(); }
};

/// A backend on a file of its own, with requests that wait for their answers. Nobody is logged in at first.
class BackendTest : public EngineTest {
protected:
    BackendTest();
    ~BackendTest() override;

    /// Another running game on the same database. Requests go to the newest until `backend` is pointed elsewhere.
    LocalBackend& StartGame();
    std::filesystem::path DatabaseFile() const { return folder.Path() / "backend.sqlite"; }

    /// Both check that exactly one callback runs, and not before the next tick.
    template <class T, class Operation, class... Args>
    Outcome<T> Ask(Operation operation, Args... args) {
        Outcome<T> outcome;
        int answers = 0;
        (backend->*operation)(
            args...,
            [&](const auto&... result) {
                ++answers;
                outcome.result.emplace(result...);
            },
            [&](const BackendError& error) {
                ++answers;
                outcome.error = error;
            });
        EXPECT_EQ(answers, 0);
        Tick(2);
        EXPECT_EQ(answers, 1);
        return outcome;
    }
    /// Answers the error code.
    template <class Operation, class... Args>
    int Tell(Operation operation, Args... args) {
        return Ask<std::monostate>(operation, args...).Code();
    }

    Outcome<LoginResult> LogIn(const std::string& deviceId = "device");
    Outcome<ScriptResult> TryScript(const std::string& name, Json arguments = Json::object());
    /// The answer of a script that must succeed.
    Json Script(const std::string& name, Json arguments = Json::object());
    UserInventory Inventory();
    int Balance(const std::string& currency = kCoins);
    int Statistic(const std::string& name);
    void Administer(const std::function<void(Player&)>& work);
    void SetRank(int rank);

    /// What the game reports after a race on that level.
    Json RaceReport(const LevelRule& level, bool won);
    /// Starts, finishes and evaluates.
    void Race(const LevelRule& level, bool won);
    /// Consumes every pending reward, and answers their ids.
    std::vector<std::string> CollectRewards();

    const std::shared_ptr<const ServerTables> tables = std::make_shared<ServerTables>(ServerTables::Load());
    const std::shared_ptr<Faults> faults = std::make_shared<Faults>();
    std::string titleId = tables->title.titleId;
    TempFolder folder;
    LocalBackend* backend = nullptr;
};

}  // namespace fw::online
