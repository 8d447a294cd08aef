/*
 * Decides which account a request belongs to. A login turns a device id, a password, a social
 * token or a sign-in code into a player, and OpenSession gives that player a ticket, which
 * Authenticate turns back into the player on later requests. Outside identities are rows that lead
 * from a kind and an id to a player, and linking adds such rows. Whatever is not allowed is thrown
 * as a Refusal, and database work goes through the caller's transaction.
 */
#include "online/local/server/accounts.h"

#include <algorithm>

#include "engine/core/text.h"
#include "online/local/server/boards.h"
#include "online/local/server/credential.h"
#include "online/local/server/refusal.h"
#include "online/local/server/secrets.h"

namespace fw::online::accounts {
namespace {

/// Ids are read out and typed, so they have no characters that look alike.
constexpr std::string_view kIdAlphabet = "23456789ABCDEFGHJKLMNPQRSTUVWXYZ";
// The alphabet has 32 characters, so six places give about 1.07 billion ids.
constexpr size_t kIdLength = 6;

constexpr size_t kMinNameLength = 3;
constexpr size_t kMaxNameLength = 20;
constexpr size_t kMinPasswordLength = 6;
constexpr size_t kMaxPasswordLength = 100;
constexpr size_t kMaxEmailLength = 254;

// These words are stored in the identities table. Changing one would cut existing accounts off
// from their logins.
constexpr const char* kDevice = "device";
constexpr const char* kSocial = "social";
constexpr const char* kGameServices = "game services";

/// A way into an account other than its password.
struct Identity {
    const char* kind;
    std::string id;
    std::string name;
};

/// A device id is as good as a password, so only its fingerprint is kept.
Identity DeviceIdentity(const std::string& deviceId) {
    // Without this, all devices that report no id would share one account.
    if (deviceId.empty()) throw Refusal("Device", "The device has no id.");
    return {kDevice, Fingerprint(deviceId)};
}

Identity SocialIdentity(const std::string& accessToken) {
    const auto credential = Credential::Parse(accessToken);
    if (!credential) throw Refusal(errors::kSocialLoginFailed, "The social login is not valid");
    return {kSocial, credential->PublicId(), credential->name};
}

// A code works once. The insert returns a row only if the fingerprint is new, so a second use
// returns none and is refused. A code that cannot be parsed is refused before it reaches the
// table.
Identity RedeemAuthCode(Transaction& transaction, const std::string& authCode) {
    const auto credential = Credential::Parse(authCode);
    if (!credential ||
        !transaction.database.Any("INSERT OR IGNORE INTO used_codes VALUES (?) RETURNING 1", {Fingerprint(authCode)}))
        throw Refusal(errors::kGameServicesFailed, "The sign-in code is not valid");
    return {kGameServices, credential->PublicId(), credential->name};
}

// Null if the identity is linked to no account. Owner turns that into a refusal, while
// LoginWithDevice uses it to decide whether to create one.
SqlValue FindOwner(Transaction& transaction, const Identity& identity) {
    return transaction.database.Value("SELECT player FROM identities WHERE kind = ? AND id = ?",
                                      {identity.kind, identity.id});
}

std::string Owner(Transaction& transaction, const Identity& identity) {
    const SqlValue owner = FindOwner(transaction, identity);
    if (owner.IsNull()) throw Refusal(errors::kAccountNotFound, "Account not found");
    return owner.Text();
}

void Link(Player& player, const Identity& identity) {
    // REPLACE overwrites a row with the same key, so linking an identity again does not fail.
    player.Db().Run("REPLACE INTO identities VALUES (?, ?, ?, ?)",
                    {identity.kind, identity.id, player.id, identity.name});
}

/// An account may have many devices, but only one identity of each service.
void LinkAsOnlyOne(Player& player, const Identity& identity) {
    // The player's old identity of this kind has another id, so REPLACE alone would leave it in
    // place.
    player.Db().Run("DELETE FROM identities WHERE kind = ? AND player = ?", {identity.kind, player.id});
    Link(player, identity);
}

std::string NewPlayerId(Transaction& transaction) {
    Random random = transaction.NewRandom();
    std::string id(kIdLength, ' ');
    // Draws again while the id belongs to an account or to a rival from the tables, because both
    // are looked up by id.
    do {
        for (char& character : id) character = random.Pick(kIdAlphabet);
    } while (Exists(transaction, id) || transaction.tables.FindRival(id));
    return id;
}

Player CreateAccount(Transaction& transaction) {
    Player player(transaction, NewPlayerId(transaction));
    player.Db().Run("INSERT INTO accounts (id) VALUES (?)", {player.id});
    // A new account starts with each currency's start amount and with the server's country as its
    // public location.
    for (const CurrencyRule& currency : player.tables.currencies) player.SetBalance(currency.code, currency.start);
    player.SetData("Location", transaction.settings.country, DataPermission::Public);
    return player;
}

// The game has a normal and a debug title id, and either will do. The ticket remembers which one
// was used.
void CheckTitle(const Transaction& transaction, const std::string& titleId) {
    const TitleSettings& title = transaction.tables.title;
    if (titleId != title.titleId && titleId != title.debugTitleId)
        throw Refusal("Title", "This game is not known here.");
}

void CheckNotBanned(const Player& player) {
    if (player.Db().Any("SELECT 1 FROM accounts WHERE id = ? AND banned", {player.id}))
        throw Refusal(errors::kAccountBanned, "This account is banned");
}

// Every kind of login ends here, so the title and the ban are checked in one place, before a
// ticket is stored.
Session OpenSession(const Player& player, const std::string& titleId, bool newlyCreated = false) {
    CheckTitle(player.transaction, titleId);
    CheckNotBanned(player);
    Session session{{player.id, newlyCreated, Describe(player)}, NewSecret()};
    // Each login also clears out the expired tickets of all players. The limit agrees with
    // Authenticate: a ticket made at 1000 with a lifetime of 100 works at 1099 and no longer at
    // 1100.
    player.Db().Run("DELETE FROM tickets WHERE expires <= ?", {player.Now()});
    // Only the fingerprint is stored. The ticket itself leaves in the session and cannot be read
    // back from the table.
    player.Db().Run("INSERT INTO tickets VALUES (?, ?, ?, ?)",
                    {Fingerprint(session.ticket), player.id, titleId, player.Now() + player.tables.ticketLifetime});
    return session;
}

// The ranges are spelled out so that the locale has no say. "sam_99" passes, "al" is too short and
// "sam spokes" has a blank.
bool IsUserName(std::string_view name) {
    const auto isAllowed = [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
    };
    return name.size() >= kMinNameLength && name.size() <= kMaxNameLength && std::ranges::all_of(name, isAllowed);
}

void CheckEmail(std::string_view email) {
    const std::vector<std::string> halves = Split(email, '@');
    // Control characters count as blanks. As unsigned char, the bytes of non-English letters are
    // above the blank rather than negative.
    const bool hasBlanks = std::ranges::any_of(email, [](unsigned char c) { return c <= ' '; });
    if (hasBlanks || email.size() > kMaxEmailLength || halves.size() != 2 || halves[0].empty() ||
        !Contains(halves[1], "."))
        throw Refusal("Email", "That is not an e-mail address.");
}

}  // namespace

Session LoginWithDevice(Transaction& transaction, const std::string& titleId, const std::string& deviceId,
                        bool createAccount) {
    const Identity device = DeviceIdentity(deviceId);
    // A known device logs in whatever createAccount says. An unknown one is refused by Owner
    // unless an account may be created.
    if (!createAccount || !FindOwner(transaction, device).IsNull())
        return OpenSession({transaction, Owner(transaction, device)}, titleId);

    Player guest = CreateAccount(transaction);
    Link(guest, device);
    return OpenSession(guest, titleId, true);
}

Session LoginWithUserName(Transaction& transaction, const std::string& titleId, const std::string& userName,
                          const std::string& password) {
    const auto rows =
        transaction.database.Run("SELECT id, password_hash FROM accounts WHERE user_name = ?", {userName});
    // An unknown name and a wrong password get the same refusal, so the answer does not tell which
    // it was. The test for no rows must come first, as the second one reads the first row.
    if (rows.empty() || !VerifyPassword(rows[0][1].Text(), password))
        throw Refusal(errors::kWrongNameOrPassword, "Wrong user name or password");
    return OpenSession({transaction, rows[0][0].Text()}, titleId);
}

// Creates no account: an identity that was never linked is refused as not found.
Session LoginWithSocial(Transaction& transaction, const std::string& titleId, const std::string& accessToken) {
    return OpenSession({transaction, Owner(transaction, SocialIdentity(accessToken))}, titleId);
}

Session LoginWithGameServices(Transaction& transaction, const std::string& titleId, const std::string& authCode) {
    return OpenSession({transaction, Owner(transaction, RedeemAuthCode(transaction, authCode))}, titleId);
}

// No ticket at all means not logged in, while an unknown or expired one is an invalid ticket, so
// the caller can tell the two apart.
Player Authenticate(Transaction& transaction, const std::string& ticket) {
    if (ticket.empty()) throw Refusal(errors::kNotAuthenticated, "Not logged in");
    const auto rows = transaction.database.Run("SELECT player, title FROM tickets WHERE hash = ? AND expires > ?",
                                               {Fingerprint(ticket), transaction.now});
    if (rows.empty()) throw Refusal(errors::kInvalidTicket, "The login has expired");

    // The last argument is true if the ticket was opened under the debug title.
    Player player(transaction, rows[0][0].Text(), rows[0][1].Text() == transaction.tables.title.debugTitleId);
    // Checked on every request, so a ban also stops tickets that were handed out before it. It
    // precedes the refill and the prizes, which a banned player does not get.
    CheckNotBanned(player);
    player.Refill();
    boards::PayPrizes(player);
    return player;
}

void LinkDevice(Player& player, const std::string& deviceId) {
    Link(player, DeviceIdentity(deviceId));
}

void LinkSocial(Player& player, const std::string& accessToken) {
    LinkAsOnlyOne(player, SocialIdentity(accessToken));
}

void LinkGameServices(Player& player, const std::string& authCode) {
    LinkAsOnlyOne(player, RedeemAuthCode(player.transaction, authCode));
}

// The delete returns a row only if it removed one. It also asks for the player, so a device linked
// to another account stays linked and counts as not linked here.
void UnlinkDevice(Player& player, const std::string& deviceId) {
    if (!player.Db().Any("DELETE FROM identities WHERE kind = ? AND id = ? AND player = ? RETURNING 1",
                         {kDevice, DeviceIdentity(deviceId).id, player.id}))
        throw Refusal(errors::kDeviceNotLinked, "This device is not linked to the account");
}

// The form of the input is checked before the database is asked, and the single write comes after
// every check, so a refusal leaves the account as it was.
void AddUserName(Player& player, const std::string& userName, const std::string& password, const std::string& email) {
    if (!IsUserName(userName))
        throw Refusal("Username",
                      fmt::format("A user name is {} to {} letters or digits.", kMinNameLength, kMaxNameLength));
    if (password.size() < kMinPasswordLength || password.size() > kMaxPasswordLength)
        throw Refusal("Password",
                      fmt::format("A password is {} to {} characters.", kMinPasswordLength, kMaxPasswordLength));
    CheckEmail(email);

    Database& database = player.Db();
    // A user name marks an account as registered, so this can succeed once per account.
    if (!Describe(player).userName.empty())
        throw Refusal(errors::kAlreadyRegistered, "This account is already registered");
    if (database.Any("SELECT 1 FROM accounts WHERE user_name = ?", {userName}))
        throw Refusal(errors::kNameTaken, "That user name is taken");
    if (database.Any("SELECT 1 FROM accounts WHERE email = ?", {email}))
        throw Refusal(errors::kEmailTaken, "That e-mail address is already in use");
    database.Run("UPDATE accounts SET user_name = ?, password_hash = ?, email = ? WHERE id = ?",
                 {userName, HashPassword(password), email, player.id});
}

void SendRecoveryMail(Transaction& transaction, const std::string& titleId, const std::string& email) {
    CheckTitle(transaction, titleId);
    CheckEmail(email);
    const SqlValue owner = transaction.database.Value("SELECT id FROM accounts WHERE email = ?", {email});
    // The mail is recorded under the owner's id. For an unknown address nothing is recorded and
    // nothing is thrown.
    if (!owner.IsNull()) transaction.Record(owner.Text(), "recovery_mail", {{"To", email}});
}

AccountInfo Describe(const Player& player) {
    // The player must have an account row, as at(0) throws without one.
    const SqlRow account =
        player.Db()
            .Run("SELECT user_name, display_name, avatar_url, email FROM accounts WHERE id = ?", {player.id})
            .at(0);
    AccountInfo info{player.id, account[0].Text(), account[1].Text(), account[2].Text(), account[3].Text()};
    // Linked devices are passed over. LinkAsOnlyOne leaves one row for each service, so the order
    // of the rows does not matter.
    for (const SqlRow& identity :
         player.Db().Run("SELECT kind, id, name FROM identities WHERE player = ?", {player.id})) {
        if (identity[0].Text() == kGameServices) info.gameServicesId = identity[1].Text();
        if (identity[0].Text() == kSocial) {
            info.socialId = identity[1].Text();
            info.socialFullName = identity[2].Text();
        }
    }
    return info;
}

bool Exists(Transaction& transaction, const std::string& playerId) {
    return transaction.database.Any("SELECT 1 FROM accounts WHERE id = ?", {playerId});
}

}  // namespace fw::online::accounts
