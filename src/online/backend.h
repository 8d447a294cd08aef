#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/json.h"
#include "online/backend_error.h"
#include "online/player_records.h"

namespace fw::online {

struct ScriptRequest {
    std::string name;
    Json arguments = Json::object();
    bool recordEvent = false;
    bool latestRevision = false;
};

/// What a script threw.
struct ScriptError {
    std::string name;
    std::string message;
    std::string stack;
};

/// A script that throws is a request that succeeded: it has an `error`, and changed nothing.
// NOLINTNEXTLINE(bugprone-exception-escape): its implicit moves throw nothing
struct ScriptResult {
    Json value;  // null when the script returned nothing
    std::vector<std::string> logs;
    std::optional<ScriptError> error;
};

/// The game's backend: accounts, economy, boards and server-side scripts. Found as `Service<online::Backend>()`.
///
/// Every request ends in exactly one of its two callbacks: on the main thread, in a later tick, in the order of asking.
/// Either may be empty. Nothing is retried. All but the logins and the recovery mail need a login.
class Backend {
public:
    template <class T>
    using OnResult = std::function<void(const T&)>;
    using OnDone = std::function<void()>;
    using OnError = std::function<void(const BackendError&)>;

    virtual ~Backend() = default;

    virtual bool IsReachable() const = 0;
    /// Whether a ticket is held. The server may since have let it expire.
    virtual bool IsLoggedIn() const = 0;
    virtual void ForgetLogin() = 0;

    /// A login that succeeds replaces the ticket; one that fails leaves it as it was.
    virtual void LoginWithDevice(std::string titleId, std::string deviceId, bool createAccount,
                                 OnResult<LoginResult> onResult, OnError onError) = 0;
    virtual void LoginWithUserName(std::string titleId, std::string userName, std::string password,
                                   OnResult<LoginResult> onResult, OnError onError) = 0;
    /// These two create no account: they fail with errors::kAccountNotFound until the identity is linked.
    virtual void LoginWithSocial(std::string titleId, std::string accessToken, OnResult<LoginResult> onResult,
                                 OnError onError) = 0;
    virtual void LoginWithGameServices(std::string titleId, std::string authCode, OnResult<LoginResult> onResult,
                                       OnError onError) = 0;

    /// A link takes the identity from any other account that holds it.
    virtual void LinkDevice(std::string deviceId, OnDone onDone, OnError onError) = 0;
    virtual void LinkSocial(std::string accessToken, OnDone onDone, OnError onError) = 0;
    virtual void LinkGameServices(std::string authCode, OnDone onDone, OnError onError) = 0;
    virtual void UnlinkDevice(std::string deviceId, OnDone onDone, OnError onError) = 0;
    virtual void AddUserName(std::string userName, std::string password, std::string email, OnDone onDone,
                             OnError onError) = 0;
    virtual void SendRecoveryMail(std::string titleId, std::string email, OnDone onDone, OnError onError) = 0;

    virtual void GetCombinedInfo(std::string playerId, InfoSections sections, OnResult<CombinedInfo> onResult,
                                 OnError onError) = 0;
    /// Keys without a value are left out of the answer.
    virtual void GetUserData(std::vector<std::string> keys, OnResult<UserData> onResult, OnError onError) = 0;
    virtual void GetUserReadOnlyData(std::vector<std::string> keys, OnResult<UserData> onResult, OnError onError) = 0;
    virtual void UpdateUserData(TextMap values, DataPermission permission, OnDone onDone, OnError onError) = 0;
    virtual void UpdateDisplayName(std::string displayName, OnDone onDone, OnError onError) = 0;
    virtual void UpdateAvatarUrl(std::string url, OnDone onDone, OnError onError) = 0;
    virtual void RegisterPushDevice(std::string token, bool sendConfirmation, OnDone onDone, OnError onError) = 0;
    virtual void WritePlayerEvent(std::string name, Json body, OnDone onDone, OnError onError) = 0;

    virtual void GetTitleData(OnResult<TextMap> onResult, OnError onError) = 0;
    /// Newest first.
    virtual void GetTitleNews(int maxCount, OnResult<std::vector<NewsItem>> onResult, OnError onError) = 0;

    virtual void GetCatalog(std::string catalogVersion, OnResult<std::vector<CatalogItem>> onResult,
                            OnError onError) = 0;
    virtual void GetStore(std::string storeId, std::string catalogVersion, OnResult<std::vector<StoreEntry>> onResult,
                          OnError onError) = 0;
    virtual void GetInventory(OnResult<UserInventory> onResult, OnError onError) = 0;
    /// Answers the granted instances, whose unit prices add up to the price.
    virtual void PurchaseItem(PurchaseRequest purchase, OnResult<std::vector<ItemInstance>> onResult,
                              OnError onError) = 0;
    virtual void ConsumeItem(std::string instanceId, int count, OnDone onDone, OnError onError) = 0;

    virtual void GetLeaderboard(std::string statisticName, int maxRows, OnResult<Leaderboard> onResult,
                                OnError onError) = 0;
    virtual void GetFriendsList(bool includeSocialFriends, OnResult<std::vector<FriendInfo>> onResult,
                                OnError onError) = 0;
    virtual void AddFriend(FriendKey key, std::string text, OnDone onDone, OnError onError) = 0;
    virtual void RemoveFriend(std::string playerId, OnDone onDone, OnError onError) = 0;

    /// backend_json.h decodes the records that answers carry.
    virtual void RunScript(ScriptRequest request, OnResult<ScriptResult> onResult, OnError onError) = 0;
};

}  // namespace fw::online
