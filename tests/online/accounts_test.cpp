/*
 * Signs players in by device, by name and by linked identity, and checks who they turn out to be
 * and what others may see of them. Requests go through Ask and Tell to the newest game, and the
 * player logged in there is the state that most steps depend on, so their order matters. StartGame
 * puts a further game on the same database file, which shows what is stored rather than
 * remembered. Administer works on the logged-in player inside the server, for what a client cannot
 * request.
 */
#include "engine/core/text.h"
#include "engine/platform/files.h"
#include "online/backend_test.h"
#include "online/local/server/credential.h"
#include "online/local/server/profiles.h"
#include "online/local/server/refusal.h"

namespace fw::online {
namespace {

using namespace errors;
using Accounts = BackendTest;

constexpr const char* kPassword = "correct horse battery";

// The last argument of LoginWithDevice says whether an unknown device may create an account. With
// false it is not found, and a foreign title is refused even with true.
TEST_F(Accounts, ADeviceKeepsItsGuestUntilItIsUnlinked) {
    EXPECT_EQ(Ask<UserInventory>(&Backend::GetInventory).Code(), kNotAuthenticated);
    EXPECT_EQ(Ask<LoginResult>(&Backend::LoginWithDevice, titleId, "device", false).Code(), kAccountNotFound);
    EXPECT_EQ(Ask<LoginResult>(&Backend::LoginWithDevice, "other title", "device", true).Code(), kBadParameters);

    const LoginResult first = *LogIn();
    EXPECT_TRUE(first.newlyCreated);
    for (const CurrencyRule& currency : tables->currencies) EXPECT_EQ(Balance(currency.code), currency.start);

    // The new game shares nothing with the first but the database, so finding the same guest shows
    // that the link is stored there.
    StartGame();
    const LoginResult again = *LogIn();
    EXPECT_FALSE(again.newlyCreated);
    EXPECT_EQ(again.playerId, first.playerId);

    EXPECT_EQ(Tell(&Backend::UnlinkDevice, "another device"), kDeviceNotLinked);
    EXPECT_EQ(Tell(&Backend::UnlinkDevice, "device"), kNone);
    // The account loses its device when unlinked, so the same device id now creates a different
    // guest.
    EXPECT_NE(LogIn()->playerId, first.playerId);
}

TEST_F(Accounts, ARegisteredPlayerLogsInElsewhereAndNoSecretIsKept) {
    // A distinctive device id, because the end of the test searches the database files and the log
    // for this text.
    const std::string id = LogIn("first device id")->playerId;
    ASSERT_EQ(Tell(&Backend::AddUserName, "Rider", kPassword, "rider@example.org"), kNone);
    EXPECT_EQ(Tell(&Backend::AddUserName, "Other", kPassword, "other@example.org"), kAlreadyRegistered);

    StartGame();
    // A fresh guest without a user name has to make the attempts below. The registered player
    // would get kAlreadyRegistered for them, whatever the name or email.
    const std::string guest = LogIn("second device")->playerId;
    const struct {
        const char *name, *password, *email;
        int code;
    } refused[] = {{"rider", kPassword, "new@example.org", kNameTaken},
                   {"Fresh", kPassword, "RIDER@example.org", kEmailTaken},
                   {"<b>", kPassword, "new@example.org", kBadParameters},
                   {"Fresh", "short", "new@example.org", kBadParameters},
                   {"Fresh", kPassword, "nowhere", kBadParameters}};
    for (auto [name, password, email, code] : refused)
        EXPECT_EQ(Tell(&Backend::AddUserName, name, password, email), code) << name << " " << email;

    // A wrong password and an unknown name give the same code, so the answer does not tell which
    // names exist. The name with quotes is looked up as plain text and matches nobody.
    for (auto [name, password] :
         {std::pair{"Rider", "wrong password"}, {"Nobody", kPassword}, {"' OR 1=1 --", kPassword}}) {
        const auto login = Ask<LoginResult>(&Backend::LoginWithUserName, titleId, name, password);
        EXPECT_EQ(login.Code(), kWrongNameOrPassword);
        EXPECT_FALSE(Contains(login.error.Report(), password));
    }
    EXPECT_EQ(Ask<CombinedInfo>(&Backend::GetCombinedInfo, guest, InfoSections::All())->accountInfo.playerId, guest)
        << "a failed login leaves the current one valid";

    const auto login = Ask<LoginResult>(&Backend::LoginWithUserName, titleId, "RIDER", kPassword);
    EXPECT_EQ(login->playerId, id);
    EXPECT_EQ(login->accountInfo.email, "rider@example.org");

    // Logging in inside a server transaction hands the test a ticket in plain text, which it can
    // then look for in storage.
    std::string ticket;
    Administer(
        [&](Player& player) { ticket = accounts::LoginWithDevice(player.transaction, titleId, "x", true).ticket; });
    std::string stored;
    // Reads the whole folder rather than the one database file, so that files SQLite keeps beside
    // it are searched as well.
    for (const auto& file : std::filesystem::directory_iterator(folder.Path())) stored += ReadFile(file.path()).value();
    // The Argon2id marker shows that the password hash is in the text that was read. Without this
    // check, the searches below would also pass on text that holds no account at all.
    ASSERT_TRUE(Contains(stored, "$argon2id$"));
    for (const std::string& secret : {std::string(kPassword), ticket, std::string("first device id")}) {
        EXPECT_FALSE(Contains(stored, secret));
        EXPECT_FALSE(log.Contains(secret));
    }
}

TEST_F(Accounts, ForeignExpiredAndBannedTicketsAreRefused) {
    std::string foreignTicket;
    // This server is set up without the test's database file. The ticket is made for the same
    // title and device id as the login below, so neither of them can be the reason for its
    // refusal.
    Server(tables, {}).Transact(DateTime::UtcNow(), [&](Transaction& transaction) {
        foreignTicket = accounts::LoginWithDevice(transaction, titleId, "device", true).ticket;
    });
    // Administer needs a logged-in player, because it looks him up by the backend's player id.
    LogIn();
    EXPECT_THROW(Administer([&](Player& player) { accounts::Authenticate(player.transaction, foreignTicket); }),
                 Refusal);

    // Moving the clock by the full lifetime is already enough: a ticket is no longer accepted at
    // the moment its lifetime ends.
    WallClock().Advance(tables->ticketLifetime);
    EXPECT_EQ(TryScript("PlayerMaintenance").Code(), kInvalidTicket);

    // A fresh ticket, so that the ban and not the expiry decides the next code. The ban then stops
    // both this ticket and a new login.
    LogIn();
    Administer([](Player& player) { player.SetBanned(true); });
    EXPECT_EQ(TryScript("PlayerMaintenance").Code(), kAccountBanned);
    EXPECT_EQ(LogIn().Code(), kAccountBanned);
}

TEST_F(Accounts, LinkedIdentitiesLeadBackToTheAccount) {
    const Credential person{"secret", "", "Sam Spokes"};
    // Makes codes for one and the same gamer that differ in their nonce. A code works once, so a
    // step that should succeed needs a new number.
    const auto code = [](const char* nonce) { return Credential{"gamer", nonce}.Token(); };
    const std::string id = LogIn()->playerId;
    // Logging in with an identity that is not linked creates no account, unlike a device login
    // that allows it.
    EXPECT_EQ(Ask<LoginResult>(&Backend::LoginWithSocial, titleId, person.Token()).Code(), kAccountNotFound);
    EXPECT_EQ(Ask<LoginResult>(&Backend::LoginWithGameServices, titleId, code("1")).Code(), kAccountNotFound);
    EXPECT_EQ(Tell(&Backend::LinkSocial, person.Token()), kNone);
    EXPECT_EQ(Tell(&Backend::LinkGameServices, code("2")), kNone);

    const std::string other = LogIn("other device")->playerId;
    // Code "2" was used up by linking, so it fails as a code, although its gamer is linked. Code
    // "3" leads the same gamer to the account further down.
    EXPECT_EQ(Ask<LoginResult>(&Backend::LoginWithGameServices, titleId, code("2")).Code(), kGameServicesFailed);
    // A credential built from the public id alone leads nowhere: whoever sees that id cannot log
    // in with it.
    EXPECT_EQ(Ask<LoginResult>(&Backend::LoginWithSocial, titleId, Credential{person.PublicId()}.Token()).Code(),
              kAccountNotFound);
    EXPECT_EQ(Ask<LoginResult>(&Backend::LoginWithGameServices, titleId, code("3"))->playerId, id);
    EXPECT_EQ(Ask<LoginResult>(&Backend::LoginWithSocial, titleId, person.Token())->accountInfo.socialFullName,
              person.name);

    // The logins above switched to the first account, so the other one has to log in again.
    // Linking then moves the social identity over, without an error for its earlier owner.
    LogIn("other device");
    EXPECT_EQ(Tell(&Backend::LinkSocial, person.Token()), kNone);
    EXPECT_EQ(Ask<LoginResult>(&Backend::LoginWithSocial, titleId, person.Token())->playerId, other);
}

TEST_F(Accounts, PlayersOnOneDatabaseBefriendEachOtherAndSeeOnlyWhatIsPublic) {
    const std::string ann = LogIn("ann")->playerId;
    Tell(&Backend::AddUserName, "Ann", kPassword, "ann@example.org");
    Tell(&Backend::UpdateDisplayName, "Annie");
    Tell(&Backend::UpdateUserData, TextMap{{"Open", "1"}}, DataPermission::Public);
    Tell(&Backend::UpdateUserData, TextMap{{"Diary", "2"}}, DataPermission::Private);
    Script("GrantItem", {{"Item", "played_tutorial"}});
    // Remembered so that Bob can try to consume an item that exists but belongs to somebody else.
    const std::string annsItem = Inventory().Inventory.at(0).ItemInstanceId;

    StartGame();
    const std::string bob = LogIn("bob")->playerId;
    // Asks for all sections, so whatever is absent below was withheld by the server and not left
    // out of the request.
    const CombinedInfo seen = *Ask<CombinedInfo>(&Backend::GetCombinedInfo, ann, InfoSections::All());
    EXPECT_EQ(seen.accountInfo.displayName, "Annie");
    // Joined into one string, which is empty only if both are.
    EXPECT_EQ(seen.accountInfo.email + seen.accountInfo.userName, "");
    EXPECT_EQ(seen.userData.count("Open"), 1u);
    EXPECT_EQ(seen.userData.count("Diary"), 0u);
    EXPECT_TRUE(seen.inventory.empty());
    // Another player's item and device get the same codes as ones that do not exist.
    EXPECT_EQ(Tell(&Backend::ConsumeItem, annsItem, 1), kUnknownInstance);
    EXPECT_EQ(Tell(&Backend::UnlinkDevice, "ann"), kDeviceNotLinked);

    const Rival& rival = tables->rivals.front();
    // The key decides what the text is compared with: an email given as a player id finds nobody,
    // though the same text works as FriendKey::Email.
    EXPECT_EQ(Tell(&Backend::AddFriend, FriendKey::PlayerId, "ann@example.org"), kAccountNotFound);
    EXPECT_EQ(Tell(&Backend::AddFriend, FriendKey::PlayerId, bob), kBadParameters);
    EXPECT_EQ(Tell(&Backend::AddFriend, FriendKey::Email, "ann@example.org"), kNone);
    // Ids are compared without regard to case, and a friend added by email counts as the same
    // friend when added by id.
    EXPECT_EQ(Tell(&Backend::AddFriend, FriendKey::PlayerId, ToLower(ann)), kAlreadyFriends);
    EXPECT_EQ(Tell(&Backend::AddFriend, FriendKey::PlayerId, rival.id), kNone);
    const auto friends = *Ask<std::vector<FriendInfo>>(&Backend::GetFriendsList, true);
    ASSERT_EQ(friends.size(), 2u);
    // Friends are listed in the order in which they were added, Ann before the rival.
    EXPECT_EQ(friends[0].displayName, "Annie");
    EXPECT_EQ(friends[1].displayName, rival.name);
    EXPECT_EQ(Tell(&Backend::RemoveFriend, ann), kNone);
    EXPECT_EQ(Tell(&Backend::RemoveFriend, ann), kNotAFriend);
}

// The server makes an account for an opponent out of what the race report says about him. The test
// reports four riders, compares history and profile with what was reported, then lets their races
// drop out of the history.
TEST_F(Accounts, ARacedRiderIsWhatTheLobbyShowedWhileHisRaceIsInTheHistoryOrHeIsAFriend) {
    LogIn();
    const LevelRule& event =
        *std::ranges::find_if(tables->levels, [](auto& level) { return !level.eventBoard.empty(); });
    // Country and rank are Json so that they can be null. An empty shownName stands for "Guest_"
    // followed by the id that the server picked.
    struct Rider {
        std::string name;
        Json country;
        Json rank;
        std::string shownName;
        int shownRank;
    };
    // With one rank per table entry, the count is also the highest rank. The third rider reports
    // five more and is shown at the top rank.
    const int topRank = int(tables->ranks.size());
    const Rider riders[] = {
        {"Guest_C15B60061374496E", "co", 1, "Guest_C15B60061374496E", 1},
        {"Guest_C15B60061374496E", "se", 9, "Guest_C15B60061374496E", 9},  // the id is taken: he gets another
        {"<b>Nils</b>", nullptr, topRank + 5, "Nils", topRank},
        {"", "jp", nullptr, "", event.rank},  // an older game sends no rank
    };
    for (const Rider& rider : riders) {
        Json report = RaceReport(event, true);
        report["OpponentName"] = rider.name;
        report["OpponentCountry"] = rider.country;
        // A null rank is left out of the report altogether, and the rider then gets the rank of
        // the event.
        if (!rider.rank.is_null()) report["OpponentRank"] = rider.rank;
        Script("FinishedEvent", report);
    }

    const Json games = Script("GetEventHistory", {{"Event", event.name}})["Games"];
    ASSERT_EQ(games.size(), std::size(riders));
    // The history is newest first, so of four games the first rider has index 3. His id is the
    // part of his name after "Guest_".
    EXPECT_EQ(games[3]["ID"], "C15B60061374496E");
    EXPECT_NE(games[2]["ID"], games[3]["ID"]);
    std::vector<std::string> ids;
    for (size_t race = 0; race < std::size(riders); ++race) {
        const Rider& rider = riders[race];
        // Turns the order round: race 0 is games[3] and race 3 is games[0].
        const Json& game = games[std::size(riders) - 1 - race];
        const std::string id = ids.emplace_back(game["ID"]);
        SCOPED_TRACE(id);
        const std::string name = rider.shownName.empty() ? "Guest_" + id : rider.shownName;
        const std::string country = rider.country.is_null() ? "" : rider.country.get<std::string>();
        EXPECT_EQ(game["Name"], name);
        EXPECT_EQ(game["Country"], country);
        EXPECT_EQ(game["Avatar"], "") << "the lobby shows him with the default picture";

        const auto profile = Ask<CombinedInfo>(&Backend::GetCombinedInfo, id, InfoSections::All());
        ASSERT_EQ(profile.Code(), kNone);
        EXPECT_EQ(profile->accountInfo.playerId, id);
        EXPECT_EQ(profile->accountInfo.displayName, name);
        EXPECT_EQ(profile->accountInfo.avatarUrl, "");
        // A missing Location and an empty one count as the same, since a rider without a country
        // need not have the entry.
        EXPECT_EQ(profile->userData.count("Location") ? profile->userData.at("Location").value : "", country);
        // The profile holds XP and no rank, so the XP must lie where RankOf gives the rank that
        // was shown.
        const auto xp = std::ranges::find(profile->statistics, "XP", &StatisticValue::StatisticName);
        ASSERT_NE(xp, profile->statistics.end());
        EXPECT_EQ(tables->RankOf(xp->Value), rider.shownRank);
    }

    EXPECT_EQ(Tell(&Backend::AddFriend, FriendKey::PlayerId, ids[0]), kNone);
    // Twenty more races push the second rider's race out of the history, and his profile goes with
    // it. The first rider's stays, because he was made a friend beforehand.
    for (size_t race = 0; race < 20; ++race) Script("FinishedEvent", RaceReport(event, race % 2 == 0));
    const auto code = [&](const std::string& id) {
        return Ask<CombinedInfo>(&Backend::GetCombinedInfo, id, InfoSections::All()).Code();
    };
    EXPECT_EQ(code(ids[0]), kNone) << "a friend stays";
    EXPECT_EQ(code(ids[1]), kAccountNotFound) << "one whose race has left the history is forgotten";
    const auto friends = *Ask<std::vector<FriendInfo>>(&Backend::GetFriendsList, true);
    ASSERT_EQ(friends.size(), 1u);
    EXPECT_EQ(friends[0].playerId, ids[0]);
    EXPECT_EQ(friends[0].displayName, riders[0].name);
}

TEST(DisplayNames, AreCleanedOnceAndForAll) {
    // Tags go but the text between them stays, an unclosed tag takes the rest of the name with it,
    // outer white space is trimmed, and 24 letters are the limit.
    const std::pair<std::string, std::string> cases[] = {{"Guest_7KQ2", "Guest_7KQ2"},
                                                         {"  <b>Zoë</b>\n ", "Zoë"},
                                                         {"a<size=99", "a"},
                                                         {std::string(24, 'x') + " tail", std::string(24, 'x')}};
    for (const auto& [name, clean] : cases) {
        EXPECT_EQ(profiles::CleanName(name), clean);
        // Cleaning a clean name changes nothing, so a name may pass through here repeatedly.
        EXPECT_EQ(profiles::CleanName(clean), clean);
    }
}

}  // namespace
}  // namespace fw::online
