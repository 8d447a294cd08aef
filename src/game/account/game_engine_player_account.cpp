/*
 * Keeps the local copy of the player's profile, title data and currency setup, and raises the
 * events that tell the rest of the game about changes. OnCreate makes the profile and an empty
 * title record first, since the other methods dereference them without a check. Backend requests
 * go through Adapter, and their answers are written into these shared records before callers are
 * told.
 */
#include "game/account/game_engine_player_account.h"

#include "engine/core/log.h"
#include "engine/core/lookup.h"
#include "engine/core/text.h"
#include "game/account/game_engine_player_account_play_fab.h"
#include "game/account/player_account.h"
#include "game/foundation/game_engine.h"
#include "game/menu_framework/game_engine_menu_manager.h"
#include "online/social_login.h"

namespace fw {

void GameEnginePlayerAccount::OnCreate() {
    constexpr float kLoginCheckSeconds = 1;

    userProfile = std::make_shared<PlayerAccountProfile>(true);
    InitializeTitleData();
    ListPurchaseCurrencies();
    InitializeLeaderboard();
    InitializeEvents();
    // The social login may already be running from elsewhere, so it is started only when it is
    // not.
    if (GameEngine::buildConfiguration().isFacebookSDKSupported() && !Service<online::SocialLogin>().IsInitialized())
        ActivateFacebook({}, {});
    Every("LoginCheck", 0, kLoginCheckSeconds, [this] { LoginCheck(); });
}

GameEnginePlayerAccountPlayFab& GameEnginePlayerAccount::Adapter() {
    return *GameEnginePlayerAccountPlayFab::Instance();
}

void GameEnginePlayerAccount::OnTitleDataReceived() {
    // The record handles its new data first, so that subscribers to the event find that work done.
    titleData->OnTitleDataReceived();
    onTitleDataReceived.Raise();
}

void GameEnginePlayerAccount::OnPlayerLogin(const GameEnginePlayerAccountLoginResult& result) {
    onPlayerLogin.Raise();
    onPlayerLoginWithResult.Raise(result);
}

void GameEnginePlayerAccount::UpdatePlayerData(const std::string& key, const std::string& value) {
    // Public permission lets other players read the value. A change made while logged out is
    // dropped, not kept for later.
    if (IsUserLoggedIn()) Adapter().UpdateUserData({{key, value}}, online::DataPermission::Public);
}

// A missing key gives nullopt, which differs from a key stored with an empty text.
std::optional<std::string> GameEnginePlayerAccount::GetPlayerData(std::string_view key) const {
    const std::string* value = FindValue(userProfile->userData, key);
    return value ? std::optional(*value) : std::nullopt;
}

// The default stands only for a missing key: with a default of 5, a stored 0 still answers 0.
int GameEnginePlayerAccount::GetPlayerStatisticValue(std::string_view key, int defaultValue,
                                                     const GameEnginePlayerAccountProfile* profile) const {
    const int* value = FindValue((profile ? profile : userProfile.get())->userStatistics, key);
    return value ? *value : defaultValue;
}

void GameEnginePlayerAccount::UpdateAccountData(OnDone result, OnError error) {
    Adapter().UpdateAccountInfo(userProfile, std::move(result), Formatting(std::move(error)));
    // Starts at once, without waiting for the account answer requested above.
    UpdateLocalUserAvatar();
}

void GameEnginePlayerAccount::GetPlayerProfile(const std::string& playerID,
                                               OnResult<std::shared_ptr<PlayerAccountProfile>> result, OnError error) {
    // A separate profile is filled, so the local player's stays untouched. The callback's capture
    // keeps it alive until the answer comes.
    const auto profile = std::make_shared<PlayerAccountProfile>(false);
    profile->userPlayerAccountID = playerID;
    Adapter().UpdateAccountInfo(
        profile, [profile, result] { CallIfSet(result, profile); }, Formatting(std::move(error)));
}

// Null means unchanged, whereas an empty list or map replaces the old one. The two closing calls
// run even if both are null.
void GameEnginePlayerAccount::UpdateLocalEconomy(const std::vector<online::ItemInstance>* inventory,
                                                 const online::CurrencyAmounts* balances,
                                                 const online::RechargeTimes* rechargeTimes) {
    if (inventory) {
        userProfile->userInventory = *inventory;
        OnUserInventoryChanged();
    }
    if (balances) {
        userProfile->userVirtualCurrency = *balances;
        // Recharge times belong to the balances they came with: new balances without times clear
        // the old ones, and times without balances are ignored.
        userProfile->userVirtualCurrencyRechargeTimes = rechargeTimes ? *rechargeTimes : online::RechargeTimes{};
        OnVirtualCurrencyChanged();
    }
    OnAccountInfoUpdated();
    UpdateOfflineStorage();
}

void GameEnginePlayerAccount::InitializeTitleData() {
    titleData = std::make_shared<PlayerAccountTitleData>();
}

void GameEnginePlayerAccount::TitleDataReceived(const online::TextMap& sections) {
    // The assignment happens only after parsing and decoding have succeeded, which is why a throw
    // keeps the old record. Anyone still holding the old pointer keeps seeing the old data.
    titleData =
        DecodeJsonAs<std::shared_ptr<PlayerAccountTitleData>>(RequireJson(JSONDictionaryToJSONString(sections)));
}

// Keys are quoted here but values are inserted as they are, so a text value must bring its own
// quotes. For example, a = 1, b = empty and c = [2] give {"a" : 1 , "c" : [2]}, and an empty map
// gives {}.
std::string GameEnginePlayerAccount::JSONDictionaryToJSONString(const online::TextMap& map) {
    std::vector<std::string> members;
    for (const auto& [key, value] : map)
        if (!value.empty()) members.push_back(DumpJson(key) + " : " + value);
    return "{" + Join(members, " , ") + "}";
}

void GameEnginePlayerAccount::WritePlayerEventWithLocation(const std::string& name, Json data) {
    // The location goes into this method's own copy, so the caller's data is not changed.
    GameEngineMenuManager::AddMenuLocationData(data);
    Adapter().WritePlayerEvent(name, std::move(data));
}

// Keeps the configured order and the first of any duplicates: A, B, A lists A, B and logs one
// error.
void GameEnginePlayerAccount::ListPurchaseCurrencies() {
    for (const GameEnginePlayerAccountCurrencyConfiguration& configuration : currencyConfiguration) {
        if (ListContains(listPurchaseCurrencies, configuration.shortName))
            LogError("GameEnginePlayerAccount: the currency '{}' is configured twice", configuration.shortName);
        else
            listPurchaseCurrencies.push_back(configuration.shortName);
    }
}

// The pointer leads into currencyConfiguration, so it must not be kept across a change to that
// vector. An unknown code gives null.
const GameEnginePlayerAccountCurrencyConfiguration* GameEnginePlayerAccount::GetCurrencyConfiguration(
    std::string_view currencyCode) const {
    for (const GameEnginePlayerAccountCurrencyConfiguration& configuration : currencyConfiguration)
        if (configuration.shortName == currencyCode) return &configuration;
    return nullptr;
}

// The configured order decides, and a currency counts by being present, whatever its amount. With
// A configured before B, amounts of B = 5 and A = 0 give A.
const GameEnginePlayerAccountCurrencyConfiguration* GameEnginePlayerAccount::GetCurrencyConfiguration(
    const online::CurrencyAmounts& amounts) const {
    for (const GameEnginePlayerAccountCurrencyConfiguration& configuration : currencyConfiguration)
        if (amounts.count(configuration.shortName)) return &configuration;
    return nullptr;
}

}  // namespace fw
