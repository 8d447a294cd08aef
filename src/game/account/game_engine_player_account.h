#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/json_decode.h"
#include "game/account/account_records.h"
#include "game/account/notification.h"
#include "game/account/player_account_profile.h"
#include "game/account/title_data.h"
#include "game/foundation/game_engine_singleton.h"
#include "game/items/game_engine_store.h"

namespace fw {

class GameEngineMenu;
class GameEngineMenuManager;
class GameEngineOfferItem;
class GameEnginePlayerAccountPlayFab;
class GameEngineRewardItem;
class PlayerAccount;

/// The framework's account layer: the one way to the backend, and the local copy of all that it says of the player.
/// Reach it as PlayerAccount::Instance().
///
/// Any callback may be empty. Answers come in a later tick, but local refusals and cache hits inside the call. The
/// account applies an answer whether or not its caller is still there, so callers wrap their callbacks in Bind.
class GameEnginePlayerAccount : public GameEngineSingleton<PlayerAccount> {
public:
    template <class T>
    using OnResult = std::function<void(const T&)>;
    using OnDone = std::function<void()>;
    using OnError = OnResult<GameEnginePlayerAccountError>;
    using OnScriptError = OnResult<GameEnginePlayerAccountErrorExecuteCloudScript>;
    using OnPurchaseError = OnResult<GameEnginePlayerAccountErrorPurchase>;
    using OnBackendError = OnResult<BackendError>;
    using OnLogin = OnResult<GameEnginePlayerAccountLoginResult>;
    using OnSprite = std::function<void(SpritePtr)>;
    using OnStoreUpdated = OnResult<std::string>;
    using StoreIds = std::optional<std::vector<std::string>>;

    static constexpr TemplateAttribute kTemplate{};
    static constexpr const char* kNoVersionBound = "0.0.0";

    static inline StaticEvent<> onAccountInfoUpdated;
    static inline StaticEvent<> onInventoryUpdated;
    static inline StaticEvent<> onOfferChanged;
    static inline StaticEvent<> onOfferReceived;  // an offer's pictures are ready
    static inline StaticEvent<> onRewardReceived;
    static inline StaticEvent<> onTitleDataReceived;
    static inline StaticEvent<const NotificationPtr&> onNotificationReceived;
    static inline StaticEvent<> onVirtualCurrencyChanged;
    static inline StaticEvent<GameEngineItemDefinition&> onItemPurchased;
    static inline StaticEvent<> onPlayerLogin;  // ends every attempt, failed ones too
    static inline StaticEvent<const GameEnginePlayerAccountLoginResult&> onPlayerLoginWithResult;
    static inline StaticEvent<> onRewardAvailable;
    static inline StaticEvent<> onReLoginRequired;
    static inline RunLocal<OnDone> onEventCollectionsUpdated;  // one handler at most

    // Set by the template
    SpritePtr userDefaultProfilePicture;
    std::vector<GameEnginePlayerAccountCurrencyConfiguration> currencyConfiguration;
    std::string facebookPictureEndpoint;          // what precedes a player's id in the address of their picture
    std::vector<std::string> DEBUG_ExpireEvents;  // collections and boards that count as expired

    std::shared_ptr<PlayerAccountProfile> userProfile;  // one object for the whole run
    std::shared_ptr<PlayerAccountTitleData> titleData;  // never null; every login replaces it
    std::vector<online::CatalogItem> catalogItems;
    CurrencyCodes listPurchaseCurrencies;

    bool invalidSession = false;
    DateTime loginTime;  // the earliest date until the first login
    int loginSessionDurationInSeconds = 30;
    bool reloginReasonReported = false;
    bool invalidGameVersion = false;
    std::string requiredGameVersion = kNoVersionBound;
    std::string recommendedGameVersion = kNoVersionBound;

    GameEngineOfferItem* activeOffer = nullptr;  // the one on the header's button
    std::vector<GameEngineOfferItem*> availableOffers;
    std::vector<GameEngineRewardItem*> availableRewards;

    std::vector<NotificationPtr> titleNews;
    std::vector<NotificationPtr> playerNotifications;
    std::vector<std::string> notificationShownInSession;

    // Each of these raises its event.
    virtual void OnAccountInfoUpdated() { onAccountInfoUpdated.Raise(); }
    void OnInventoryUpdated() { onInventoryUpdated.Raise(); }
    void OnOfferChanged() { onOfferChanged.Raise(); }
    void OnOfferRecevied() { onOfferReceived.Raise(); }
    void OnRewardReceived() { onRewardReceived.Raise(); }
    void OnRewardAvailable() { onRewardAvailable.Raise(); }
    void OnNotificationReceived(const NotificationPtr& notification) { onNotificationReceived.Raise(notification); }
    void OnVirtualCurrencyChanged() { onVirtualCurrencyChanged.Raise(); }
    virtual void OnItemPurchased(GameEngineItemDefinition& item) { onItemPurchased.Raise(item); }
    void ReLoginRequired() { onReLoginRequired.Raise(); }
    void OnTitleDataReceived();
    virtual void OnPlayerLogin(const GameEnginePlayerAccountLoginResult& result);

    // Player data (game_engine_player_account.cpp). A null profile is the local player's.

    /// Changes the local copy at once. Does nothing while logged out.
    void UpdatePlayerData(const std::string& key, const std::string& value);
    std::optional<std::string> GetPlayerData(std::string_view key) const;
    int GetPlayerStatisticValue(std::string_view key, int defaultValue,
                                const GameEnginePlayerAccountProfile* profile = nullptr) const;
    void UpdateAccountData(OnDone result = {}, OnError error = {});
    void GetPlayerProfile(const std::string& playerID, OnResult<std::shared_ptr<PlayerAccountProfile>> result,
                          OnError error = {});
    /// What is null stays as it is.
    void UpdateLocalEconomy(const std::vector<online::ItemInstance>* inventory, const online::CurrencyAmounts* balances,
                            const online::RechargeTimes* rechargeTimes);
    /// An empty record, as before the first login.
    void InitializeTitleData();
    /// Throws JsonDecodeError, and then keeps the old record.
    void TitleDataReceived(const online::TextMap& sections);
    /// One object from values that are each JSON text already. Empty ones are left out.
    static std::string JSONDictionaryToJSONString(const online::TextMap& map);

    const GameEnginePlayerAccountCurrencyConfiguration* GetCurrencyConfiguration(std::string_view currencyCode) const;
    /// The first configured currency that is among the amounts.
    const GameEnginePlayerAccountCurrencyConfiguration* GetCurrencyConfiguration(
        const online::CurrencyAmounts& amounts) const;

    // Errors (account_errors.cpp)

    /// Fills an error record of any kind and logs it. The backend's "invalid ticket" marks the session invalid.
    template <class Record = GameEnginePlayerAccountError, class Cause>
    Record FormatError(const Cause& cause) {
        Record record;
        FormatError(record, cause);
        return record;
    }
    void FormatError(GameEnginePlayerAccountError& record, const BackendError& backendError);
    void FormatError(GameEnginePlayerAccountError& record, const std::string& text);
    /// True, after telling the callback why, while logged out or with an invalid session.
    bool ErrorOnInvalidState() const;
    bool ErrorOnInvalidState(const OnScriptError& error);
    bool ErrorOnInvalidState(const OnError& error);
    bool ErrorOnInvalidState(const OnBackendError& error);
    bool IsSessionInValid() const { return invalidSession; }

    // Server-side scripts (account_scripts.cpp)

    /// `arguments` is an object or null, and so is the answer. The account has applied the answer's inventory,
    /// statistics and notifications before `result` runs.
    void ExecuteCloudScript(const std::string& methodName, Json arguments, OnResult<Json> result = {},
                            OnScriptError error = {});
    /// Decodes the answer into a record (json_decode.h), and applies nothing.
    template <class TResult>
    void ExecuteCloudScript(const std::string& methodName, Json arguments,
                            std::type_identity_t<OnResult<TResult>> result, OnScriptError error = {});
    Json ExecuteCloudScriptBuildArguments(Json arguments) const;
    void ExecuteCloudScriptParseResultArguments(const Json& answer);

    // Login (account_login.cpp)

    /// With the device's identity; makes a guest account the first time.
    void Login(OnLogin result = {}, OnError error = {});
    void LoginWithTarvelleID(const std::string& userName, const std::string& password, OnLogin result = {},
                             OnError error = {});
    void LoginWithFacebook(OnLogin result = {}, OnError error = {});
    void LoginWithGooglePlay(OnLogin result = {}, OnError error = {});
    void FacebookLoginUser(bool loginToPlayfab, OnLogin result, OnError error);
    void UpdateFacebook();
    /// Registers the current account.
    void AddTarvelleID(const std::string& userName, const std::string& password, const std::string& mail,
                       OnDone result = {}, OnError error = {});
    /// Leaves the account for a new guest account.
    void LogOut(OnDone result = {}, OnError error = {});
    void SendRecoveryMail(const std::string& mail, OnDone result = {}, OnError error = {});
    void InvalidateSession();

    bool IsUserLoggedIn() const;
    bool IsGuest() const;
    bool InternetReachable() const;
    /// Unless `checkOnly`, false while a menu shows its spinner.
    bool IsReLoginRequired(bool photonMustBeConnected, bool checkOnly);
    /// Only the first reason since the last Login is reported.
    void ReportRelogin(const std::string& reason);
    void LoginCheck();
    /// Shows the menu that logs in again.
    void Relogin(GameEngineMenuManager& menuManager, GameEngineMenu& menu);

    // Pictures (account_pictures.cpp). Every failure answers null.

    std::optional<std::string> GetLocalUserAvatarURL() const;
    void SetLocalUserAvatarURL();
    static void GetAvatarFromURL(const std::string& url, OnSprite result);
    void UpdateLocalUserAvatar();
    void GetUserFacebookAvatar(const std::string& facebookID, OnSprite result);
    static void GetCachedProfilePicture(GameEnginePlayerAccountProfile& profile);
    /// The texture, or null and the reason.
    static void DownloadTexture(const std::string& url, std::function<void(TexturePtr, const std::string&)> onDone);

    // Offline play (account_offline.cpp)

    void UpdateOfflineStorage();
    std::string GetOfflineUserDisplayName() const;
    int GetOfflineCurrency(const std::string& currency) const;
    /// Spends from the offline balance, and answers whether it sufficed.
    bool OfflineCoinUsage(const std::string& currency, int amount);
    /// Has the server charge what was spent offline.
    void SyncOfflineStorage();

    // Balances, purchases and inventory (account_economy.cpp)

    int GetVirtualCurrencyBalance(const std::string& currency,
                                  const GameEnginePlayerAccountProfile* profile = nullptr) const;
    bool IsItemFundable(const GameEngineItemDefinition& item, const GameEngineStoreItemPrices& prices) const;
    bool IsFundable(const std::string& currency, int price) const;
    void GrantItem(const GameEngineItemDefinition& item, OnDone result = {}, OnScriptError error = {});
    /// A reward earned offline, or by another account on this device, is granted once the player is logged in: what
    /// it unlocks waits for the server's copy. Otherwise nothing is asked and nobody called back. A grant under way is
    /// not asked again, and all who asked for it hear its one answer; a failed one may be asked anew.
    void GrantIfOnlyCached(const GameEngineItemDefinition& reward, OnDone result = {}, OnScriptError error = {});
    /// One at a time: a purchase begun while another runs fails at once.
    void PurchaseItem(const StoreItemPtr& storeItem, OnDone success, OnPurchaseError failure);
    void PurchaseItem(GameEngineItemDefinition* item, OnDone success, OnPurchaseError failure);
    void UpdateUserInventory();
    void ConsumeItem(const ItemInstancePtr& itemInstance, OnDone result = {}, OnError error = {});
    void OnUserInventoryChanged();

    // Catalog and stores (account_stores.cpp)

    void UpdateCatalog(OnDone success = {}, OnError error = {}, OnStoreUpdated storeUpdated = {});
    /// Empties each store at once, and fills it when its answer comes.
    void UpdateStores(OnStoreUpdated storeUpdated = {});
    GameEngineStore& AddStore(const std::string& storeID);
    GameEngineStore* GetStore(std::string_view storeID) const;
    const std::vector<std::unique_ptr<GameEngineStore>>& Stores() const { return stores; }
    /// No ids stands for every store.
    bool CanPurchaseAnyItemWithVirtualCurrency(const StoreIds& storeIDs, const CurrencyCodes* currencies) const;
    bool CanPurchaseAnyItemWithCashVirtualCurrency(const StoreIds& storeIDs = {}) const;

    // Offers and rewards (account_offers.cpp)

    void UpdateOffers();
    void SelectInitialOffer();
    void SelectOffer();
    void SelectFirstElgiableOffer();
    void OnOfferSelected(GameEngineOfferItem* offer);
    void SwitchActiveOffer() { SelectOffer(); }
    int GetCountOffers(bool forOfferButton) const;
    GameEngineOfferItem* GetPopupableOffer() const;
    /// Both wrap around.
    GameEngineOfferItem* GetNextOffer(const GameEngineOfferItem* offer) const;
    GameEngineOfferItem* GetPrevOffer(const GameEngineOfferItem* offer) const;

    void UpdateRewards();
    std::optional<GameEnginePlayerAccountReward> GetPopupableReward();
    /// An empty name leaves its event out.
    void WriteRewardEvent(const std::string& analytics, const std::string& playfabEvent, const std::string& rewardItem);

    // Leaderboards (account_leaderboards.cpp)

    GameEnginePlayerAccountLeaderboardEntry BuildLeaderboardEntry(const online::LeaderboardRow& row) const;
    void GetCombinedLeaderboardEntries(const std::string& statistic,
                                       OnResult<GameEnginePlayerAccountGetCombinedLeadeboardResult> result,
                                       OnScriptError error);
    void GetLeaderboardEntries(const std::string& statistic, bool useCached,
                               OnResult<LeaderboardResultsPtr> result = {}, OnError error = {});
    /// Null for a board never fetched. Old results are still answered, and start a refresh.
    LeaderboardResultsPtr GetCachedLeaderboardEntries(const std::string& statistic);
    void ClearAndUpdateLederboard(const std::string& statistic);
    bool CacheExpired(const std::string& statistic) const;
    std::optional<DateTime> GetCachedResetTime(const std::string& statistic) const;
    /// A cached time that has passed is answered at once, and the new one later.
    void GetResetTime(const std::string& statistic, OnResult<std::optional<DateTime>> result, OnError error = {});

    // Friends and history (account_friends.cpp)

    void GetFriendsList(OnResult<GameEnginePlayerAccountFriendsListResults> result, OnError error = {});
    /// `match` is a player id or an e-mail address.
    void AddFriend(const std::string& match, OnDone result = {}, OnBackendError error = {});
    void RemoveFriend(const std::string& playerID, OnDone result = {}, OnBackendError error = {});
    void InviteFacebookFriends();
    void GetEventHistory(const std::string& eventID, OnResult<GameEnginePlayerAccountGetHistoryResult> result,
                         OnError error = {});

    // Event collections, which live in the title data (account_events.cpp)

    void UpdateEventCollections();
    void GetEventCollections(OnResult<Json> success, OnDone failure);
    void PeriodicallyUpdateExpiredEventCollections();
    bool HasAnyEventCollectionExpired() const;
    EventConfigurationPtr GetEventConfigurationForUniqueEventID(std::string_view id) const;

    // Notifications and news (account_notifications.cpp)

    void GetTitleNews();
    void GetNotifications();
    void UpdateNotifications(const std::string& jsonText);
    /// Announces the message if it can show now.
    void UpdateNotification(const NotificationPtr& notification);
    /// Calls back only after a success.
    void CheckForNotifications(OnDone updateCallback);
    bool HasNotificationWithID(std::string_view id) const;
    /// The first that can show now and shares a kind with the mask.
    NotificationPtr GetNotificationForTypes(int typeMask) const;
    bool HasUnreadMessageCenterNotifications() const;
    bool HasMessageCenterContent() const;
    std::vector<NotificationPtr> GetMessageCenterNotifications() const;

protected:
    void OnCreate() override;
    void OnAppPause(bool paused) override;
    virtual void OnCatalogItemsReceived();

private:
    /// Takes a script's answer and gives back the call of the result callback. Throws JsonDecodeError.
    using AnswerReader = std::function<OnDone(const Json&)>;

    struct PendingPurchase {
        OnDone success;
        OnPurchaseError failure;
    };

    struct GrantCaller {
        OnDone result;
        OnScriptError error;
    };

    static GameEnginePlayerAccountPlayFab& Adapter();
    void ListPurchaseCurrencies();
    void WritePlayerEventWithLocation(const std::string& name, Json data);
    /// Why requests are refused right now, if they are.
    std::optional<BackendError> Refusal() const;
    static void HandleError(GameEnginePlayerAccountError& error);
    /// Formats an error only for a callback that is there.
    OnBackendError Formatting(OnError error);

    void RunScript(const std::string& methodName, Json arguments, AnswerReader read, OnScriptError error);

    OnResult<online::LoginResult> CompletingLogin(OnLogin result);
    void OnPlayerLoggedIn() { loginTime = DateTime::Now(); }
    void FailLocally(const OnError& error, const std::string& text);
    /// Initialises the social login if need be, and tells it that the app is active.
    static void ActivateFacebook(OnDone onActive, OnDone onFailed);
    bool HasLoginTimeExpired() const;
    static void RemoveCachedProfilePicture();

    bool SetPurchaseCallbacks(OnDone success, OnPurchaseError failure);
    void PerformPurchaseCallback();
    void PerformPurchaseCallbackFailed(const GameEnginePlayerAccountErrorPurchase& error);
    void PurchaseItemWithVirtualCurrency(GameEngineItemDefinition& item, const GameEngineStoreItemPrices& prices,
                                         const GameEngineStoreItem* storeItem);
    void FailPurchase(const std::string& text, bool insufficientFunds = false);
    /// Ends the grant under way of that item, and answers who waited for it.
    std::vector<GrantCaller> TakeGrantCallers(const std::string& itemID);
    const GameEngineStore* FindStoreWithPurchasableItem(const StoreIds& storeIDs,
                                                        const CurrencyCodes* currencies) const;

    void InitializeLeaderboard();
    void InitializeEvents();
    void EventsTitleDataReceived();
    void EventCollectionsReceived(const Json& value);
    bool EventCollectionsChanged(const std::vector<EventCollectionPtr>& received);
    bool EventCollectionChanged(const EventCollection& received);
    void DirtyAllEventCollections(bool dirty);
    void ParseEventCollections();

    void AddNotification(std::vector<NotificationPtr>& list, const NotificationPtr& notification);
    /// The player's, then the news.
    std::vector<NotificationPtr> AllNotifications() const;

    std::map<std::string, SpritePtr> avatarCache;
    std::vector<std::unique_ptr<GameEngineStore>> stores;
    std::optional<PendingPurchase> pendingPurchase;
    std::map<std::string, std::vector<GrantCaller>> grantsUnderWay;  // by item id
    std::map<std::string, LeaderboardResultsPtr> leaderboardCache;
    std::map<std::string, DateTime> leaderboardCacheResetTime;
    bool isUpdatingEventCollections = false;
};

template <class TResult>
void GameEnginePlayerAccount::ExecuteCloudScript(const std::string& methodName, Json arguments,
                                                 std::type_identity_t<OnResult<TResult>> result, OnScriptError error) {
    auto read = [result](const Json& answer) -> OnDone {
        const TResult decoded = answer.is_null() ? TResult{} : DecodeJsonAs<TResult>(answer);
        return [result, decoded] { CallIfSet(result, decoded); };
    };
    RunScript(methodName, std::move(arguments), read, std::move(error));
}

}  // namespace fw
