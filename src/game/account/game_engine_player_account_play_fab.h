#pragma once

#include <memory>
#include <string>
#include <vector>

#include "game/account/account_records.h"
#include "game/account/player_account_profile.h"
#include "game/foundation/game_engine_singleton.h"
#include "game/items/game_engine_store.h"
#include "online/backend.h"

namespace fw {

/// The account layer's adapter to the backend: it builds each request, logs its failure and applies its answer.
/// An operation ends in one of its two callbacks, and either may be empty.
class GameEnginePlayerAccountPlayFab : public GameEngineSingleton<GameEnginePlayerAccountPlayFab> {
public:
    template <class T>
    using OnResult = online::Backend::OnResult<T>;
    using OnDone = online::Backend::OnDone;
    using OnError = online::Backend::OnError;
    using OnLogin = OnResult<online::LoginResult>;
    using ProfilePtr = std::shared_ptr<PlayerAccountProfile>;

    static constexpr TemplateAttribute kTemplate{};

    ProfilePtr userProfile;        // the account's own
    std::string autoPlayClientID;  // when set, stands in for a guest's name
    std::string loginReason = "AppStart";

    bool IsUserLoggedIn() const;
    bool IsGuest() const { return !userProfile->IsRegisteredAccount(); }
    static BackendError GeneratePlayfabError(std::string message, int code);
    static void ShowErrorMessage(std::string_view label, const BackendError& error);

    // Login and linking (adapter_login.cpp)

    void InvalidatePlayfabSession();
    void Login(OnLogin result, OnError error);
    void LoginWithTarvelleID(const std::string& userName, const std::string& password, OnLogin result, OnError error);
    /// With `createAccount`, an identity that has no account is linked to the current one.
    void LoginWithFacebook(const std::string& accessToken, bool createAccount, OnLogin result, OnError error);
    void LoginWithGooglePlay(bool createAccount, OnLogin result, OnError error);
    /// Ends logged in to a new guest account.
    void UnlinkDeviceID(OnLogin result, OnError error);
    void AddTarvelleID(const std::string& userName, const std::string& password, const std::string& mail, OnDone result,
                       OnError error);
    void SendRecoveryMail(const std::string& mail, OnDone result, OnError error);

    // Account data (game_engine_player_account_play_fab.cpp)

    void UpdateAccountInfo(ProfilePtr profile, OnDone result = {}, OnError error = {});
    void ReceivedAccountInfo(PlayerAccountProfile& profile, const online::CombinedInfo& payload);
    std::string GetDisplayUserName(const PlayerAccountProfile& profile) const;
    /// Answers the name that the server let stand.
    void SetUserDisplayName(const std::string& displayName, OnResult<std::string> result = {}, OnError error = {});
    void SetUserFacebookID(const PlayerAccountProfile& profile);
    void GetUserData(std::vector<std::string> keys, OnResult<online::UserData> result, OnError error = {});
    void GetUserReadOnlyData(std::vector<std::string> keys, OnResult<online::UserData> result, OnError error = {});
    /// The local copy changes first, and stays changed if the request fails.
    void UpdateUserData(const online::TextMap& updates, online::DataPermission permission);
    void GetTitleData(OnResult<online::TextMap> result, OnError error = {});
    void GetTitleNews(OnResult<std::vector<online::NewsItem>> result, OnError error = {});
    void WritePlayerEvent(const std::string& eventName, Json body);
    void ExecuteCloudScript(const std::string& functionName, Json arguments, OnResult<online::ScriptResult> result,
                            OnError error);

    // Goods and money (adapter_economy.cpp)

    void UpdateUserEconomy(const PlayerAccountProfile& profile, OnDone result = {}, OnError error = {});
    /// Leaves the balances as they are.
    void UpdateUserInvectory(OnDone result = {}, OnError error = {});
    void SetLocalVirtualCurrencyBalance(const std::string& currency, int balance);
    void UpdateCatalogItems(OnDone result, OnError error);
    void GetStore(const std::string& storeID, OnResult<std::vector<online::StoreEntry>> result, OnError error);
    void PurchaseItem(const GameEngineItemDefinition& item, const GameEngineStoreItemPrices& prices,
                      const GameEngineStoreItem* storeItem, OnDone result, OnError error);
    /// The instance is consumed locally first, and stays so if the request fails.
    void ConsumeItem(const ItemInstancePtr& itemInstance, OnDone result, OnError error);

    // Other players (adapter_friends.cpp)

    void GetLeaderboardResetTime(const std::string& statistic, OnResult<std::optional<DateTime>> result, OnError error);
    void GetFriendsList(OnResult<std::vector<online::FriendInfo>> result, OnError error, bool reauthenticate);
    void AddFriend(const std::string& match, OnDone result, OnError error);
    void RemoveFriend(const std::string& playerID, OnDone result, OnError error);

private:
    void OnCreate() override;

    static online::Backend& Client() { return Service<online::Backend>(); }
    static bool ErrorIfNotLoggedIn(std::string_view operation, const OnError& error);
    /// The two orders in which a failure is logged under `label` and passed on.
    static OnError WarnThen(std::string label, OnError error);
    static OnError ThenWarn(std::string label, OnError error);
    void AnnounceLocalAccount(const PlayerAccountProfile& profile);

    static bool PrepareLogin(const OnError& error);
    static void OnLoginError(const BackendError& failure);
    /// Raises the login events with the failure, then passes it on.
    static OnError FailingLogin(OnError error);
    OnLogin ContinuingOnThisDevice(OnLogin result, OnError error);
    void LinkFacebookAccount(const std::string& accessToken, OnLogin result, OnError error);
    void LinkGooglePlayAccount(OnLogin result, OnError error);
    static void WithGooglePlayCode(OnResult<std::string> onCode, OnError error);
    static void AddDeviceID();
    void PerformPlayerLogin(const online::LoginResult& login, OnLogin result, OnError error);
    void CompletePlayerLogin(OnDone onLoggedIn, OnError error);
    static std::optional<BackendError> AcceptTitleData(const online::TextMap& sections);
    static std::optional<BackendError> CheckGameVersion();
    void PlayerMaintenance(int count, OnDone onLoggedIn);
};

}  // namespace fw
