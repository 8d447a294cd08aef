#pragma once

#include <deque>
#include <memory>

#include "engine/core/event.h"
#include "engine/scene/runtime.h"
#include "online/backend.h"
#include "online/local/faults.h"
#include "online/local/server/accounts.h"
#include "online/local/worker.h"

namespace fw::online {

/// The backend inside the game's own process. Requests run in order on a worker thread, so that the disk and password
/// hashing never stall a frame. On a virtual clock the next tick waits for them, which makes runs repeat.
class LocalBackend : public Backend, public System {
public:
    LocalBackend(std::shared_ptr<const ServerTables> tables, ServerSettings settings, std::shared_ptr<Faults> faults);

    /// Raised as a request is made, with the name of its script or else of its operation.
    Event<const std::string&> onRequest;

    const ServerTables& Tables() const { return *tables; }
    /// The player of the last login; empty before the first.
    const std::string& PlayerId() const { return playerId; }
    /// The ticket held now; empty without a login. Tests look for it where it must never be.
    const std::string& Ticket() const { return ticket; }
    /// For tests and tools: reads or changes a player on the server, after the requests made so far and before
    /// returning. The game learns of a change only when it next asks.
    void Administer(const std::string& id, const std::function<void(Player&)>& work);
    /// Whether Faults::FailNext can mean something by this name.
    static bool IsRequestName(std::string_view name);

    void Run(Phase phase) override;

    bool IsReachable() const override;
    bool IsLoggedIn() const override;
    void ForgetLogin() override;

    void LoginWithDevice(std::string titleId, std::string deviceId, bool createAccount, OnResult<LoginResult> onResult,
                         OnError onError) override;
    void LoginWithUserName(std::string titleId, std::string userName, std::string password,
                           OnResult<LoginResult> onResult, OnError onError) override;
    void LoginWithSocial(std::string titleId, std::string accessToken, OnResult<LoginResult> onResult,
                         OnError onError) override;
    void LoginWithGameServices(std::string titleId, std::string authCode, OnResult<LoginResult> onResult,
                               OnError onError) override;

    void LinkDevice(std::string deviceId, OnDone onDone, OnError onError) override;
    void LinkSocial(std::string accessToken, OnDone onDone, OnError onError) override;
    void LinkGameServices(std::string authCode, OnDone onDone, OnError onError) override;
    void UnlinkDevice(std::string deviceId, OnDone onDone, OnError onError) override;
    void AddUserName(std::string userName, std::string password, std::string email, OnDone onDone,
                     OnError onError) override;
    void SendRecoveryMail(std::string titleId, std::string email, OnDone onDone, OnError onError) override;

    void GetCombinedInfo(std::string id, InfoSections sections, OnResult<CombinedInfo> onResult,
                         OnError onError) override;
    void GetUserData(std::vector<std::string> keys, OnResult<UserData> onResult, OnError onError) override;
    void GetUserReadOnlyData(std::vector<std::string> keys, OnResult<UserData> onResult, OnError onError) override;
    void UpdateUserData(TextMap values, DataPermission permission, OnDone onDone, OnError onError) override;
    void UpdateDisplayName(std::string displayName, OnDone onDone, OnError onError) override;
    void UpdateAvatarUrl(std::string url, OnDone onDone, OnError onError) override;
    void RegisterPushDevice(std::string token, bool sendConfirmation, OnDone onDone, OnError onError) override;
    void WritePlayerEvent(std::string name, Json body, OnDone onDone, OnError onError) override;

    void GetTitleData(OnResult<TextMap> onResult, OnError onError) override;
    void GetTitleNews(int maxCount, OnResult<std::vector<NewsItem>> onResult, OnError onError) override;

    void GetCatalog(std::string catalogVersion, OnResult<std::vector<CatalogItem>> onResult, OnError onError) override;
    void GetStore(std::string storeId, std::string catalogVersion, OnResult<std::vector<StoreEntry>> onResult,
                  OnError onError) override;
    void GetInventory(OnResult<UserInventory> onResult, OnError onError) override;
    void PurchaseItem(PurchaseRequest purchase, OnResult<std::vector<ItemInstance>> onResult, OnError onError) override;
    void ConsumeItem(std::string instanceId, int count, OnDone onDone, OnError onError) override;

    void GetLeaderboard(std::string statisticName, int maxRows, OnResult<Leaderboard> onResult,
                        OnError onError) override;
    void GetFriendsList(bool includeSocialFriends, OnResult<std::vector<FriendInfo>> onResult,
                        OnError onError) override;
    void AddFriend(FriendKey key, std::string text, OnDone onDone, OnError onError) override;
    void RemoveFriend(std::string id, OnDone onDone, OnError onError) override;

    void RunScript(ScriptRequest request, OnResult<ScriptResult> onResult, OnError onError) override;

private:
    /// What the game is waiting for. Callbacks may hold handles, so this never leaves the main thread.
    struct Pending {
        std::string endpoint;
        int64_t frame;
        std::future<void> done;
        OnDone onDone;
        OnError onError;
    };

    using Work = std::function<void(Transaction&)>;

    void Send(const std::string& operation, const std::string& script, Work work, OnDone onDone, OnError onError);
    void Deliver(Pending& request);

    void LogIn(const std::string& operation, std::function<accounts::Session(Transaction&)> work,
               OnResult<LoginResult> onResult, OnError onError);
    /// Both run `work` as the player whose ticket is held now.
    void Tell(const std::string& operation, std::function<void(Player&)> work, OnDone onDone, OnError onError,
              const std::string& script = {});
    template <class T, class Answer>
    void Ask(const std::string& operation, Answer work, OnResult<T> onResult, OnError onError,
             const std::string& script = {});

    std::shared_ptr<const ServerTables> tables;
    std::shared_ptr<Faults> faults;
    std::string ticket;
    std::string playerId;
    std::deque<Pending> pending;
    Server server;  // the worker's alone
    Worker worker;  // last, so that it ends first
};

}  // namespace fw::online
