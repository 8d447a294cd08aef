// Scripts, event collections, leaderboards and messages, with good answers and spoilt ones.

#include <numeric>

#include "game/account/account_test.h"
#include "game/account/network_manager.h"
#include "game/foundation/game_engine.h"
#include "online/local/server/boards.h"

namespace fw {
namespace {

using namespace testing;

// Fixture for tests that spoil what the backend sends. A test changes `answer` between calls;
// while it is empty the backend's own result goes through, so good and spoilt answers can be
// compared within one login.
class ServerAnswers : public AccountTest {
protected:
    /// Logs in to a backend that answers one script with whatever `answer` holds.
    void FakeScript(const std::string& name) {
        // The hook reads `answer` anew at each request, so a test can change the reply without
        // another login. `name` is captured by value because the hook outlives this call.
        Tamper().onScript = [this, name](const online::ScriptRequest& request, online::ScriptResult& result) {
            if (request.name != name) return;
            // Recorded before the result is replaced, so the arguments are there even when
            // `answer` is empty.
            lastArguments = request.arguments;
            // The text has to be well-formed JSON. The tests spoil its shape or the kinds of its
            // values, not its syntax.
            if (answer) result.value = Json::parse(*answer);
        };
        // The hook is in place before the login, so it covers scripts that run during it too.
        LogIn();
    }

    // Looks the list up at each call, so after an update it gives the new collection. A test that
    // needs the old one keeps the returned pointer.
    static EventCollectionPtr Collection(size_t index) { return Account().titleData->EventCollections.at(index); }

    // Empty leaves the backend's own result alone, which is not the same as the text "null", a
    // script that answers nothing.
    std::optional<std::string> answer;
    Json lastArguments;
};

TEST_F(ServerAnswers, AScriptAppliesWhatItCanAndAlwaysCallsBack) {
    // Sends a "Platform" of its own so that the test can see whether the account overwrites what
    // the caller passed.
    const auto run = [this](const char* script = "CheckForNotifications") {
        return Await([&](auto ok, auto fail) {
            Account().ExecuteCloudScript(script, {{"Platform", "Mine"}}, ok, fail);
        });
    };
    // Without a login the failure callback still has to come, or Await would have no message to
    // give.
    EXPECT_EQ(run().message, "No user logged in");
    FakeScript("CheckForNotifications");

    // One usable part between two that are not. The statistic has to be applied although the
    // inventory is null and the notifications are a number.
    answer = R"({"UserInventory": null, "UserStatistics": [{"StatisticName": "XP", "Value": 7}], "Notifications": 5})";
    EXPECT_TRUE(run().Succeeded());
    EXPECT_EQ(Player().xp(), 7);
    EXPECT_EQ(lastArguments["Platform"], "Mine");
    // `run` does not pass this one; the account adds it to the caller's arguments.
    EXPECT_EQ(lastArguments["IsGuest"], true);

    const int coins = Player().coins();
    // Taken after the answer above, whose notifications were a number, so that only the answers in
    // the loop can change the count.
    const int warnings = log.Count("notifications are no JSON array");
    for (const char* harmless : {"null", R"({"UserInventory": 3, "UserStatistics": {}})",
                                 R"({"UserStatistics": null, "Notifications": null})"}) {
        answer = harmless;
        EXPECT_TRUE(run().Succeeded()) << harmless;
    }
    EXPECT_EQ(Player().coins(), coins);
    EXPECT_EQ(log.Count("notifications are no JSON array"), warnings) << "null stands for none";

    // An array where an object is expected is a failure, unlike the objects above with unusable
    // members.
    answer = "[1, 2]";
    EXPECT_TRUE(run().Failed());
    // The hook fakes another script, so this one runs in the backend itself and fails there, which
    // gives the script error code and not a decoding failure.
    const Outcome thrown = run("GrantItem");
    EXPECT_EQ(thrown.code, online::errors::kScriptFailed);
    EXPECT_THAT(thrown.message, StartsWith("Script Execution Error, "));
}

TEST_F(ServerAnswers, ATypedAnswerIsDecodedOrFailsAndAppliesNothing) {
    FakeScript("GetEventHistory");
    const LevelDefinition& level = Level("MorningSprint");
    // Gives the backend one won race to report while `answer` is still empty.
    Race(level, true);
    std::vector<int> results;
    Account().GetEventHistory(level.levelName, [&](const auto& history) {
        for (const auto& game : history.Games) results.push_back(game.Result);
    });
    Settle();
    // 2 is the result stored for the race won above.
    EXPECT_THAT(results, ElementsAre(2));

    const auto ask = [&](auto ok, auto fail) { Account().GetEventHistory(level.levelName, ok, fail); };
    // The typed call has no use for statistics. The answer decodes without any games and succeeds,
    // but the XP must stay at level.xpWin from the race and not become 7, as it would through
    // ExecuteCloudScript.
    answer = R"({"UserStatistics": [{"StatisticName": "XP", "Value": 7}]})";
    EXPECT_TRUE(Await(ask).Succeeded());
    EXPECT_EQ(Player().xp(), level.xpWin);
    // A text where the result's number belongs fails the whole call.
    answer = R"({"Games": [{"Result": "a draw"}]})";
    EXPECT_TRUE(Await(ask).Failed());
}

TEST_F(ServerAnswers, AHistoryRowOpensTheRiderWhomTheLobbyShowed) {
    LogIn();
    const LevelDefinition& level = Level("MorningSprint");
    // An opponent as the lobby gives it, with the country code in small letters, and
    // `shownCountry` as the profile must show it.
    struct Rider {
        const char* name;
        int rank;
        const char* country;
        const char* shownCountry;
    };
    const Rider riders[] = {{"Guest_C15B60061374496E", 1, "co", "CO"}, {"Guest_0A1B2C3D4E5F6071", 9, "se", "SE"}};
    for (const Rider& rider : riders) {
        const auto opponent = std::make_shared<NetworkPlayer>();
        opponent->name = rider.name;
        opponent->rank = rider.rank;
        opponent->location = rider.country;
        // The default picture has to be stored as an empty avatar and come back as the default
        // when the profile is opened.
        opponent->spriteProfilePicture = Account().userDefaultProfilePicture;
        // Has to be set before the race, whose history row takes its name from this opponent.
        NetworkManager::Instance()->opponentPlayer = opponent;
        // The rider of rank 1 beats the player and the one of rank 9 loses, so the history holds a
        // race of both kinds.
        Race(level, rider.rank > 1);
    }

    GameEnginePlayerAccountGetHistoryResult history;
    Account().GetEventHistory(level.levelName, [&](const auto& answer) { history = answer; });
    Settle();
    ASSERT_THAT(history.Games, SizeIs(std::size(riders)));
    for (size_t race = 0; race < std::size(riders); ++race) {
        const Rider& rider = riders[race];
        // The history lists the newest race first: with two riders, race 0 is in row 2 - 1 - 0 = 1
        // and race 1 in row 0.
        const GameEnginePlayerAccountGetHistoryGame& game = history.Games[std::size(riders) - 1 - race];
        SCOPED_TRACE(rider.name);
        EXPECT_EQ(game.Name, rider.name);
        EXPECT_EQ(game.Avatar, "") << "the row keeps the default picture";

        std::shared_ptr<PlayerAccountProfile> profile;
        Account().GetPlayerProfile(game.ID, [&](const auto& shown) { profile = shown; });
        Settle();
        // Stops here when no profile came, since the lines below dereference it.
        ASSERT_TRUE(profile);
        EXPECT_EQ(profile->userDisplayName, rider.name);
        EXPECT_EQ(profile->rank(), rider.rank);
        EXPECT_EQ(profile->userCountryCode, rider.shownCountry);
        EXPECT_EQ(profile->userProfilePicture, Account().userDefaultProfilePicture);
    }

    // Row 0 is the last race, so this ID belongs to riders[1], the name expected in the friends
    // list.
    const std::string& added = history.Games[0].ID;
    EXPECT_TRUE(Await([&](auto ok, auto fail) { Account().AddFriend(added, ok, fail); }).Succeeded());
    GameEnginePlayerAccountFriendsListResults friends;
    Account().GetFriendsList([&](const auto& list) { friends = list; });
    Settle();
    ASSERT_THAT(friends.entries, SizeIs(1));
    EXPECT_EQ(friends.entries[0].userDisplayName, riders[1].name);
}

TEST_F(ServerAnswers, UnreadableSpinsLeaveNothingToSpin) {
    FakeScript("UpdateSpins");
    // Three ways to be unreadable: a text that holds broken JSON, a number for "Pies" beside a
    // "CanSpin" that is true, and no spins at all. The call succeeds each time, but nothing may be
    // offered to spin.
    for (const char* spoilt : {R"({"Spins": "{oops"})", R"({"Spins": {"Free": {"CanSpin": true, "Pies": 1}}})", "{}"}) {
        answer = spoilt;
        EXPECT_TRUE(Await([](auto ok, auto fail) { Account().SpinUpdateConfigurations(ok, fail); }).Succeeded());
        EXPECT_FALSE(Account().SpinGetSpinnable()) << spoilt;
        // The premium entry has to exist and keep its flag even when the answer gave no spins,
        // since it is used here without a null check.
        EXPECT_TRUE(Account().spinConfigurations.Premium->Premium);
    }
}

TEST_F(ServerAnswers, CollectionsAreReplacedOnlyByAReadableChange) {
    FakeScript("GetEventCollections");
    for (const EventCollectionPtr& collection : Account().titleData->EventCollections) {
        EXPECT_FALSE(collection->HasExpired()) << collection->Name;
        for (const EventConfiguration& event : collection->EventConfigurations) {
            // An assertion and not an expectation, because the next line goes through the
            // definition to compare the fee.
            ASSERT_TRUE(event.eventDefinition) << event.EventID;
            EXPECT_EQ(event.Fee, event.eventDefinition->levelDefinition->fee);
        }
    }
    // A copy, since the list it comes from is replaced further down.
    const std::string eventID = Collection(0)->EventConfigurations.at(0).EventID;
    Profile().SetSelectedEventConfiguration(Collection(0)->EventConfigurations[0]);

    int updates = 0;
    PlayerAccount::onEventCollectionsUpdated = [&] { ++updates; };
    // Returns the running total of updates and not those of this call, so the expected values go
    // 0, 0, 1, 2.
    const auto refresh = [&](std::optional<std::string> text) {
        answer = text;
        Account().UpdateEventCollections();
        Settle();
        return updates;
    };
    // The backend sends the same collections as at login, and without a change there is no update.
    EXPECT_EQ(refresh(std::nullopt), 0);
    // One reset time that is no date makes the answer unreadable, so the old list stays.
    EXPECT_EQ(refresh(R"({"EventCollections": [{"ResetNext": "soon"}]})"), 0);
    // Missing fields and unknown names are still readable, so this list replaces the old one.
    EXPECT_EQ(refresh(R"({"EventCollections": [{"Name": "Bare"},
        {"Name": "Odd", "Reset": "Never", "EventConfigurations": [{"EventID": "unknown", "Leaderboard": "none"}]}]})"),
              1);
    // An event without a known definition stays in the list but is disabled.
    EXPECT_TRUE(Collection(1)->EventConfigurations.at(0).Disabled);
    // "Bare" has no reset time to store, so it must go on counting as newer than the last one
    // played.
    Collection(0)->SetLastPlayedResetTime();
    EXPECT_TRUE(Collection(0)->IsNewerThanLastPlayedResetTime());
    EXPECT_EQ(refresh(R"({"EventCollections": [{"Name": "Bare"}]})"), 2);

    EXPECT_EQ(Profile().selectedEventConfiguration()->eventCollection->EventConfigurations[0].EventID, eventID)
        << "the selected event outlives its list";
}

TEST_F(ServerAnswers, APlayedCollectionThatComesBackWithoutAResetTimeKeepsTheStoredOne) {
    FakeScript("GetEventCollections");
    // Holds the first version of the collection, whose reset time is compared again after the list
    // has been replaced twice.
    const EventCollectionPtr played = Collection(0);
    ASSERT_TRUE(played->ResetNext);
    played->SetLastPlayedResetTime();
    EXPECT_FALSE(played->IsNewerThanLastPlayedResetTime());

    // The same collection by name, but without its reset time.
    answer = R"({"EventCollections": [{"Name": ")" + played->Name + R"("}]})";
    Account().UpdateEventCollections();
    Settle();
    ASSERT_FALSE(Collection(0)->ResetNext);
    // With no reset time to store, this must leave the stored one alone. Had it been cleared, the
    // last expectation would find the collection newer again.
    Collection(0)->SetLastPlayedResetTime();

    // Lets the backend's own list through again, with the reset time from before.
    answer.reset();
    Account().UpdateEventCollections();
    Settle();
    EXPECT_EQ(Collection(0)->ResetNext, played->ResetNext);
    EXPECT_FALSE(Collection(0)->IsNewerThanLastPlayedResetTime());
}

TEST_F(ServerAnswers, ExpiredCollectionsAreAskedForAtTheServersPaceOrElseEvery15Seconds) {
    // The hook below holds it by reference, so each login in the loop gets the rate of its own
    // case.
    int rate = 0;
    Tamper().onTitleData = [&](online::TextMap& sections) {
        // The section is a text that holds JSON, so it is parsed, changed and written back as
        // text.
        Json network = Json::parse(sections.at("Network"));
        network["EventsUpdateRate"] = rate;
        sections["Network"] = network.dump();
    };
    std::vector<std::string>& requests = RecordRequests();
    // The rate sent and the seconds that must pass: 0 and -5 fall back to 15, while 40 is used as
    // it is.
    const std::pair<int, float> cases[] = {{0, 15}, {-5, 15}, {40, 40}};
    for (const auto& [given, period] : cases) {
        SCOPED_TRACE(given);
        rate = given;
        LogIn();
        // Makes the collection count as expired without moving the clock to its reset.
        Account().DEBUG_ExpireEvents = {Collection(0)->Name};
        // Drops what the login itself asked for.
        requests.clear();
        // Stops one second short of the period and then goes half a second past it: for 15 nothing
        // is asked at 14, and the request is there at 15.5.
        RunFor(period - 1);
        EXPECT_THAT(requests, Not(Contains("GetEventCollections")));
        RunFor(1.5f);
        EXPECT_THAT(requests, Contains("GetEventCollections"));
        // Otherwise the next login would begin with a collection that already counts as expired.
        Account().DEBUG_ExpireEvents.clear();
    }
}

TEST_F(ServerAnswers, RulesLockAndDisableCollections) {
    LogIn();
    // Rank 11 lies on the edge of the cases: it is higher than 10 but not higher than 11, so the
    // comparison is strict.
    SetRank(11);
    const struct {
        EventCollection::LockRule rule;
        // Whether the collection ends up locked, not whether the condition holds. Rank 11 meets
        // the "Disable" rule too, but that rule does not lock. An unknown family and a version
        // that is empty or cannot be read lock nothing.
        bool applies;
    } cases[] = {
        {{"Rank", "Lock", "Higher", 10}, true},
        {{"Rank", "Lock", "Higher", 11}, false},
        {{"Rank", "Disable", "Higher", 10}, false},
        {{"Coins", "Lock", "Lower", 1'000'000}, true},
        {{"Weather", "Lock", "True"}, false},
        {{"Generic", "Lock", "DebugBuild"}, true},
        {{"Generic", "Lock", "MinVersion", 0, "99.0"}, true},
        {{"Generic", "Lock", "MaxVersion", 0, "0.1"}, true},
        {{"Generic", "Lock", "MaxVersion", 0, "99.0"}, false},
        {{"Generic", "Lock", "MinVersion", 0, "latest"}, false},
        {{"Generic", "Lock", "MaxVersion", 0, ""}, false},
    };
    EventCollection collection;
    for (const auto& [rule, applies] : cases) {
        collection.LockRules = {rule};
        EXPECT_EQ(collection.IsLocked(), applies) << rule.Family << " " << rule.Condition << " " << rule.Version;
    }
    collection.LockRules = {{"Generic", "Lock", "True"}, {"Generic", "Disable", "True"}};
    // A debug build lifts the lock, although its rule holds, but not the disabling.
    Profile().isDebugBuild = true;
    EXPECT_FALSE(collection.IsLocked());
    EXPECT_TRUE(collection.IsDisabled());
}

TEST_F(ServerAnswers, BoardsResetAfterADayAndAWeekAndPayTheirPrizes) {
    LogIn();
    for (const size_t index : {0, 1}) {
        // Keeps the collection and the events in it alive, which `event` refers to, after the list
        // has been replaced.
        const EventCollectionPtr old = Collection(index);
        SCOPED_TRACE(old->Name);
        const EventConfiguration& event = old->EventConfigurations.at(0);
        Race(*event.eventDefinition->levelDefinition, true);
        // Added on the server directly, enough to put the player first. The race has already put
        // event.Prize on the board, hence the sum expected below.
        Administer([&](online::Player& player) { online::boards::AddScore(player, event.Leaderboard, 1'000'000); });
        // Takes what the race paid, so that the rewards collected at the end come from after the
        // reset.
        CollectRewards();
        old->SetLastPlayedResetTime();
        EXPECT_FALSE(old->IsNewerThanLastPlayedResetTime());

        Account().GetLeaderboardEntries(event.Leaderboard, false);
        Settle();
        const LeaderboardResultsPtr board = Account().GetCachedLeaderboardEntries(event.Leaderboard);
        ASSERT_TRUE(board && board->playerEntry);
        EXPECT_EQ(board->playerEntry->position, 1);
        EXPECT_EQ(board->playerEntry->value, 1'000'000 + event.Prize);
        EXPECT_EQ(board->nextReset, old->ResetNext);

        // Moves the clock to the very moment of the reset, which already counts as expired.
        WallClock().Advance(*old->ResetNext - DateTime::UtcNow());
        // Reports an expiry once: the first call answers true and uses it up.
        EXPECT_TRUE(old->HasJustExpired());
        EXPECT_FALSE(old->HasJustExpired());
        // A login would not have lasted the week.
        if (index == 0)
            RunFor(float(Account().titleData->Network.EventsUpdateRate));
        else
            LogIn();
        Account().UpdateUserInventory();
        Settle();
        EXPECT_FALSE(Collection(index)->HasExpired());
        EXPECT_TRUE(Collection(index)->IsNewerThanLastPlayedResetTime());

        const int before = Player().coins();
        std::vector<int> prizes;
        for (auto& reward : CollectRewards()) prizes.push_back(reward.Currency["CN"]);
        // The prize for first place has to be paid exactly once, even though the rewards may hold
        // others.
        EXPECT_THAT(prizes, Contains(event.Prizes.at(0)).Times(1));
        // The sum starts from `before`: 100 coins and prizes of 50 and 20 have to leave 170.
        EXPECT_EQ(Player().coins(), std::accumulate(prizes.begin(), prizes.end(), before));
    }
}

TEST_F(ServerAnswers, ALeaderboardIsServedFromItsCacheUntilItIsTooOld) {
    LogIn();
    const std::string statistic = Profile().rankDefinition->GetTournamentForLeague()->StatisticName;
    // Recording begins after the login, and the reference sees later requests as they come.
    const std::vector<std::string>& requests = RecordRequests();
    EXPECT_EQ(Account().GetCachedLeaderboardEntries(statistic), nullptr);
    Account().GetLeaderboardEntries(statistic, true);
    Settle();
    const LeaderboardResultsPtr first = Account().GetCachedLeaderboardEntries(statistic);
    // The player has no score yet; the board is cached all the same, without an entry for the
    // player.
    EXPECT_EQ(first->playerEntry, nullptr);

    const TimeSpan maxAge = TimeSpan::Seconds(Account().titleData->Network.LeaderboardMaxAge);
    // Brings the age of the board to exactly the maximum, at which it may still be served.
    WallClock().Advance(*first->timeCached + maxAge - DateTime::UtcNow());
    Outcome cached;
    Account().GetLeaderboardEntries(statistic, true, cached.Success());
    // Nothing has run since the call, so the answer came from within it, and the count of requests
    // stays at one.
    EXPECT_TRUE(cached.Succeeded());
    EXPECT_THAT(requests, SizeIs(1));

    Tick();
    // One tick past the maximum age the old board is still handed out. By the end of Settle it has
    // left the cache.
    EXPECT_EQ(Account().GetCachedLeaderboardEntries(statistic), first);
    Settle();
    EXPECT_NE(Account().GetCachedLeaderboardEntries(statistic), first);
}

TEST_F(ServerAnswers, NewsThatCannotBeReadIsSkipped) {
    Tamper().onNews = [](std::vector<online::NewsItem>& news) {
        // The first text is no JSON and the third is marked as a test, which leaves "b" and "d".
        news = {{"a", {}, "<html>"},
                {"b", {}, R"({"Type": "reward, Offer"})"},
                {"c", {}, R"({"Test": true})"},
                {"d", {}, "{}"}};
    };
    LogIn();
    const std::vector<NotificationPtr>& news = Account().titleNews;
    ASSERT_THAT(news, SizeIs(2));
    // The names are flags, read whatever their case, and two of them add up to 6.
    EXPECT_EQ(news[0]->Type, 6);
    // The empty object becomes a message of the News type with a default header.
    EXPECT_EQ(Account().GetNotificationForTypes(GameEnginePlayerAccountNotification::News), news[1]);
    EXPECT_EQ(news[1]->TopHeader, "FREEWHEEL NEWS");
    EXPECT_EQ(Account().GetNotificationForTypes(0), nullptr);
}

TEST_F(ServerAnswers, AMessageShowsOnlyWhereWhenAndToWhomItIsMeant) {
    LogIn();
    // Set before the messages arrive, since "here" asks for "shop" in small letters and has to
    // match.
    GameEngine::Instance()->SetLocation("Shop");
    std::vector<std::string> shown;
    PlayerAccount::onNotificationReceived.Add(
        [&](const NotificationPtr& message) { shown.push_back(message->Id + message->Title); });
    // Three get through. "here" does although its minimum version cannot be read, and "sale" has
    // its item's name put into the title. The others fall to a repeated Id, a number in place of a
    // message, an unknown type, another location or platform, a version or rank too high, an item
    // that cannot be found and a picture that does not load.
    const std::string messages = R"([
        {"Id": "again", "ShowAgain": 60}, {"Id": "again"}, 7, {"Id": "badKind", "Type": "Parade"},
        {"Id": "here", "Location": "Main, shop", "GameVersionMin": "junk"}, {"Id": "elsewhere", "Location": "Main"},
        {"Id": "apple", "Platform": "iOS"}, {"Id": "future", "GameVersionMin": "99.0"}, {"Id": "expert", "MinRank": 2},
        {"Id": "sale", "Title": " $ITEMNAME$", "PurchaseItem": "mudlark", "PurchaseStoreId": "Items"},
        {"Id": "soldOut", "PurchaseItem": "unicorn", "PurchaseStoreId": "Items"},
        {"Id": "noPicture", "ImageURL": "file:///etc/passwd"}])";
    Account().UpdateNotifications(messages);
    Settle();
    EXPECT_THAT(shown, ElementsAre("again", "here", "sale Mudlark"));

    // Asks anew at each use, because reading a message moves the next one to the front.
    const auto first = [] {
        return Account().GetNotificationForTypes(GameEnginePlayerAccountNotification::Notification);
    };
    // The first call marks "again" and the second "here", which leaves "sale" in front.
    first()->MarkRead();
    first()->MarkRead();
    // The read marks have to outlast the run, so the same messages are given to a new one.
    Restart();
    LogIn();
    GameEngine::Instance()->SetLocation("Shop");
    Account().UpdateNotifications(messages);
    EXPECT_EQ(first()->Id, "sale");
    // One second more than the 60 of "ShowAgain". "again" returns to the front, while "here",
    // which has no such time, stays read.
    WallClock().Advance(TimeSpan::Seconds(61));
    EXPECT_EQ(first()->Id, "again");
}

TEST_F(ServerAnswers, TheMessageCenterKeepsReadMessagesAndTheirGiftIsPaid) {
    LogIn();
    const std::vector<NotificationPtr> filed = Account().GetMessageCenterNotifications();
    ASSERT_TRUE(Account().HasUnreadMessageCenterNotifications());
    const int before = Player().coins();
    for (const NotificationPtr& message : filed) {
        message->MarkRead();
        message->MarkComplete(true);
    }
    Settle();
    EXPECT_FALSE(Account().HasUnreadMessageCenterNotifications());
    // Read messages stay, in the same order and as the same objects.
    EXPECT_EQ(Account().GetMessageCenterNotifications(), filed);
    // The gift of the first message is all that may be added, although every message was
    // completed.
    EXPECT_EQ(Player().coins(), before + filed.front()->RewardCurrencyValue);
}

}  // namespace
}  // namespace fw
