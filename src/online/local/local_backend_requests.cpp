/*
 * Wraps the arguments of each request in a closure over the server's functions and passes it to
 * Send, which takes it to the worker. Logins go through LogIn, which keeps the ticket that comes
 * back. Requests made as a player go through Tell, which puts that ticket to Authenticate before
 * the work starts, and those that also want an answer go through Ask, which is built on Tell.
 * Answers cross between the threads in a shared object that the work fills and the completion
 * callback reads, so the closures for the worker never touch the backend's own fields.
 */
#include "online/local/local_backend.h"
#include "online/local/server/boards.h"
#include "online/local/server/profiles.h"
#include "online/local/server/scripts/scripts.h"
#include "online/local/server/shop.h"

namespace fw::online {

void LocalBackend::LogIn(const std::string& operation, std::function<accounts::Session(Transaction&)> work,
                         OnResult<LoginResult> onResult, OnError onError) {
    // Both closures below copy the pointer and not the session, so what the work writes is what
    // adopt reads. It needs no lock, because adopt is the request's onDone and the work has ended
    // by then.
    const auto session = std::make_shared<accounts::Session>();
    // The ticket changes here and not when the login is asked for. A request made before this runs
    // still carries the old ticket, so callers should wait for onResult. The fields are set before
    // onResult is called, so a request made inside that callback already goes out as the new
    // player.
    const auto adopt = [this, session, onResult] {
        ticket = session->ticket;
        playerId = session->login.playerId;
        if (onResult) onResult(session->login);
    };
    // There is no script, so the request is known by its operation alone.
    Send(
        operation, {}, [=](Transaction& transaction) { *session = work(transaction); }, adopt, onError);
}

void LocalBackend::Tell(const std::string& operation, std::function<void(Player&)> work, OnDone onDone, OnError onError,
                        const std::string& script) {
    // The ticket is copied when the request is made. The worker therefore never reads the field
    // while adopt may be changing it, and a waiting request keeps its player: ask as A, then log
    // in as B, and the first request still runs with A's ticket.
    const auto asPlayer = [ticket = ticket, work](Transaction& transaction) {
        // Authentication and work share one transaction. Nothing here checks for a login first;
        // without one, the empty ticket goes to Authenticate like any other.
        Player player = accounts::Authenticate(transaction, ticket);
        work(player);
    };
    Send(operation, script, asPlayer, onDone, onError);
}

// T is deduced from onResult and Answer from the closure, so callers name neither. The body stands
// in this source file, so only requests written here can use it; a call from another file would
// not link.
template <class T, class Answer>
void LocalBackend::Ask(const std::string& operation, Answer work, OnResult<T> onResult, OnError onError,
                       const std::string& script) {
    // Made before the work runs and assigned by it later, so T needs a default constructor and
    // must accept what the work returns.
    const auto result = std::make_shared<T>();
    // Takes the place of onDone in Tell. A caller may pass an empty onResult to ignore the answer.
    const auto report = [=] {
        if (onResult) onResult(*result);
    };
    Tell(
        operation, [=](Player& player) { *result = work(player); }, report, onError, script);
}

void LocalBackend::LoginWithDevice(std::string titleId, std::string deviceId, bool createAccount,
                                   OnResult<LoginResult> onResult, OnError onError) {
    // Captures by value here and in the requests below, since the call returns before the worker
    // gets to the closure and references to the parameters would dangle by then.
    const auto work = [=](Transaction& transaction) {
        return accounts::LoginWithDevice(transaction, titleId, deviceId, createAccount);
    };
    // The operation's name is what onRequest reports, so listeners depend on its spelling.
    LogIn("LoginWithDevice", work, onResult, onError);
}

void LocalBackend::LoginWithUserName(std::string titleId, std::string userName, std::string password,
                                     OnResult<LoginResult> onResult, OnError onError) {
    const auto work = [=](Transaction& transaction) {
        return accounts::LoginWithUserName(transaction, titleId, userName, password);
    };
    LogIn("LoginWithUserName", work, onResult, onError);
}

void LocalBackend::LoginWithSocial(std::string titleId, std::string accessToken, OnResult<LoginResult> onResult,
                                   OnError onError) {
    const auto work = [=](Transaction& transaction) {
        return accounts::LoginWithSocial(transaction, titleId, accessToken);
    };
    LogIn("LoginWithSocial", work, onResult, onError);
}

void LocalBackend::LoginWithGameServices(std::string titleId, std::string authCode, OnResult<LoginResult> onResult,
                                         OnError onError) {
    const auto work = [=](Transaction& transaction) {
        return accounts::LoginWithGameServices(transaction, titleId, authCode);
    };
    LogIn("LoginWithGameServices", work, onResult, onError);
}

// Linking acts on the player already logged in and returns no session, so it uses Tell and the
// held ticket stays as it is.
void LocalBackend::LinkDevice(std::string deviceId, OnDone onDone, OnError onError) {
    const auto work = [=](Player& player) { accounts::LinkDevice(player, deviceId); };
    Tell("LinkDevice", work, onDone, onError);
}

void LocalBackend::LinkSocial(std::string accessToken, OnDone onDone, OnError onError) {
    const auto work = [=](Player& player) { accounts::LinkSocial(player, accessToken); };
    Tell("LinkSocial", work, onDone, onError);
}

void LocalBackend::LinkGameServices(std::string authCode, OnDone onDone, OnError onError) {
    const auto work = [=](Player& player) { accounts::LinkGameServices(player, authCode); };
    Tell("LinkGameServices", work, onDone, onError);
}

void LocalBackend::UnlinkDevice(std::string deviceId, OnDone onDone, OnError onError) {
    const auto work = [=](Player& player) { accounts::UnlinkDevice(player, deviceId); };
    Tell("UnlinkDevice", work, onDone, onError);
}

void LocalBackend::AddUserName(std::string userName, std::string password, std::string email, OnDone onDone,
                               OnError onError) {
    const auto work = [=](Player& player) { accounts::AddUserName(player, userName, password, email); };
    Tell("AddUserName", work, onDone, onError);
}

void LocalBackend::SendRecoveryMail(std::string titleId, std::string email, OnDone onDone, OnError onError) {
    // Works on the transaction and not on a player, because someone who lost a password has no
    // ticket. Sent through Tell, it would have to pass Authenticate first.
    const auto work = [=](Transaction& transaction) { accounts::SendRecoveryMail(transaction, titleId, email); };
    Send("SendRecoveryMail", {}, work, onDone, onError);
}

void LocalBackend::GetCombinedInfo(std::string id, InfoSections sections, OnResult<CombinedInfo> onResult,
                                   OnError onError) {
    // The player is the one who holds the ticket, while the id comes from the caller and may
    // differ; profiles::Read gets both.
    const auto work = [=](Player& player) { return profiles::Read(player, id, sections); };
    Ask("GetCombinedInfo", work, onResult, onError);
}

void LocalBackend::GetUserData(std::vector<std::string> keys, OnResult<UserData> onResult, OnError onError) {
    const auto work = [=](Player& player) { return profiles::Select(player.Data(), keys); };
    Ask("GetUserData", work, onResult, onError);
}

void LocalBackend::GetUserReadOnlyData(std::vector<std::string> keys, OnResult<UserData> onResult, OnError onError) {
    // Differs from GetUserData only in the data it selects from; the keys mean the same in both.
    const auto work = [=](Player& player) { return profiles::Select(profiles::ReadOnlyData(player), keys); };
    Ask("GetUserReadOnlyData", work, onResult, onError);
}

void LocalBackend::UpdateUserData(TextMap values, DataPermission permission, OnDone onDone, OnError onError) {
    // One permission goes with the whole map, so values that need different permissions take
    // separate requests. As requests run in order, a GetUserData made right after this one is
    // handled after the update, even before onDone.
    const auto work = [=](Player& player) { profiles::UpdateData(player, values, permission); };
    Tell("UpdateUserData", work, onDone, onError);
}

void LocalBackend::UpdateDisplayName(std::string displayName, OnDone onDone, OnError onError) {
    const auto work = [=](Player& player) { profiles::SetDisplayName(player, displayName); };
    Tell("UpdateDisplayName", work, onDone, onError);
}

void LocalBackend::UpdateAvatarUrl(std::string url, OnDone onDone, OnError onError) {
    const auto work = [=](Player& player) { profiles::SetAvatarUrl(player, url); };
    Tell("UpdateAvatarUrl", work, onDone, onError);
}

void LocalBackend::RegisterPushDevice(std::string token, bool sendConfirmation, OnDone onDone, OnError onError) {
    const auto work = [=](Player& player) { profiles::SetPushToken(player, token, sendConfirmation); };
    Tell("RegisterPushDevice", work, onDone, onError);
}

void LocalBackend::WritePlayerEvent(std::string name, Json body, OnDone onDone, OnError onError) {
    // The event is recorded under the id of the authenticated player, so the caller cannot name
    // another one.
    const auto work = [=](Player& player) { player.transaction.Record(player.id, name, body); };
    Tell("WritePlayerEvent", work, onDone, onError);
}

void LocalBackend::GetTitleData(OnResult<TextMap> onResult, OnError onError) {
    // The answer is read from the transaction alone, yet the request goes through Ask and so
    // through Authenticate, like those about the player.
    const auto work = [=](Player& player) { return profiles::TitleData(player.transaction); };
    Ask("GetTitleData", work, onResult, onError);
}

void LocalBackend::GetTitleNews(int maxCount, OnResult<std::vector<NewsItem>> onResult, OnError onError) {
    const auto work = [=](Player& player) { return profiles::TitleNews(player.transaction, maxCount); };
    Ask("GetTitleNews", work, onResult, onError);
}

void LocalBackend::GetCatalog(std::string catalogVersion, OnResult<std::vector<CatalogItem>> onResult,
                              OnError onError) {
    const auto work = [=](Player& player) { return shop::Catalog(player, catalogVersion); };
    Ask("GetCatalog", work, onResult, onError);
}

void LocalBackend::GetStore(std::string storeId, std::string catalogVersion, OnResult<std::vector<StoreEntry>> onResult,
                            OnError onError) {
    const auto work = [=](Player& player) { return shop::Store(player, storeId, catalogVersion); };
    Ask("GetStore", work, onResult, onError);
}

void LocalBackend::GetInventory(OnResult<UserInventory> onResult, OnError onError) {
    const auto work = [=](Player& player) { return player.Inventory(); };
    Ask("GetInventory", work, onResult, onError);
}

void LocalBackend::PurchaseItem(PurchaseRequest purchase, OnResult<std::vector<ItemInstance>> onResult,
                                OnError onError) {
    // Uses Ask where ConsumeItem uses Tell, because the caller needs the item instances that the
    // purchase returns.
    const auto work = [=](Player& player) { return shop::Purchase(player, purchase); };
    Ask("PurchaseItem", work, onResult, onError);
}

void LocalBackend::ConsumeItem(std::string instanceId, int count, OnDone onDone, OnError onError) {
    // The count is handed on as given; no range is checked on this side.
    const auto work = [=](Player& player) { shop::Consume(player, instanceId, count); };
    Tell("ConsumeItem", work, onDone, onError);
}

void LocalBackend::GetLeaderboard(std::string statisticName, int maxRows, OnResult<Leaderboard> onResult,
                                  OnError onError) {
    // Reads the board without regard to who asks; the player only supplies the transaction.
    const auto work = [=](Player& player) { return boards::Top(player.transaction, statisticName, maxRows); };
    Ask("GetLeaderboard", work, onResult, onError);
}

// The local social login has no friends to add.
void LocalBackend::GetFriendsList(bool /*includeSocialFriends*/, OnResult<std::vector<FriendInfo>> onResult,
                                  OnError onError) {
    const auto work = [=](Player& player) { return profiles::Friends(player); };
    Ask("GetFriendsList", work, onResult, onError);
}

void LocalBackend::AddFriend(FriendKey key, std::string text, OnDone onDone, OnError onError) {
    const auto work = [=](Player& player) { profiles::AddFriend(player, key, text); };
    Tell("AddFriend", work, onDone, onError);
}

void LocalBackend::RemoveFriend(std::string id, OnDone onDone, OnError onError) {
    const auto work = [=](Player& player) { profiles::RemoveFriend(player, id); };
    Tell("RemoveFriend", work, onDone, onError);
}

void LocalBackend::RunScript(ScriptRequest request, OnResult<ScriptResult> onResult, OnError onError) {
    const auto work = [=](Player& player) { return scripts::Run(player, request); };
    // The script's name goes along, so onRequest reports that name and not RunScript. The work
    // holds its own copy of the request, so reading the name here is fine.
    Ask("RunScript", work, onResult, onError, request.name);
}

}  // namespace fw::online
