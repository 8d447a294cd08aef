/*
 * Checks logging in, linking, befriending and logging out through the game's own account code,
 * with a local backend answering its requests. A test spoils one request, alters an answer or
 * moves the clock, starts a login and then compares the client's profile, the requests sent and
 * the log with what the server holds. Callbacks arrive only while the app runs, so a result is
 * read after Await, Settle or RunFor. Tests with two devices restart the app on another folder
 * while both share one database file.
 */
#include "engine/core/text.h"
#include "engine/platform/files.h"
#include "game/account/account_test.h"
#include "game/account/game_engine_player_account_play_fab.h"
#include "game/account/network_manager.h"
#include "game/foundation/game_engine.h"
#include "game/services/engagement/game_engine_game_center.h"
#include "online/local/local_social_login.h"
#include "online/local/server/database.h"
#include "online/local/server/player.h"

namespace fw {
namespace {

using namespace testing;
namespace errors = online::errors;

// The leak tests search the log, the files and the tables for this exact text, so it must not get
// there in any other way.
constexpr const char* kPassword = "s3cret-handlebars";

// Fixture that can restart the app on changed settings, so that one test can play two devices in
// turn.
class Login : public AccountTest {
protected:
    // The game saves as it quits, and would make the other device's folder again once it was removed.
    ~Login() override { app.reset(); }

    /// Quits, and starts on other files that share the backend's database.
    void MoveToAnotherDevice() {
        // The database is named by its place in the first folder, so both devices reach the same
        // accounts while dataDir decides which device this is.
        settings.options.backendDatabase = FilesFolder() / "backend.sqlite";
        settings.options.dataDir = otherFiles.Path();
        ++settings.seed;
        RestartWithSettings();
    }

    // Waits for one of the two callbacks and returns the outcome, so that a refusal can be
    // examined by code or message without failing the test.
    Outcome LogInAs(const std::string& name, const std::string& password) {
        return Await([&](auto ok, auto fail) { Account().LoginWithTarvelleID(name, password, ok, fail); });
    }

    void Register(const std::string& name) {
        const Outcome added = Await(
            [&](auto ok, auto fail) { Account().AddTarvelleID(name, kPassword, name + "@example.org", ok, fail); });
        // ASSERT_TRUE returns from this helper only; the calling test goes on after a failure
        // here.
        ASSERT_TRUE(added.Succeeded()) << added.message;
    }

    // Removed after the destructor's body has run and before the base class's members go, so the
    // app has to be gone by then.
    TempFolder otherFiles;
};

TEST_F(Login, TheFirstMakesAGuestAndFillsTheWholeAccount) {
    // Held by reference because the list is still empty here and fills while Settle runs.
    const std::vector<std::string>& requests = RecordRequests();
    bool isNew = false;
    Account().Login([&](const auto& result) { isNew = result.newPlayerAccount; });
    Settle();

    EXPECT_TRUE(isNew);
    EXPECT_TRUE(Account().IsUserLoggedIn() && Account().IsGuest());
    // Stops the test if fewer than ten requests were made, since begin() + 10 would then pass the
    // end of the list.
    ASSERT_GE(requests.size(), 10u);
    // The order of the first ten requests is fixed; what follows them is left open.
    EXPECT_THAT(std::vector(requests.begin(), requests.begin() + 10),
                ElementsAre("LoginWithDevice", "GetTitleNews", "PlayerLogin", "GetCombinedInfo", "GetCatalog",
                            "GetEventCollections", "VerifyUserDisplayName", "UpdateUserData", "GetUserReadOnlyData",
                            "PlayerMaintenance"));
    EXPECT_EQ(Player().userDisplayName, "Guest_" + Player().userPlayerAccountID);
    EXPECT_EQ(Player().rank(), 1);
    EXPECT_EQ(Player().coins(), ServerBalance());
    EXPECT_TRUE(Profile().countryFlags->GetFlagForCountryCode(Player().userCountryCode));
    EXPECT_EQ(Account().GetPlayerData("VersionGameStarted"), "2");
    EXPECT_TRUE(Account().SpinGetSpinnable());
    EXPECT_TRUE(NetworkManager::Instance()->IsConnectedAndReady());
    for (const BikeDefinition* bike : Profile().bikeDefinitions)
        EXPECT_TRUE(Profile().GetStoreItemWithItemDefinition(bike));
    EXPECT_FALSE(log.Contains("not available"));

    // Taken before Restart to compare the two runs. Equal ids afterwards mean that the device
    // login found the same account instead of making a second guest.
    const std::string id = Player().userPlayerAccountID;
    const int coins = Player().coins();
    Restart();
    LogIn();
    EXPECT_EQ(Player().userPlayerAccountID, id);
    EXPECT_EQ(Player().coins(), coins);
}

TEST_F(Login, AFailureAtAnyStepEndsItOnceUnlessItIsTheMaintenance) {
    int loginEvents = 0;
    // Counts the ends of logins. The event is expected after a failed login as well, so a listener
    // can rely on it to learn that the attempt is over.
    PlayerAccount::onPlayerLogin.Add([&] { ++loginEvents; });
    for (const char* step : {"LoginWithDevice", "PlayerLogin", "GetCombinedInfo"}) {
        loginEvents = 0;
        // Spoils just the next request of this name, so the other steps of the login get their
        // normal answers.
        Faults().FailNext(step);
        EXPECT_TRUE(TryLogin().Failed()) << step;
        EXPECT_EQ(loginEvents, 1) << step;
        EXPECT_FALSE(Account().IsUserLoggedIn()) << step;
    }
    // Maintenance comes last in the sequence, when the account is already filled, so its failure
    // is expected to leave the login successful.
    Faults().FailNext("PlayerMaintenance");
    EXPECT_TRUE(TryLogin().Succeeded());

    // Offline mode must refuse the login before anything is sent, hence the empty list of
    // requests.
    Profile().simulateOfflineMode = true;
    const std::vector<std::string>& requests = RecordRequests();
    EXPECT_EQ(TryLogin().message, "Offline simulation active");
    EXPECT_THAT(requests, IsEmpty());
}

TEST_F(Login, MaintenanceRepeatsWhileTheServerAsks) {
    std::vector<int> counts;
    Tamper().onScript = [&](const online::ScriptRequest& request, online::ScriptResult& answer) {
        if (request.name != "PlayerMaintenance") return;
        counts.push_back(request.arguments["Count"]);
        // Asks for another round twice, first with a boolean and then with the text "True"; both
        // forms must count as yes. The third answer lacks "Again" and ends the loop, which gives
        // the counts 0, 1, 2.
        if (counts.size() < 3) answer.value["Again"] = counts.size() == 1 ? Json(true) : Json("True");
    };
    LogIn();
    EXPECT_THAT(counts, ElementsAre(0, 1, 2));
}

TEST_F(Login, BadTitleDataFailsItAndKeepsTheOldRecord) {
    TamperedBackend& backend = Tamper();
    LogIn();
    const auto good = Account().titleData;
    // Three kinds of bad section: an array that is not closed, an empty text, and valid JSON with
    // nothing in it.
    const std::pair<const char*, const char*> cases[] = {{"Stores", "[\"Coins\""}, {"Network", ""}, {"XP", "{}"}};
    for (const auto& [key, text] : cases) {
        // The init-captures give the hook its own copies of the pointers, because it stays
        // installed after this round's loop variables are gone.
        backend.onTitleData = [key = key, text = text](online::TextMap& sections) { sections[key] = text; };
        EXPECT_TRUE(TryLogin().Failed()) << key;
        EXPECT_EQ(Account().titleData, good) << key;
    }

    // Replaces the whole map, so "Stores" and "XP" are now absent instead of malformed, and the
    // login has to succeed without them.
    backend.onTitleData = [](online::TextMap& sections) {
        sections = {{"Network", R"({"ReLoginTimeout": 99, "EventsUpdateRate": 0, "PhotonCloudRegionCode": "JP",
                         "PhotonProtocol": [{"Value": "Tcp"}, {"Platform": "iOS", "Value": 4}]})"},
                    {"Levels", R"({"2": {"fee": 50}, "unknown": {}})"}};
    };
    LogIn();
    EXPECT_EQ(Account().loginSessionDurationInSeconds, 99);
    EXPECT_EQ(NetworkManager::Instance()->connectRegionCode, online::Region::jp);
    // The entry without a platform supplies Tcp. The iOS entry, whose value is a number, must
    // neither apply here nor spoil the section.
    EXPECT_EQ(NetworkManager::Instance()->connectProtocol, online::Protocol::Tcp);
    // Only the fee is given for level 2, so its prize is expected to read 0. The entry for the
    // level "unknown" must not stop the login.
    EXPECT_EQ(Level("2").fee, 50);
    EXPECT_EQ(Level("2").prize, 0);
    // Ranks have to remain usable although no "XP" section was sent.
    EXPECT_GT(Profile().rankDefinition->maxRank(), 1);
}

TEST_F(Login, TheVersionGateRefusesOnlyAnOlderBuild) {
    TamperedBackend& backend = Tamper();
    const std::string own = GameEngine::buildConfiguration().gameVersion;
    // A general minimum of 99.0 refuses the build. An Android entry of 0.1 outranks it, as the
    // tests run as that platform, while entries for iOS or for version 0.0.1 do not match and are
    // passed over. A minimum equal to the build's own version admits it, and so does "soon", which
    // is no version number.
    const std::pair<std::string, bool> cases[] = {
        {R"([{"Value": "99.0"}])", false},
        {R"([{"Value": "99.0"}, {"Platform": "Android", "Value": "0.1"}])", true},
        {R"([{"Platform": "iOS", "Value": "99.0"}, {"Version": "0.0.1", "Value": "99.0"}])", true},
        {R"([{"Value": ")" + own + R"("}])", true},
        {R"([{"Value": "soon"}])", true},
    };
    for (const auto& [entries, isAdmitted] : cases) {
        backend.onTitleData = [text = entries](online::TextMap& sections) {
            // The entries are pasted in as raw JSON, so each case must be a complete array.
            sections["Version"] = R"({"MinimumRequiredGameVersion": )" + text + "}";
        };
        EXPECT_EQ(TryLogin().code, isAdmitted ? 0 : errors::kInvalidGameVersion) << entries;
        EXPECT_EQ(Account().IsUserLoggedIn(), isAdmitted) << entries;
        EXPECT_EQ(Account().IsReLoginRequired(false, true), !isAdmitted) << entries;
    }
}

TEST_F(Login, ARegisteredPlayerFindsTheAccountOnAnotherDevice) {
    LogIn();
    // Gives the account a balance no new guest would have by chance; the second device must later
    // show the same 4321 coins.
    SetBalance("CN", 4321);
    Register("Freddy");
    EXPECT_FALSE(Account().IsGuest());
    const std::string id = Player().userPlayerAccountID;

    MoveToAnotherDevice();
    LogIn();
    const std::string guest = Player().userPlayerAccountID;
    // If both devices had the same account from the start, finding it again further down would
    // prove nothing.
    ASSERT_NE(guest, id);
    EXPECT_EQ(LogInAs("", kPassword).message, "Please specify a username");
    EXPECT_EQ(LogInAs("Freddy", "").message, "No password provided");
    EXPECT_EQ(LogInAs("Freddy", "guess-1234").code, errors::kWrongNameOrPassword);
    // Unlike a failed device login, a refused name or password must leave the present session and
    // its guest untouched.
    EXPECT_TRUE(Account().IsUserLoggedIn());
    EXPECT_EQ(Player().userPlayerAccountID, guest);

    EXPECT_TRUE(LogInAs("Freddy", kPassword).Succeeded());
    EXPECT_EQ(Player().userDisplayName, "Freddy");
    EXPECT_EQ(Player().coins(), 4321);
    LogIn();
    EXPECT_EQ(Player().userPlayerAccountID, id) << "the device now leads to that account";

    // Logging out does not leave the game without an account: the device lets go of Freddy's and
    // is logged in as a guest with another id.
    EXPECT_TRUE(Await([](auto ok, auto fail) { Account().LogOut(ok, fail); }).Succeeded());
    EXPECT_TRUE(Account().IsUserLoggedIn() && Account().IsGuest());
    EXPECT_NE(Player().userPlayerAccountID, id);

    EXPECT_FALSE(log.Contains(kPassword));
    // The iterator does not enter subfolders, and an entry that yields no content counts as empty
    // text.
    for (const auto& file : std::filesystem::directory_iterator(FilesFolder()))
        EXPECT_FALSE(fw::Contains(ReadFile(file).value_or(""), kPassword)) << file;
}

TEST_F(Login, NoPasswordOrTicketIsLoggedOrKeptInTheClear) {
    std::vector<std::string> tickets;
    // Has to be called after each login whose ticket matters, since it reads only the one the
    // backend holds at that moment.
    const auto keepTicket = [&] { tickets.push_back(Service<online::LocalBackend>().Ticket()); };
    LogIn();
    keepTicket();
    Register("Freddy");
    MoveToAnotherDevice();
    LogIn();
    keepTicket();
    EXPECT_TRUE(LogInAs("Freddy", "guess-1234").Failed());
    EXPECT_TRUE(LogInAs("Freddy", kPassword).Succeeded());
    keepTicket();
    Race(Level("2"), true);
    // An empty ticket is part of any text and a short one could turn up by chance, so the searches
    // below mean something only for long ones.
    ASSERT_THAT(tickets, Each(SizeIs(Gt(16u))));

    // Every cell of every table, as the database itself gives it back.
    std::string cells;
    Service<online::LocalBackend>().Administer(Player().userPlayerAccountID, [&](online::Player& player) {
        online::Database& database = player.Db();
        for (const online::SqlRow& table : database.Run("SELECT name FROM sqlite_schema WHERE type = 'table'")) {
            const std::string name = table[0].Text();
            for (const online::SqlRow& column : database.Run("SELECT name FROM pragma_table_info(?)", {name})) {
                // Names of tables and columns cannot be bound as parameters, so they are written
                // in as quoted identifiers. The cast turns numbers and blobs into text, and
                // char(10) puts each value on its own line.
                const std::string query = fmt::format("SELECT group_concat(CAST(\"{}\" AS TEXT), char(10)) FROM \"{}\"",
                                                      column[0].Text(), name);
                cells += database.Value(query.c_str()).Text() + "\n";
            }
        }
    });
    // Proves that the dump holds real account data; an empty one would pass the searches for
    // secrets below.
    EXPECT_THAT(cells, HasSubstr("$argon2id$"));
    EXPECT_THAT(cells, HasSubstr(Player().userPlayerAccountID));

    std::string bytes;
    // The raw files are read too, because they can hold what a query no longer returns, such as
    // deleted rows in pages not yet reused.
    for (const auto& folder : {FilesFolder(), otherFiles.Path()})
        for (const auto& file : std::filesystem::directory_iterator(folder))
            if (file.is_regular_file()) bytes += ReadFile(file.path()).value_or("");
    EXPECT_THAT(bytes, HasSubstr("$argon2id$")) << "the database file was read";

    // The password joins the tickets so that one loop looks for all the secrets in the three
    // places.
    tickets.push_back(kPassword);
    for (const std::string& secret : tickets) {
        EXPECT_THAT(cells, Not(HasSubstr(secret)));
        EXPECT_THAT(bytes, Not(HasSubstr(secret)));
        EXPECT_FALSE(log.Contains(secret));
    }
}

TEST_F(Login, TwoPlayersOnOneDatabaseBefriendEachOther) {
    // The text may be an address or an account id; both are used below.
    const auto add = [this](const std::string& match) {
        return Await([&](auto ok, auto fail) { Account().AddFriend(match, ok, fail); });
    };
    const auto friendNames = [this] {
        std::vector<std::string> names;
        // The callback writes into a local variable, so Settle must deliver it before the function
        // returns.
        Account().GetFriendsList([&](const auto& list) {
            for (const auto& entry : list.entries) names.push_back(entry.userDisplayName);
        });
        Settle();
        return names;
    };
    EXPECT_EQ(add("anyone").message, "Player not logged in");
    LogIn();
    Register("Freddy");
    const std::string freddy = Player().userPlayerAccountID;
    // Stored as private to contrast with "VersionGameStarted": another player's view of the
    // profile must show that key but not the diary.
    GameEnginePlayerAccountPlayFab::Instance()->UpdateUserData({{"Diary", "dear"}}, online::DataPermission::Private);
    Settle();

    MoveToAnotherDevice();
    LogIn();
    const std::string guest = Player().userPlayerAccountID;
    const std::vector<std::string>& requests = RecordRequests();
    EXPECT_TRUE(add("").Failed());
    EXPECT_THAT(requests, IsEmpty()) << "an empty text is not sent";
    EXPECT_TRUE(add("nobody@example.org").Failed());
    EXPECT_TRUE(add("Freddy@example.org").Succeeded());
    EXPECT_THAT(friendNames(), ElementsAre("Freddy"));

    std::shared_ptr<PlayerAccountProfile> seen;
    Account().GetPlayerProfile(freddy, [&](const auto& profile) { seen = profile; });
    Settle();
    // The profile is dereferenced from here on, so the test stops if none arrived.
    ASSERT_TRUE(seen);
    EXPECT_EQ(seen->userDisplayName, "Freddy");
    EXPECT_TRUE(seen->userData.contains("VersionGameStarted"));
    EXPECT_FALSE(seen->userData.contains("Diary"));
    EXPECT_EQ(seen->userAccountInfo.email, "");

    // Returns to the first device. Changing dataDir is enough, as backendDatabase still names the
    // shared file.
    settings.options.dataDir = FilesFolder();
    RestartWithSettings();
    LogIn();
    EXPECT_TRUE(add(guest).Succeeded());
    EXPECT_THAT(friendNames(), ElementsAre("Guest_" + guest));
    EXPECT_TRUE(Await([&](auto ok, auto fail) { Account().RemoveFriend(guest, ok, fail); }).Succeeded());
    EXPECT_THAT(friendNames(), IsEmpty());
}

TEST_F(Login, ASocialIdentityIsLinkedToTheGuestAndBringsItsPicture) {
    const auto logInSocially = [this] {
        return Await([](auto ok, auto fail) { Account().LoginWithFacebook(ok, fail); });
    };
    // The default configuration has no social login; the restart as "debug" below supplies the
    // local one.
    EXPECT_EQ(logInSocially().message, "Facebook SDK not supported on this platform");

    RestartAs("debug");
    LogIn();
    const std::string id = Player().userPlayerAccountID;
    // A reference into the service, so that changing cancelsLogin steers its next login.
    online::LocalIdentity& identity = Service<online::LocalSocialLogin>().identity;
    identity.cancelsLogin = true;
    EXPECT_EQ(logInSocially().message, "User cancelled facebook login");
    identity.cancelsLogin = false;
    EXPECT_TRUE(logInSocially().Succeeded());
    // The id stays while the name changes: the identity was added to the guest's account and did
    // not open another.
    EXPECT_EQ(Player().userPlayerAccountID, id);
    EXPECT_EQ(Player().userDisplayName, identity.name);
    EXPECT_EQ(Account().GetPlayerData("FacebookID"), identity.PublicId());
    EXPECT_NE(Player().userProfilePicture, Account().userDefaultProfilePicture);

    std::vector<bool> found;
    // The valid id is asked for first, yet its picture is expected last in found. The two ids with
    // path or query characters must be refused with a null sprite, before the real picture
    // arrives.
    for (const std::string& other :
         {identity.PublicId(), "x/../" + identity.PublicId(), identity.PublicId() + "/picture?"})
        Account().GetUserFacebookAvatar(other, [&](SpritePtr sprite) { found.push_back(sprite != nullptr); });
    // Only one request is spoiled, so success means that the call got over the failure. Waiting
    // for it also gives the avatar callbacks time to arrive before found is checked.
    Faults().FailNext("GetFriendsList", errors::kSocialLoginFailed);
    EXPECT_TRUE(Await([](auto ok, auto fail) { Account().GetFriendsList(ok, fail); }).Succeeded());
    EXPECT_THAT(found, ElementsAre(false, false, true));

    Restart();
    EXPECT_NE(Player().userProfilePicture, Account().userDefaultProfilePicture) << "it is kept in a file";
    LogIn();
    // This call takes no callbacks, so Settle has to run before the picture is back to the
    // default.
    Account().LogOut();
    Settle();
    EXPECT_EQ(Player().userProfilePicture, Account().userDefaultProfilePicture);
}

TEST_F(Login, AGameServicesIdentityIsLinkedOnceSignedIn) {
    const auto logIn = [this] { return Await([](auto ok, auto fail) { Account().LoginWithGooglePlay(ok, fail); }); };
    LogIn();
    // A guest session alone is not enough: linking fails until the game services have signed the
    // player in.
    EXPECT_EQ(logIn().code, errors::kGameServicesFailed);
    GameEngineGameCenter::Instance()->Authenticate({}, {});
    Settle();
    EXPECT_TRUE(logIn().Succeeded());
    EXPECT_TRUE(Player().IsGooglePlayAccount());
    EXPECT_EQ(Player().userDisplayName, GameEngineGameCenter::Instance()->GetLocalPlayerName());
}

TEST_F(Login, TheWatchdogAsksForANewOneAndReportsWhyOnce) {
    int demands = 0;
    PlayerAccount::onReLoginRequired.Add([&] { ++demands; });
    // Each case pairs the expected reason with an action that spoils a healthy session in that
    // way.
    const std::pair<std::string, std::function<void()>> cases[] = {
        {"LoginTimeExpired", [] { WallClock().Advance(TimeSpan::Seconds(Account().loginSessionDurationInSeconds)); }},
        {"InternetNotReachable", [] { Faults().isReachable = false; }},
        {"SessionExpired",
         [this] {
             // The server withdraws the ticket without telling the client, which finds out from
             // its next request. The calls after that one report the lost session in their own
             // words, which differ in a capital letter.
             Service<online::LocalBackend>().Administer(Player().userPlayerAccountID, &online::Player::RevokeTickets);
             EXPECT_EQ(Await([](auto ok, auto fail) { Account().UpdateAccountData(ok, fail); }).code,
                       errors::kInvalidTicket);
             EXPECT_EQ(Await([](auto ok, auto fail) { Account().GrantItem(Item("coins_video"), ok, fail); }).message,
                       "Invalid Session");
             EXPECT_EQ(Await([](auto ok, auto fail) { Account().GetFriendsList(ok, fail); }).message,
                       "Invalid session");
         }},
    };
    for (const auto& [reason, spoil] : cases) {
        SCOPED_TRACE(reason);
        // Undoes the outage of the case before; without it the next login could not reach the
        // server.
        Faults().isReachable = true;
        LogIn();
        // Cleared after the login, so that the two quiet seconds show a healthy session raises no
        // demand.
        demands = 0;
        RunFor(2);
        EXPECT_EQ(demands, 0);
        spoil();
        RunFor(3);
        // The demand repeats, at least three times in three seconds, while the analytics event for
        // the same reason is sent once.
        EXPECT_GE(demands, 3);
        EXPECT_THAT(Analytics("design Relogin:" + reason), SizeIs(1));
        EXPECT_EQ(GameEnginePlayerAccountPlayFab::Instance()->loginReason, "Relogin_" + reason);
    }
}

TEST_F(Login, ErrorsListTheirDetailsAndLoseTheTitleID) {
    const std::string& titleID = GameEngine::buildConfiguration().titleID;
    // The title id stands in the message in lower case and as configured. Both must go, so "Not
    // for " and "you" meet, with the endpoint in front and the details joined by commas on a
    // second line.
    const BackendError failure{.Error = errors::kBadParameters,
                               .ErrorMessage = "Not for " + ToLower(titleID) + titleID + "you",
                               .ErrorDetails = {{"Name", {"too short", "taken"}}},
                               .Endpoint = "AddUserName"};
    EXPECT_EQ(Account().FormatError(failure).errorMessage, "AddUserName: Not for you\ntoo short, taken");
    // Bad parameters say nothing about the ticket, so formatting this error must not mark the
    // session as lost.
    EXPECT_FALSE(Account().invalidSession);
}

TEST_F(Login, AProfileTellsItsKindOfLoginAndAResetKeepsOnlyItsIds) {
    struct Case {
        const char* name;
        online::AccountInfo info;
        // Expected answers of IsFacebookAccount, IsTarvelleAccount, IsGooglePlayAccount and
        // IsRegisteredAccount, in that order.
        bool social, ownKind, gameServices, registered;
    };
    // A social id of "0" counts as none. With both an address and a social id, the account is
    // social and not of the game's own kind, though still registered.
    const std::vector<Case> cases = {
        {"guest", {}, false, false, false, false},
        {"unlinked social id", {.socialId = "0"}, false, false, false, false},
        {"e-mail and social", {.email = "a@example.org", .socialId = "S1"}, true, false, false, true},
        {"e-mail", {.email = "a@example.org"}, false, true, false, true},
        {"game services", {.gameServicesId = "G1"}, false, false, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PlayerAccountProfile local(true);
        local.userAccountInfo = c.info;
        EXPECT_EQ(local.IsFacebookAccount(), c.social);
        EXPECT_EQ(local.IsTarvelleAccount(), c.ownKind);
        EXPECT_EQ(local.IsGooglePlayAccount(), c.gameServices);
        EXPECT_EQ(local.IsRegisteredAccount(), c.registered);
    }

    // For another player the linked ids are not consulted; the social id comes from the public
    // user data, so "S2" is returned and not "S1".
    PlayerAccountProfile remote(false);
    remote.userAccountInfo = {.socialId = "S1", .gameServicesId = "G1"};
    EXPECT_FALSE(remote.IsFacebookAccount() || remote.IsGooglePlayAccount());
    remote.userData["FacebookID"] = "S2";
    EXPECT_EQ(remote.FacebookID(), "S2");

    remote.userPlayerAccountID = "P1";
    remote.userCountryCode = "DE";
    remote.userDisplayName = "Rider";
    remote.userVirtualCurrency["CN"] = 10;
    remote.userStatistics["XP"] = 5;
    remote.grantedRewardItems.push_back({.item = "Coins", .value = 3});
    remote.Reset();
    EXPECT_EQ(remote.userPlayerAccountID, "P1");
    EXPECT_EQ(remote.userCountryCode, "DE");
    EXPECT_TRUE(remote.userDisplayName.empty() && remote.userVirtualCurrency.empty() && remote.userStatistics.empty() &&
                remote.userData.empty() && remote.grantedRewardItems.empty());
}

}  // namespace
}  // namespace fw
